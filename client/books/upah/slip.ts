// The wage slip's shared parts and its WhatsApp text.
import { NAMA_BULAN, NAMA_HARI, keWaktu, sah, tanggalBulanTahun, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { namaTransaksi } from "./kandidat";
import { deskripsiUpah, type RincianBm, type Upah } from "./upah";

function bulanPendek(d: Date): string {
  return NAMA_BULAN[d.getMonth()]!.slice(0, 3);
}

/** "Senin, 5 Jan". */
export function hariPendek(iso: string): string {
  const d = keWaktu(iso);
  return sah(d) ? `${NAMA_HARI[d.getDay()]}, ${d.getDate()} ${bulanPendek(d)}` : "";
}

export function urutTanggal(daftar: readonly Upah[]): Upah[] {
  return [...daftar].sort((a, b) => Date.parse(a.tanggal) - Date.parse(b.tanggal));
}

/** "5 Jan 2026", "5 – 9 Jan 2026", "28 Jan – 3 Feb 2026" or "28 Des 2025 – 3 Jan 2026". */
export function periodeSlip(daftar: readonly Upah[]): string {
  const urut = urutTanggal(daftar);
  if (urut.length === 0) return "";
  const a = keWaktu(urut[0]!.tanggal);
  const b = keWaktu(urut[urut.length - 1]!.tanggal);
  const akhir = tanggalPendek(b);
  if (tanggalPendek(a) === akhir) return akhir;
  const tahunSama = a.getFullYear() === b.getFullYear();
  const awal =
    tahunSama && a.getMonth() === b.getMonth()
      ? String(a.getDate())
      : tahunSama
        ? `${a.getDate()} ${bulanPendek(a)}`
        : tanggalPendek(a);
  return `${awal} – ${akhir}`;
}

/** "RB-P-12 · UD Jati / sopir Budi · 3,5000 m³". */
export function barisRincian(r: RincianBm, desimal: Desimal): string {
  return [r.nota, namaTransaksi(r), `${formatVolume(r.volume, desimal)} m³`].filter(Boolean).join(" · ");
}

/** The payment date of a slip whose wages are all paid, else nothing. */
export function tanggalDibayar(daftar: readonly Upah[]): string | undefined {
  if (daftar.length === 0 || daftar.some((u) => !u.dibayar)) return undefined;
  return daftar[0]!.dibayar!.tanggal;
}

export function slipWa(isi: { pekerja: string; upah: readonly Upah[]; perusahaan: string; desimal: Desimal }): string {
  const nama = isi.perusahaan.trim();
  const baris = [`*Slip upah${nama ? ` — ${nama}` : ""}*`, `Nama: ${isi.pekerja.trim()}`, `Periode: ${periodeSlip(isi.upah)}`, ""];
  let total = 0;
  for (const u of urutTanggal(isi.upah)) {
    total += u.jumlah;
    const isiUpah = u.skema === "manual" ? formatRupiah(u.jumlah) : `${deskripsiUpah(u, isi.desimal)} = ${formatRupiah(u.jumlah)}`;
    const catatan = u.catatan.trim() ? ` (${u.catatan.trim()})` : "";
    baris.push(`• ${hariPendek(u.tanggal)}: ${isiUpah}${catatan}`);
    for (const r of u.rincianBm ?? []) baris.push(`   ◦ ${barisRincian(r, isi.desimal)} → BM ${formatRupiah(r.bm)}`);
  }
  const dibayar = tanggalDibayar(isi.upah);
  baris.push(
    "",
    `*Total: ${formatRupiah(total)}*`,
    dibayar ? `Dibayar: ${tanggalBulanTahun(keWaktu(dibayar))}` : "Status: belum dibayar",
    "",
    "Terima kasih.",
  );
  return baris.join("\n");
}
