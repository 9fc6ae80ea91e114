// Dates and times in device-local time with Indonesian names. The weekday and month tables are our own: the
// texts are fixed and browser locale data differ.

export const NAMA_HARI = ["Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"] as const;
export const NAMA_BULAN = [
  "Januari",
  "Februari",
  "Maret",
  "April",
  "Mei",
  "Juni",
  "Juli",
  "Agustus",
  "September",
  "Oktober",
  "November",
  "Desember",
] as const;

const HARI_MS = 86_400_000;

function dua(n: number): string {
  return String(n).padStart(2, "0");
}

/** A record time (ISO text), a Date or milliseconds; invalid input gives an invalid Date. */
export function keWaktu(nilai: string | number | Date | undefined | null): Date {
  if (nilai instanceof Date) return new Date(nilai.getTime());
  if (nilai === undefined || nilai === null || nilai === "") return new Date(NaN);
  return new Date(nilai);
}

export function sah(d: Date): boolean {
  return !Number.isNaN(d.getTime());
}

/** Local midnight of the day the instant falls in. */
export function tengahMalam(d: Date): Date {
  return new Date(d.getFullYear(), d.getMonth(), d.getDate());
}

/** Local midnight `n` calendar days later (or earlier); daylight-saving days keep their calendar length. */
export function tambahHari(d: Date, n: number): Date {
  return new Date(d.getFullYear(), d.getMonth(), d.getDate() + n);
}

/** Whole calendar days from the local day of `dari` to the local day of `ke`. */
export function selisihHari(dari: Date, ke: Date): number {
  return Math.round((tengahMalam(ke).getTime() - tengahMalam(dari).getTime()) / HARI_MS);
}

/** "2026-01-05": the local calendar date as stored text. */
export function teksTanggalLokal(d: Date): string {
  return `${d.getFullYear()}-${dua(d.getMonth() + 1)}-${dua(d.getDate())}`;
}

/** A picked calendar date ("2026-01-05") as stored in a record: that date at 00:00 UTC. */
export function tanggalPilihanKeIso(teks: string): string | undefined {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(teks);
  if (!m) return undefined;
  const d = new Date(Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3])));
  return sah(d) ? d.toISOString() : undefined;
}

const TENGAH_MALAM_UTC = /^(\d{4})-(\d{2})-(\d{2})T00:00:00(?:\.0+)?Z$/;

/**
 * The local calendar day a stored date means. A picked date is stored at 00:00 UTC and is read by its
 * calendar date, so it does not slip to the day before west of UTC; any other time is read as an instant.
 */
export function hariKalender(iso: string | undefined): Date {
  const m = TENGAH_MALAM_UTC.exec(iso ?? "");
  if (m) return new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]));
  const d = keWaktu(iso);
  return sah(d) ? tengahMalam(d) : d;
}

/** "Senin, 5 Januari 2026". */
export function tanggalPanjang(d: Date): string {
  if (!sah(d)) return "";
  return `${NAMA_HARI[d.getDay()]}, ${tanggalBulanTahun(d)}`;
}

/** "5 Januari 2026". */
export function tanggalBulanTahun(d: Date): string {
  if (!sah(d)) return "";
  return `${d.getDate()} ${NAMA_BULAN[d.getMonth()]} ${d.getFullYear()}`;
}

/** "5 Jan 2026". */
export function tanggalPendek(d: Date): string {
  if (!sah(d)) return "";
  return `${d.getDate()} ${NAMA_BULAN[d.getMonth()]!.slice(0, 3)} ${d.getFullYear()}`;
}

/** "07.05": hour and minute, two digits each, joined by a point. */
export function jamMenit(d: Date): string {
  if (!sah(d)) return "";
  return `${dua(d.getHours())}.${dua(d.getMinutes())}`;
}

/** "5 Jan 2026 07.05". */
export function tanggalJam(d: Date): string {
  if (!sah(d)) return "";
  return `${tanggalPendek(d)} ${jamMenit(d)}`;
}

// Documents print dates with a two-digit day and a colon in the time; a bare calendar date ("2026-12-14")
// typed into a document field means that day, not midnight UTC.
function waktuDokumen(nilai: string | number | Date | undefined): Date {
  const m = typeof nilai === "string" ? /^(\d{4})-(\d{2})-(\d{2})$/.exec(nilai) : null;
  return m ? new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3])) : keWaktu(nilai);
}

/** "14 Desember 2026"; "" for a missing or unreadable date. */
export function tanggalDokumen(nilai: string | number | Date | undefined): string {
  const d = waktuDokumen(nilai);
  return sah(d) ? `${dua(d.getDate())} ${NAMA_BULAN[d.getMonth()]} ${d.getFullYear()}` : "";
}

/** "14 Desember 2026 08:05". */
export function tanggalJamDokumen(nilai: string | number | Date | undefined): string {
  const d = waktuDokumen(nilai);
  return sah(d) ? `${tanggalDokumen(d)} ${dua(d.getHours())}:${dua(d.getMinutes())}` : "";
}

/** "14/12/2026 08:05", the invoice's print stamp. */
export function tanggalAngka(nilai: string | number | Date | undefined): string {
  const d = waktuDokumen(nilai);
  if (!sah(d)) return "";
  return `${dua(d.getDate())}/${dua(d.getMonth() + 1)}/${d.getFullYear()} ${dua(d.getHours())}:${dua(d.getMinutes())}`;
}

/**
 * How long ago, for lists of events: "Baru saja", "12 mnt lalu", "3 jam lalu" on the same local day,
 * "Kemarin 22.00", then "5 Jan 07.05", with the year when it is not this year's.
 */
export function waktuRelatif(waktu: Date, sekarang: Date): string {
  if (!sah(waktu)) return "";
  const ms = sekarang.getTime() - waktu.getTime();
  if (ms < 60_000) return "Baru saja";
  if (ms < 3_600_000) return `${Math.floor(ms / 60_000)} mnt lalu`;
  const hari = selisihHari(waktu, sekarang);
  if (hari === 0) return `${Math.floor(ms / 3_600_000)} jam lalu`;
  if (hari === 1) return `Kemarin ${jamMenit(waktu)}`;
  const tahun = waktu.getFullYear() === sekarang.getFullYear() ? "" : ` ${waktu.getFullYear()}`;
  return `${waktu.getDate()} ${NAMA_BULAN[waktu.getMonth()]!.slice(0, 3)}${tahun} ${jamMenit(waktu)}`;
}
