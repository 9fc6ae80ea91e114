// The parts of the per-browser document settings the price tools read, and the price-list choices they write
// back into the same object (every other field rides along untouched).
import { bacaDesimal, type Desimal } from "../../format/volume";
import { bacaSetelan, type SetelanDaftarHarga } from "./setelan";

const KUNCI = "rimbawan-web-profil";

export interface ProfilHarga {
  telepon: string;
  email: string;
  logo: string;
  desimal: Desimal;
  setelanDaftarHarga: SetelanDaftarHarga;
}

function bacaObjek(simpanan: Storage): Record<string, unknown> {
  try {
    const isi: unknown = JSON.parse(simpanan.getItem(KUNCI) ?? "{}");
    return typeof isi === "object" && isi !== null && !Array.isArray(isi) ? (isi as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

const teks = (n: unknown) => (typeof n === "string" ? n : "");

export function bacaProfilHarga(simpanan: Storage = localStorage): ProfilHarga {
  const o = bacaObjek(simpanan);
  return {
    telepon: teks(o.telepon),
    email: teks(o.email),
    logo: teks(o.logo),
    desimal: bacaDesimal(o.desimal),
    setelanDaftarHarga: bacaSetelan(o.setelanDaftarHarga),
  };
}

export function simpanSetelanDaftarHarga(s: SetelanDaftarHarga, simpanan: Storage = localStorage): void {
  simpanan.setItem(KUNCI, JSON.stringify({ ...bacaObjek(simpanan), setelanDaftarHarga: s }));
}
