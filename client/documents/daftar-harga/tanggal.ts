// Dates as documents print them: "20 Desember 2026", with "07.45" after it where a time is given.
const BULAN = ["Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober", "November", "Desember"];
const dua = (n: number) => String(n).padStart(2, "0");

export function tanggalPanjang(w: Date): string {
  return `${dua(w.getDate())} ${BULAN[w.getMonth()]} ${w.getFullYear()}`;
}

export function tanggalJam(w: Date): string {
  return `${tanggalPanjang(w)} ${dua(w.getHours())}.${dua(w.getMinutes())}`;
}

export function tambahHari(w: Date, hari: number): Date {
  const hasil = new Date(w);
  hasil.setDate(hasil.getDate() + hari);
  return hasil;
}
