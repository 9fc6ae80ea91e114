// The company's buying prices for this supplier, one card per species.
import { formatRupiah } from "../format/uang";
import { tanggalDokumen } from "../format/tanggal";
import type { HargaPortal } from "./data";
import { tabelHarga } from "./gridHarga";

export type KeadaanHarga = { tahap: "memuat" } | { tahap: "galat"; pesan: string } | { tahap: "siap"; harga: HargaPortal[] };

const BELUM_ADA =
  "Daftar harga belum tersedia. Pihak usaha kayu perlu menjalankan pembaruan server (harga-portal-supplier-1.0.95.sql).";

export function pesanGalatHarga(galat: unknown): string {
  const g = (galat ?? {}) as { code?: unknown; message?: unknown };
  const pesan = typeof g.message === "string" ? g.message : String(galat);
  return g.code === "PGRST202" || pesan.includes("harga_portal_supplier") ? BELUM_ADA : pesan;
}

export function BagianHarga(props: { keadaan: KeadaanHarga; pid: string; usaha: string }) {
  const k = props.keadaan;
  if (k.tahap === "memuat") return <p>Memuat harga…</p>;
  if (k.tahap === "galat") return <p role="alert">{k.pesan}</p>;
  const h = k.harga.find((x) => x.pid === props.pid);
  const tabel = h ? tabelHarga(h.jenis, h.harga, h.khusus) : [];
  if (tabel.length === 0) return <p className="portal-kosong">{props.usaha} belum mengisi harga beli kayu.</p>;
  const adaKhusus = tabel.some((t) => t.adaKhusus);
  return (
    <div>
      <p>
        {adaKhusus ? (
          <>Harga beli {props.usaha} untuk Anda, per m³. Angka bertanda ★ adalah harga khusus Anda; selebihnya harga umum.</>
        ) : (
          <>Harga beli umum {props.usaha}, per m³.</>
        )}
      </p>
      {tabel.map((t) => (
        <section key={t.jenisId} className="portal-kartu">
          <h3>
            {t.nama} {t.adaKhusus && <span className="portal-lencana">Harga khusus</span>}
          </h3>
          <table>
            <thead>
              <tr><th />{t.kolom.map((c, i) => <th key={i}>{c}</th>)}</tr>
            </thead>
            <tbody>
              {t.baris.map((b) => (
                <tr key={b.label}>
                  <th>{b.label}</th>
                  {b.sel.map((s, i) => (
                    <td key={i}>{s.harga > 0 ? (s.khusus ? `★ ${formatRupiah(s.harga)}` : formatRupiah(s.harga)) : "—"}</td>
                  ))}
                </tr>
              ))}
            </tbody>
          </table>
          {t.diubah && <small>Diperbarui {tanggalDokumen(t.diubah)}</small>}
        </section>
      ))}
      <p className="akun-catatan">
        Harga dapat berubah sewaktu-waktu. Nilai akhir mengikuti nota saat kayu diterima (setelah potongan bila ada).
      </p>
    </div>
  );
}
