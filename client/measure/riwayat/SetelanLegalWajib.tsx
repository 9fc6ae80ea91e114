// "Dokumen legalitas wajib": which papers a purchase and a sale need, kept in this browser's document
// settings.
import { simpanPengaturan } from "../../documents/pengaturan";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import { bacaLegalWajib, KATALOG_LEGAL, type LegalWajib } from "./legal";

const KOLOM = [
  { kunci: "pembelian", label: "Pembelian" },
  { kunci: "penjualan", label: "Penjualan" },
] as const;

export function SetelanLegalWajib() {
  const wajib = bacaLegalWajib(usePengaturanDokumen().legalWajib);
  const ubah = (kunci: keyof LegalWajib, id: string, centang: boolean) => {
    const pilih = new Set(wajib[kunci]);
    if (centang) pilih.add(id);
    else pilih.delete(id);
    // Stored in catalogue order, the order the papers are listed in.
    const baru = { ...wajib, [kunci]: KATALOG_LEGAL.map((k) => k.id).filter((x) => pilih.has(x)) };
    simpanPengaturan({ legalWajib: baru });
  };
  return (
    <section className="pengaturan-legal">
      <h2>Dokumen legalitas wajib</h2>
      <table className="buku-tabel">
        <thead>
          <tr>
            <th>Dokumen</th>
            {KOLOM.map((k) => (
              <th key={k.kunci}>{k.label}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {KATALOG_LEGAL.map((d) => (
            <tr key={d.id}>
              <td>
                {d.label}
                <small>{d.keterangan}</small>
              </td>
              {KOLOM.map((k) => (
                <td key={k.kunci}>
                  <input
                    type="checkbox"
                    aria-label={`${d.label} wajib untuk ${k.label}`}
                    checked={wajib[k.kunci].includes(d.id)}
                    onChange={(e) => ubah(k.kunci, d.id, e.target.checked)}
                  />
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
      <p className="buku-petunjuk">
        Dipakai untuk status “Legalitas 2/3” dan filter “Dokumen belum lengkap” di Riwayat. Disimpan per browser (samakan
        dengan HP).
      </p>
    </section>
  );
}
