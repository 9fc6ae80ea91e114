// When a plain Windows browser is invited to install the desktop application.

export const KUNCI_AJAKAN = "rimbawan.ajakanDesktop";
export const JEDA_AJAKAN_MS = 15_000;
export const TUNDA_AJAKAN_MS = 604_800_000;

const PERANGKAT_GENGGAM = ["mobile", "android", "iphone", "ipad", "windows phone"];

export function layakDiajak(opsi: { userAgent: string; hanyaSentuh: boolean; desktop: boolean }): boolean {
  const ua = opsi.userAgent.toLowerCase();
  return (
    !opsi.desktop && ua.includes("windows nt") && !PERANGKAT_GENGGAM.some((k) => ua.includes(k)) && !opsi.hanyaSentuh
  );
}

/** "tutup" holds it back for good, a time in the future until then. */
export function ajakanDitahan(nilai: string | null, sekarang: number): boolean {
  if (nilai === "tutup") return true;
  const sampai = Number(nilai);
  return nilai !== null && nilai !== "" && Number.isFinite(sampai) && sampai > sekarang;
}
