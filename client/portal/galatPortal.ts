// The portal's own wording of account and data failures: suppliers are not the app's staff, so the
// messages say what to do next in their terms.

const SIAP = "Portal supplier belum siap di server. Pihak usaha kayu perlu menjalankan pembaruan server (portal-supplier-1.0.95.sql).";

const ATURAN: [(t: string) => boolean, string][] = [
  [(t) => t.includes("email not confirmed"), "Email belum diverifikasi. Buka email Anda dan klik tautan verifikasi, atau kirim ulang tautannya."],
  [(t) => t.includes("invalid login credentials"), "Email atau kata sandi salah."],
  [(t) => t.includes("already registered") || t.includes("already exists"), 'Email ini sudah punya akun. Silakan masuk, atau pakai "Lupa kata sandi".'],
  [(t) => ["password should be", "weak password", "at least"].some((k) => t.includes(k)), "Kata sandi terlalu lemah: minimal 8 karakter, campur huruf dan angka."],
  [(t) => ["rate limit", "too many", "security purposes"].some((k) => t.includes(k)), "Terlalu sering mencoba. Tunggu sebentar lalu coba lagi."],
  [(t) => t.includes("expired") || /invalid.*(otp|token)/.test(t) || /otp.*(expired|invalid)/.test(t), "Tautan atau kode sudah kedaluwarsa / tidak berlaku. Kirim ulang tautan verifikasi."],
  [(t) => ["42883", "pgrst202", "could not find the function", "schema cache"].some((k) => t.includes(k)), SIAP],
  [(t) => t.includes("failed to fetch") || t.includes("network"), "Tidak ada koneksi internet. Periksa jaringan lalu coba lagi."],
];

function teksGalat(galat: unknown): string {
  if (typeof galat === "string") return galat;
  if (galat && typeof galat === "object") {
    const g = galat as { message?: unknown; code?: unknown };
    return [g.message, g.code].filter((x) => typeof x === "string" && x !== "").join(" ");
  }
  return "";
}

export function kataGalatPortal(galat: unknown): string {
  const teks = teksGalat(galat);
  const kecil = teks.toLowerCase();
  for (const [cocok, pesan] of ATURAN) if (cocok(kecil)) return pesan;
  return teks || "Terjadi kesalahan. Coba lagi.";
}

/** Whether the error says the e-mail is not verified yet (the card then offers a new link). */
export function belumVerifikasi(pesan: string): boolean {
  return pesan.startsWith("Email belum diverifikasi");
}
