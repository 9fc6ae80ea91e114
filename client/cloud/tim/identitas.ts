// A member's personal identity: how a stored record is read, how complete it is, and the checks the form
// makes before saving (the backend makes the same ones).

export interface Identitas {
  jenis_kelamin: "" | "L" | "P";
  tempat_lahir: string;
  tanggal_lahir: string;
  hp: string;
  alamat: string;
}

export const IDENTITAS_KOSONG: Identitas = { jenis_kelamin: "", tempat_lahir: "", tanggal_lahir: "", hp: "", alamat: "" };

const teks = (v: unknown) => (typeof v === "string" ? v : "");

export function bacaIdentitas(data: unknown): Identitas {
  const d = typeof data === "object" && data !== null ? (data as Record<string, unknown>) : {};
  const jk = teks(d.jenis_kelamin);
  return {
    jenis_kelamin: jk === "L" || jk === "P" ? jk : "",
    tempat_lahir: teks(d.tempat_lahir),
    tanggal_lahir: teks(d.tanggal_lahir),
    hp: teks(d.hp),
    alamat: teks(d.alamat),
  };
}

/** Filled items of six (the name and the five identity fields), as a rounded percentage. */
export function persenLengkap(nama: string, id: Identitas): number {
  const isi = [nama, id.jenis_kelamin, id.tempat_lahir, id.tanggal_lahir, id.hp, id.alamat].filter((v) => v.trim() !== "");
  return Math.round((isi.length * 100) / 6);
}

export function identitasKosong(id: Identitas): boolean {
  return [id.jenis_kelamin, id.tempat_lahir, id.tanggal_lahir, id.hp, id.alamat].every((v) => v.trim() === "");
}

export function tanggalLokal(d: Date): string {
  const dua = (n: number) => String(n).padStart(2, "0");
  return `${d.getFullYear()}-${dua(d.getMonth() + 1)}-${dua(d.getDate())}`;
}

function tanggalSah(t: string, hariIni: Date): boolean {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(t);
  if (!m) return false;
  const [th, bl, hr] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const d = new Date(Date.UTC(th, bl - 1, hr));
  if (d.getUTCFullYear() !== th || d.getUTCMonth() !== bl - 1 || d.getUTCDate() !== hr) return false;
  return th >= 1900 && t <= tanggalLokal(hariIni);
}

/** The first problem of the form, or nothing. */
export function periksaIdentitas(nama: string, id: Identitas, hariIni: Date): string | undefined {
  if (nama.trim().length > 100) return "Nama terlalu panjang.";
  const hp = id.hp.replace(/[^0-9+]/g, "");
  if (hp !== "" && !/^\+?\d{9,15}$/.test(hp)) return "Nomor HP harus 9–15 angka, mis. 081234567890.";
  if (id.tanggal_lahir !== "" && !tanggalSah(id.tanggal_lahir, hariIni)) return "Tanggal lahir tidak valid.";
  return undefined;
}

const BULAN = ["Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober", "November", "Desember"];

/** "1990-02-03" as "3 Februari 1990"; anything else unchanged. */
export function tanggalPanjang(t: string): string {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(t);
  const bulan = m ? BULAN[Number(m[2]) - 1] : undefined;
  return m && bulan ? `${Number(m[3])} ${bulan} ${m[1]}` : t;
}

export function labelJenisKelamin(jk: Identitas["jenis_kelamin"]): string {
  return jk === "L" ? "Laki-laki" : jk === "P" ? "Perempuan" : "";
}
