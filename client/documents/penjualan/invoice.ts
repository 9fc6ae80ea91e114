// The priced sale invoices: the professional one line by line at the buyer's prices, and the one summed
// per diameter class. Both end in the grand total of the transaction.
import { formatJumlah, formatTetap } from "../../format/angka";
import { tanggalJamDokumen } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatDiameter } from "../../format/ukuran";
import { formatVolume, formatVolumeBatang } from "../../format/volume";
import { lineVolume } from "../../measure/garis";
import { hargaGaris } from "../barisHarga";
import { namaKepala, tabel, tabelInfo, tandaTangan, type Kolom } from "../blok";
import { esc } from "../escape";
import { kakiTanggal, totalSemua } from "./blokJual";
import { barisKelas } from "./kelas";
import { daftarJenis, labelKelompok, type Konteks } from "./konteks";
import { tagihan, type BarisTagihan } from "./tagihan";

const rp = (n: number) => esc(formatRupiah(n));
const bulat = (n: number) => formatTetap(Math.round(n), 0);

function barisUang(b: BarisTagihan): string[] {
  return [esc(b.label), b.jenis === "potongan" ? `(${rp(b.jumlah)})` : `+${rp(b.jumlah)}`];
}

function nomorSj(c: Konteks): string {
  return c.dicetak.includes("sj") || c.o.data.nomor?.sj?.trim() ? c.nomor("sj") : "-";
}

function ttdInvoice(c: Konteks): string {
  return tandaTangan(
    [
      { peran: "Diterima oleh,", nama: "Nama & TT jelas" },
      { peran: "Sopir,", nama: "Nama & TT jelas" },
      { peran: "Hormat kami,", nama: c.o.usaha.nama },
    ],
    c.o.kertas,
  );
}

export function invoiceProfesional(c: Konteks): string {
  const { r, t, o } = c;
  const d = o.desimal;
  let subtotal = 0;
  let no = 0;
  const baris = c.kelompok.flatMap((k) =>
    k.garis.map((g) => {
      const harga = hargaGaris(r, g);
      const nominal = lineVolume(g) * harga;
      subtotal += nominal;
      no += 1;
      return [
        String(no),
        esc(labelKelompok(k)),
        `Ø ${formatDiameter(g.tengah ?? 0)} × ${Math.round(g.panjang * 100)} cm`,
        formatJumlah(g.jumlah),
        formatVolumeBatang(g.volumeSatuan, d),
        formatVolume(lineVolume(g), d),
        rp(harga),
        rp(nominal),
      ];
    }),
  );
  const kolom: Kolom[] = [
    { judul: "No" },
    { judul: "Nama Barang" },
    { judul: "Ukuran" },
    { judul: "PCS", kanan: true },
    { judul: "Isi", kanan: true },
    { judul: "Volume", kanan: true },
    { judul: "Harga Buyer", kanan: true },
    { judul: "Nominal", kanan: true },
  ];
  const tg = tagihan(r, subtotal, o.sertakanPenyesuaian, d);
  const total = totalSemua(c);
  const uang = [["Subtotal nominal", rp(tg.subtotal)], ...(tg.baris.length ? tg.baris.map(barisUang) : [["Biaya / potongan", rp(0)]])];
  const kepala =
    `<table class="kepala-pro"><tr><td class="bar-kiri">` +
    `<div class="nama-pro">${esc(namaKepala(o.usaha).toUpperCase())}</div><div class="judul-pro">INVOICE PENJUALAN</div>` +
    `<div class="kecil">Dokumen tagihan berdasarkan harga buyer.</div></td>` +
    `<td class="kanan-pro">${tabelInfo([["No Invoice", c.nomor("invoice")], ["No SJ", nomorSj(c)], ["Tanggal", tanggalJamDokumen(r.tanggal)]])}</td></tr></table>`;
  return (
    kepala +
    tabelInfo([
      ["Ditagihkan kepada", t.pihak],
      ["Sopir", t.sopir],
      ["Jenis kayu", daftarJenis(c)],
      ["Tally", t.petugasTally],
      ["No kendaraan", t.noMobil],
      ["Keterangan", t.catatan],
    ]) +
    tabel(kolom, baris) +
    `<table class="ringkas-pro"><tr><td class="kotak-total">` +
    `<div>Total PCS</div><div class="tebal">${formatJumlah(total.batang)}</div>` +
    `<div>Total Volume</div><div class="tebal">${formatVolume(total.volume, d)} m³</div></td><td>` +
    tabel([{ judul: "Keterangan" }, { judul: "Jumlah", kanan: true }], uang, [["GRAND TOTAL", rp(tg.grandTotal)]]) +
    `</td></tr></table>` +
    ttdInvoice(c) +
    kakiTanggal(o.dicetak)
  );
}

export function invoiceKelas(c: Konteks): string {
  const { r, t, o } = c;
  const d = o.desimal;
  let nominal = 0;
  const perKelompok = c.kelompok
    .map((k) => {
      const rows = barisKelas(r, k);
      const sub = rows.reduce((s, b) => ({ batang: s.batang + b.batang, volume: s.volume + b.volume, nilai: s.nilai + b.nilai }), { batang: 0, volume: 0, nilai: 0 });
      nominal += sub.nilai;
      const isi = rows
        .map(
          (b) =>
            `<tr><td>${esc(b.label)}</td><td class="kanan">${formatJumlah(b.batang)}</td><td class="kanan">${formatVolume(b.volume, d)}</td>` +
            `<td class="kanan">${b.harga > 0 ? bulat(b.harga) : "beragam"}</td><td class="kanan">${bulat(b.nilai)}</td></tr>`,
        )
        .join("");
      return (
        `<table class="tabel"><thead><tr><th colspan="5" class="judul-kelompok">${esc(labelKelompok(k).toUpperCase())}</th></tr>` +
        `<tr><th rowspan="2">DIAMETER<br>(cm)</th><th colspan="2">JUMLAH</th><th rowspan="2">HARGA / m³</th><th>JUMLAH UANG</th></tr>` +
        `<tr><th>PCS</th><th>VOLUME (m³)</th><th>Rp<br>NOMINAL</th></tr></thead><tbody>${isi}` +
        `<tr class="jumlah"><td>SUBTOTAL</td><td class="kanan">${formatJumlah(sub.batang)}</td><td class="kanan">${formatVolume(sub.volume, d)}</td>` +
        `<td></td><td class="kanan">${bulat(sub.nilai)}</td></tr></tbody></table>`
      );
    })
    .join("");
  const total = totalSemua(c);
  const tg = tagihan(r, nominal, o.sertakanPenyesuaian, d);
  const banner =
    `<div class="banner"><div class="banner-judul">#INVOICE ${esc(c.nomor("invoice") || t.noNota || "")}</div>` +
    `<div>${esc(namaKepala(o.usaha))}${t.pihak ? ` → ${esc(t.pihak)}` : ""}</div>` +
    `<div>${t.noMobil ? `🚚 ${esc(t.noMobil)} · ` : ""}${esc(tanggalJamDokumen(r.tanggal))}</div></div>`;
  const strip =
    `<table class="strip-bap"><tr><td class="tebal">TOTAL BAP</td><td>TOTAL PCS<div class="tebal">${formatJumlah(total.batang)}</div></td>` +
    `<td>TOTAL VOLUME (m³)<div class="tebal">${formatVolume(total.volume, d)}</div></td>` +
    `<td>TOTAL NOMINAL<div class="tebal">${bulat(tg.subtotal)}</div></td></tr></table>`;
  const akhir = tg.baris.length
    ? tabel([{ judul: "Biaya / potongan" }, { judul: "Jumlah", kanan: true }], tg.baris.map(barisUang), [["GRAND TOTAL", rp(tg.grandTotal)]])
    : "";
  return banner + perKelompok + strip + akhir + ttdInvoice(c) + kakiTanggal(o.dicetak);
}
