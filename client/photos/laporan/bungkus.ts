// Text fitted to a width: wrapped at spaces (and inside a word too long for a line), or cut to one line
// ending in "…". The width of a text comes from the caller, so the rules run without a canvas.

export type Ukur = (teks: string) => number;

const ELIPSIS = "…";

/** The longest start of `teks` that fits, cut at a character. */
function awalMuat(teks: string, lebar: number, ukur: Ukur, akhiran = ""): string {
  const huruf = [...teks];
  let rendah = 0;
  let tinggi = huruf.length;
  while (rendah < tinggi) {
    const tengah = Math.ceil((rendah + tinggi) / 2);
    if (ukur(huruf.slice(0, tengah).join("") + akhiran) <= lebar) rendah = tengah;
    else tinggi = tengah - 1;
  }
  return huruf.slice(0, rendah).join("");
}

/** One line; a text that does not fit loses its end to "…". */
export function satuBaris(teks: string, lebar: number, ukur: Ukur): string {
  const satu = teks.replace(/\s*\n\s*/g, " ").trim();
  if (ukur(satu) <= lebar) return satu;
  return awalMuat(satu, lebar, ukur, ELIPSIS).trimEnd() + ELIPSIS;
}

/** Lines of at most `lebar`; new lines in the text are kept; at most `maks` lines, the last one cut. */
export function bungkus(teks: string, lebar: number, ukur: Ukur, maks = Infinity): string[] {
  const hasil: string[] = [];
  for (const paragraf of teks.split("\n")) {
    let baris = "";
    for (const kata of paragraf.trim().split(/\s+/).filter(Boolean)) {
      const coba = baris ? `${baris} ${kata}` : kata;
      if (ukur(coba) <= lebar) {
        baris = coba;
        continue;
      }
      if (baris) hasil.push(baris);
      let sisa = kata;
      while (ukur(sisa) > lebar) {
        const awal = awalMuat(sisa, lebar, ukur) || [...sisa][0]!;
        hasil.push(awal);
        sisa = sisa.slice(awal.length);
      }
      baris = sisa;
    }
    if (baris) hasil.push(baris);
  }
  if (hasil.length <= maks) return hasil;
  const tersisa = hasil.slice(0, maks);
  tersisa[maks - 1] = satuBaris(hasil.slice(maks - 1).join(" "), lebar, ukur);
  return tersisa;
}
