// Reordering the species tabs by dragging, kept per browser as a list of species ids.

/** The tab order after `id` is dropped before or after `sasaran`. */
export function pindahkanTab(urutan: readonly string[], id: string, sasaran: string, sebelum: boolean): string[] {
  if (id === sasaran) return [...urutan];
  const sisa = urutan.filter((x) => x !== id);
  const i = sisa.indexOf(sasaran);
  if (i < 0) return [...urutan];
  sisa.splice(sebelum ? i : i + 1, 0, id);
  return sisa;
}

/** Whether the stored order differs from the snapshot's own order of the shown tabs. */
export function urutanDiubah(tampil: readonly string[], asal: readonly string[]): boolean {
  const asalTampil = asal.filter((id) => tampil.includes(id));
  return tampil.some((id, i) => id !== asalTampil[i]);
}

export const GESER_MOUSE_PX = 6;
export const TAHAN_SENTUH_MS = 350;
export const BATAL_SENTUH_PX = 8;
export const TEPI_GULIR_PX = 36;
export const LANGKAH_GULIR_PX = 14;
