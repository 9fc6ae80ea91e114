// Amounts written out in Indonesian words, as invoices and receipts print them under the total.

const SATUAN = ["", "satu", "dua", "tiga", "empat", "lima", "enam", "tujuh", "delapan", "sembilan", "sepuluh", "sebelas"];

// Largest first; each group repeats the rule below it for its multiplier.
const TINGKAT: readonly (readonly [number, string])[] = [
  [1e12, "triliun"],
  [1e9, "miliar"],
  [1e6, "juta"],
];

function kata(n: number): string {
  if (n < 12) return SATUAN[n]!;
  if (n < 20) return `${SATUAN[n - 10]} belas`;
  if (n < 100) return `${SATUAN[Math.floor(n / 10)]} puluh ${kata(n % 10)}`;
  if (n < 200) return `seratus ${kata(n - 100)}`;
  if (n < 1000) return `${SATUAN[Math.floor(n / 100)]} ratus ${kata(n % 100)}`;
  if (n < 2000) return `seribu ${kata(n - 1000)}`;
  if (n < 1e6) return `${kata(Math.floor(n / 1000))} ribu ${kata(n % 1000)}`;
  for (const [besar, nama] of TINGKAT) {
    if (n >= besar) return `${kata(Math.floor(n / besar))} ${nama} ${kata(n % besar)}`;
  }
  return "";
}

/** A whole number ≥ 0 in words, lower case: "nol", "empat belas", "dua puluh lima". */
export function kataBilangan(n: number): string {
  return n === 0 ? "nol" : kata(n).replace(/\s+/g, " ").trim();
}

/** "Dua juta lima ratus ribu rupiah". The amount is taken as whole rupiah (rounded); negatives read as their size. */
export function terbilang(jumlah: number): string {
  const n = Math.abs(Math.round(jumlah));
  const teks = kataBilangan(n);
  return `${teks.charAt(0).toUpperCase()}${teks.slice(1)} rupiah`;
}
