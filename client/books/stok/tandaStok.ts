// How stock figures are written on the page.
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import type { Rekaman } from "../../cloud/tabel";
import { garisDari, pecahLabel } from "./hitungStok";
import { lineLogs, lineVolume } from "../../measure/garis";

export function bertanda(n: number, teks: string): string {
  return `${n < 0 ? "−" : "+"}${teks}`;
}

/** A correction's amount: "−3 btg · −0,8481 m³", or only the volume for a volume-only correction. */
export function jumlahKoreksi(r: Rekaman, desimal: Desimal): string {
  const tanda = (r.koreksi as { arah?: unknown } | undefined)?.arah === "kurang" ? -1 : 1;
  let btg = 0;
  let vol = 0;
  for (const g of garisDari(r)) {
    btg += lineLogs(g);
    vol += lineVolume(g);
  }
  const volume = bertanda(tanda, `${formatVolume(vol, desimal)} m³`);
  return btg > 0 ? `${bertanda(tanda, `${formatJumlah(btg)} btg`)} · ${volume}` : volume;
}

export function jenisKoreksi(r: Rekaman): string {
  return pecahLabel(garisDari(r)[0]?.label).jenis;
}
