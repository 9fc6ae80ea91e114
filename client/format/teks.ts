// Cutting user text to a stored length. A cut through an emoji would leave half of a surrogate pair,
// which is no valid JSON: the backend and the desktop host refuse the whole write.
/** At most `maks` UTF-16 units, never ending on the first half of a surrogate pair. */
export function potong(teks: string, maks: number): string {
  if (teks.length <= maks) return teks;
  const akhir = teks.charCodeAt(maks - 1);
  return teks.slice(0, akhir >= 0xd800 && akhir <= 0xdbff ? maks - 1 : maks);
}
