// When an edit changes a transaction's rounded total, the debts and the cash entry booked from the old
// total follow it, where that is safe; the rest is named so the user checks it by hand.
import { kasTertaut, type EntriKas } from "../../books/booking/kas";
import { dibayar, type Utang } from "../../books/booking/utang";
import { formatRupiah } from "../../format/uang";
import type { JenisTransaksi } from "./rekap";

export interface RencanaIkut {
  utang: Utang[];
  kas: EntriKas[];
  /** The warning shown before saving; null when the rounded total did not change. */
  pesan: string | null;
}

function kapital(t: string): string {
  return t.charAt(0).toUpperCase() + t.slice(1);
}

export function rencanaIkutTotal(
  jenis: JenisTransaksi,
  rekapId: string,
  nilaiLama: number,
  nilaiBaru: number,
  semuaUtang: readonly Utang[],
  semuaKas: readonly EntriKas[],
): RencanaIkut {
  const lama = Math.round(nilaiLama);
  const baru = Math.round(nilaiBaru);
  if (lama === baru) return { utang: [], kas: [], pesan: null };
  // A link already at the new total followed in an earlier, unfinished attempt of the same save.
  const tertaut = semuaUtang.filter((u) => u.rekapId === rekapId && !u.dihapus);
  // A lowered total must not leave a debt paid beyond its amount; such a debt is left for the user.
  const ikutUtang = tertaut.filter((u) => (u.jumlah === lama && dibayar(u) <= baru) || u.jumlah === baru);
  const kas = kasTertaut(semuaKas, rekapId);
  // Book records never hold negative amounts: a total that falls to zero or below leaves the entry to the user.
  const ikutKas =
    kas.length === 1 && baru > 0 && (kas[0]!.jumlah === lama || kas[0]!.jumlah === baru) ? [kas[0]!] : [];

  const kataUtang = jenis === "pembelian" ? "utang" : "piutang";
  const pengikut = [ikutKas.length > 0 ? "Kas" : "", ikutUtang.length > 0 ? kataUtang : ""].filter(Boolean);
  const manual = [
    kas.length > ikutKas.length ? "catatan Kas (mis. DP atau dicatat sebagian)" : "",
    tertaut.length > ikutUtang.length ? `${kataUtang} terkait` : "",
  ].filter(Boolean);
  let pesan = `Total berubah dari ${formatRupiah(lama)} menjadi ${formatRupiah(baru)}.`;
  if (pengikut.length > 0) pesan += ` ${kapital(pengikut.join(" & "))} terkait ikut disesuaikan.`;
  if (manual.length > 0) pesan += ` Periksa ${manual.join(" dan ")} secara manual.`;
  return {
    utang: ikutUtang.filter((u) => u.jumlah !== baru).map((u) => ({ ...u, jumlah: baru })),
    kas: ikutKas.filter((k) => k.jumlah !== baru).map((k) => ({ ...k, jumlah: baru })),
    pesan,
  };
}
