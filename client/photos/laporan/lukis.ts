// The report picture: the photo covering the canvas, the data block in the chosen template, the map at
// the top-right. Positions are in layout units (the canvas is 360 units wide); only the sizes that make
// each template recognisable are fixed, the rest follows from what the block holds.
import { sah, tanggalBulanTahun } from "../../format/tanggal";
import { tataBrand, tataData, type GayaData, type Tata } from "./blok";
import { UNIT, type IdTemplat } from "./kolom";
import { SISI_PETA, SISI_UBIN } from "./peta";
import { HURUF_MESIN, HURUF_SANS, Pena, tinggiBaris, type Huruf } from "./pena";
import { jam, tanggalHari, type Baris } from "./tampilan";

export interface Sumber {
  gambar: CanvasImageSource;
  width: number;
  height: number;
}

export interface UbinSiap {
  gambar: CanvasImageSource;
  kiri: number;
  atas: number;
}

export interface IsiGambar {
  templat: IdTemplat;
  foto?: Sumber;
  /** The title as drawn. */
  judul: string;
  waktu?: Date;
  baris: readonly Baris[];
  /** The map's tiles, when they are all loaded. */
  ubin?: readonly UbinSiap[];
}

const LEBAR = 360;
const sans = (ukuran: number, tebal = false): Huruf => ({ ukuran, tebal, keluarga: HURUF_SANS });

function lukisFoto(p: Pena, tinggi: number, foto?: Sumber) {
  const c = p.ctx;
  p.kotak(0, 0, LEBAR, tinggi, "#5D4037");
  if (!foto) {
    p.tulis(sans(40), "📷", LEBAR / 2, tinggi * 0.36, "#ffffff", "center");
    p.tulis(sans(14, true), "Ambil / pilih foto truk / kayu", LEBAR / 2, tinggi * 0.36 + 56, "rgba(255,255,255,0.8)", "center");
    return;
  }
  const skala = Math.max(c.canvas.width / foto.width, c.canvas.height / foto.height);
  const w = foto.width * skala;
  const h = foto.height * skala;
  c.imageSmoothingQuality = "high";
  c.drawImage(foto.gambar, (c.canvas.width - w) / 2, (c.canvas.height - h) / 2, w, h);
}

/** Boxes stacked from a top edge, each with the space above it. */
function tumpuk(susunan: readonly [number, Tata][]): Tata {
  return {
    tinggi: susunan.reduce((t, [jarak, s]) => t + jarak + s.tinggi, 0),
    lukis(p, x, y) {
      let yy = y;
      for (const [jarak, s] of susunan) {
        yy += jarak;
        s.lukis(p, x, yy);
        yy += s.tinggi;
      }
    },
  };
}

function teks(h: Huruf, isi: string, warna: string, rata: CanvasTextAlign = "left", lebar = 0): Tata {
  const x = rata === "center" ? lebar / 2 : rata === "right" ? lebar : 0;
  return { tinggi: tinggiBaris(h.ukuran), lukis: (p, kiri, y) => p.tulis(h, isi, kiri + x, y, warna, rata) };
}

function garisDatar(lebar: number, warna: string, tebal = 0.5): Tata {
  return { tinggi: tebal, lukis: (p, x, y) => p.garis(x, y + tebal / 2, x + lebar, y + tebal / 2, warna, tebal) };
}

/** The large time with a coloured bar and the date beside it. */
function barisJam(p: Pena, waktu: Date, ukuranJam: number, ukuranTanggal: number, warnaBatang: string, lebar: number): Tata {
  const hJam = sans(ukuranJam, true);
  const hTgl = sans(ukuranTanggal, true);
  const teksJam = jam(waktu);
  const tinggi = tinggiBaris(ukuranJam) * 0.9;
  const lebarJam = p.lebar(hJam, teksJam);
  const tanggal = p.bungkus(hTgl, tanggalHari(waktu), lebar - lebarJam - 14, 2);
  return {
    tinggi,
    lukis(p, x, y) {
      p.tulis(hJam, teksJam, x, y - ukuranJam * 0.08, "#ffffff");
      p.kotak(x + lebarJam + 5, y + 2, 2.5, tinggi - 4, warnaBatang, 1);
      const awal = y + (tinggi - tanggal.length * tinggiBaris(ukuranTanggal)) / 2;
      tanggal.forEach((b, i) => p.tulis(hTgl, b, x + lebarJam + 12, awal + i * tinggiBaris(ukuranTanggal), "#ffffff"));
    },
  };
}

const kosong: Tata = { tinggi: 0, lukis: () => {} };

function stempel(p: Pena, isi: IsiGambar, tinggi: number) {
  const tepi = 14;
  const lebar = LEBAR - 2 * tepi;
  const gaya: GayaData = {
    keluarga: HURUF_SANS,
    bentuk: "tumpuk",
    warnaLabel: "rgba(255,255,255,0.68)",
    warnaNilai: "#ffffff",
    ukuranLabel: 9,
    ukuranNilai: 12.5,
    ukuranMuatan: 10.5,
  };
  const data = tataData(p, gaya, isi.baris, lebar);
  const blok = tumpuk([
    [0, teks(sans(13, true), p.satuBaris(sans(13, true), isi.judul, lebar), "#FFB74D")],
    [4, isi.waktu && sah(isi.waktu) ? barisJam(p, isi.waktu, 30, 12.5, "#FFB74D", lebar) : kosong],
    [6, data],
    [data.tinggi > 0 ? 6 : 0, garisDatar(lebar, "rgba(255,255,255,0.22)")],
    [5, tataBrand(HURUF_SANS, "rgba(255,255,255,0.8)", "left", lebar)],
  ]);
  const tinggiPita = blok.tinggi + 2 * tepi;
  p.kotak(0, tinggi - tinggiPita, LEBAR, tinggiPita, "rgba(25,18,14,0.74)");
  blok.lukis(p, tepi, tinggi - tinggiPita + tepi);
}

function transparan(p: Pena, isi: IsiGambar, tinggi: number) {
  const tepi = 12;
  const lebar = LEBAR - 2 * tepi;
  const gaya: GayaData = {
    keluarga: HURUF_SANS,
    bentuk: "sebaris",
    warnaLabel: "rgba(255,255,255,0.85)",
    warnaNilai: "#ffffff",
    ukuranLabel: 12.5,
    ukuranNilai: 12.5,
    ukuranMuatan: 11,
  };
  const blok = tumpuk([
    [0, teks(sans(16, true), p.satuBaris(sans(16, true), isi.judul, lebar), "#ffffff")],
    [4, isi.waktu && sah(isi.waktu) ? barisJam(p, isi.waktu, 34, 13, "#FFC107", lebar) : kosong],
    [6, tataData(p, gaya, isi.baris, lebar)],
    [6, tataBrand(HURUF_SANS, "#ffffff", "left", lebar)],
  ]);
  const c = p.ctx;
  c.save();
  c.shadowColor = "rgba(0,0,0,0.85)";
  c.shadowBlur = 4 * UNIT;
  c.shadowOffsetX = 0.6 * UNIT;
  c.shadowOffsetY = 0.6 * UNIT;
  blok.lukis(p, tepi, tinggi - tepi - blok.tinggi);
  c.restore();
}

function kartu(p: Pena, isi: IsiGambar, tinggi: number) {
  const tepi = 12;
  const dalam = 10;
  const lebarKartu = LEBAR * 0.84;
  const lebar = lebarKartu - 2 * dalam;
  const hJudul = sans(13, true);
  const judul = p.bungkus(hJudul, isi.judul, lebar, 2);
  const waktu = isi.waktu && sah(isi.waktu) ? `${tanggalHari(isi.waktu)} · ${jam(isi.waktu)}` : "";
  const kepala = tumpuk([
    ...judul.map((b): [number, Tata] => [0, teks(hJudul, b, "#ffffff")]),
    [2, waktu ? teks(sans(10), p.satuBaris(sans(10), waktu, lebar), "rgba(255,255,255,0.88)") : kosong],
  ]);
  const gaya: GayaData = {
    keluarga: HURUF_SANS,
    bentuk: "tumpuk",
    warnaLabel: "#7a6a60",
    warnaNilai: "#2b211c",
    ukuranLabel: 9,
    ukuranNilai: 12.5,
    ukuranMuatan: 10.5,
    skala: 0.95,
  };
  const badan = tumpuk([
    [0, tataData(p, gaya, isi.baris, lebar)],
    [7, tataBrand(HURUF_SANS, "#5D4037", "left", lebar, 0.95)],
  ]);
  const tinggiKepala = kepala.tinggi + 2 * 8;
  const tinggiKartu = tinggiKepala + badan.tinggi + 2 * dalam;
  const atas = tinggi - tepi - tinggiKartu;
  const c = p.ctx;
  c.save();
  c.beginPath();
  c.roundRect(tepi * UNIT, atas * UNIT, lebarKartu * UNIT, tinggiKartu * UNIT, 12 * UNIT);
  c.clip();
  p.kotak(tepi, atas, lebarKartu, tinggiKartu, "rgba(255,255,255,0.94)");
  p.kotak(tepi, atas, lebarKartu, tinggiKepala, "#5D4037");
  c.restore();
  kepala.lukis(p, tepi + dalam, atas + 8);
  badan.lukis(p, tepi + dalam, atas + tinggiKepala + dalam);
}

/** Height of the framed template's title strip; the map sits just below it. */
const STRIP_BINGKAI = 53;

function bingkai(p: Pena, isi: IsiGambar, tinggi: number) {
  const tebal = 9;
  const dalam = 10;
  const lebar = LEBAR - 2 * tebal - 2 * dalam;
  const warna = "#5D4037";
  const gaya: GayaData = {
    keluarga: HURUF_SANS,
    bentuk: "tumpuk",
    warnaLabel: "rgba(255,255,255,0.7)",
    warnaNilai: "#ffffff",
    ukuranLabel: 9,
    ukuranNilai: 12.5,
    ukuranMuatan: 10.5,
  };
  const panel = tumpuk([
    [0, tataData(p, gaya, isi.baris, lebar)],
    [7, tataBrand(HURUF_SANS, "rgba(255,255,255,0.85)", "center", lebar)],
  ]);
  const tinggiPanel = panel.tinggi + 2 * dalam;
  p.kotak(0, 0, LEBAR, STRIP_BINGKAI, warna);
  p.kotak(0, 0, tebal, tinggi, warna);
  p.kotak(LEBAR - tebal, 0, tebal, tinggi, warna);
  p.kotak(0, tinggi - tebal - tinggiPanel, LEBAR, tebal + tinggiPanel, warna);
  const hJudul = sans(16, true);
  const waktu = isi.waktu && sah(isi.waktu) ? `${tanggalHari(isi.waktu)} · ${jam(isi.waktu)}` : "";
  const lebarJudul = LEBAR - 2 * tebal - 2 * dalam;
  p.tulis(hJudul, p.satuBaris(hJudul, isi.judul, lebarJudul), LEBAR / 2, 12, "#ffffff", "center");
  if (waktu) p.tulis(sans(10.5), p.satuBaris(sans(10.5), waktu, lebarJudul), LEBAR / 2, 12 + tinggiBaris(16) + 3, "rgba(255,255,255,0.85)", "center");
  panel.lukis(p, tebal + dalam, tinggi - tebal - tinggiPanel + dalam);
}

function blueprint(p: Pena, isi: IsiGambar, tinggi: number) {
  const tepi = 10;
  const dalam = 10;
  const lebarPanel = LEBAR - 2 * tepi;
  const lebar = lebarPanel - 2 * dalam;
  const mesin = (ukuran: number, tebal = false): Huruf => ({ ukuran, tebal, keluarga: HURUF_MESIN });
  const waktu = isi.waktu && sah(isi.waktu) ? `${jam(isi.waktu)} · ${tanggalBulanTahun(isi.waktu)}` : "";
  const hJudul = mesin(13, true);
  const hWaktu = mesin(10, true);
  const lebarWaktu = waktu ? p.lebar(hWaktu, waktu) + 8 : 0;
  const judul = p.satuBaris(hJudul, isi.judul, lebar - lebarWaktu);
  const kepala: Tata = {
    tinggi: tinggiBaris(13),
    lukis(p, x, y) {
      p.tulis(hJudul, judul, x, y, "#ffffff");
      if (waktu) p.tulis(hWaktu, waktu, x + lebar, y + (tinggiBaris(13) - tinggiBaris(10)) / 2, "#ffffff", "right");
    },
  };
  const gaya: GayaData = {
    keluarga: HURUF_MESIN,
    bentuk: "kolom",
    lebarLabel: 96,
    warnaLabel: "#90CAF9",
    warnaNilai: "#ffffff",
    ukuranLabel: 9,
    ukuranNilai: 11,
    ukuranMuatan: 10,
  };
  const data = tataData(p, gaya, isi.baris, lebar);
  const garis = "rgba(255,255,255,0.55)";
  const blok = tumpuk([
    [0, kepala],
    [5, garisDatar(lebar, garis)],
    [data.tinggi > 0 ? 6 : 0, data],
    [6, garisDatar(lebar, garis)],
    [5, tataBrand(HURUF_MESIN, "#ffffff", "right", lebar)],
  ]);
  const tinggiPanel = blok.tinggi + 2 * dalam;
  const atas = tinggi - tepi - tinggiPanel;
  const c = p.ctx;
  p.kotak(tepi, atas, lebarPanel, tinggiPanel, "rgba(13,59,145,0.88)");
  c.save();
  c.beginPath();
  c.rect(tepi * UNIT, atas * UNIT, lebarPanel * UNIT, tinggiPanel * UNIT);
  c.clip();
  for (let x = tepi + 16; x < tepi + lebarPanel; x += 16) p.garis(x, atas, x, atas + tinggiPanel, "rgba(255,255,255,0.12)", 0.35);
  for (let y = atas + 16; y < atas + tinggiPanel; y += 16) p.garis(tepi, y, tepi + lebarPanel, y, "rgba(255,255,255,0.12)", 0.35);
  c.restore();
  c.strokeStyle = "rgba(255,255,255,0.9)";
  c.lineWidth = 0.7 * UNIT;
  c.strokeRect((tepi + 2) * UNIT, (atas + 2) * UNIT, (lebarPanel - 4) * UNIT, (tinggiPanel - 4) * UNIT);
  blok.lukis(p, tepi + dalam, atas + dalam);
}

const TEMPLAT: Record<IdTemplat, (p: Pena, isi: IsiGambar, tinggi: number) => void> = { stempel, transparan, kartu, bingkai, blueprint };

/** Where the map's frame starts, in units from the top. */
export function atasPeta(templat: IdTemplat): number {
  return templat === "bingkai" ? STRIP_BINGKAI + 9 : 12;
}

function lukisPeta(p: Pena, templat: IdTemplat, ubin: readonly UbinSiap[]) {
  const c = p.ctx;
  const bingkai = 3;
  const x = LEBAR - 12 - SISI_PETA - 2 * bingkai;
  const y = atasPeta(templat);
  p.kotak(x, y, SISI_PETA + 2 * bingkai, SISI_PETA + 2 * bingkai, "#ffffff", 9);
  const kx = x + bingkai;
  const ky = y + bingkai;
  c.save();
  c.beginPath();
  c.roundRect(kx * UNIT, ky * UNIT, SISI_PETA * UNIT, SISI_PETA * UNIT, 7 * UNIT);
  c.clip();
  p.kotak(kx, ky, SISI_PETA, SISI_PETA, "#E8E4DC");
  for (const u of ubin) c.drawImage(u.gambar, (kx + u.kiri) * UNIT, (ky + u.atas) * UNIT, SISI_UBIN * UNIT, SISI_UBIN * UNIT);
  const hak = sans(5.5);
  const teksHak = "© OpenStreetMap";
  const lebarHak = p.lebar(hak, teksHak) + 3;
  p.kotak(kx + SISI_PETA - lebarHak, ky + SISI_PETA - 8, lebarHak, 8, "rgba(255,255,255,0.8)");
  p.tulis(hak, teksHak, kx + SISI_PETA - 1.5, ky + SISI_PETA - 7.5, "#333333", "right");
  c.restore();
  // The pin: a red drop whose point is the spot itself.
  const px = (kx + SISI_PETA / 2) * UNIT;
  const py = (ky + SISI_PETA / 2) * UNIT;
  const r = 5 * UNIT;
  c.fillStyle = "#D32F2F";
  c.beginPath();
  c.arc(px, py - 2.2 * r, r, Math.PI * 0.85, Math.PI * 0.15);
  c.lineTo(px, py);
  c.closePath();
  c.fill();
  c.fillStyle = "#ffffff";
  c.beginPath();
  c.arc(px, py - 2.2 * r, r * 0.4, 0, Math.PI * 2);
  c.fill();
}

export function lukisLaporan(ctx: CanvasRenderingContext2D, isi: IsiGambar): void {
  const p = new Pena(ctx);
  const tinggi = ctx.canvas.height / UNIT;
  lukisFoto(p, tinggi, isi.foto);
  TEMPLAT[isi.templat](p, isi, tinggi);
  if (isi.ubin) lukisPeta(p, isi.templat, isi.ubin);
}
