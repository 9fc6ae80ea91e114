// Backend and auth failures turned into the Indonesian messages screens show. The first matching rule wins.
import { pesanGalat } from "./galat";

const LABEL_TABEL: Record<string, string> = {
  rekap: "transaksi",
  kas: "catatan kas",
  utang: "utang / piutang",
  upah: "catatan upah",
  produksi: "catatan produksi",
  anggota: "anggota tim",
  master: "data master",
  jenis_kayu: "jenis kayu",
  cabang: "cabang",
  perusahaan: "perusahaan",
};

function label(nama: string | undefined): string {
  if (!nama) return "data lain";
  return LABEL_TABEL[nama] ?? nama.replaceAll("_", " ");
}

function bidang(galat: unknown, nama: "code" | "details"): string {
  if (typeof galat === "object" && galat !== null && nama in galat) {
    const nilai = (galat as Record<string, unknown>)[nama];
    return nilai === null || nilai === undefined ? "" : String(nilai);
  }
  return "";
}

function pesanKunciAsing(teks: string, rincian: string): string {
  const a = /on table "([^"]+)"[\s\S]*?violates/i.exec(teks)?.[1];
  const b =
    /on table "([^"]+)"\s*$/i.exec(teks)?.[1] ?? /referenced from table "([^"]+)"/i.exec(rincian)?.[1];
  const pakai = label(b);
  return `Tidak bisa dihapus: ${label(a)} ini masih dipakai di ${pakai}. Pindahkan atau hapus ${pakai} tersebut lebih dulu.`;
}

type Aturan = [cocok: (teks: string, kode: string) => boolean, pesan: string];

const ada = (...kata: string[]) => (teks: string) => kata.some((k) => teks.includes(k));
const lalu = (a: string, ...b: string[]) => (teks: string) => {
  const i = teks.indexOf(a);
  return i >= 0 && b.some((k) => teks.indexOf(k, i + a.length) >= 0);
};

const ATURAN: Aturan[] = [
  [(t, k) => k === "23505" || t.includes("duplicate key value"), "Data dengan nama / kode yang sama sudah ada. Pakai nama lain."],
  [(t, k) => k === "23502" || t.includes("violates not-null constraint"), "Ada isian wajib yang masih kosong."],
  [
    (t, k) => k === "23514" || t.includes("violates check constraint"),
    "Isian tidak sesuai aturan (mis. angka di luar batas). Periksa kembali isian Anda.",
  ],
  [(t, k) => k === "22p02" || t.includes("invalid input syntax"), "Format isian tidak valid."],
  [ada("jwt expired", "invalid jwt", "refresh token"), "Sesi masuk sudah berakhir. Muat ulang halaman atau masuk lagi."],
  [
    (t, k) => k === "57014" || ada("statement timeout", "canceling statement")(t),
    "Server terlalu lama merespons. Coba lagi sebentar lagi.",
  ],
  [ada("invalid login credentials"), "Email atau kata sandi salah."],
  [ada("email not confirmed"), "Email belum diverifikasi. Cek email Anda untuk kode verifikasi."],
  [
    (t) => ada("password should be at least", "weak password")(t) || lalu("password", "characters")(t),
    "Kata sandi terlalu lemah. Gunakan minimal 8 karakter.",
  ],
  [
    (t) => lalu("same", "password")(t) || t.includes("different from the old"),
    "Kata sandi baru harus berbeda dari yang lama.",
  ],
  [ada("rate limit", "too many", "security purposes"), "Terlalu sering meminta kode. Tunggu beberapa menit lalu coba lagi."],
  [
    (t) => t.includes("expired") || lalu("invalid", "otp", "token")(t) || lalu("token", "invalid", "expired")(t),
    "Kode salah atau sudah kedaluwarsa. Minta kode baru.",
  ],
  [(t) => lalu("invalid", "email")(t) || lalu("email", "invalid")(t), "Alamat email tidak valid."],
  [ada("network", "fetch"), "Tidak ada koneksi internet."],
  [
    (t, k) => k === "42501" || ada("row-level security", "permission", "42501")(t),
    "Server menolak: peran Anda tidak diizinkan mengubah data ini.",
  ],
  [
    (t, k) =>
      ["column", "function", "relation"].some((a) => lalu(a, "does not exist")(t)) ||
      ["42703", "42883", "42p01"].some((c) => k === c || t.includes(c)),
    "Server Rimbawan sedang diperbarui, sebagian fitur cloud belum bisa dipakai. Coba lagi nanti atau hubungi dukungan Rimbawan.",
  ],
];

export function terjemahkanGalat(galat: unknown): string {
  const asli = pesanGalat(galat);
  const teks = asli.toLowerCase();
  const kode = bidang(galat, "code").toLowerCase();
  if (kode === "23503" || teks.includes("violates foreign key constraint")) {
    if (teks.startsWith("delete") || /^update or [\s\S]*delete/.test(teks)) {
      return pesanKunciAsing(asli, bidang(galat, "details"));
    }
    return "Data yang dipilih sudah tidak ada (mungkin baru dihapus di perangkat lain). Muat ulang halaman lalu coba lagi.";
  }
  for (const [cocok, pesan] of ATURAN) if (cocok(teks, kode)) return pesan;
  return asli;
}
