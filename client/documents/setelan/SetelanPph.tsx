// "Potongan PPh": the tax row's printed name, default rate, when it is added by itself and whether
// unregistered suppliers are taxed. Kept in this browser's document settings.
import { useState } from "react";
import { formatMaks } from "../../format/angka";
import { parseUkuran } from "../../format/masukan";
import { labelPph, NAMA_PPH_AWAL, TARIF_PPH_PILIHAN, tarifAwal, type AturanPph } from "../../measure/transaksi/pph";
import { simpanPengaturan } from "../pengaturan";
import { usePengaturanDokumen } from "../usePengaturanDokumen";

const OTOMATIS: readonly { id: NonNullable<AturanPph["pphOtomatis"]>; label: string }[] = [
  { id: "tidak", label: "Tidak otomatis" },
  { id: "pembelian", label: "Pembelian" },
  { id: "penjualan", label: "Penjualan" },
  { id: "keduanya", label: "Keduanya" },
];

/** A typed rate counts only as a plain number from 0 to 100. */
export function bacaTarifPph(teks: string): number | null {
  const n = parseUkuran(teks);
  return n !== null && n >= 0 && n <= 100 ? n : null;
}

const teksTarif = (n: number) => formatMaks(n, 3);

export function SetelanPph() {
  const p = usePengaturanDokumen();
  const tarif = tarifAwal(p);
  const [teks, setTeks] = useState(() => teksTarif(tarif));
  const ketik = (t: string) => {
    setTeks(t);
    const n = bacaTarifPph(t);
    if (n !== null) simpanPengaturan({ tarifPph: n });
  };
  const pilih = (n: number) => {
    setTeks(teksTarif(n));
    simpanPengaturan({ tarifPph: n });
  };
  return (
    <fieldset className="pengaturan-pph">
      <legend>Potongan PPh</legend>
      <label>
        Nama di nota <input value={p.namaPph} placeholder={NAMA_PPH_AWAL} onChange={(e) => simpanPengaturan({ namaPph: e.target.value })} />
      </label>
      <label>
        Tarif bawaan (%){" "}
        <input inputMode="decimal" value={teks} aria-invalid={bacaTarifPph(teks) === null} onChange={(e) => ketik(e.target.value)} />
      </label>
      <div className="tombol-pilihan">
        {TARIF_PPH_PILIHAN.map((n) => (
          <button key={n} type="button" aria-pressed={tarif === n} onClick={() => pilih(n)}>
            {teksTarif(n)}%
          </button>
        ))}
      </div>
      <label>
        Otomatis ditambahkan di transaksi baru{" "}
        <select value={p.pphOtomatis} onChange={(e) => simpanPengaturan({ pphOtomatis: e.target.value as AturanPph["pphOtomatis"] })}>
          {OTOMATIS.map((o) => (
            <option key={o.id} value={o.id}>
              {o.label}
            </option>
          ))}
        </select>
      </label>
      <label>
        Supplier UMUM / tidak terdaftar{" "}
        <select value={p.pphUmum ? "ya" : "tidak"} onChange={(e) => simpanPengaturan({ pphUmum: e.target.value === "ya" })}>
          <option value="ya">Dipotong PPh</option>
          <option value="tidak">Tanpa PPh</option>
        </select>
      </label>
      <div className="keterangan">
        Supplier terdaftar: atur per supplier di Data master → Supplier (ikut pengaturan, tanpa PPh, atau tarif khusus).
      </div>
      <div className="keterangan">
        Tercetak di nota sebagai mis. “{labelPph(p, tarif)}”. PPh = nilai kayu (sebelum potongan &amp; biaya lain) × tarif, dibulatkan ke bawah.
        Di form transaksi selalu ada tombol + Potongan PPh.
      </div>
    </fieldset>
  );
}
