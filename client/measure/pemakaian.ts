/** The fields of a transaction that name its species. */
export interface RekapJenis {
  jenisId?: string;
  bagian?: readonly { jenisId: string }[];
  dihapus?: string | null;
}

/** How many live transactions use the species; a species in use may be hidden but not deleted. */
export function usageCount(transaksi: readonly RekapJenis[], jenisId: string): number {
  return transaksi.filter((r) => !r.dihapus && (r.jenisId === jenisId || r.bagian?.some((b) => b.jenisId === jenisId)))
    .length;
}
