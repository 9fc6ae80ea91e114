// The simple note: purchases whose lines have no diameters, drafts, and the plain sale invoice.
import { formatJumlah } from "../format/angka";
import { formatRupiah } from "../format/uang";
import { formatVolume, formatVolumeBatang } from "../format/volume";
import { formatDiameter } from "../format/ukuran";
import { totals } from "../measure/garis";
import { kaki, kepala, tabel, tabelInfo, tandaTangan, type BarisInfo, type Kolom, type Penanda } from "./blok";
import { esc } from "./escape";
import { catatan, daftarPabrik, infoTambahan, tandaPenyesuaian } from "./infoTransaksi";
import { kelompokkan } from "./kelompok";
import { gulungan } from "./kertas";
import type { OpsiDokumen } from "./opsi";
import { angka, type RekapDokumen } from "./rekapDokumen";
import { tanggalJamDokumen } from "../format/tanggal";
import { daftarHasil, dikirim, tanda, type Angka3 } from "../measure/riwayat/hasilPabrik";
import { dibayarPabrik, nilaiKayu, penyesuaianTercetak, totalCetak } from "./totalCetak";

export function judulSederhana(r: RekapDokumen): string {
  return r.status === "pembelian" ? "NOTA PEMBELIAN" : r.status === "penjualan" ? "INVOICE PENJUALAN" : "REKAP PERHITUNGAN";
}

function labelTotal(r: RekapDokumen): string {
  return r.status === "penjualan" ? "TOTAL TAGIHAN" : r.status === "pembelian" ? "TOTAL DIBAYAR" : "TOTAL NILAI";
}

function info(r: RekapDokumen): BarisInfo[] {
  const t = r.transaksi;
  const baris: BarisInfo[] = [
    ["No.", t?.noNota || "-"],
    ["Tanggal", tanggalJamDokumen(r.tanggal)],
  ];
  if (!t) return [...baris, ["Keterangan", r.judul]];
  const jual = r.status === "penjualan";
  baris.push([jual ? "Buyer" : "Supplier", t.pihak], ["Sopir", t.sopir], ["No. mobil", t.noMobil]);
  baris.push(jual ? ["Tujuan", t.tujuan] : ["Petugas tally", t.petugasTally]);
  return [...baris, ...infoTambahan(t)];
}

function badan(r: RekapDokumen, o: OpsiDokumen): string {
  const roll = gulungan(o.kertas);
  const items = r.items ?? [];
  const kelompok = kelompokkan(items);
  const rinci = o.gaya === "lengkap" && items.length > 0 && items.every((g) => (g.tengah ?? 0) > 0);
  if (!rinci) {
    const kolom: Kolom[] = [{ judul: "Jenis kayu" }, { judul: "Btg", kanan: true }, { judul: "m³", kanan: true }];
    return tabel(kolom, kelompok.map((k) => [esc(k.judul), formatJumlah(k.batang), formatVolume(k.volume, o.desimal)]));
  }
  const kolom: Kolom[] = roll
    ? [{ judul: "D" }, { judul: "Btg", kanan: true }, { judul: "m³", kanan: true }]
    : [{ judul: "Diameter (cm)" }, { judul: "Batang", kanan: true }, { judul: "Isi/btg (m³)", kanan: true }, { judul: "Volume (m³)", kanan: true }];
  return kelompok
    .map((k) => {
      const baris = k.garis.map((g) => {
        const d = formatDiameter(g.tengah ?? 0);
        const v = formatVolume(g.volumeSatuan * g.jumlah, o.desimal);
        return roll
          ? [`D ${d}`, formatJumlah(g.jumlah), v]
          : [d, formatJumlah(g.jumlah), formatVolumeBatang(g.volumeSatuan, o.desimal), v];
      });
      const sub = roll
        ? ["Subtotal", formatJumlah(k.batang), formatVolume(k.volume, o.desimal)]
        : ["Subtotal", formatJumlah(k.batang), "", formatVolume(k.volume, o.desimal)];
      return `<div class="judul-seksi">${esc(k.judul)}</div>` + tabel(kolom, baris, [sub]);
    })
    .join("");
}

function harga(r: RekapDokumen, o: OpsiDokumen): string {
  const roll = gulungan(o.kertas);
  const rincian = (r.rincian ?? []).filter((b) => b.batang > 0 || b.volume > 0);
  if (rincian.length > 0) {
    const kolom: Kolom[] = [{ judul: "Kelas" }, { judul: "m³", kanan: true }];
    if (!roll) kolom.push({ judul: "Harga/m³", kanan: true });
    kolom.push({ judul: "Nilai", kanan: true });
    return tabel(
      kolom,
      rincian.map((b) => {
        const sel = [esc(b.label), formatVolume(b.volume, o.desimal)];
        if (!roll) sel.push(esc(formatRupiah(b.harga)));
        return [...sel, esc(formatRupiah(b.nilai))];
      }),
    );
  }
  const manual = Object.values(r.transaksi?.hargaManual ?? {});
  const satu = manual.length === 1 ? manual[0] : manual.length === 0 && angka(r.harga) && r.harga > 0 ? r.harga : undefined;
  return satu !== undefined ? `<div>Harga: ${esc(formatRupiah(satu))} / m³</div>` : "";
}

// "12 btg · 1,2345 m³ · Rp 1.000.000", each figure signed for a difference.
function tigaAngka(a: Angka3, o: OpsiDokumen, beda = false): string {
  const t = (n: number, teks: (x: number) => string) => (beda ? `${tanda(n)}${teks(Math.abs(n))}` : teks(n));
  return `${t(a.batang, formatJumlah)} btg · ${t(a.volume, (v) => formatVolume(v, o.desimal))} m³ · ${t(a.nilai, formatRupiah)}`;
}

function hasilPabrik(r: RekapDokumen, o: OpsiDokumen): string {
  if (r.status !== "penjualan") return "";
  const akhir = daftarHasil(r).at(-1);
  if (akhir) {
    const kirim = dikirim(r);
    const selisih = { batang: akhir.batang - kirim.batang, volume: akhir.volume - kirim.volume, nilai: akhir.nilai - Math.round(kirim.nilai) };
    return (
      `<div class="judul-seksi">Hasil checker pabrik tujuan (${esc(tanggalJamDokumen(akhir.tanggal))})</div>` +
      tabelInfo([
        ["Dikirim", tigaAngka({ ...kirim, nilai: Math.round(kirim.nilai) }, o)],
        ["Hasil pabrik", tigaAngka(akhir, o)],
        ["Selisih", tigaAngka(selisih, o, true)],
      ])
    );
  }
  return r.transaksi?.jenisHasil === "pabrik"
    ? `<div class="kecil">Nilai sementara — menunggu hasil checker pabrik tujuan.</div>`
    : "";
}

function nilai(r: RekapDokumen, o: OpsiDokumen): string {
  const tercetak = penyesuaianTercetak(r, o.sertakanPenyesuaian);
  const kayu = nilaiKayu(r);
  if (!(kayu > 0) && tercetak.length === 0) return "";
  const pabrik = r.status === "penjualan" && (r.transaksi?.revisiHasil ?? []).length > 0;
  const baris: BarisInfo[] = [[pabrik ? "Nilai kayu (hasil pabrik)" : "Nilai kayu", formatRupiah(kayu)]];
  for (const p of tercetak) baris.push([`(${tandaPenyesuaian(p)}) ${p.label}`, `${tandaPenyesuaian(p)} ${formatRupiah(p.jumlah)}`]);
  return (
    tabelInfo(baris) +
    `<div class="total-bayar"><span>${labelTotal(r)}</span><span>${esc(formatRupiah(totalCetak(r, o.sertakanPenyesuaian)))}</span></div>` +
    daftarPabrik(dibayarPabrik(r, o.sertakanPenyesuaian))
  );
}

function penanda(r: RekapDokumen, o: OpsiDokumen): Penanda[] {
  const pihak = r.transaksi?.pihak;
  if (r.status === "penjualan") return [{ peran: "Penerima", nama: pihak }, { peran: "Hormat kami", nama: o.usaha.nama }, { peran: "Sopir", nama: r.transaksi?.sopir }];
  return [{ peran: "Supplier", nama: pihak }, { peran: "Petugas tally", nama: r.transaksi?.petugasTally }, { peran: "Mengetahui" }];
}

export function notaSederhana(r: RekapDokumen, o: OpsiDokumen): string {
  const t = totals(r.items ?? []);
  return (
    kepala(o.usaha, judulSederhana(r), o.kertas) +
    tabelInfo(info(r)) +
    badan(r, o) +
    tabelInfo([
      ["Total batang", `${formatJumlah(t.batang)} btg`],
      ["Total volume", `${formatVolume(t.volume, o.desimal)} m³`],
    ]) +
    harga(r, o) +
    hasilPabrik(r, o) +
    nilai(r, o) +
    catatan(r) +
    tandaTangan(penanda(r, o), o.kertas) +
    kaki(o.dicetak)
  );
}
