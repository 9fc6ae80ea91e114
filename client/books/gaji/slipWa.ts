// The salary slip as a WhatsApp message.
import { keWaktu, tanggalBulanTahun } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { namaPeriode, rupiah, totalSlip } from "./hitung";
import type { SlipGaji } from "./jenis";
import { gabungKasbon } from "./kasbon";

export function teksWaSlip(s: SlipGaji, perusahaan: string): string {
  const t = totalSlip(s);
  const nama = perusahaan.trim();
  const jabatan = (s.jabatan ?? "").trim();
  const baris = [
    `*Slip gaji${nama ? ` — ${nama}` : ""}*`,
    `Nama: ${s.nama}${jabatan ? ` (${jabatan})` : ""}`,
    `Periode: ${namaPeriode(s.periode)}`,
    "",
    "*Pendapatan*",
    `• Gaji pokok: ${formatRupiah(rupiah(s.gajiPokok))}`,
    ...[...(s.tunjangan ?? []), ...(s.tambahan ?? [])].map((i) => `• ${i.nama}: ${formatRupiah(rupiah(i.jumlah))}`),
    `Total: ${formatRupiah(t.pendapatan)}`,
  ];
  const kasbon = gabungKasbon(s.kasbon ?? []);
  if ((s.potongan ?? []).length > 0 || kasbon.length > 0) {
    baris.push(
      "",
      "*Potongan*",
      ...(s.potongan ?? []).map((i) => `• ${i.nama}: ${formatRupiah(rupiah(i.jumlah))}`),
      ...kasbon.map((k) => `• ${k.keterangan}: ${formatRupiah(k.jumlah)}`),
      `Total: ${formatRupiah(t.potongan + t.kasbon)}`,
    );
  }
  baris.push("", `*Gaji bersih: ${formatRupiah(t.bersih)}*`);
  baris.push(s.dibayar ? `Dibayar: ${tanggalBulanTahun(keWaktu(s.dibayar.tanggal))}` : "Status: belum dibayar");
  if ((s.catatan ?? "").trim()) baris.push("", s.catatan.trim());
  baris.push("", "Terima kasih.");
  return baris.join("\n");
}
