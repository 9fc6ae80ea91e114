// The member table "Anggota (<n>)": what the owner may change is editable, the rest is shown.
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import { presetDari } from "../organisasi/hak";
import { ringkasanAkses } from "./akses";
import { bolehLihatDetail, karyawanRingkas, namaAnggota, type AnggotaTim, type Penonton } from "./anggota";
import { EditorAkses } from "./EditorAkses";
import type { PortTim, UbahanAnggota } from "./port";

export interface AksiBaris {
  bukaDetail(a: AnggotaTim): void;
  bukaMenunggu(a: AnggotaTim): void;
}

export function TabelAnggota(props: { port: PortTim; anggota: AnggotaTim[]; menunggu: Set<string>; memuat: boolean; muat(): Promise<void> } & AksiBaris) {
  const cloud = useCloud();
  const k = cloud.keanggotaan!;
  const pid = k.perusahaan.id;
  const pemilik = k.peran === "pemilik";
  const utama = cloud.cabang[0]?.id;
  const penonton: Penonton = { uid: cloud.akun, peran: k.peran, kepala: k.kepala, cabangId: k.cabangId };
  const { jalan, sibuk } = useJalan();

  const ubah = (a: AnggotaTim, ubahan: UbahanAnggota) =>
    void jalan(
      async () => {
        await props.port.ubahAnggota(pid, a.user_id, ubahan);
        await props.muat();
      },
      { sukses: `Pengaturan ${namaAnggota(a)} disimpan.` },
    );

  const keluarkan = (a: AnggotaTim) => {
    if (!window.confirm(`Keluarkan ${namaAnggota(a)} dari ${k.perusahaan.nama}? Akun itu tidak bisa lagi melihat data usaha ini.`)) return;
    void jalan(
      async () => {
        await props.port.keluarkan(pid, a.user_id);
        await props.muat();
      },
      { sukses: `${namaAnggota(a)} dikeluarkan dari tim.` },
    );
  };

  const namaCabang = (id: string | null) => cloud.cabang.find((c) => c.id === (id || utama))?.nama ?? "-";

  return (
    <section className="tim-kartu" aria-label="Anggota" aria-busy={props.memuat}>
      <h2>
        Anggota ({props.anggota.length}) {props.memuat && <span className="tim-putar" role="status" aria-label="Memuat" />}
      </h2>
      <div className="tim-gulir">
        <table className="tim-tabel">
          <thead>
            <tr>
              <th>Anggota</th>
              <th>Peran</th>
              <th>Cabang</th>
              <th>Kepala cabang</th>
              <th>Hak akses menu</th>
              <th>NIK / jabatan</th>
              <th aria-label="Aksi" />
            </tr>
          </thead>
          <tbody>
            {props.anggota.map((a) => {
              const punyaPemilik = a.peran === "pemilik";
              const nama = namaAnggota(a);
              return (
                <tr key={a.user_id} aria-label={nama}>
                  <td>
                    <strong>
                      {nama}
                      {a.user_id === cloud.akun && " (Anda)"}
                    </strong>
                    <br />
                    <small>{a.email}</small>
                    {pemilik && props.menunggu.has(a.user_id) && (
                      <>
                        <br />
                        <button type="button" className="tim-tautan" onClick={() => props.bukaMenunggu(a)}>
                          Menunggu verifikasi email · opsi
                        </button>
                      </>
                    )}
                  </td>
                  <td>
                    <span className="tim-lencana">{punyaPemilik ? "Pemilik" : a.kepala_cabang ? "Kepala cabang" : "Staf"}</span>
                  </td>
                  <td>
                    {punyaPemilik ? (
                      "Semua"
                    ) : pemilik && cloud.cabang.length > 1 ? (
                      <select
                        aria-label={`Cabang ${nama}`}
                        value={a.cabang_id || utama}
                        disabled={sibuk}
                        onChange={(e) => ubah(a, { cabang_id: e.target.value })}
                      >
                        {cloud.cabang.map((c) => (
                          <option key={c.id} value={c.id}>
                            {c.nama}
                          </option>
                        ))}
                      </select>
                    ) : (
                      namaCabang(a.cabang_id)
                    )}
                  </td>
                  <td>
                    {!punyaPemilik && (
                      <input
                        type="checkbox"
                        aria-label={`Kepala cabang ${nama}`}
                        checked={a.kepala_cabang}
                        disabled={!pemilik || sibuk}
                        onChange={(e) => ubah(a, { kepala_cabang: e.target.checked })}
                      />
                    )}
                  </td>
                  <td>
                    {punyaPemilik || a.kepala_cabang ? (
                      "Semua menu"
                    ) : pemilik ? (
                      <EditorAkses akses={a.akses} nama={nama} nonaktif={sibuk} simpan={(akses) => ubah(a, { akses })} />
                    ) : (
                      <span data-preset={presetDari(a.akses)}>{ringkasanAkses(a.akses)}</span>
                    )}
                  </td>
                  <td>{karyawanRingkas(a)}</td>
                  <td>
                    {bolehLihatDetail(penonton, a, utama) && (
                      <button type="button" onClick={() => props.bukaDetail(a)}>
                        Detail
                      </button>
                    )}
                    {pemilik && !punyaPemilik && (
                      <button type="button" title="Keluarkan dari tim" aria-label={`Keluarkan ${nama} dari tim`} onClick={() => keluarkan(a)}>
                        ✕
                      </button>
                    )}
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
    </section>
  );
}
