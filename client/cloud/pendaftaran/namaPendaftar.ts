// How a registrant's name is recorded and badged.
import { JENIS_BADAN } from "./katalog";

const rapikan = (t: string) => t.trim().replace(/\s+/g, " ");

/** The typed name with the business type in front ("CV Sumber Jaya"), unless it is already there or is "Lainnya". */
export function namaTercatat(nama: string, bentuk: string, jenisBadan: string | undefined): string {
  const n = rapikan(nama);
  const jenis = (jenisBadan ?? "").trim();
  if (bentuk !== "badan" || !jenis || jenis === "Lainnya" || !(JENIS_BADAN as readonly string[]).includes(jenis)) return n;
  const kecil = n.toLowerCase();
  const j = jenis.toLowerCase();
  if (kecil === j || kecil.startsWith(`${j} `) || kecil.startsWith(`${j}. `)) return n;
  return `${jenis} ${n}`;
}

const KATA_BADAN = new Set(["ud", "cv", "pt", "tb", "toko", "pd", "koperasi"]);

/** Two letters for the company badge: first letters of the first two words, business words left out. */
export function inisial(nama: string): string {
  const semua = nama.replace(/[^\p{L}\p{N}\s]/gu, "").split(/\s+/).filter(Boolean);
  const kata = semua.filter((k) => !KATA_BADAN.has(k.toLowerCase()));
  const pakai = kata.length ? kata : semua;
  if (!pakai.length) return "?";
  const hasil = pakai.length === 1 ? pakai[0]!.slice(0, 2) : pakai[0]![0]! + pakai[1]![0]!;
  return hasil.toUpperCase();
}
