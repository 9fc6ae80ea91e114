import type { Pewaktu } from "./port";

export const pewaktuBrowser: Pewaktu = {
  sekarang: () => Date.now(),
  setelah(ms, f) {
    const id = setTimeout(f, ms);
    return () => clearTimeout(id);
  },
};
