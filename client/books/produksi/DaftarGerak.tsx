// "Keluar & koreksi terakhir": the latest leaving and correction records of a stock, newest first.
import { formatJumlah } from "../../format/angka";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { judulGerak, nilaiJual, type RekamanProduksi } from "./rekaman";

export const GERAK_TERAKHIR = 30;

export function DaftarGerak(props: {
  rekaman: readonly RekamanProduksi[];
  /** Pieces and volume a record moves. */
  jumlah(r: RekamanProduksi): { jumlah: number; volume: number };
  singkat: "btg" | "lbr";
  bolehUbah: boolean;
  bolehHapus: boolean;
  buka(r: RekamanProduksi): void;
  hapus(r: RekamanProduksi): void;
}) {
  const daftar = props.rekaman
    .filter((r) => r.jenis === "keluar" || r.jenis === "koreksi")
    .sort((a, b) => String(b.tanggal ?? "").localeCompare(String(a.tanggal ?? "")))
    .slice(0, GERAK_TERAKHIR);
  if (daftar.length === 0) return null;
  return (
    <section aria-label="Keluar & koreksi terakhir">
      <h3>Keluar &amp; koreksi terakhir</h3>
      <ul className="produksi-gerak">
        {daftar.map((r) => {
          const j = props.jumlah(r);
          const masuk = r.jenis === "koreksi" && r.arah !== "kurang";
          return (
            <li key={r.id}>
              <button type="button" className="tautan" disabled={!props.bolehUbah} onClick={() => props.buka(r)}>
                {tanggalPendek(keWaktu(r.tanggal))} · {judulGerak(r)}
              </button>
              {r.harga ? <span className="uang"> {formatRupiah(nilaiJual(j.volume, r.harga))}</span> : null}
              <span data-jenis={masuk ? "masuk" : "keluar"} className="lencana">
                {" "}
                {masuk ? "+" : "−"}
                {formatJumlah(j.jumlah)} {props.singkat}
              </span>
              {props.bolehHapus && (
                <button type="button" aria-label={`Hapus ${judulGerak(r)}`} onClick={() => props.hapus(r)}>
                  ✕
                </button>
              )}
            </li>
          );
        })}
      </ul>
    </section>
  );
}
