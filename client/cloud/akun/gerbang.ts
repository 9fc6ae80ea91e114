// Which screen the start-up gate shows, checked in this order.

export type LayarGerbang =
  | "memuat"
  | "masuk"
  | "sandi-baru"
  | "memuat-usaha"
  | "periksa-admin"
  | "admin"
  | "tanpa-usaha"
  | "aplikasi";

export function pilihLayar(k: {
  memuat: boolean;
  adaSesi: boolean;
  pemulihanSandi: boolean;
  memuatTim: boolean;
  adaPerusahaan: boolean;
  /** The platform-administrator answer; undefined while it is being asked. */
  adminPlatform?: boolean;
}): LayarGerbang {
  if (k.memuat) return "memuat";
  if (!k.adaSesi) return "masuk";
  if (k.pemulihanSandi) return "sandi-baru";
  if (k.memuatTim) return "memuat-usaha";
  if (k.adaPerusahaan) return "aplikasi";
  if (k.adminPlatform === undefined) return "periksa-admin";
  return k.adminPlatform ? "admin" : "tanpa-usaha";
}
