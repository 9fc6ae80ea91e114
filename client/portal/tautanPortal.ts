// The e-mail link the portal was opened with: an error, session tokens in the fragment, or a code in
// the query. Read once per page; the caller then replaces the address with the portal path.

export type TautanPortal =
  | { jenis: "galat"; galat: string }
  | { jenis: "token"; accessToken: string; refreshToken: string; tipe: string }
  | { jenis: "kode"; kode: string; tipe: string };

export const GALAT_TAUTAN_KEDALUWARSA =
  "Tautan verifikasi sudah kedaluwarsa atau sudah dipakai. Masuk dengan email & kata sandi, atau kirim ulang tautan.";

export function bacaTautan(alamat: string): TautanPortal | undefined {
  const url = new URL(alamat);
  const fragmen = new URLSearchParams(url.hash.replace(/^#/, ""));
  const galat = fragmen.get("error_description") ?? url.searchParams.get("error_description");
  if (galat !== null) {
    return { jenis: "galat", galat: /expired|invalid/i.test(galat) ? GALAT_TAUTAN_KEDALUWARSA : galat.replaceAll("+", " ") };
  }
  const akses = fragmen.get("access_token");
  const segar = fragmen.get("refresh_token");
  if (akses && segar) return { jenis: "token", accessToken: akses, refreshToken: segar, tipe: fragmen.get("type") ?? "signup" };
  const kode = url.searchParams.get("code");
  if (kode) return { jenis: "kode", kode, tipe: "signup" };
  return undefined;
}
