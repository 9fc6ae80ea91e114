// The fonts documents are set in, bundled with the client: metric twins of Arial, Times New Roman and
// Courier New under those names, so page-fit warnings agree with the print on every system, and a
// handwriting face for tally counts. URLs are made absolute because the print frame is an about:srcdoc page.
import arimo400 from "@fontsource/arimo/files/arimo-latin-400-normal.woff2?url";
import arimo700 from "@fontsource/arimo/files/arimo-latin-700-normal.woff2?url";
import tinos400 from "@fontsource/tinos/files/tinos-latin-400-normal.woff2?url";
import tinos700 from "@fontsource/tinos/files/tinos-latin-700-normal.woff2?url";
import cousine400 from "@fontsource/cousine/files/cousine-latin-400-normal.woff2?url";
import cousine700 from "@fontsource/cousine/files/cousine-latin-700-normal.woff2?url";
import caveat500 from "@fontsource/caveat/files/caveat-latin-500-normal.woff2?url";

const WAJAH: readonly (readonly [keluarga: string, berat: number, url: string])[] = [
  ["Arial", 400, arimo400],
  ["Arial", 700, arimo700],
  ["Times New Roman", 400, tinos400],
  ["Times New Roman", 700, tinos700],
  ["Courier New", 400, cousine400],
  ["Courier New", 700, cousine700],
  ["RimbawanTulis", 400, caveat500],
];

/** A `<style>` with the bundled faces, for the head of a document page. */
export function gayaHuruf(dasar: string = document.baseURI): string {
  const aturan = WAJAH.map(
    ([keluarga, berat, url]) =>
      `@font-face{font-family:"${keluarga}";font-weight:${berat};font-style:normal;font-display:block;` +
      `src:url("${new URL(url, dasar).href}") format("woff2");}`,
  );
  return `<style>${aturan.join("")}</style>`;
}
