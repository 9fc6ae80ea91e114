// The pre-save review: one card every 850 ms, Enter shows the next at once. Saving needs every card shown,
// so one Enter held down cannot run through the cards and save unseen.
import { useEffect, useState } from "react";
import type { JenisTransaksi } from "./rekap";
import type { KartuTinjauan } from "./tinjauan";

export const JEDA_KARTU_MS = 850;

export function DialogTinjauan(props: {
  jenis: JenisTransaksi;
  kartu: readonly KartuTinjauan[];
  sibuk: boolean;
  onSimpan(): void;
  onTutup(): void;
}) {
  const { kartu, onSimpan, onTutup, sibuk } = props;
  const [tampil, setTampil] = useState(1);
  const semuaTampil = tampil >= kartu.length;

  useEffect(() => {
    if (semuaTampil) return;
    const t = setTimeout(() => setTampil((n) => n + 1), JEDA_KARTU_MS);
    return () => clearTimeout(t);
  }, [tampil, semuaTampil]);

  useEffect(() => {
    const tekan = (e: KeyboardEvent) => {
      if (e.key === "Escape") {
        e.preventDefault();
        onTutup();
      } else if (e.key === "Enter") {
        e.preventDefault();
        if (e.repeat) return;
        if (!semuaTampil) setTampil((n) => n + 1);
        else if (!sibuk) onSimpan();
      }
    };
    window.addEventListener("keydown", tekan);
    return () => window.removeEventListener("keydown", tekan);
  }, [semuaTampil, sibuk, onSimpan, onTutup]);

  const perhatian = kartu.filter((k) => k.peringatan).length;
  return (
    <div role="dialog" aria-modal="true" aria-labelledby="judul-tinjauan" className="dialog tinjauan-transaksi">
      <h2 id="judul-tinjauan">Cross check {props.jenis}</h2>
      <p>Cocokkan dengan dokumen lapangan sebelum disimpan</p>
      <ol className="kartu-tinjauan">
        {kartu.slice(0, tampil).map((k) => (
          <li key={k.judul} data-peringatan={k.peringatan ? "ya" : undefined}>
            <span aria-hidden="true">{k.peringatan ? "!" : "✓"}</span>
            <strong>{k.judul}</strong> <span>{k.nilai}</span>
            {k.rincian.map((r) => (
              <small key={r}>{r}</small>
            ))}
            {k.peringatan && <em>{k.peringatan}</em>}
          </li>
        ))}
      </ol>
      {semuaTampil ? (
        perhatian > 0 && <p role="status">{perhatian} hal perlu diperhatikan</p>
      ) : (
        <button type="button" onClick={() => setTampil(kartu.length)}>
          Tampilkan semua
        </button>
      )}
      <div className="tombol-dialog">
        <button type="button" onClick={onTutup}>
          Periksa lagi
        </button>
        <button type="button" className="utama" disabled={!semuaTampil || sibuk} onClick={onSimpan}>
          {sibuk ? "Menyimpan…" : "Data sesuai, simpan"}
        </button>
      </div>
    </div>
  );
}
