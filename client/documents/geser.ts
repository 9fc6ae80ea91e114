// The up and down buttons of the settings lists: one item swapped with its neighbour.

/** The item at `i` moved up (-1) or down (+1); a move past either end changes nothing. */
export function geser<T>(daftar: readonly T[], i: number, arah: -1 | 1): T[] {
  const j = i + arah;
  const hasil = [...daftar];
  if (i < 0 || j < 0 || i >= hasil.length || j >= hasil.length) return hasil;
  [hasil[i], hasil[j]] = [hasil[j]!, hasil[i]!];
  return hasil;
}
