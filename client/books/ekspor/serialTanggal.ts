// Dates as spreadsheet serial numbers: days since 1899-12-30, the fraction being the time of day as the
// reader of the file sees it on the wall clock.

const HARI_MS = 86_400_000;
const SERIAL_1970 = 25569;

const HANYA_TANGGAL = /^(\d{4})-(\d{2})-(\d{2})$/;
const TANGGAL_JAM = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.\d{1,9})?)?(Z|[+-]\d{2}:\d{2})?$/;

// Date.UTC would read years below 100 as 19xx; setUTCFullYear takes the year as given.
function utc(y: number, mo: number, d: number, h = 0, mi = 0, s = 0): Date {
  const w = new Date(0);
  w.setUTCFullYear(y, mo - 1, d);
  w.setUTCHours(h, mi, s, 0);
  return w;
}

function hariSah(y: number, m: number, d: number): boolean {
  return m >= 1 && m <= 12 && d >= 1 && d <= utc(y, m + 1, 0).getUTCDate();
}

function serial(y: number, mo: number, d: number, h: number, mi: number, s: number): number {
  return utc(y, mo, d, h, mi, s).getTime() / HARI_MS + SERIAL_1970;
}

/**
 * The serial of an ISO 8601 text, or undefined for anything else. A calendar date ("2026-02-05") is that whole
 * day, wherever the device is; a time with a zone is shown at the device's local time; a time without a zone
 * is taken as written. Only the ISO forms are read, so a label such as "Jumlah 2" stays text.
 */
export function serialTanggal(teks: string): number | undefined {
  const t = HANYA_TANGGAL.exec(teks);
  if (t) {
    const [y, m, d] = [Number(t[1]), Number(t[2]), Number(t[3])];
    return hariSah(y, m, d) ? serial(y, m, d, 0, 0, 0) : undefined;
  }
  const w = TANGGAL_JAM.exec(teks);
  if (!w) return undefined;
  const [y, mo, d, h, mi, s] = [1, 2, 3, 4, 5, 6].map((i) => Number(w[i] ?? 0)) as [number, number, number, number, number, number];
  if (!hariSah(y, mo, d) || h > 23 || mi > 59 || s > 59) return undefined;
  if (!w[7]) return serial(y, mo, d, h, mi, s);
  const lokal = new Date(teks);
  if (Number.isNaN(lokal.getTime())) return undefined;
  return serial(lokal.getFullYear(), lokal.getMonth() + 1, lokal.getDate(), lokal.getHours(), lokal.getMinutes(), lokal.getSeconds());
}
