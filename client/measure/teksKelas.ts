import { isOpen, KELAS_TERBUKA, type BatasKelas } from "./jenisKayu";

// The text form of class bounds, typed in the master-data editor: "15-18, 19-24, 25+".

function teksSatu(k: BatasKelas): string {
  return isOpen(k) ? `${k.dMin}+` : `${k.dMin}-${k.dMax}`;
}

export function classesToText(kelas: readonly BatasKelas[]): string {
  return kelas.map(teksSatu).join(", ");
}

const N = String.raw`(\d+)`;
const TERBUKA = [new RegExp(String.raw`^(?:≥|>=)\s*${N}$`), new RegExp(String.raw`^${N}\s*(?:\+|ke\s+atas)$`, "i")];
const RENTANG = new RegExp(String.raw`^${N}\s*(?:-|–|—|s\.?d\.?|sampai)\s*${N}$`, "i");
const TUNGGAL = new RegExp(String.raw`^${N}$`);

function bacaPotongan(p: string): BatasKelas | null {
  for (const pola of TERBUKA) {
    const m = pola.exec(p);
    if (m) return { dMin: Number(m[1]), dMax: KELAS_TERBUKA };
  }
  const r = RENTANG.exec(p);
  if (r) return { dMin: Number(r[1]), dMax: Number(r[2]) };
  const t = TUNGGAL.exec(p);
  return t ? { dMin: Number(t[1]), dMax: Number(t[1]) } : null;
}

export type HasilKelas = { ok: true; kelas: BatasKelas[] } | { ok: false; pesan: string };

/** Reads class bounds, sorted by lower bound; the first problem is returned as a message. */
export function classesFromText(teks: string): HasilKelas {
  const kelas: BatasKelas[] = [];
  for (const potongan of teks.split(/[,;\n]/)) {
    const p = potongan.trim();
    if (!p) continue;
    const k = bacaPotongan(p);
    if (!k || k.dMin <= 0) return { ok: false, pesan: `Format kelas "${p}" tidak dikenal. Contoh: 15-18, 19-24, 25+` };
    if (k.dMax < k.dMin) return { ok: false, pesan: `Kelas "${p}": batas bawah lebih besar dari batas atas.` };
    kelas.push(k);
  }
  kelas.sort((a, b) => a.dMin - b.dMin);
  for (let i = 1; i < kelas.length; i++) {
    const [sebelum, ini] = [kelas[i - 1]!, kelas[i]!];
    if (ini.dMin <= sebelum.dMax) {
      return { ok: false, pesan: `Kelas ${teksSatu(sebelum)} dan ${teksSatu(ini)} tumpang tindih.` };
    }
  }
  return { ok: true, kelas };
}
