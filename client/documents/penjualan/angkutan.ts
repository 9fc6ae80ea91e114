// The transport papers of community-forest timber: the transport note, the SAKR in its numbered form, the
// log and processed-timber lists that go with them, and the supplier's conformity declaration.
import { formatJumlah } from "../../format/angka";
import { tanggalDokumen } from "../../format/tanggal";
import { formatVolume } from "../../format/volume";
import { kaki, kepala, tabelInfo, tandaTangan } from "../blok";
import { esc } from "../escape";
import { badanDiameter, barisForm, tabelBarang, tempatTanggal, totalSemua } from "./blokJual";
import { masaBerlaku } from "./data";
import { daftarJenis, dicetakJuga, kendaraan, lampiranAngkutan, type Konteks } from "./konteks";

function asalAtauLokasi(c: Konteks): string {
  return c.o.data.asalKayu?.trim() || c.o.usaha.lokasi;
}

function teksMasaBerlaku(c: Konteks): string {
  const m = masaBerlaku(c.r.tanggal, c.o.data.berlakuHari);
  return `${tanggalDokumen(m.dari)} s.d. ${tanggalDokumen(m.sampai)} (${m.hari} hari)`;
}

function barisAngkutan(c: Konteks, denganAlasHak: boolean): [string, string | undefined][] {
  const { t, o } = c;
  const total = totalSemua(c);
  const baris: [string, string | undefined][] = [
    ["Nama pemilik / penerbit", o.usaha.nama],
    ["Alamat pemilik", o.usaha.alamat],
    ["Asal kayu (desa / kec. / kab.)", asalAtauLokasi(c)],
  ];
  if (denganAlasHak) baris.push(["Bukti hak atas lahan", o.data.alasHak]);
  baris.push(
    ["Nama penerima", t.pihak],
    ["Alamat tujuan", t.tujuan],
    ["Jenis alat angkut", o.data.alatAngkut],
    ["Nomor polisi", t.noMobil],
    ["Nama pengemudi", t.sopir],
    ["Jenis kayu", daftarJenis(c)],
    ["Jumlah batang", `${formatJumlah(total.batang)} batang`],
    ["Volume", `${formatVolume(total.volume, o.desimal)} m³`],
    ["Masa berlaku", teksMasaBerlaku(c)],
  );
  return baris;
}

function ttd(c: Konteks, penerbit: string): string {
  return tandaTangan([{ peran: "Pengemudi", nama: c.t.sopir }, { peran: penerbit, nama: c.o.usaha.nama }], c.o.kertas);
}

function tempat(c: Konteks): string {
  return tempatTanggal(c, c.o.usaha.lokasi || c.o.usaha.alamat);
}

export function notaAngkutan(c: Konteks): string {
  const { o } = c;
  return (
    kepala(o.usaha, "NOTA ANGKUTAN", o.kertas) +
    `<div class="tengah">Nomor: ${esc(c.nomor("na"))}</div>` +
    barisForm(barisAngkutan(c, true)) +
    `<div class="judul-seksi">Daftar hasil hutan yang diangkut</div>` +
    tabelBarang(c) +
    (dicetakJuga(c, "dkb", "rincian") ? `<p>Rincian per diameter terlampir (DKB).</p>` : "") +
    `<p>Nota Angkutan ini berlaku untuk satu kali pengangkutan sesuai tujuan dan masa berlaku di atas.</p>` +
    tempat(c) +
    ttd(c, "Penerbit Nota Angkutan") +
    kaki(o.dicetak)
  );
}

export function sakrUmum(c: Konteks): string {
  const { o } = c;
  return (
    kepala(o.usaha, "SURAT ANGKUTAN KAYU RAKYAT", o.kertas) +
    `<div class="tengah">Nomor: ${esc(c.nomor("sakr"))}</div>` +
    barisForm(barisAngkutan(c, false)) +
    `<div class="judul-seksi">Daftar kayu yang diangkut</div>` +
    tabelBarang(c) +
    (dicetakJuga(c, "rincian", "dko", "dkb") ? `<p>Rincian per diameter terlampir.</p>` : "") +
    tempat(c) +
    ttd(c, "Penerbit SAKR") +
    kaki(o.dicetak)
  );
}

/** The log list (DKB) and the processed-timber list (DKO): the same body under their own headings. */
export function daftarKayu(c: Konteks, id: "dkb" | "dko"): string {
  const { r, t, o } = c;
  const dkb = id === "dkb";
  const kode = dkb ? "DKB" : "DKO";
  const info: [string, string | undefined][] = [
    [`Nomor ${kode}`, c.nomor(id)],
    ["Tanggal", tanggalDokumen(r.tanggal)],
    ["Lampiran dokumen", dkb ? lampiranAngkutan(c) : c.nomor("sakr") && `SAKR ${c.nomor("sakr")}`],
    ["Nama penerbit", o.usaha.nama],
    ["Alamat penerbit", o.usaha.alamat],
  ];
  if (dkb) info.push(["Asal kayu", asalAtauLokasi(c)]);
  info.push(["Penerima", t.pihak], ["Tujuan", t.tujuan], ["Alat angkut / No. polisi", kendaraan(c)]);
  return (
    kepala(o.usaha, dkb ? "DAFTAR KAYU BULAT (DKB)" : "DAFTAR KAYU OLAHAN (DKO)", o.kertas) +
    tabelInfo(info) +
    badanDiameter(c) +
    tempat(c) +
    tandaTangan([{ peran: `Penerbit ${kode}`, nama: o.usaha.nama }], o.kertas) +
    kaki(o.dicetak)
  );
}

export function deklarasiPemasok(c: Konteks): string {
  const { r, t, o } = c;
  const total = totalSemua(c);
  return (
    kepala(o.usaha, "DEKLARASI KESESUAIAN PEMASOK", o.kertas) +
    `<div class="tengah">Nomor: ${esc(c.nomor("dkp"))}</div>` +
    `<p>Yang bertanda tangan di bawah ini:</p>` +
    tabelInfo([["Nama", o.usaha.nama], ["Alamat", o.usaha.alamat], ["No. telepon", o.usaha.telepon]]) +
    `<p>menyatakan bahwa hasil hutan kayu yang kami pasok dengan rincian:</p>` +
    tabelInfo([
      ["Nama penerima", t.pihak],
      ["Alamat penerima / tujuan", t.tujuan],
      ["Jenis kayu", daftarJenis(c)],
      ["Jumlah / volume", `${formatJumlah(total.batang)} batang / ${formatVolume(total.volume, o.desimal)} m³`],
      ["Asal kayu", asalAtauLokasi(c)],
      ["Bukti hak atas lahan", o.data.alasHak],
      ["Dokumen angkutan", lampiranAngkutan(c)],
      ["Alat angkut / No. polisi", kendaraan(c)],
      ["Tanggal pengiriman", tanggalDokumen(r.tanggal)],
    ]) +
    `<p>berasal dari sumber yang sah dan memenuhi ketentuan peraturan perundang-undangan di bidang kehutanan. ` +
    `Apabila di kemudian hari pernyataan ini terbukti tidak benar, kami bersedia menerima sanksi sesuai ketentuan yang berlaku.</p>` +
    tempat(c) +
    tandaTangan([{ peran: "Yang menyatakan (bermeterai)", nama: o.usaha.nama }], o.kertas) +
    kaki(o.dicetak)
  );
}
