// Links from sign-up and password e-mails. The backend sends the browser back with the tokens or the
// error in the address fragment; the client reads them itself instead of letting the auth client do it.

export interface TautanEmail {
  jenis: "verifikasi" | "sandi-baru" | "lain";
  galat?: string;
  accessToken?: string;
  refreshToken?: string;
  kode?: string;
}

function urai(teks: string): string {
  try {
    return decodeURIComponent(teks.replaceAll("+", " "));
  } catch {
    return teks;
  }
}

function parameter(bagian: string, ke: Map<string, string>) {
  for (const pasang of bagian.split("&")) {
    if (pasang === "") continue;
    const i = pasang.indexOf("=");
    const [nama, nilai] = i < 0 ? [pasang, ""] : [pasang.slice(0, i), pasang.slice(i + 1)];
    ke.set(urai(nama), urai(nilai));
  }
}

/** Reads a "rimbawan://" address; anything else, or a link that carries nothing, is no link. */
export function uraiTautan(alamat: string): TautanEmail | undefined {
  if (!alamat.toLowerCase().startsWith("rimbawan://")) return undefined;
  const isi = alamat.slice("rimbawan://".length);
  const akhirJalur = isi.search(/[?#]/);
  const jalur = (akhirJalur < 0 ? isi : isi.slice(0, akhirJalur)).replace(/\/+$/, "").toLowerCase();
  const p = new Map<string, string>();
  const pagar = isi.indexOf("#");
  const tanya = isi.indexOf("?");
  if (tanya >= 0 && (pagar < 0 || tanya < pagar)) parameter(isi.slice(tanya + 1, pagar < 0 ? undefined : pagar), p);
  if (pagar >= 0) parameter(isi.slice(pagar + 1), p);

  const jenis =
    jalur === "sandi-baru" || p.get("type") === "recovery" ? "sandi-baru" : jalur === "verifikasi" ? "verifikasi" : "lain";
  const tautan: TautanEmail = { jenis };
  const galat = p.get("error_description") ?? p.get("error");
  if (galat !== undefined) tautan.galat = galat;
  const akses = p.get("access_token");
  const segar = p.get("refresh_token");
  if (akses !== undefined && segar !== undefined) {
    tautan.accessToken = akses;
    tautan.refreshToken = segar;
  }
  const kode = p.get("code");
  if (kode !== undefined) tautan.kode = kode;
  if (tautan.galat === undefined && tautan.accessToken === undefined && tautan.kode === undefined) {
    return jenis === "lain" ? undefined : { jenis, galat: "Tautan tidak lengkap" };
  }
  return tautan;
}

export function kataGalatTautan(galat: string): string {
  const kecil = galat.toLowerCase();
  if (["expired", "invalid", "not found"].some((k) => kecil.includes(k))) {
    return "Tautan sudah kedaluwarsa atau sudah dipakai. Masuk dengan email & kata sandi, atau minta kode baru.";
  }
  if (kecil.includes("denied")) return "Verifikasi dibatalkan.";
  return galat;
}

/**
 * The e-mail link in the page address at start, as "rimbawan://" text, or nothing. The supplier portal
 * reads its own addresses.
 */
export function tautanDariHalaman(jalur: string, fragmen: string): string | undefined {
  if (/^\/supplier(\/|$)/.test(jalur)) return undefined;
  const isi = fragmen.startsWith("#") ? fragmen.slice(1) : fragmen;
  if (!["access_token=", "error_description=", "error_code="].some((k) => isi.includes(k))) return undefined;
  const jenis = new URLSearchParams(isi).get("type") ?? "";
  const tujuan = ["signup", "magiclink", "email", "invite"].includes(jenis) ? "verifikasi" : "sandi-baru";
  return `rimbawan://${tujuan}#${isi}`;
}
