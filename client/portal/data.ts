// What the portal procedures answer, read defensively (the answer crosses the network and older
// servers may lack fields), and the figures computed from it.
import type { JenisKayu } from "../measure/jenisKayu";
import type { HargaKhusus } from "../measure/hargaKhusus";

export interface Pembayaran {
  id: string;
  tanggal: string;
  jumlah: number;
  catatan: string;
}

export interface UtangPortal {
  id: string;
  arah: "utang" | "piutang";
  jumlah: number;
  tanggal: string;
  catatan: string;
  panjar: boolean;
  rekapId?: string;
  pembayaran: Pembayaran[];
}

export interface BarisKiriman {
  label: string;
  varian?: string;
  batang: number;
  volume: number;
  harga: number;
  nilai: number;
}

export interface PenyesuaianKiriman {
  label: string;
  jenis: "potongan" | "tambahan";
  jumlah: number;
}

export interface Kiriman {
  id: string;
  tanggal: string;
  noNota: string;
  jenis: string;
  noMobil: string;
  sopir: string;
  rincian: BarisKiriman[];
  nilai?: number;
  nilaiAkhir?: number;
  penyesuaian: PenyesuaianKiriman[];
}

export type Profil = Record<string, unknown>;

export interface DataPortal {
  pid: string;
  usaha: string;
  wilayah: string;
  profil: Profil;
  utang: UtangPortal[];
  kiriman: Kiriman[];
}

export interface HargaPortal {
  pid: string;
  khusus: boolean;
  harga: HargaKhusus[];
  jenis: (JenisKayu & { diubah?: string })[];
}

export interface Merek {
  pid: string;
  nama: string;
  logo: string;
}

type Mentah = Record<string, unknown>;

const obj = (v: unknown): Mentah => (v && typeof v === "object" && !Array.isArray(v) ? (v as Mentah) : {});
const daftar = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const teks = (v: unknown): string => (typeof v === "string" ? v : typeof v === "number" ? String(v) : "");
const angka = (v: unknown): number => {
  const n = typeof v === "number" ? v : typeof v === "string" && v.trim() !== "" ? Number(v) : NaN;
  return Number.isFinite(n) ? n : 0;
};
const angkaAtau = (v: unknown): number | undefined => (v === undefined || v === null ? undefined : angka(v));

function bacaUtang(v: unknown): UtangPortal {
  const u = obj(v);
  return {
    id: teks(u.id),
    arah: u.arah === "piutang" ? "piutang" : "utang",
    jumlah: angka(u.jumlah),
    tanggal: teks(u.tanggal),
    catatan: teks(u.catatan),
    panjar: u.panjar === true,
    ...(teks(u.rekapId) ? { rekapId: teks(u.rekapId) } : {}),
    pembayaran: daftar(u.pembayaran).map((b) => {
      const p = obj(b);
      return { id: teks(p.id), tanggal: teks(p.tanggal), jumlah: angka(p.jumlah), catatan: teks(p.catatan) };
    }),
  };
}

function bacaKiriman(v: unknown): Kiriman {
  const k = obj(v);
  return {
    id: teks(k.id),
    tanggal: teks(k.tanggal),
    noNota: teks(k.noNota),
    jenis: teks(k.jenis),
    noMobil: teks(k.noMobil),
    sopir: teks(k.sopir),
    rincian: daftar(k.rincian).map((b) => {
      const r = obj(b);
      return {
        label: teks(r.label),
        ...(teks(r.varian) ? { varian: teks(r.varian) } : {}),
        batang: angka(r.batang),
        volume: angka(r.volume),
        harga: angka(r.harga),
        nilai: angka(r.nilai),
      };
    }),
    nilai: angkaAtau(k.nilai),
    nilaiAkhir: angkaAtau(k.nilaiAkhir),
    penyesuaian: daftar(k.penyesuaian).map((b) => {
      const p = obj(b);
      return { label: teks(p.label), jenis: p.jenis === "tambahan" ? "tambahan" : "potongan", jumlah: angka(p.jumlah) };
    }),
  };
}

export function bacaDataPortal(jawab: unknown): DataPortal[] {
  return daftar(jawab).map((v) => {
    const d = obj(v);
    return {
      pid: teks(d.pid),
      usaha: teks(d.usaha),
      wilayah: teks(d.wilayah),
      profil: obj(d.profil),
      utang: daftar(d.utang).map(bacaUtang),
      kiriman: daftar(d.kiriman).map(bacaKiriman),
    };
  });
}

function bacaJenis(v: unknown): JenisKayu & { diubah?: string } {
  const j = obj(v);
  const jenis: JenisKayu & { diubah?: string } = { id: teks(j.id), nama: teks(j.nama) };
  if (j.diubah !== undefined) jenis.diubah = teks(j.diubah);
  if (j.harga !== undefined) jenis.harga = angka(j.harga);
  if (j.panjang !== undefined) jenis.panjang = angka(j.panjang);
  if (Array.isArray(j.varian)) {
    jenis.varian = j.varian.map((x) => {
      const w = obj(x);
      return { id: teks(w.id), label: teks(w.label), panjang: angka(w.panjang), harga: angka(w.harga) };
    });
  }
  jenis.hargaKelas = daftar(j.hargaKelas).map((x) => {
    const k = obj(x);
    const hv = obj(k.hargaVarian);
    return {
      dMin: angka(k.dMin),
      dMax: angka(k.dMax),
      harga: angka(k.harga),
      ...(Object.keys(hv).length ? { hargaVarian: Object.fromEntries(Object.entries(hv).map(([id, h]) => [id, angka(h)])) } : {}),
    };
  });
  return jenis;
}

function bacaPeta(v: unknown): Record<string, number> | undefined {
  const o = obj(v);
  return Object.keys(o).length ? Object.fromEntries(Object.entries(o).map(([k, h]) => [k, angka(h)])) : undefined;
}

export function bacaHargaPortal(jawab: unknown): HargaPortal[] {
  return daftar(jawab).map((v) => {
    const h = obj(v);
    return {
      pid: teks(h.pid),
      khusus: h.khusus === true,
      harga: daftar(h.harga).map((x): HargaKhusus => {
        const e = obj(x);
        const varian = bacaPeta(e.varian);
        const kelas = bacaPeta(e.kelas);
        return { jenisId: teks(e.jenisId), ...(varian ? { varian } : {}), ...(kelas ? { kelas } : {}) };
      }),
      jenis: daftar(h.jenis).map(bacaJenis),
    };
  });
}

/** A logo counts only as an image data URL. */
export function bacaMerek(jawab: unknown): Merek[] {
  return daftar(jawab).map((v) => {
    const m = obj(v);
    const logo = teks(m.logo);
    return { pid: teks(m.pid), nama: teks(m.nama), logo: logo.startsWith("data:image/") ? logo : "" };
  });
}

export function sisaUtang(u: Pick<UtangPortal, "jumlah" | "pembayaran">): number {
  return Math.max(0, u.jumlah - u.pembayaran.reduce((s, b) => s + b.jumlah, 0));
}

export function nilaiKiriman(k: Pick<Kiriman, "nilai" | "nilaiAkhir">): number {
  return k.nilaiAkhir ?? k.nilai ?? 0;
}

export function volumeKiriman(k: Pick<Kiriman, "rincian">): number {
  return k.rincian.reduce((s, b) => s + b.volume, 0);
}

export function batangKiriman(k: Pick<Kiriman, "rincian">): number {
  return k.rincian.reduce((s, b) => s + b.batang, 0);
}

/** The purchase debt of a delivery, when there is one. */
export function utangKiriman(d: Pick<DataPortal, "utang">, k: Pick<Kiriman, "id">): UtangPortal | undefined {
  return d.utang.find((u) => u.arah === "utang" && u.rekapId === k.id);
}

export interface Ringkasan {
  belumDibayar: number;
  uangMuka: number;
  volume: number;
  nota: number;
  nilai: number;
  volumeBulanIni: number;
  notaBulanIni: number;
}

/** "Bulan ini" compares UTC year and month, the way the record times are stored. */
export function ringkasan(d: Pick<DataPortal, "utang" | "kiriman">, sekarang: Date): Ringkasan {
  const sisaArah = (arah: UtangPortal["arah"]) =>
    d.utang.filter((u) => u.arah === arah).reduce((s, u) => s + sisaUtang(u), 0);
  const bulanIni = d.kiriman.filter((k) => {
    const t = new Date(k.tanggal);
    return t.getUTCFullYear() === sekarang.getUTCFullYear() && t.getUTCMonth() === sekarang.getUTCMonth();
  });
  return {
    belumDibayar: sisaArah("utang"),
    uangMuka: sisaArah("piutang"),
    volume: d.kiriman.reduce((s, k) => s + volumeKiriman(k), 0),
    nota: d.kiriman.length,
    nilai: d.kiriman.reduce((s, k) => s + nilaiKiriman(k), 0),
    volumeBulanIni: bulanIni.reduce((s, k) => s + volumeKiriman(k), 0),
    notaBulanIni: bulanIni.length,
  };
}
