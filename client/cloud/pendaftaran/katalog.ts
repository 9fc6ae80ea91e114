// The supplier fields a registration form can ask for, in the order the form shows them, and the
// form's look: colour themes, header styles, corners and title fonts.
export type Bentuk = "perorangan" | "badan";
export type Masukan = "bentuk" | "jenisBadan" | "teks" | "telepon" | "email" | "angka" | "paragraf" | "wilayah";

export interface KolomKatalog {
  id: string;
  label: string;
  labelBadan?: string;
  contoh?: string;
  contohBadan?: string;
  masukan: Masukan;
  tampil: boolean;
  wajib: boolean;
  hanya?: Bentuk;
}

export const KATALOG: readonly KolomKatalog[] = [
  { id: "bentuk", label: "Mendaftar sebagai", masukan: "bentuk", tampil: true, wajib: false },
  { id: "jenisBadan", label: "Jenis badan usaha", masukan: "jenisBadan", tampil: true, wajib: true, hanya: "badan" },
  { id: "nama", label: "Nama lengkap", labelBadan: "Nama badan usaha", contoh: "Sesuai KTP", contohBadan: "Tanpa CV / UD / PT, mis. Sumber Jaya", masukan: "teks", tampil: true, wajib: true },
  { id: "pemilik", label: "Nama penanggung jawab", contoh: "Pemilik / direktur, sesuai KTP", masukan: "teks", tampil: true, wajib: true, hanya: "badan" },
  { id: "telepon", label: "No. HP / WhatsApp", labelBadan: "No. HP / WhatsApp yang bisa dihubungi", contoh: "08xxxxxxxxxx", masukan: "telepon", tampil: true, wajib: true },
  { id: "email", label: "Email", contoh: "nama@contoh.com · untuk masuk portal supplier", masukan: "email", tampil: true, wajib: false },
  { id: "nik", label: "NIK (KTP)", labelBadan: "NIK penanggung jawab", contoh: "16 angka", masukan: "angka", tampil: true, wajib: false },
  { id: "npwp", label: "NPWP", labelBadan: "NPWP badan usaha", contoh: "15 / 16 angka", masukan: "angka", tampil: false, wajib: false },
  { id: "nib", label: "NIB (Nomor Induk Berusaha)", contoh: "13 angka, dari OSS", masukan: "angka", tampil: true, wajib: false, hanya: "badan" },
  { id: "alamat", label: "Alamat", labelBadan: "Alamat kantor / tempat usaha", contoh: "Jalan, RT/RW, dusun", contohBadan: "Jalan, nomor, RT/RW", masukan: "paragraf", tampil: true, wajib: false },
  { id: "wilayah", label: "Desa / kelurahan", masukan: "wilayah", tampil: true, wajib: false },
  { id: "asalKayu", label: "Lokasi lahan / asal kayu", contoh: "Lokasi kebun / hutan rakyat", masukan: "teks", tampil: true, wajib: false },
  { id: "alasHak", label: "Bukti hak lahan", contoh: "mis. SHM No. 123 / Letter C", masukan: "teks", tampil: false, wajib: false },
  { id: "bank", label: "Bank", contoh: "mis. BRI", masukan: "teks", tampil: true, wajib: false },
  { id: "noRekening", label: "No. rekening", contoh: "Angka saja", masukan: "angka", tampil: true, wajib: false },
  { id: "atasNama", label: "Atas nama rekening", contoh: "Nama pemilik rekening", contohBadan: "Sebaiknya atas nama badan usaha", masukan: "teks", tampil: true, wajib: false },
];

export const JENIS_BADAN = ["CV", "UD", "PT", "Koperasi", "Firma", "Lainnya"] as const;

export const label = (k: KolomKatalog, bentuk: Bentuk) => (bentuk === "badan" && k.labelBadan) || k.label;
export const contoh = (k: KolomKatalog, bentuk: Bentuk) => (bentuk === "badan" && k.contohBadan) || k.contoh;

export interface Tema {
  label: string;
  utama: string;
  kedua: string;
  muda: string;
  latar: string;
}

export const TEMA = {
  kayu: { label: "Kayu", utama: "#8a5a2b", kedua: "#c08a4a", muda: "#f6ebdd", latar: "#f4efe8" },
  hutan: { label: "Hutan", utama: "#2f6b3f", kedua: "#6aa35a", muda: "#e3f1e2", latar: "#eef3ec" },
  laut: { label: "Laut", utama: "#1f5f8b", kedua: "#3fa0c8", muda: "#e0eef8", latar: "#ecf2f7" },
  senja: { label: "Senja", utama: "#c2551f", kedua: "#e9a23b", muda: "#fcebdc", latar: "#f8efe7" },
  anggur: { label: "Anggur", utama: "#6b3a7a", kedua: "#b0679e", muda: "#f1e4f3", latar: "#f3edf4" },
  arang: { label: "Arang", utama: "#2b2f36", kedua: "#6b7280", muda: "#e8e9ec", latar: "#eceef1" },
} as const satisfies Record<string, Tema>;

export const KEPALA = { polos: "Polos", pita: "Pita warna", gradasi: "Gradasi", serat: "Serat kayu" } as const;
export const SUDUT = { bulat: "Membulat", tegas: "Tegas" } as const;
export const HURUF = { modern: "Modern", klasik: "Klasik" } as const;

export const TIPE_TANYA = { teks: "Teks singkat", paragraf: "Paragraf", angka: "Angka", pilihan: "Pilihan", yaTidak: "Ya / tidak" } as const;
