// The five sawn-timber papers and the page that carries the ticked ones. Every free text goes through the
// shared blocks, which escape it.
import { formatJumlah, formatTetap } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import { formatVolume } from "../../format/volume";
import { terbilang } from "../../format/terbilang";
import { tanggalDokumen, tanggalJamDokumen } from "../../format/tanggal";
import { jumlahSel } from "../../measure/balok/isian";
import { teksAngka } from "../../measure/balok/tab";
import { totalTab, totalUkuran, volumeSel } from "../../measure/balok/volume";
import { kepala, tabel, tabelInfo, tandaTangan, type BarisInfo } from "../blok";
import { esc, escBaris } from "../escape";
import { wrap } from "../halaman";
import { gulungan } from "../kertas";
import { barisBarang, totalBalok, type TotalBalok } from "./barang";
import type { DataBalok, OpsiBalok } from "./data";
import { judulCetakBalok, nomorDok, type IdDokBalok } from "./katalog";
import { tabelBarang } from "./tabelBarang";

const rp = (n: number) => esc(formatRupiah(n));

function paragraf(teks: string, kelas = ""): string {
  return `<p${kelas ? ` class="${kelas}"` : ""}>${teks}</p>`;
}

function catatan(d: DataBalok): string {
  return d.catatan.trim() ? paragraf(`Catatan: ${escBaris(d.catatan.trim())}`) : "";
}

function tempatTanggal(d: DataBalok, o: OpsiBalok): string {
  const tempat = o.usaha.lokasi || o.usaha.alamat;
  return paragraf(esc([tempat, tanggalDokumen(d.tanggal)].filter(Boolean).join(", ")), "kanan");
}

function kendaraan(d: DataBalok): string {
  return [d.penerima.alatAngkut, d.penerima.noPol].map((x) => x.trim()).filter(Boolean).join(" · ");
}

function tanggal(d: DataBalok): string {
  return tanggalJamDokumen(d.tanggal);
}

function invoice(d: DataBalok, o: OpsiBalok, t: TotalBalok): string {
  const beli = d.pembelian;
  const info: BarisInfo[] = [
    [beli ? "No. nota" : "No. invoice", d.noNota || nomorDok("invoice", d.nomor)],
    ["Tanggal", tanggal(d)],
    [beli ? "Supplier" : "Kepada", d.penerima.pembeli],
    ["Alamat", d.penerima.alamat],
  ];
  if (beli) info.push(["Kendaraan", kendaraan(d)], ["Sopir", d.penerima.sopir]);
  const baris = barisBarang(d.bagian, o.tampilan);
  const ringkasan = [
    ["Subtotal barang", rp(t.subtotal)],
    ...t.penyesuaian.map((p) => [esc(p.label), `${p.jenis === "potongan" ? "− " : "+ "}${rp(p.jumlah)}`]),
  ];
  const akhir = [beli ? "Total dibayar" : "Total tagihan", rp(t.total)];
  return (
    kepala(o.usaha, beli ? "NOTA PEMBELIAN" : "INVOICE", o.kertas) +
    tabelInfo(info) +
    tabelBarang(baris, { harga: true }, o.kertas, o.desimal, t.subtotal) +
    tabel([{ judul: "" }, { judul: "", kanan: true }], ringkasan, [akhir]) +
    (!gulungan(o.kertas) && t.total > 0 ? paragraf(`Terbilang: ${esc(terbilang(t.total))}`, "tebal") : "") +
    (d.menungguPabrik ? paragraf("Nilai sementara — menunggu hasil checker pabrik tujuan.", "kecil") : "") +
    catatan(d) +
    tempatTanggal(d, o) +
    tandaTangan(beli ? [{ peran: "Supplier" }, { peran: "Penerima" }] : [{ peran: "Pembeli" }, { peran: "Hormat kami" }], o.kertas)
  );
}

function suratJalan(d: DataBalok, o: OpsiBalok, t: TotalBalok): string {
  return (
    kepala(o.usaha, "SURAT JALAN", o.kertas) +
    tabelInfo([
      ["No. surat jalan", nomorDok("sj", d.nomor)],
      ["Tanggal", tanggal(d)],
      ["Kepada", d.penerima.pembeli],
      ["Alamat kirim", d.penerima.alamat],
      ["Jenis kayu", d.penerima.jenisKayu],
      ["Kendaraan", kendaraan(d)],
      ["Sopir", d.penerima.sopir],
    ]) +
    paragraf("Harap diterima barang-barang sebagai berikut:") +
    tabelBarang(barisBarang(d.bagian, o.tampilan), { harga: false, ket: true }, o.kertas, o.desimal, t.subtotal) +
    catatan(d) +
    paragraf("Barang telah diterima dalam keadaan baik dan jumlah yang sesuai.") +
    tandaTangan([{ peran: "Pengirim" }, { peran: "Sopir", nama: d.penerima.sopir }, { peran: "Penerima" }], o.kertas)
  );
}

function rincian(d: DataBalok, o: OpsiBalok): string {
  const roll = gulungan(o.kertas);
  const isiBtg = Math.max(o.desimal, 5);
  let seksi = "";
  for (const b of d.bagian) {
    for (const u of b.tab.ukuran) {
      const total = totalUkuran(u, b.isian);
      if (total.batang === 0) continue;
      const baris = u.lebar
        .filter((l) => jumlahSel(b.isian, u.id, l) > 0)
        .map((l) => {
          const n = jumlahSel(b.isian, u.id, l);
          const sel = [teksAngka(l), formatJumlah(n)];
          if (!roll) sel.push(formatTetap(volumeSel(u.panjang, l, u.tebal, 1), isiBtg));
          sel.push(formatVolume(volumeSel(u.panjang, l, u.tebal, n), o.desimal));
          return sel;
        });
      const kolom = [{ judul: "Lebar (cm)" }, { judul: "Jumlah (btg)", kanan: true }];
      if (!roll) kolom.push({ judul: "Isi/btg (m³)", kanan: true });
      kolom.push({ judul: "Volume (m³)", kanan: true });
      const jumlah = ["Subtotal", formatJumlah(total.batang), ...(roll ? [] : [""]), formatVolume(total.volume, o.desimal)];
      seksi +=
        `<div class="seksi-abu">${esc(`${b.tab.nama} · T ${teksAngka(u.tebal)} × P ${teksAngka(u.panjang)} cm`)}</div>` +
        tabel(kolom, baris, [jumlah]);
    }
  }
  const rekap = d.bagian.map((b) => ({ nama: b.tab.nama, ...totalTab(b.tab, b.isian) })).filter((r) => r.batang > 0);
  const semua = rekap.reduce((a, r) => ({ batang: a.batang + r.batang, volume: a.volume + r.volume }), { batang: 0, volume: 0 });
  return (
    kepala(o.usaha, "RINCIAN BARANG", o.kertas) +
    tabelInfo([
      ["No. rincian", nomorDok("rincian", d.nomor)],
      ["Tanggal", tanggal(d)],
      ["Kepada", d.penerima.pembeli],
      ["Kendaraan", kendaraan(d)],
    ]) +
    seksi +
    `<div class="judul-seksi">Rekap</div>` +
    tabel(
      [{ judul: "Produk" }, { judul: "Jumlah (btg)", kanan: true }, { judul: "Volume (m³)", kanan: true }],
      rekap.map((r) => [esc(r.nama), formatJumlah(r.batang), formatVolume(r.volume, o.desimal)]),
      [["Total", formatJumlah(semua.batang), formatVolume(semua.volume, o.desimal)]],
    ) +
    catatan(d) +
    tandaTangan([{ peran: "Diperiksa" }, { peran: "Pengirim" }], o.kertas)
  );
}

function dko(d: DataBalok, o: OpsiBalok, t: TotalBalok): string {
  return (
    kepala(o.usaha, "DAFTAR KAYU OLAHAN (DKO)", o.kertas) +
    tabelInfo([
      ["Nomor DKO", nomorDok("dko", d.nomor)],
      ["Tanggal", tanggal(d)],
      ["Nama penerbit", o.usaha.nama],
      ["Alamat penerbit", o.usaha.alamat],
      ["Asal kayu", d.penerima.asalKayu || o.usaha.lokasi],
      ["Jenis kayu", d.penerima.jenisKayu],
      ["Penerima", d.penerima.pembeli],
      ["Tujuan", d.penerima.alamat],
      ["Alat angkut / No. polisi", [d.penerima.alatAngkut, d.penerima.noPol].map((x) => x.trim()).filter(Boolean).join(" / ")],
      ["Pengemudi", d.penerima.sopir],
    ]) +
    tabelBarang(barisBarang(d.bagian, "rinci"), { harga: false }, o.kertas, o.desimal, t.subtotal) +
    tempatTanggal(d, o) +
    tandaTangan([{ peran: "Pengemudi", nama: d.penerima.sopir }, { peran: "Penerbit DKO" }], o.kertas)
  );
}

function tandaTerima(d: DataBalok, o: OpsiBalok, t: TotalBalok): string {
  const baris = barisBarang(d.bagian, "ringkas");
  const produk = [...new Set(baris.map((b) => b.produk))].join(", ");
  const batang = baris.reduce((a, b) => a + b.batang, 0);
  const volume = baris.reduce((a, b) => a + b.volume, 0);
  return (
    kepala(o.usaha, "TANDA TERIMA BARANG", o.kertas) +
    tabelInfo([
      ["No. tanda terima", nomorDok("terima", d.nomor)],
      ["Tanggal", tanggal(d)],
      ["No. surat jalan", nomorDok("sj", d.nomor)],
      ["Diterima dari", o.usaha.nama],
      ["Kendaraan", kendaraan(d)],
    ]) +
    paragraf(
      esc(
        `Yang bertanda tangan di bawah ini menyatakan telah menerima kayu olahan (${produk}) sejumlah ${formatJumlah(batang)} batang ` +
          `dengan volume ${formatVolume(volume, o.desimal)} m³, dengan rincian:`,
      ),
    ) +
    tabelBarang(baris, { harga: false, ket: true }, o.kertas, o.desimal, t.subtotal) +
    catatan(d) +
    paragraf("Barang diterima dalam keadaan baik. Selisih atau kerusakan dicatat pada kolom Ket.") +
    tempatTanggal(d, o) +
    tandaTangan([{ peran: "Yang menyerahkan", nama: d.penerima.sopir }, { peran: "Penerima" }], o.kertas)
  );
}

export function dokumenBalok(id: IdDokBalok, d: DataBalok, o: OpsiBalok): string {
  const t = totalBalok(d);
  switch (id) {
    case "invoice":
      return invoice(d, o, t);
    case "sj":
      return suratJalan(d, o, t);
    case "rincian":
      return rincian(d, o);
    case "dko":
      return dko(d, o, t);
    case "terima":
      return tandaTerima(d, o, t);
  }
}

/** The print job: every ticked paper on pages of its own, in catalogue order as ticked. */
export function halamanBalok(dok: readonly IdDokBalok[], d: DataBalok, o: OpsiBalok): string {
  return wrap(judulCetakBalok(dok, d.nomor), dok.map((id) => dokumenBalok(id, d, o)), o.kertas);
}
