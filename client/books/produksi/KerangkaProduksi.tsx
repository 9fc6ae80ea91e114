// What the sawmill and veneer pages share: the page state (period, open dialog, saving and deleting with the
// cash entry), and the frame of header, the two tabs, the period bar and the stock tab's movement buttons.
import { useState, type ReactNode } from "react";
import { useJalan } from "../../cloud/useJalan";
import { labelPeriode, type KunciPeriode } from "../periode";
import type { JenisGerak } from "./DialogKeluar";
import type { DataProduksi, PengajuanProduksi } from "./HalamanProduksi";
import type { RekamanProduksi } from "./rekaman";
import { hapusProduksi, simpanProduksi } from "./simpanProduksi";

export const PERIODE_PRODUKSI = ["hari", "minggu", "bulan", "bulanLalu", "semua"] as const satisfies readonly KunciPeriode[];

export function useHalamanProduksi<B>(props: DataProduksi) {
  const sekarang = props.sekarang ?? (() => new Date());
  const konfirmasi = props.konfirmasi ?? ((t: string) => window.confirm(t));
  const [periode, setPeriode] = useState<KunciPeriode>("bulan");
  const [buka, setBuka] = useState<B | null>(null);
  const { jalan, galat } = useJalan();
  const simpan = (lama: RekamanProduksi | undefined) => (s: PengajuanProduksi) => simpanProduksi({ port: props.port, kas: props.kas, lama, ...s });
  /** Deletes after the user confirms `teks`, which is given the sentence about the linked cash entry. */
  const hapus = (x: RekamanProduksi, teks: (kas: string) => string) => {
    const kas = x.kasId && props.kas.some((k) => k.id === x.kasId) ? " Kas masuknya ikut dihapus." : "";
    if (!konfirmasi(teks(kas))) return;
    void jalan(() => hapusProduksi(props.port, props.kas, x));
  };
  return { sekarang, periode, setPeriode, buka, setBuka, tutup: () => setBuka(null), galat, simpan, hapus };
}

export function KerangkaProduksi(props: {
  judul: string;
  petunjuk: ReactNode;
  labelStok: string;
  galat?: string;
  periode: KunciPeriode;
  ubahPeriode(k: KunciPeriode): void;
  /** The production tab's own buttons, shown only to those who may change the records. */
  tombol?: ReactNode;
  /** Opens the correction or leaving dialog; absent when the user may not change the records. */
  gerak?: (jenis: JenisGerak) => void;
  produksi: ReactNode;
  stok: ReactNode;
  children?: ReactNode;
}) {
  const [tab, setTab] = useState<"produksi" | "stok">("produksi");
  const gerak = props.gerak;
  return (
    <section className="buku produksi-halaman">
      <header className="buku-kepala">
        <div>
          <h2>{props.judul}</h2>
          <p className="buku-petunjuk">{props.petunjuk}</p>
        </div>
      </header>
      <div role="tablist" className="produksi-tab">
        <button type="button" role="tab" aria-selected={tab === "produksi"} onClick={() => setTab("produksi")}>
          Produksi
        </button>
        <button type="button" role="tab" aria-selected={tab === "stok"} onClick={() => setTab("stok")}>
          {props.labelStok}
        </button>
      </div>
      {props.galat && <p role="alert">{props.galat}</p>}
      {tab === "produksi" ? (
        <>
          <div className="buku-saring">
            <select aria-label="Periode" value={props.periode} onChange={(e) => props.ubahPeriode(e.target.value as KunciPeriode)}>
              {PERIODE_PRODUKSI.map((p) => (
                <option key={p} value={p}>
                  {labelPeriode(p)}
                </option>
              ))}
            </select>
            {props.tombol}
          </div>
          {props.produksi}
        </>
      ) : (
        <>
          {gerak && (
            <div className="buku-saring">
              <button type="button" onClick={() => gerak("koreksi")}>
                Koreksi
              </button>
              <button type="button" onClick={() => gerak("keluar")}>
                Jual / keluarkan
              </button>
            </div>
          )}
          {props.stok}
        </>
      )}
      {props.children}
    </section>
  );
}
