// The rows of the debts table for one direction, state filter and search.
import { keWaktu } from "../../format/tanggal";
import { sisa, type Arah, type Utang } from "../booking/utang";
import { cocokCari } from "../cari";
import { daftarJatuhTempo } from "./jatuhTempo";
import { labelTipe } from "./nilai";

export type SaringStatus = "belum" | "segera" | "lewat" | "lunas" | "semua";

export interface HasilSaring {
  baris: Utang[];
  jumlahSegera: number;
  jumlahLewat: number;
}

function waktu(u: Utang): number {
  return keWaktu(u.tanggal).getTime();
}

export function saringUtang(
  daftar: readonly Utang[],
  isi: { arah: Arah; status: SaringStatus; kata: readonly string[]; sekarang: Date; hariDepan: number },
): HasilSaring {
  const searah = daftar.filter((u) => !u.dihapus && u.arah === isi.arah);
  const tempo = daftarJatuhTempo(searah, isi.sekarang, isi.hariDepan);
  const segera = tempo.filter((i) => i.hari >= 0).map((i) => i.utang);
  const lewat = new Set(tempo.filter((i) => i.hari < 0).map((i) => i.utang.id));
  const cocok = (u: Utang) =>
    cocokCari(isi.kata, [u.pihak, u.catatan, u.jumlah, sisa(u), labelTipe(u.tipePihak)]);
  const terbaru = (d: Utang[]) => [...d].sort((a, b) => waktu(b) - waktu(a));
  let baris: Utang[];
  switch (isi.status) {
    case "belum":
      baris = terbaru(searah.filter((u) => sisa(u) > 0));
      break;
    case "segera":
      baris = segera;
      break;
    case "lewat":
      baris = terbaru(searah.filter((u) => lewat.has(u.id)));
      break;
    case "lunas":
      baris = terbaru(searah.filter((u) => sisa(u) === 0));
      break;
    case "semua":
      baris = terbaru(searah);
      break;
  }
  return { baris: baris.filter(cocok), jumlahSegera: segera.length, jumlahLewat: lewat.size };
}
