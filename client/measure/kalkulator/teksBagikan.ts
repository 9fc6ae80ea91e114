// The text of "Bagikan Rekap" (and of a transaction shared from the history): plain lines with WhatsApp's
// *bold* and _italic_ marks.
import { formatRupiah } from "../../format/uang";
import { formatDiameter } from "../../format/ukuran";
import { formatJumlah, formatMaks } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { lineVolume, representativeDiameter, totals, type GarisUkur } from "../garis";
import type { BarisHarga } from "../harga";
import { infoMetode } from "../metode";

export interface ProfilBagikan {
  namaUsaha?: string;
  nama?: string;
  telepon?: string;
  lokasi?: string;
}

interface Penyesuaian {
  label?: string;
  jumlah?: number;
  jenis?: "potongan" | "tambahan";
  pabrik?: boolean;
}

export interface RekamanBagikan {
  status?: string;
  judul?: string;
  tanggal?: string;
  items?: GarisUkur[];
  rincian?: BarisHarga[];
  nilai?: number;
  nilaiAkhir?: number;
  harga?: number;
  transaksi?: {
    pihak?: string;
    sopir?: string;
    noMobil?: string;
    petugasTally?: string;
    tujuan?: string;
    noNota?: string;
    catatan?: string;
    infoLain?: { label?: string; nilai?: string }[];
    penyesuaian?: Penyesuaian[];
  };
}

const BULAN = ["Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Agu", "Sep", "Okt", "Nov", "Des"];
const dua = (n: number) => String(n).padStart(2, "0");

/** "05 Des 2026 14:30" in local time, or "" when the text is not a date. */
export function tanggalBagikan(iso: string | undefined): string {
  const t = iso ? new Date(iso) : null;
  if (!t || Number.isNaN(t.getTime())) return "";
  return `${dua(t.getDate())} ${BULAN[t.getMonth()]} ${t.getFullYear()} ${dua(t.getHours())}:${dua(t.getMinutes())}`;
}

function isi(label: string, nilai: string | undefined): string | null {
  const v = nilai?.trim();
  return v ? `${label}: ${v}` : null;
}

function panjangCm(g: GarisUkur): number {
  return Math.round(g.panjang * 100);
}

function kelompokkan(lines: readonly GarisUkur[]): Map<string, GarisUkur[]> {
  const grup = new Map<string, GarisUkur[]>();
  for (const g of lines) grup.set(g.label!, [...(grup.get(g.label!) ?? []), g]);
  for (const daftar of grup.values()) daftar.sort((a, b) => representativeDiameter(a)! - representativeDiameter(b)!);
  return grup;
}

function baris(lines: readonly GarisUkur[], desimal: Desimal): string[] {
  return lines.map(
    (g, i) => `${i + 1}. D ${formatDiameter(representativeDiameter(g)!)} cm × ${formatJumlah(g.jumlah)} btg = ${formatVolume(lineVolume(g), desimal)} m³`,
  );
}

function barisBebas(lines: readonly GarisUkur[], desimal: Desimal): string[] {
  return [...lines].reverse().map((g, i) => {
    const ukuran = [g.pangkal, g.tengah, g.ujung].filter((n): n is number => typeof n === "number").map(formatDiameter).join(" / ");
    const nama = g.label || infoMetode(g.metode).nama;
    const dk = g.mode === "keliling" ? "K" : "D";
    return `${i + 1}. ${nama} ${dk} ${ukuran} cm × ${formatMaks(g.panjang, 2)} m × ${formatJumlah(g.jumlah)} btg = ${formatVolume(lineVolume(g), desimal)} m³`;
  });
}

/** The share text of a record; `profil` gives the business lines at the top. */
export function shareText(r: RekamanBagikan, profil: ProfilBagikan, desimal: Desimal): string {
  const keluar: (string | null)[] = [];
  const profilIsi = [profil.namaUsaha, profil.nama, profil.telepon, profil.lokasi].map((x) => x?.trim()).filter(Boolean) as string[];
  if (profilIsi.length > 0) keluar.push(...profilIsi, "");

  const transaksi = r.status === "pembelian" || r.status === "penjualan";
  const t = r.transaksi ?? {};
  if (transaksi) keluar.push(`*NOTA ${r.status!.toUpperCase()}*`);
  if (r.judul?.trim()) keluar.push(`*${r.judul.trim().toUpperCase()}*`);
  keluar.push(tanggalBagikan(r.tanggal) || null);

  if (transaksi) {
    keluar.push(
      "",
      isi(r.status === "pembelian" ? "Supplier" : "Buyer", t.pihak),
      isi("Sopir", t.sopir),
      isi("No. mobil", t.noMobil),
      r.status === "pembelian" ? isi("Petugas tally", t.petugasTally) : null,
      isi("Tujuan", t.tujuan),
      isi("No. nota", t.noNota),
      ...(t.infoLain ?? []).map((x) => isi(x.label?.trim() ?? "", x.nilai)),
    );
  }

  const lines = r.items ?? [];
  const berlabel = lines.length > 0 && lines.every((g) => g.label && representativeDiameter(g) !== null);
  const grup = berlabel ? kelompokkan(lines) : new Map<string, GarisUkur[]>();
  keluar.push("");
  if (berlabel && grup.size === 1) {
    const [[label, daftar]] = [...grup.entries()] as [[string, GarisUkur[]]];
    keluar.push(`Jenis: ${label} · panjang ${panjangCm(daftar[0]!)} cm`, ...baris(daftar, desimal));
  } else if (berlabel) {
    [...grup.entries()].forEach(([label, daftar], i) => {
      const sub = totals(daftar);
      if (i > 0) keluar.push("");
      keluar.push(
        `_${label} · ${panjangCm(daftar[0]!)} cm_`,
        ...baris(daftar, desimal),
        `Subtotal: ${formatJumlah(sub.batang)} btg, ${formatVolume(sub.volume, desimal)} m³`,
      );
    });
  } else {
    keluar.push(...barisBebas(lines, desimal));
  }

  const total = totals(lines);
  keluar.push("", `Total: ${formatJumlah(total.batang)} batang, ${formatVolume(total.volume, desimal)} m³`);

  const rincian = r.rincian ?? [];
  const nilai = typeof r.nilai === "number" ? r.nilai : 0;
  const harga = r.harga ?? 0;
  if (rincian.length > 0) {
    keluar.push(
      "",
      "Nilai per kelas:",
      ...rincian.map(
        (x) => `• ${x.label}: ${formatJumlah(x.batang)} btg, ${formatVolume(x.volume, desimal)} m³ × ${formatRupiah(x.harga)} = ${formatRupiah(x.nilai)}`,
      ),
      `*Total nilai: ${formatRupiah(nilai || rincian.reduce((a, x) => a + x.nilai, 0))}*`,
    );
  } else if (grup.size > 1) {
    if (nilai > 0) keluar.push("", `*Total nilai: ${formatRupiah(nilai)}*`);
  } else if (harga > 0) {
    keluar.push("", `Harga: ${formatRupiah(harga)}/m³ → *${formatRupiah(nilai > 0 ? nilai : total.volume * harga)}*`);
  }

  if (transaksi) {
    const akhir = typeof r.nilaiAkhir === "number" && Number.isFinite(r.nilaiAkhir) ? r.nilaiAkhir : nilai;
    keluar.push(
      "",
      `Nilai kayu: ${formatRupiah(nilai)}`,
      ...(t.penyesuaian ?? [])
        .filter((p) => !p.pabrik)
        .map((p) => `${p.jenis === "tambahan" ? "+" : "−"} ${p.label ?? ""}: ${formatRupiah(p.jumlah ?? 0)}`),
      `*${r.status === "penjualan" ? "TOTAL TAGIHAN" : "TOTAL DIBAYAR"}: ${formatRupiah(akhir)}*`,
      isi("Catatan", t.catatan),
    );
  }
  keluar.push("", "_Dihitung dengan Rimbawan_");
  return keluar.filter((x): x is string => x !== null).join("\n");
}
