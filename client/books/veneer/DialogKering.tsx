// "Pengeringan & grading": wet sheets taken per size and the dry sheets each grade obtained, with the
// shrinkage shown as it is typed.
import { useState } from "react";
import { formatJumlah } from "../../format/angka";
import type { Desimal } from "../../format/volume";
import { uuidBaru } from "../../cloud/idPengajuan";
import type { SimpanRekaman } from "../produksi/DialogBatch";
import { PilihTanggal, tanggalPilihan, type PilihanTanggal } from "../produksi/PilihTanggal";
import { formatPersen, type RekamanProduksi } from "../produksi/rekaman";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import { susutPengeringan, warnaSusut } from "./angkaVeneer";
import { barisBasah, isianDariKering, stokUntukUbahKering, susunKering, totalKetikan, type IsianKering } from "./kering";
import { formatVolumeVeneer, GRADE, labelUkuranLembar, type Grade } from "./lembar";
import type { BarisStokVeneer } from "./stokVeneer";

export function DialogKering(props: {
  lama?: RekamanProduksi;
  /** Veneer stock without the run being edited. */
  stok: readonly BarisStokVeneer[];
  karyawan: readonly string[];
  desimal: Desimal;
  sekarang(): Date;
  simpan(s: SimpanRekaman): Promise<unknown>;
  tutup(): void;
}) {
  const { lama } = props;
  const [tanggal, setTanggal] = useState<PilihanTanggal>(0);
  const [operator, setOperator] = useState(lama?.operator ?? "");
  const [isian, setIsian] = useState<Record<string, IsianKering>>(() => (lama ? isianDariKering(lama) : {}));
  const [catatan, setCatatan] = useState(lama?.catatan ?? "");
  const { kirim, sibuk, galat, setGalat } = useKirim();
  const stok = lama ? stokUntukUbahKering(props.stok, lama) : props.stok;
  const baris = barisBasah(stok, isian);
  const hasil = susunKering(stok, isian, uuidBaru);
  const { diambil, kering } = totalKetikan(stok, isian);
  const susut = susutPengeringan(kering.volume, diambil.volume);
  const v = (m3: number) => formatVolumeVeneer(m3, props.desimal);
  const ubah = (kunci: string, x: Partial<IsianKering>) => {
    const lama = isian[kunci] ?? { diambil: "", grade: {} };
    setIsian({ ...isian, [kunci]: { ...lama, ...x } });
  };

  const simpan = () => {
    if ("galat" in hasil) return setGalat(hasil.galat);
    const data: SimpanRekaman["isian"] = {
      tanggal: tanggalPilihan(tanggal, props.sekarang(), lama?.tanggal),
      jenis: "kering",
      modul: "veneer",
      operator: operator.trim(),
      hasil: [],
      ambil: hasil.ambil,
      lembar: hasil.lembar,
      catatan: catatan.trim(),
    };
    void kirim((id) => props.simpan({ isian: data, id })).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={lama ? "Ubah pengeringan" : "Pengeringan & grading"} kirim={simpan} tutup={props.tutup}>
      <dl className="buku-angka">
        <div>
          <dt>Basah diambil</dt>
          <dd>{v(diambil.volume)} m³</dd>
          <dd>{formatJumlah(diambil.lembar)} lbr</dd>
        </div>
        <div>
          <dt>Kering</dt>
          <dd>{v(kering.volume)} m³</dd>
          <dd>{formatJumlah(kering.lembar)} lbr</dd>
        </div>
        <div>
          <dt>Susut</dt>
          <dd data-warna={warnaSusut(susut)}>{formatPersen(susut)}</dd>
        </div>
      </dl>
      <PilihTanggal nilai={tanggal} ubah={setTanggal} tetap={!!lama} />
      <label>
        Operator / regu
        <input list="daftar-operator-kering" value={operator} onChange={(e) => setOperator(e.target.value)} />
        <datalist id="daftar-operator-kering">
          {props.karyawan.map((k) => (
            <option key={k} value={k} />
          ))}
        </datalist>
      </label>
      <fieldset>
        <legend>Veneer basah yang dikeringkan &amp; hasil grading</legend>
        {baris.length === 0 ? (
          <p className="buku-petunjuk">Stok veneer basah kosong. Catat kupas log dulu.</p>
        ) : (
          <table className="buku-tabel">
            <thead>
              <tr>
                <th>Ukuran</th>
                <th className="uang">Sisa basah</th>
                <th>Dikeringkan</th>
                {GRADE.map((g) => (
                  <th key={g.id}>{g.teks}</th>
                ))}
              </tr>
            </thead>
            <tbody>
              {baris.map((b) => {
                const label = labelUkuranLembar(b);
                const isi = isian[b.kunci];
                return (
                  <tr key={b.kunci}>
                    <td>{label}</td>
                    <td className="uang">{formatJumlah(b.sisa)} lbr</td>
                    <td>
                      <input aria-label={`Dikeringkan ${label}`} inputMode="numeric" value={isi?.diambil ?? ""} onChange={(e) => ubah(b.kunci, { diambil: e.target.value })} />
                    </td>
                    {GRADE.map((g) => (
                      <td key={g.id}>
                        <input
                          aria-label={`Grade ${g.teks} ${label}`}
                          inputMode="numeric"
                          value={isi?.grade[g.id] ?? ""}
                          onChange={(e) => ubah(b.kunci, { grade: { ...(isi?.grade ?? {}), [g.id as Grade]: e.target.value } })}
                        />
                      </td>
                    ))}
                  </tr>
                );
              })}
            </tbody>
          </table>
        )}
      </fieldset>
      <label>
        Catatan
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan pengeringan
        </button>
      </div>
    </Dialog>
  );
}
