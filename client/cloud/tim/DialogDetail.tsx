// A member's detail for the owner or their branch head: the identity they filled in, and the employee
// number and job title the owner or head keeps.
import { useState, type FormEvent } from "react";
import { Kolom } from "../akun/Kolom";
import { useCloud } from "../CloudProvider";
import { pesanGalat } from "../galat";
import { useJalan } from "../useJalan";
import { namaAnggota, type AnggotaTim } from "./anggota";
import { IDENTITAS_KOSONG, identitasKosong, labelJenisKelamin, tanggalLokal, tanggalPanjang, type Identitas } from "./identitas";
import type { PortTim } from "./port";

const strip = (v: string) => v.trim() || "-";

export function DialogDetail(props: { port: PortTim; anggota: AnggotaTim; identitas?: Identitas; tutup(): void; muat(): Promise<void> }) {
  const { anggota: a } = props;
  const cloud = useCloud();
  const { jalan, sibuk, galat } = useJalan();
  const id = props.identitas ?? IDENTITAS_KOSONG;
  const [no, setNo] = useState(a.no_karyawan ?? "");
  const [jabatan, setJabatan] = useState(a.jabatan ?? "");
  const judul = namaAnggota(a);
  const lahir = [id.tempat_lahir.trim(), tanggalPanjang(id.tanggal_lahir.trim())].filter(Boolean).join(", ");

  const simpan = (e: FormEvent) => {
    e.preventDefault();
    void jalan(
      async () => {
        try {
          await props.port.aturKaryawan(cloud.keanggotaan!.perusahaan.id, a.user_id, no, jabatan);
        } catch (g) {
          if (pesanGalat(g).includes("NO_KARYAWAN_DIPAKAI")) throw new Error("Nomor karyawan ini sudah dipakai anggota lain.", { cause: g });
          throw g;
        }
        await props.muat();
      },
      { sukses: "Data karyawan disimpan." },
    ).then((ok) => ok && props.tutup());
  };

  return (
    <div role="dialog" aria-modal="true" aria-label={judul} className="dialog">
      <form onSubmit={simpan}>
        <h2>{judul}</h2>
        <p>
          {a.email} · bergabung {tanggalPanjang(tanggalLokal(new Date(a.bergabung)))}
        </p>
        {identitasKosong(id) ? (
          <p>Anggota ini belum melengkapi identitasnya.</p>
        ) : (
          <table className="tim-identitas">
            <tbody>
              <tr>
                <th>Jenis kelamin</th>
                <td>{labelJenisKelamin(id.jenis_kelamin) || "-"}</td>
              </tr>
              <tr>
                <th>Tempat, tanggal lahir</th>
                <td>{lahir || "-"}</td>
              </tr>
              <tr>
                <th>No. HP</th>
                <td>{strip(id.hp)}</td>
              </tr>
              <tr>
                <th>Alamat</th>
                <td>{strip(id.alamat)}</td>
              </tr>
            </tbody>
          </table>
        )}
        <Kolom label="No. karyawan / NIK" maxLength={40} value={no} onChange={(e) => setNo(e.target.value)} />
        <Kolom label="Jabatan" maxLength={60} value={jabatan} onChange={(e) => setJabatan(e.target.value)} />
        {galat && <p role="alert">{galat}</p>}
        <button type="button" onClick={props.tutup}>
          Tutup
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan
        </button>
      </form>
    </div>
  );
}
