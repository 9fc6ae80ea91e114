import { useCallback, useEffect, useState } from "react";
import type { IdTampilan } from "./daftarHalaman";
import type { KonteksMenu } from "../cloud/organisasi/menu";
import { halamanDariFragmen, tujuanKembali } from "./navigasi";

export interface Navigasi {
  halaman: IdTampilan;
  buka(id: IdTampilan): void;
  /** One step back when the app made a step before this page, else the page's hub, else the dashboard. */
  kembali(): void;
}

/** Navigate(page) writes "#/<page>"; the fragment is the only state, so reloads and links land alike. */
export function bukaHalaman(id: IdTampilan): void {
  location.hash = "#/" + id;
}

// A page cannot read how deep its history is, so each entry the app made carries its depth in its state;
// browser back and forward then restore the depth with the entry.
const KUNCI = "kedalamanRimbawan";

function kedalaman(): number | undefined {
  const s = history.state as Record<string, unknown> | null;
  return typeof s?.[KUNCI] === "number" ? s[KUNCI] : undefined;
}

function tandai(n: number): void {
  history.replaceState({ ...(history.state as object | null), [KUNCI]: n }, "");
}

export function useHalaman(hak: KonteksMenu): Navigasi {
  const [fragmen, setFragmen] = useState(() => location.hash);
  useEffect(() => {
    if (kedalaman() === undefined) tandai(0);
    let sebelumnya = kedalaman()!;
    const berubah = () => {
      if (kedalaman() === undefined) tandai(sebelumnya + 1);
      sebelumnya = kedalaman()!;
      setFragmen(location.hash);
      window.scrollTo(0, 0);
    };
    window.addEventListener("hashchange", berubah);
    return () => window.removeEventListener("hashchange", berubah);
  }, []);
  const halaman = halamanDariFragmen(fragmen, hak);
  const kembali = useCallback(() => {
    if ((kedalaman() ?? 0) > 0) history.back();
    else bukaHalaman(tujuanKembali(halaman));
  }, [halaman]);
  return { halaman, buka: bukaHalaman, kembali };
}
