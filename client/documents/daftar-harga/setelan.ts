// The price-list choices kept per browser inside the document settings; anything unknown reads as default.

export type Desain = "klasik" | "modern" | "ringkas";
export const DESAIN: readonly { id: Desain; label: string; keterangan: string }[] = [
  { id: "klasik", label: "Klasik", keterangan: "Formal: kop di tengah, tabel bergaris per jenis kayu" },
  { id: "modern", label: "Modern", keterangan: "Pita warna, kop kiri dengan logo, kartu per jenis" },
  { id: "ringkas", label: "Ringkas", keterangan: "2 kolom, muat satu halaman — pas dibagikan ke WhatsApp" },
];

export const WARNA = ["#5D4037", "#2E7D32", "#1565C0", "#37474F", "#B71C1C"] as const;

export interface Tampil {
  logo: boolean;
  kontak: boolean;
  tanggal: boolean;
  berlaku: boolean;
  untuk: boolean;
  catatan: boolean;
  ttd: boolean;
  kaki: boolean;
  ribuan: boolean;
}

export interface SetelanDaftarHarga {
  desain: Desain;
  tampil: Tampil;
  warna: string;
}

export const TAMPIL_BAWAAN: Tampil = {
  logo: true,
  kontak: true,
  tanggal: true,
  berlaku: true,
  untuk: true,
  catatan: true,
  ttd: true,
  kaki: true,
  ribuan: false,
};

export function bacaSetelan(nilai: unknown): SetelanDaftarHarga {
  const s = (typeof nilai === "object" && nilai !== null ? nilai : {}) as Record<string, unknown>;
  const t = (typeof s.tampil === "object" && s.tampil !== null ? s.tampil : {}) as Record<string, unknown>;
  const tampil = { ...TAMPIL_BAWAAN };
  for (const k of Object.keys(TAMPIL_BAWAAN) as (keyof Tampil)[]) {
    if (typeof t[k] === "boolean") tampil[k] = t[k];
  }
  return {
    desain: DESAIN.some((d) => d.id === s.desain) ? (s.desain as Desain) : "klasik",
    tampil,
    warna: (WARNA as readonly unknown[]).includes(s.warna) ? (s.warna as string) : WARNA[0],
  };
}
