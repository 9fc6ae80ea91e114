// Signing in by scanning a QR with a phone that is already signed in: the request, its countdown and
// the replies of the server function.

export type StatusQr = "menunggu" | "dipindai" | "disetujui" | "masuk" | "ditolak" | "kedaluwarsa";

export interface PermintaanQr {
  id: string;
  rahasia: string;
  kode: string;
  berlaku_detik: number;
  /** When the client got it, in ms. */
  dibuat: number;
}

export const isiQr = (id: string) => `rimbawan-login:v1:${id}`;

export function sisaDetik(p: Pick<PermintaanQr, "dibuat" | "berlaku_detik">, sekarang: number): number {
  return Math.max(0, Math.ceil((p.dibuat + p.berlaku_detik * 1000 - sekarang) / 1000));
}

export function qrKedaluwarsa(status: StatusQr, sisa: number): boolean {
  return status === "kedaluwarsa" || (sisa === 0 && status !== "masuk" && status !== "disetujui");
}

export const STATUS_AKHIR: readonly StatusQr[] = ["ditolak", "kedaluwarsa", "masuk"];

/** The text for a failed call of the server function. */
export function pesanGalatFungsi(
  status: number | undefined,
  isi: unknown,
  belumDipasang = "Login dengan QR belum dipasang di server.",
): string {
  if (status === undefined) return "Tidak bisa menghubungi server. Periksa koneksi.";
  const galat = typeof isi === "object" && isi !== null ? (isi as { galat?: unknown }).galat : undefined;
  if (typeof galat === "string" && galat !== "") return galat;
  if (status === 404) return belumDipasang;
  return `Gagal (${status}).`;
}
