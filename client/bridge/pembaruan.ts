// The update service's status and progress as the host reports them.

export interface StatusPembaruan {
  versi: string;
  versi_kini: string;
  catatan: string | null;
}

export interface KemajuanPembaruan {
  versi: string;
  diunduh: number;
  total: number | null;
}

/** The progress line, or nothing while the size is unknown. */
export function barisKemajuan(k: KemajuanPembaruan | null): string | undefined {
  if (!k || !k.total || k.total <= 0) return undefined;
  // Scaled before dividing: 145 of 1000 is exactly 14.5 and must show 15, which 145 / 1000 * 100 misses.
  const persen = Math.min(100, Math.floor((k.diunduh * 100) / k.total + 0.5));
  return `Mengunduh Rimbawan ${k.versi}… ${persen}%`;
}
