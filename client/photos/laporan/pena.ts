// Drawing in layout units: sizes and positions are given in units and turned into pixels here, texts are
// measured in the font they are drawn with, so wrapping and drawing never disagree.
import { bungkus, satuBaris } from "./bungkus";
import { UNIT } from "./kolom";

export const HURUF_SANS = "'Plus Jakarta Sans', 'Segoe UI', Roboto, Arial, sans-serif";
export const HURUF_MESIN = "'Courier New', Courier, monospace";

export interface Huruf {
  ukuran: number;
  tebal?: boolean;
  keluarga: string;
}

/** Line height for a text size. */
export const tinggiBaris = (ukuran: number) => ukuran * 1.25;

export class Pena {
  readonly ctx: CanvasRenderingContext2D;

  constructor(ctx: CanvasRenderingContext2D) {
    this.ctx = ctx;
  }

  pakai(h: Huruf): void {
    this.ctx.font = `${h.tebal ? "700" : "400"} ${h.ukuran * UNIT}px ${h.keluarga}`;
  }

  /** Width in units of a text in the given font. */
  lebar(h: Huruf, teks: string): number {
    this.pakai(h);
    return this.ctx.measureText(teks).width / UNIT;
  }

  bungkus(h: Huruf, teks: string, lebar: number, maks?: number): string[] {
    return bungkus(teks, lebar, (t) => this.lebar(h, t), maks);
  }

  satuBaris(h: Huruf, teks: string, lebar: number): string {
    return satuBaris(teks, lebar, (t) => this.lebar(h, t));
  }

  /** Draws at the top-left (or top-right, or top-centre) of the text box, in units. */
  tulis(h: Huruf, teks: string, x: number, y: number, warna: string, rata: CanvasTextAlign = "left"): void {
    const c = this.ctx;
    this.pakai(h);
    c.fillStyle = warna;
    c.textAlign = rata;
    c.textBaseline = "top";
    // Half the line gap above the glyphs, so a line of text fills its line height evenly.
    c.fillText(teks, x * UNIT, (y + h.ukuran * 0.125) * UNIT);
  }

  kotak(x: number, y: number, w: number, h: number, warna: string, sudut = 0): void {
    const c = this.ctx;
    c.fillStyle = warna;
    c.beginPath();
    c.roundRect(x * UNIT, y * UNIT, w * UNIT, h * UNIT, sudut * UNIT);
    c.fill();
  }

  garis(x1: number, y1: number, x2: number, y2: number, warna: string, tebal = 0.5): void {
    const c = this.ctx;
    c.strokeStyle = warna;
    c.lineWidth = tebal * UNIT;
    c.beginPath();
    c.moveTo(x1 * UNIT, y1 * UNIT);
    c.lineTo(x2 * UNIT, y2 * UNIT);
    c.stroke();
  }
}
