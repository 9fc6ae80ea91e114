// "Dokumen penjualan custom": the company's own sale papers, kept in this browser's document settings.
import { useState } from "react";
import { uuidBaru } from "../../cloud/idPengajuan";
import { simpanPengaturan } from "../pengaturan";
import { usePengaturanDokumen } from "../usePengaturanDokumen";
import { bacaDokumenCustom, MAKS_TTD, type DokumenCustom } from "./katalog";

const TTD_AWAL = "Pengirim, Penerima";

interface Isian {
  id: string | null;
  judul: string;
  catatan: string;
  ttd: string;
  tampilkanHarga: boolean;
}

/** The signer roles typed as one text: comma-separated, at most four. */
export function bacaTtd(teks: string): string[] {
  return teks
    .split(",")
    .map((t) => t.trim())
    .filter(Boolean)
    .slice(0, MAKS_TTD);
}

function DialogDokumen(props: { isian: Isian; simpan: (i: Isian) => void; tutup: () => void }) {
  const [i, setI] = useState(props.isian);
  const kosong = !i.judul.trim();
  return (
    <div className="dialog" role="dialog" aria-modal="true" aria-label={i.id ? "Ubah dokumen" : "Dokumen custom"}>
      <h3>{i.id ? "Ubah dokumen" : "Dokumen custom"}</h3>
      <label>
        Judul dokumen{" "}
        <input required placeholder="BERITA ACARA SERAH TERIMA" value={i.judul} onChange={(e) => setI({ ...i, judul: e.target.value.toUpperCase() })} />
      </label>
      <label>
        Catatan di bawah tabel <textarea value={i.catatan} onChange={(e) => setI({ ...i, catatan: e.target.value })} />
      </label>
      <label>
        Kolom tanda tangan (pisahkan dengan koma, maks. 4) <input value={i.ttd} onChange={(e) => setI({ ...i, ttd: e.target.value })} />
      </label>
      <label>
        <input type="checkbox" checked={i.tampilkanHarga} onChange={(e) => setI({ ...i, tampilkanHarga: e.target.checked })} /> Tampilkan harga
      </label>
      <div className="tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="button" disabled={kosong} onClick={() => props.simpan(i)}>
          Simpan
        </button>
      </div>
    </div>
  );
}

export function SetelanDokumenCustom() {
  const daftar = bacaDokumenCustom(usePengaturanDokumen().dokumenCustom);
  const [isian, setIsian] = useState<Isian | null>(null);

  const tulis = (baru: DokumenCustom[]) => simpanPengaturan({ dokumenCustom: baru });
  const simpan = (i: Isian) => {
    const dok: DokumenCustom = {
      id: i.id ?? uuidBaru(),
      judul: i.judul.trim().toUpperCase(),
      catatan: i.catatan,
      tampilkanHarga: i.tampilkanHarga,
      ttd: bacaTtd(i.ttd),
    };
    tulis(i.id ? daftar.map((d) => (d.id === i.id ? dok : d)) : [...daftar, dok]);
    setIsian(null);
  };
  const hapus = (d: DokumenCustom) => {
    if (window.confirm(`Hapus dokumen ${d.judul}?`)) tulis(daftar.filter((x) => x.id !== d.id));
  };

  return (
    <section className="pengaturan-dokumen-custom">
      <h2>Dokumen penjualan custom</h2>
      <p className="keterangan">Selain Invoice, Surat Jalan, Rincian Barang, DKO, dan SAKR.</p>
      {daftar.length === 0 && <p>Belum ada.</p>}
      <ul>
        {daftar.map((d) => (
          <li key={d.id}>
            <span className="tebal">{d.judul}</span> · {d.tampilkanHarga ? "dengan harga" : "tanpa harga"} · {d.ttd.length} tanda tangan{" "}
            <button type="button" onClick={() => setIsian({ id: d.id, judul: d.judul, catatan: d.catatan, ttd: d.ttd.join(", "), tampilkanHarga: d.tampilkanHarga })}>
              Ubah
            </button>
            <button type="button" onClick={() => hapus(d)}>
              Hapus
            </button>
          </li>
        ))}
      </ul>
      <button type="button" onClick={() => setIsian({ id: null, judul: "", catatan: "", ttd: TTD_AWAL, tampilkanHarga: false })}>
        + Dokumen custom
      </button>
      {isian && <DialogDokumen isian={isian} simpan={simpan} tutup={() => setIsian(null)} />}
    </section>
  );
}
