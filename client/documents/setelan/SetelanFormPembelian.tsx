// "Form pembelian": the owner's layout of the purchase form (order, shown, required) and its extra
// fields. Both are shared settings records; what is stored is normalised the way the form reads it.
import { useState } from "react";
import { Dialog } from "../../books/Dialog";
import { useJalan } from "../../cloud/useJalan";
import { geser } from "../geser";
import {
  KOLOM_BAWAAN,
  labelKolom,
  MAKS_KUSTOM,
  normaliseKolom,
  normaliseKustom,
  ringkasanKolom,
  type FieldKustom,
  type FormatKustom,
  type Kolom,
} from "../../measure/transaksi/formPembelian";

export interface SetelanFormPembelianProps {
  /** The stored `form-pembelian` and `form-pembelian-tambahan` records, as they are. */
  form?: Record<string, unknown>;
  tambahan?: Record<string, unknown>;
  pemilik: boolean;
  simpanForm(isi: { kolom: Kolom[] }): Promise<unknown>;
  simpanTambahan(isi: { petugasBmNota: boolean; kustom: FieldKustom[] }): Promise<unknown>;
  idBaru(): string;
}

const LABEL_FORMAT: Record<FormatKustom, string> = {
  teks: "Teks",
  angka: "Angka",
  rupiah: "Rupiah",
  tanggal: "Tanggal",
  pilihan: "Pilihan",
};

export function SetelanFormPembelian(props: SetelanFormPembelianProps) {
  const kolom = normaliseKolom(props.form?.kolom);
  const kustom = normaliseKustom(props.tambahan?.kustom);
  const petugasBmNota = props.tambahan?.petugasBmNota !== false;
  const [ubah, setUbah] = useState<FieldKustom | "baru" | null>(null);
  const { jalan, galat } = useJalan();
  const kunci = !props.pemilik;

  const simpanKolom = (baru: Kolom[]) => void jalan(() => props.simpanForm({ kolom: normaliseKolom(baru) }));
  const ganti = (i: number, isi: Partial<Kolom>) => simpanKolom(kolom.map((k, j) => (j === i ? { ...k, ...isi } : k)));
  const simpanKustom = (daftar: FieldKustom[]) => jalan(() => props.simpanTambahan({ petugasBmNota, kustom: normaliseKustom(daftar) }));

  return (
    <fieldset className="pengaturan-form-pembelian">
      <legend>Form pembelian</legend>
      <div className="keterangan">Berlaku untuk semua perangkat tim. {ringkasanKolom(kolom)}</div>
      <table className="buku-tabel">
        <thead>
          <tr>
            <th>Kolom</th>
            <th>Tampil</th>
            <th>Wajib</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {kolom.map((k, i) => {
            const label = labelKolom(k.id);
            const bolehWajib = KOLOM_BAWAAN.find((b) => b.id === k.id)!.bolehWajib;
            return (
              <tr key={k.id}>
                <td>
                  {label}
                  {k.id === "infoLain" && <small> (form HP saja)</small>}
                </td>
                <td>
                  <input
                    type="checkbox"
                    aria-label={`Tampil ${label}`}
                    checked={k.tampil}
                    disabled={kunci}
                    onChange={(e) => ganti(i, { tampil: e.target.checked })}
                  />
                </td>
                <td>
                  {bolehWajib && (
                    <input
                      type="checkbox"
                      aria-label={`Wajib ${label}`}
                      checked={k.wajib}
                      disabled={kunci || !k.tampil}
                      onChange={(e) => ganti(i, { wajib: e.target.checked })}
                    />
                  )}
                </td>
                <td>
                  <button type="button" aria-label={`Naikkan ${label}`} disabled={kunci || i === 0} onClick={() => simpanKolom(geser(kolom, i, -1))}>
                    ↑
                  </button>
                  <button
                    type="button"
                    aria-label={`Turunkan ${label}`}
                    disabled={kunci || i === kolom.length - 1}
                    onClick={() => simpanKolom(geser(kolom, i, 1))}
                  >
                    ↓
                  </button>
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
      {props.pemilik && (
        <button type="button" onClick={() => simpanKolom(normaliseKolom([]))}>
          Kembalikan ke bawaan
        </button>
      )}
      <label>
        <input
          type="checkbox"
          checked={petugasBmNota}
          disabled={kunci}
          onChange={(e) => void jalan(() => props.simpanTambahan({ petugasBmNota: e.target.checked, kustom }))}
        />{" "}
        Petugas BM tercetak di nota
      </label>
      <h3>Isian tambahan</h3>
      {kustom.length === 0 && <div>Belum ada isian tambahan.</div>}
      <ul>
        {kustom.map((f, i) => (
          <li key={f.id}>
            <strong>{f.label}</strong>{" "}
            <small>
              {[LABEL_FORMAT[f.format], f.wajib && "wajib", f.nota ? "tercetak di nota" : "tidak tercetak", f.sembunyi && "disembunyikan"]
                .filter(Boolean)
                .join(" · ")}
            </small>
            {props.pemilik && (
              <>
                {" "}
                <button type="button" aria-label={`Ubah ${f.label}`} onClick={() => setUbah(f)}>
                  Ubah
                </button>
                <button type="button" aria-label={`Naikkan ${f.label}`} disabled={i === 0} onClick={() => void simpanKustom(geser(kustom, i, -1))}>
                  ↑
                </button>
                <button type="button" aria-label={`Hapus ${f.label}`} onClick={() => void simpanKustom(kustom.filter((x) => x.id !== f.id))}>
                  Hapus
                </button>
              </>
            )}
          </li>
        ))}
      </ul>
      {props.pemilik ? (
        kustom.length < MAKS_KUSTOM && (
          <button type="button" onClick={() => setUbah("baru")}>
            + Isian
          </button>
        )
      ) : (
        <div className="keterangan">Hanya pemilik usaha yang bisa mengubah.</div>
      )}
      {galat && <div role="alert">{galat}</div>}
      {ubah && (
        <DialogIsian
          field={ubah === "baru" ? undefined : ubah}
          tutup={() => setUbah(null)}
          simpan={(f) => simpanKustom(kustom.some((x) => x.id === f.id) ? kustom.map((x) => (x.id === f.id ? f : x)) : [...kustom, f])}
          idBaru={props.idBaru}
        />
      )}
    </fieldset>
  );
}

function DialogIsian(props: { field?: FieldKustom; tutup(): void; simpan(f: FieldKustom): Promise<boolean>; idBaru(): string }) {
  const f = props.field;
  const [label, setLabel] = useState(f?.label ?? "");
  const [format, setFormat] = useState<FormatKustom>(f?.format ?? "teks");
  const [pilihan, setPilihan] = useState((f?.pilihan ?? []).join("\n"));
  const [satuan, setSatuan] = useState(f?.satuan ?? "");
  const [nota, setNota] = useState(f?.nota !== false);
  const [wajib, setWajib] = useState(f?.wajib === true);
  const [sembunyi, setSembunyi] = useState(f?.sembunyi === true);
  const [pesan, setPesan] = useState<string | null>(null);

  const kirim = () => {
    if (!label.trim()) return setPesan("Isi nama isian.");
    const daftarPilihan = pilihan.split("\n").filter((p) => p.trim());
    if (format === "pilihan" && daftarPilihan.length === 0) return setPesan("Isi minimal satu pilihan.");
    const hasil = normaliseKustom([
      { id: f?.id ?? props.idBaru(), label, format, pilihan: daftarPilihan, satuan, nota, wajib: wajib && !sembunyi, sembunyi },
    ])[0]!;
    void props.simpan(hasil).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={`${f ? "Ubah" : "Tambah"} isian`} kirim={kirim} tutup={props.tutup}>
      <label>
        Nama isian <input value={label} maxLength={40} placeholder="mis. No. SKSHH" onChange={(e) => setLabel(e.target.value)} />
      </label>
      <label>
        Format{" "}
        <select value={format} onChange={(e) => setFormat(e.target.value as FormatKustom)}>
          {(Object.keys(LABEL_FORMAT) as FormatKustom[]).map((k) => (
            <option key={k} value={k}>
              {LABEL_FORMAT[k]}
            </option>
          ))}
        </select>
      </label>
      {format === "pilihan" && (
        <label>
          Pilihan (satu per baris, maks. 20) <textarea value={pilihan} onChange={(e) => setPilihan(e.target.value)} />
        </label>
      )}
      {format === "angka" && (
        <label>
          Satuan <input value={satuan} maxLength={12} placeholder="mis. kg" onChange={(e) => setSatuan(e.target.value)} />
        </label>
      )}
      <label>
        <input type="checkbox" checked={nota} onChange={(e) => setNota(e.target.checked)} /> Tercetak di nota
      </label>
      <label>
        <input type="checkbox" checked={wajib && !sembunyi} disabled={sembunyi} onChange={(e) => setWajib(e.target.checked)} /> Wajib diisi
      </label>
      <label>
        <input type="checkbox" checked={sembunyi} onChange={(e) => setSembunyi(e.target.checked)} /> Sembunyikan dari form
      </label>
      {pesan && <div role="alert">{pesan}</div>}
      <div className="tombol-dialog">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit">Simpan</button>
      </div>
    </Dialog>
  );
}
