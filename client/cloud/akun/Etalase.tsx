// The panel beside the sign-in card on a machine where nobody has signed in yet.
import { useEffect, useState } from "react";

const TOKO_HP =
  (import.meta.env?.VITE_RIMBAWAN_TOKO_HP as string | undefined) ||
  "https://play.google.com/store/apps/details?id=app.rimbawan";

const POIN = [
  { judul: "Data dari HP masuk sendiri", teks: "Catatan tally dan transaksi dari HP langsung tampil di sini." },
  { judul: "Cetak nota ke printer", teks: "Nota, invoice, dan surat jalan siap cetak dari komputer." },
  { judul: "Unduh Excel untuk laporan", teks: "Rekap kas, stok, dan transaksi dalam file spreadsheet." },
];

export const JEDA_POIN_MS = 3_600;

function gerakDikurangi(): boolean {
  return typeof window.matchMedia === "function" && window.matchMedia("(prefers-reduced-motion: reduce)").matches;
}

export function Etalase() {
  const [aktif, setAktif] = useState(0);
  const [jeda, setJeda] = useState(false);
  const [diam] = useState(gerakDikurangi);

  useEffect(() => {
    if (jeda || diam) return;
    const id = setInterval(() => setAktif((i) => (i + 1) % POIN.length), JEDA_POIN_MS);
    return () => clearInterval(id);
  }, [jeda, diam]);

  return (
    <aside className="akun-etalase" onMouseEnter={() => setJeda(true)} onMouseLeave={() => setJeda(false)}>
      <h2>
        Kerja di HP,
        <br />
        rekap di komputer.
      </h2>
      <p>Rimbawan Web untuk pekerjaan kantor: data yang sama dengan aplikasi Android, di layar yang lebih lebar.</p>
      <div className="akun-etalase-hiasan" aria-hidden="true">
        <ul>
          <li>Pembelian · Meranti · 12,4 m³</li>
          <li>Penjualan · Sengon · 8,1 m³</li>
          <li>Pembelian · Jati · 3,7 m³</li>
        </ul>
        <span>Nota</span>
        <span>rekap.xlsx</span>
      </div>
      <ol>
        {POIN.map((p, i) => (
          <li key={p.judul} aria-current={i === aktif ? "step" : undefined}>
            <strong>{p.judul}</strong>
            <span>{p.teks}</span>
          </li>
        ))}
      </ol>
      <p>
        Belum punya akun?{" "}
        <a href={TOKO_HP} target="_blank" rel="noopener">
          Unduh aplikasi Rimbawan
        </a>
      </p>
    </aside>
  );
}
