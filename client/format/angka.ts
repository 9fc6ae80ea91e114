// Indonesian number text: a point groups thousands, a comma marks decimals. Built by hand rather than with
// Intl because WebKitGTK and Chromium ship different locale data and the printed texts are fixed.

function kelompokkan(bulat: string): string {
  return bulat.replace(/\B(?=(\d{3})+(?!\d))/g, ".");
}

function susun(n: number, teks: string): string {
  const [bulat = "0", pecahan] = teks.split(".");
  // A value that rounds to zero never shows a minus sign.
  const tanda = n < 0 && /[1-9]/.test(teks) ? "-" : "";
  return tanda + kelompokkan(bulat) + (pecahan ? "," + pecahan : "");
}

/** Exactly `digit` fraction digits. Non-finite values show nothing. */
export function formatTetap(n: number, digit: number): string {
  if (!Number.isFinite(n)) return "";
  return susun(n, Math.abs(n).toFixed(digit));
}

/** At most `maks` fraction digits, trailing zeros dropped. Non-finite values show nothing. */
export function formatMaks(n: number, maks: number): string {
  if (!Number.isFinite(n)) return "";
  return susun(n, Math.abs(n).toFixed(maks).replace(/\.?0+$/, ""));
}

/** A count of logs or pieces: whole, grouped ("1.204"). */
export function formatJumlah(n: number): string {
  return formatTetap(n, 0);
}
