// How the engine tells failures apart. Backend errors arrive as GalatBackend (the REST error body plus the
// HTTP status); host commands reject with plain strings; fetch failures with TypeError or AbortError.

export class GalatBackend extends Error {
  readonly code: string;
  readonly details: string;
  readonly hint: string;
  /** HTTP status; 0 when no answer arrived. */
  readonly status: number;

  constructor(isi: { message?: string; code?: string; details?: string | null; hint?: string | null }, status: number) {
    super(isi.message ?? "");
    this.name = "GalatBackend";
    this.code = isi.code ?? "";
    this.details = isi.details ?? "";
    this.hint = isi.hint ?? "";
    this.status = status;
  }
}

export const PESAN_TIDAK_BERUBAH =
  "Tidak tersimpan: data ini sudah tidak ada atau Anda tidak berhak mengubahnya. Muat ulang halaman lalu coba lagi.";

/**
 * An update or delete asked with `count: "exact"` that matched no row — removed a moment earlier, or hidden by
 * the row rules — changed nothing, and must not be reported as saved.
 */
export function pastikanBerubah(jawab: { count: number | null }): void {
  if (jawab.count === 0) throw new Error(PESAN_TIDAK_BERUBAH);
}

export function pesanGalat(galat: unknown): string {
  if (galat instanceof Error) return galat.message;
  if (typeof galat === "object" && galat !== null && "message" in galat) return String(galat.message);
  return String(galat);
}

/**
 * The text a refused queue entry is marked with. Never empty: an entry whose mark is empty reads as still
 * waiting, so a refusal without a message would be sent, refused and shown as pending for ever.
 */
export function teksPenolakan(galat: unknown): string {
  const pesan = pesanGalat(galat);
  if (pesan.trim()) return pesan;
  const status = galat instanceof GalatBackend ? galat.status : 0;
  return status > 0 ? `tanpa keterangan (HTTP ${status})` : "tanpa keterangan";
}

function kodeGalat(galat: unknown): string {
  if (typeof galat === "object" && galat !== null && "code" in galat) return String(galat.code ?? "");
  return "";
}

function namaGalat(galat: unknown): string {
  if (typeof galat === "object" && galat !== null && "name" in galat) return String(galat.name ?? "");
  return "";
}

function memuatSalah(teks: string, kata: readonly string[]): boolean {
  const kecil = teks.toLowerCase();
  return kata.some((k) => kecil.includes(k.toLowerCase()));
}

const TANDA_JARINGAN = [
  "failed to fetch",
  "fetch failed",
  "networkerror",
  "network request failed",
  "load failed",
  "timeout",
  "timed out",
  "aborted",
  "ERR_INTERNET",
  "ERR_NAME_NOT_RESOLVED",
  "AuthRetryableFetchError",
  "FunctionsFetchError",
];

export function galatJaringan(galat: unknown, online: boolean): boolean {
  if (!online) return true;
  return memuatSalah(`${namaGalat(galat)} ${pesanGalat(galat)}`, TANDA_JARINGAN);
}

export function tabelTidakAda(galat: unknown): boolean {
  return memuatSalah(`${kodeGalat(galat)} ${pesanGalat(galat)}`, [
    "42703",
    "42883",
    "42P01",
    "PGRST202",
    "PGRST204",
    "does not exist",
    "could not find",
  ]);
}

/**
 * The request carried no session the backend accepts. Besides an expired token this is any HTTP 401: when a
 * token cannot be refreshed the client sends the public key alone, and the backend's "permission denied" then
 * speaks of the missing sign-in, not of the data. A signed-in user's data refusals come as 403 or 4xx others.
 */
export function sesiKedaluwarsa(galat: unknown): boolean {
  if (galat instanceof GalatBackend && galat.status === 401) return true;
  return memuatSalah(`${kodeGalat(galat)} ${pesanGalat(galat)}`, ["JWT expired", "PGRST301", "invalid jwt"]);
}

/**
 * A failure the next flush may get past: the gateway or server was busy, rate-limited or timed out, or the
 * answer was not the backend's at all (a hotspot's login page comes with a success status and an unreadable
 * body). Such an entry must stay waiting; marking it refused would leave the user only the choice to throw
 * the change away.
 */
export function galatSementara(galat: unknown): boolean {
  const status = galat instanceof GalatBackend ? galat.status : -1;
  if ((status >= 0 && status < 400) || status === 408 || status === 429 || status >= 500) return true;
  return kodeGalat(galat) === "57014";
}
