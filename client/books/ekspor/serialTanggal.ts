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

const HARI_BULAN = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

function hariSah(y: number, m: number, d: number): boolean {
  if (m < 1 || m > 12 || d < 1) return false;
  const kabisat = m === 2 && (y % 4 === 0 && (y % 100 !== 0 || y % 400 === 0));
  return d <= HARI_BULAN[m - 1]! + (kabisat ? 1 : 0);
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
  const y = Number(w[1]);
  const mo = Number(w[2]);
  const d = Number(w[3]);
  const h = Number(w[4]);
  const mi = Number(w[5]);
  const s = Number(w[6] ?? 0);
  if (!hariSah(y, mo, d) || h > 23 || mi > 59 || s > 59) return undefined;
  if (!w[7]) return serial(y, mo, d, h, mi, s);
  const ms = Date.parse(teks);
  if (Number.isNaN(ms)) return undefined;
  // The local wall clock of the instant, seconds whole: the zone's offset at that instant applied once.
  const dinding = ms - new Date(ms).getTimezoneOffset() * 60_000;
  return Math.floor(dinding / 1000) / (HARI_MS / 1000) + SERIAL_1970;
}
