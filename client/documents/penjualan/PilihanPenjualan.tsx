// The sale part of the print dialog: which documents to print and in which layout, the transport data the
// official papers need, and a number field per coded document showing its automatic number.
import { gulungan, type Kertas } from "../kertas";
import type { PengaturanDokumen } from "../pengaturan";
import type { RekapDokumen } from "../rekapDokumen";
import { bacaDataDokumen, BERLAKU_AWAL, type DataDokumen } from "./data";
import { bacaDokumenCustom, daftarDokumen, VERSI, type DokumenCustom } from "./katalog";
import { penomoran } from "./konteks";
import { dokumenTercetak } from "./dokumenPenjualan";

export interface PilihanJual {
  dok: string[];
  versi: Record<string, string>;
  data: DataDokumen;
  custom: DokumenCustom[];
}

// The invoice and the detailed list need no transport data; every other paper does.
const TANPA_ANGKUTAN = new Set(["invoice", "rincian"]);

export function pilihanAwal(r: RekapDokumen, p: PengaturanDokumen): PilihanJual {
  const custom = bacaDokumenCustom(p.dokumenCustom);
  const dok = dokumenTercetak(Array.isArray(p.dokumenPenjualan) ? p.dokumenPenjualan : [], { custom });
  const versi = p.versiDokumen && typeof p.versiDokumen === "object" ? { ...p.versiDokumen } : {};
  return { dok: dok.length ? dok : ["invoice"], versi, data: bacaDataDokumen(r), custom };
}

export function PilihanPenjualan(props: { rekap: RekapDokumen; kertas: Kertas; pilihan: PilihanJual; ubah: (p: PilihanJual) => void }) {
  const { rekap, kertas, pilihan, ubah } = props;
  const { dok, versi, data, custom } = pilihan;
  const daftar = daftarDokumen(custom);
  const nomorOtomatis = penomoran(rekap, { ...data, nomor: {} }, custom);
  const roll = gulungan(kertas);

  const centang = (id: string, nyala: boolean) => {
    const baru = nyala ? daftar.map((d) => d.id).filter((x) => x === id || dok.includes(x)) : dok.filter((x) => x !== id);
    // At least one document stays ticked.
    if (baru.length) ubah({ ...pilihan, dok: baru });
  };
  const isi = (ubahan: Partial<DataDokumen>) => ubah({ ...pilihan, data: { ...data, ...ubahan } });
  const angkutan = dok.some((id) => !TANPA_ANGKUTAN.has(id));

  return (
    <>
      <fieldset className="pilihan-penjualan">
        <legend>Dokumen</legend>
        {daftar.map((d) => (
          <div key={d.id}>
            <label>
              <input type="checkbox" checked={dok.includes(d.id)} onChange={(e) => centang(d.id, e.target.checked)} /> {d.label}
            </label>
            <div className="keterangan">{d.keterangan}</div>
            {dok.includes(d.id) && VERSI[d.id] && (
              <label>
                Versi{" "}
                <select
                  aria-label={`Versi ${d.label}`}
                  disabled={roll}
                  value={roll ? "umum" : (versi[d.id] ?? "umum")}
                  onChange={(e) => ubah({ ...pilihan, versi: { ...versi, [d.id]: e.target.value } })}
                >
                  {VERSI[d.id]!.map((v) => (
                    <option key={v.id} value={v.id} title={v.keterangan}>
                      {v.label}
                    </option>
                  ))}
                </select>
              </label>
            )}
            {dok.includes(d.id) && d.kode && (
              <label>
                No. {d.label}{" "}
                <input
                  aria-label={`Nomor ${d.label}`}
                  placeholder={nomorOtomatis(d.id)}
                  value={data.nomor?.[d.id] ?? ""}
                  onChange={(e) => isi({ nomor: { ...data.nomor, [d.id]: e.target.value } })}
                />
              </label>
            )}
          </div>
        ))}
      </fieldset>
      {angkutan && (
        <fieldset>
          <legend>Data angkutan</legend>
          <label>
            Alat angkut <input placeholder="Truk" value={data.alatAngkut ?? ""} onChange={(e) => isi({ alatAngkut: e.target.value })} />
          </label>
          <label>
            Asal kayu (desa / kec. / kab. / prov.) <input value={data.asalKayu ?? ""} onChange={(e) => isi({ asalKayu: e.target.value })} />
          </label>
          <label>
            Bukti hak atas lahan{" "}
            <input placeholder="mis. SHM No. 123 / Letter C / SPPT" value={data.alasHak ?? ""} onChange={(e) => isi({ alasHak: e.target.value })} />
          </label>
          <label>
            Masa berlaku SAKR / Nota Angkutan (hari){" "}
            <input
              type="number"
              min={1}
              placeholder={String(BERLAKU_AWAL)}
              value={data.berlakuHari ?? ""}
              onChange={(e) => isi({ berlakuHari: e.target.value === "" ? undefined : Number(e.target.value) })}
            />
          </label>
        </fieldset>
      )}
    </>
  );
}
