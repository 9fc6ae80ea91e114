// The data rows and the brand line, laid out for a width before they are drawn, so every template can size
// its band, card or panel to what it holds. Heights and positions are in layout units.
import { UNIT } from "./kolom";
import { tinggiBaris, type Huruf, type Pena } from "./pena";
import { BRAND, type Baris, type Sel } from "./tampilan";

export interface GayaData {
  keluarga: string;
  warnaLabel: string;
  warnaNilai: string;
  /** Label above value, "label: value" on one run, or label and value in two columns. */
  bentuk: "tumpuk" | "sebaris" | "kolom";
  ukuranLabel: number;
  ukuranNilai: number;
  ukuranMuatan: number;
  /** Width of the label column of `kolom`. */
  lebarLabel?: number;
  skala?: number;
}

export interface Tata {
  tinggi: number;
  lukis(p: Pena, x: number, y: number): void;
}

const JARAK_BARIS = 3;
const JARAK_KOLOM = 8;

function huruf(g: GayaData, ukuran: number, tebal = false): Huruf {
  return { ukuran: ukuran * (g.skala ?? 1), tebal, keluarga: g.keluarga };
}

function tataSel(p: Pena, g: GayaData, s: Sel, lebar: number): Tata {
  const hNilai = huruf(g, s.id === "muatan" ? g.ukuranMuatan : g.ukuranNilai, s.id !== "muatan");
  const hLabel = huruf(g, g.ukuranLabel);
  const lNilai = tinggiBaris(hNilai.ukuran);
  if (g.bentuk === "tumpuk") {
    const nilai = p.bungkus(hNilai, s.nilai, lebar);
    const lLabel = tinggiBaris(hLabel.ukuran);
    return {
      tinggi: lLabel + nilai.length * lNilai,
      lukis(p, x, y) {
        p.tulis(hLabel, p.satuBaris(hLabel, s.label.toUpperCase(), lebar), x, y, g.warnaLabel);
        nilai.forEach((b, i) => p.tulis(hNilai, b, x, y + lLabel + i * lNilai, g.warnaNilai));
      },
    };
  }
  if (g.bentuk === "kolom") {
    const kiri = Math.min(g.lebarLabel ?? 96, lebar * 0.45);
    const label = p.bungkus(hLabel, s.label, kiri - 4, 2);
    const nilai = p.bungkus(hNilai, s.nilai, lebar - kiri);
    const lLabel = tinggiBaris(hLabel.ukuran);
    return {
      tinggi: Math.max(label.length * lLabel, nilai.length * lNilai),
      lukis(p, x, y) {
        const turun = (lNilai - lLabel) / 2;
        label.forEach((b, i) => p.tulis(hLabel, b, x, y + turun + i * lLabel, g.warnaLabel));
        nilai.forEach((b, i) => p.tulis(hNilai, b, x + kiri, y + i * lNilai, g.warnaNilai));
      },
    };
  }
  // "label: value": the value runs on after the label; a load breakdown keeps its own lines below it.
  const awalan = `${s.label}: `;
  const lebarAwalan = p.lebar(hNilai, awalan);
  const muatan = s.id === "muatan";
  const nilai = muatan ? p.bungkus(hNilai, s.nilai, lebar) : p.bungkus(hNilai, `${awalan}${s.nilai}`, lebar);
  const baris = muatan ? [awalan.trim(), ...nilai] : nilai;
  return {
    tinggi: baris.length * lNilai,
    lukis(p, x, y) {
      baris.forEach((b, i) => {
        const yy = y + i * lNilai;
        if (i > 0 || !(muatan || b.startsWith(awalan))) return p.tulis(hNilai, b, x, yy, g.warnaNilai);
        // The label in its own colour, the value right after it in the same font it was measured in.
        p.tulis(hNilai, awalan, x, yy, g.warnaLabel);
        p.tulis(hNilai, b.slice(awalan.length), x + lebarAwalan, yy, g.warnaNilai);
      });
    },
  };
}

/** The rows one under another; a pair of half-width fields shares a row in two columns. */
export function tataData(p: Pena, g: GayaData, baris: readonly Baris[], lebar: number): Tata {
  const tata = baris.map((b) => {
    if (b.lebar) return tataSel(p, g, b.sel[0], lebar);
    const setengah = (lebar - JARAK_KOLOM) / 2;
    const sel = b.sel.map((s) => tataSel(p, g, s, setengah));
    return {
      tinggi: Math.max(...sel.map((s) => s.tinggi)),
      lukis(p: Pena, x: number, y: number) {
        sel.forEach((s, i) => s.lukis(p, x + i * (setengah + JARAK_KOLOM), y));
      },
    };
  });
  return {
    tinggi: tata.reduce((t, s) => t + s.tinggi, 0) + Math.max(0, tata.length - 1) * JARAK_BARIS,
    lukis(p, x, y) {
      let yy = y;
      for (const t of tata) {
        t.lukis(p, x, yy);
        yy += t.tinggi + JARAK_BARIS;
      }
    },
  };
}

const SISI_LOGO = 9;

/** The small logo and "Powered by Rimbawan", placed at the left, centre or right of the width. */
export function tataBrand(keluarga: string, warna: string, rata: "left" | "center" | "right", lebar: number, skala = 1): Tata {
  const h: Huruf = { ukuran: 8 * skala, keluarga, tebal: true };
  const sisi = SISI_LOGO * skala;
  return {
    tinggi: sisi,
    lukis(p, x, y) {
      const w = sisi + 3 + p.lebar(h, BRAND);
      const kiri = rata === "left" ? x : rata === "center" ? x + (lebar - w) / 2 : x + lebar - w;
      lukisLogo(p, kiri, y, sisi);
      p.tulis(h, BRAND, kiri + sisi + 3, y + (sisi - tinggiBaris(h.ukuran)) / 2, warna);
    },
  };
}

/** The app's logo (the same shapes as the frame's), drawn on a 32-unit grid scaled to `sisi`. */
function lukisLogo(p: Pena, x: number, y: number, sisi: number) {
  const c = p.ctx;
  p.kotak(x, y, sisi, sisi, "#2f6b45", sisi * 0.22);
  c.save();
  c.translate(x * UNIT, y * UNIT);
  c.scale((sisi * UNIT) / 32, (sisi * UNIT) / 32);
  c.fillStyle = "#ffffff";
  c.fill(new Path2D("M16 5 7 18h5l-4 6h16l-4-6h5z"));
  c.fillRect(14.5, 24, 3, 4);
  c.restore();
}
