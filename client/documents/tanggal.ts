// Dates as documents print them, in device-local time with our own month names (browser locale data differ).

const BULAN = [
  "Januari", "Februari", "Maret", "April", "Mei", "Juni",
  "Juli", "Agustus", "September", "Oktober", "November", "Desember",
];

function dua(n: number): string {
  return String(n).padStart(2, "0");
}

function waktu(nilai: string | number | Date | undefined): Date | null {
  if (nilai === undefined || nilai === "") return null;
  // A bare calendar date ("2026-12-14") means that day, not midnight UTC.
  const m = typeof nilai === "string" ? /^(\d{4})-(\d{2})-(\d{2})$/.exec(nilai) : null;
  const d = m ? new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3])) : new Date(nilai);
  return Number.isNaN(d.getTime()) ? null : d;
}

/** "14 Desember 2026"; "" for a missing or unreadable date. */
export function tanggalDokumen(nilai: string | number | Date | undefined): string {
  const d = waktu(nilai);
  return d ? `${dua(d.getDate())} ${BULAN[d.getMonth()]} ${d.getFullYear()}` : "";
}

/** "14 Desember 2026 08:05". */
export function tanggalJamDokumen(nilai: string | number | Date | undefined): string {
  const d = waktu(nilai);
  return d ? `${tanggalDokumen(d)} ${dua(d.getHours())}:${dua(d.getMinutes())}` : "";
}

/** "14/12/2026 08:05", the invoice's print stamp. */
export function tanggalAngka(nilai: string | number | Date | undefined): string {
  const d = waktu(nilai);
  if (!d) return "";
  return `${dua(d.getDate())}/${dua(d.getMonth() + 1)}/${d.getFullYear()} ${dua(d.getHours())}:${dua(d.getMinutes())}`;
}
