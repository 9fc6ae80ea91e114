// The purchase invoice: lines per species with their prices and amounts, then the accumulation and payment
// beside the note and signatures. Its grand total is the printed total, so it equals what was booked.
import { formatJumlah } from "../format/angka";
import { formatRupiah } from "../format/uang";
import { formatDiameter } from "../format/ukuran";
import { formatVolume, formatVolumeBatang } from "../format/volume";
import { lineVolume, type GarisUkur } from "../measure/garis";
import { tabel, tandaTangan, type BarisInfo, type Kolom } from "./blok";
import { esc, escBaris } from "./escape";
import { hargaGaris } from "./barisHarga";
import { teksIsian } from "./infoTransaksi";
import { kepalaBingkai } from "./notaDiameter";
import { namaJenis } from "./kelompok";
import type { OpsiDokumen } from "./opsi";
import type { RekapDokumen } from "./rekapDokumen";
import { tanggalAngka, tanggalJamDokumen } from "../format/tanggal";
import { dibayarPabrik, nilaiKayu, penyesuaianTercetak, totalCetak } from "./totalCetak";

function rp(n: number): string {
  return esc(formatRupiah(n));
}

function info(r: RekapDokumen): BarisInfo[] {
  const t = r.transaksi;
  if (!t) return [["Tanggal", tanggalJamDokumen(r.tanggal)], ["Keterangan", r.judul]];
  const baris: BarisInfo[] = [
    ["No Invoice", t.noNota],
    ["Supplier", t.pihak],
    ["Sopir / No. Kend", `${t.sopir || "-"} / ${t.noMobil || "-"}`],
    ["Tanggal", tanggalJamDokumen(r.tanggal)],
  ];
  for (const i of t.infoLain ?? []) if (!/^(bm|bongkar)/i.test(i.label.trim())) baris.push([i.label, i.nilai]);
  for (const f of t.isianKustom ?? []) if (f.nota !== false) baris.push([f.label, teksIsian(f)]);
  return baris;
}

interface Bagian {
  jenis: string;
  garis: GarisUkur[];
}

function perJenis(items: readonly GarisUkur[]): Bagian[] {
  const peta = new Map<string, GarisUkur[]>();
  for (const g of items) {
    const j = namaJenis(g.label || "Kayu");
    peta.set(j, [...(peta.get(j) ?? []), g]);
  }
  return [...peta].map(([jenis, garis]) => ({
    jenis,
    garis: garis.sort((a, b) => (a.tengah ?? 0) - (b.tengah ?? 0) || String(a.varian ?? "").localeCompare(String(b.varian ?? ""))),
  }));
}

function spek(g: GarisUkur, jenis: string): string {
  const label = g.label ?? "";
  return label.startsWith(`${jenis} · `) ? label.slice(jenis.length + 3) : "-";
}

function judulBagian(b: Bagian): string {
  const panjang = [...new Set(b.garis.map((g) => Math.round(g.panjang * 100)))];
  const satu = panjang.length === 1 && panjang[0]! > 0 && !new RegExp(`(^|\\D)${panjang[0]}(\\D|$)`).test(b.jenis);
  return `#RINCIAN ${b.jenis}${satu ? ` ${panjang[0]} cm` : ""}`;
}

interface Ringkas {
  jenis: string;
  batang: number;
  volume: number;
  nominal: number;
}

export function invoicePembelian(r: RekapDokumen, o: OpsiDokumen): string {
  const t = r.transaksi;
  const kolom: Kolom[] = [
    { judul: "Diameter (cm)" },
    { judul: "Type/Spek" },
    { judul: "Pcs", kanan: true },
    { judul: "Table", kanan: true },
    { judul: "Volume (m³)", kanan: true },
    { judul: "Harga (Rp)", kanan: true },
    { judul: "Nominal (Rp)", kanan: true },
  ];
  const ringkas: Ringkas[] = [];
  let rincian = "";
  for (const b of perJenis(r.items ?? [])) {
    let batang = 0;
    let volume = 0;
    let nominal = 0;
    const baris = b.garis.map((g) => {
      const harga = hargaGaris(r, g);
      const v = lineVolume(g);
      batang += g.jumlah;
      volume += v;
      nominal += v * harga;
      return [formatDiameter(g.tengah ?? 0), esc(spek(g, b.jenis)), formatJumlah(g.jumlah), formatVolumeBatang(g.volumeSatuan, o.desimal), formatVolume(v, o.desimal), rp(harga), rp(v * harga)];
    });
    ringkas.push({ jenis: b.jenis, batang, volume, nominal });
    rincian +=
      `<div class="seksi-abu">${esc(judulBagian(b))}</div>` +
      tabel(kolom, baris, [["Subtotal", "", formatJumlah(batang), "", formatVolume(volume, o.desimal), "", rp(nominal)]]);
  }

  const keterangan = t?.catatan?.trim() ? escBaris(t.catatan.trim()) : "-";
  const bm = t?.petugasBm && t.petugasBmNota !== false ? `(${esc(t.petugasBm.toUpperCase())})` : "-";
  const kiri =
    `<div class="tebal">KETERANGAN</div><div>${keterangan}</div>` +
    `<div class="tebal" style="margin-top:4pt">TALLY</div><div>(${esc((t?.petugasTally || "-").toUpperCase())})</div>` +
    `<div class="tebal" style="margin-top:4pt">BM</div><div>${bm}</div>` +
    tandaTangan([{ peran: "Penerima" }, { peran: "Bag. Keuangan" }], o.kertas);

  const kepalaTeks = [t?.noNota, t?.pihak, t?.sopir, tanggalJamDokumen(r.tanggal)].filter((x) => x && x.trim()).join(" · ");
  const akhir = [
    ...penyesuaianTercetak(r, o.sertakanPenyesuaian).map((p) => [
      esc(p.label), "", "", p.jenis === "potongan" ? `(${rp(p.jumlah)})` : `+${rp(p.jumlah)}`,
    ]),
    ["GRAND TOTAL", "", "", rp(totalCetak(r, o.sertakanPenyesuaian))],
  ];
  const pabrik = dibayarPabrik(r, o.sertakanPenyesuaian);
  const kanan =
    `<div class="tebal">AKUMULASI TOTAL &amp; PEMBAYARAN${kepalaTeks ? ` | ${esc(kepalaTeks)}` : ""}</div>` +
    tabel(
      [{ judul: "DESKRIPSI" }, { judul: "PCS", kanan: true }, { judul: "VOLUME", kanan: true }, { judul: "TOTAL NOMINAL", kanan: true }],
      ringkas.map((s) => [esc(s.jenis), formatJumlah(s.batang), formatVolume(s.volume, o.desimal), rp(s.nominal)]),
      [["SUBTOTAL", "", "", rp(nilaiKayu(r))], ...akhir],
    ) +
    (pabrik.length
      ? `<div class="tebal">DIBAYAR PABRIK (DI LUAR TOTAL)</div>` + pabrik.map((p) => `<div>${esc(p.label)}: ${rp(p.jumlah)}</div>`).join("")
      : "");

  return (
    kepalaBingkai(o, "INVOICE PEMBELIAN LOG", info(r)) +
    rincian +
    `<table style="margin-top:8pt"><tr><td style="width:45%;vertical-align:top;padding-right:6pt">${kiri}</td>` +
    `<td style="vertical-align:top">${kanan}</td></tr></table>` +
    `<div class="kecil" style="margin-top:8pt">*Dibuat dan dihitung otomatis oleh sistem dengan rumus Log SNI</div>` +
    `<div class="kecil">Dicetak: ${esc(tanggalAngka(o.dicetak))} / Powered by Rimbawan</div>`
  );
}
