// Catches the page's uncaught errors and rejected promises, hands screens a way to report a failed render,
// and sends the stored reports while someone is signed in. The supplier portal runs the same reporter
// without the application's providers.
import { createContext, useContext, useEffect, useState, type ReactNode } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { VERSI_WEB, versiDesktop } from "../bridge/versi";
import { lingkungan } from "./galatAplikasi";
import { KUNCI_GALAT, PelaporGalat, SELANG_KIRIM_MS } from "./galatAplikasiPelapor";
import { useCloud } from "./CloudProvider";
import { pewaktuBrowser } from "./pewaktuBrowser";

const Konteks = createContext<PelaporGalat | null>(null);

/** The page shown, for the report; only the frame's "#/<page>" ids, never a link id or a form code. */
function layarSaatIni(): string {
  if (location.hash.startsWith("#/")) return location.hash.slice(2).split(/[/?]/)[0]!;
  return location.pathname.startsWith("/supplier") ? "supplier" : "";
}

/**
 * The page's reporter: it records the page's uncaught errors and rejected promises and sends the stored
 * reports while `pengirim` is set (the signed-in user's company, or null for none).
 */
export function usePelaporGalat(klien: SupabaseClient, pengirim: string | null | undefined): PelaporGalat {
  const [pelapor] = useState(
    () =>
      new PelaporGalat({
        pewaktu: pewaktuBrowser,
        baca: () => localStorage.getItem(KUNCI_GALAT),
        tulis: (t) => localStorage.setItem(KUNCI_GALAT, t),
        online: () => navigator.onLine,
        kirim: async (baris) => {
          const { error } = await klien.from("galat_aplikasi").insert(baris);
          if (error) throw error;
        },
        lingkungan: () => lingkungan(navigator.userAgent, screen, VERSI_WEB, versiDesktop()),
        layar: layarSaatIni,
      }),
  );
  useEffect(() => pelapor.aturPengirim(pengirim), [pelapor, pengirim]);

  useEffect(() => {
    const galat = (e: ErrorEvent) => {
      if (e.error !== undefined && e.error !== null) pelapor.catat(e.error, "global");
      else if (e.message) pelapor.catat(e.message, "global");
    };
    const janji = (e: PromiseRejectionEvent) => pelapor.catat(e.reason, "janji");
    const terlihat = () => !document.hidden && void pelapor.kirim();
    window.addEventListener("error", galat);
    window.addEventListener("unhandledrejection", janji);
    document.addEventListener("visibilitychange", terlihat);
    const selang = setInterval(() => void pelapor.kirim(), SELANG_KIRIM_MS);
    return () => {
      window.removeEventListener("error", galat);
      window.removeEventListener("unhandledrejection", janji);
      document.removeEventListener("visibilitychange", terlihat);
      clearInterval(selang);
    };
  }, [pelapor]);

  // At start, and whenever someone signs in.
  const masuk = pengirim !== undefined;
  useEffect(() => {
    if (masuk) void pelapor.kirim();
  }, [pelapor, masuk]);
  return pelapor;
}

export function LaporGalatProvider(props: { children: ReactNode }) {
  const cloud = useCloud();
  const pid = cloud.keanggotaan?.perusahaan.id ?? null;
  const pelapor = usePelaporGalat(cloud.klien, cloud.akun ? pid : undefined);
  return <Konteks.Provider value={pelapor}>{props.children}</Konteks.Provider>;
}

/** The reporter, or nothing outside the provider (screens tested on their own). */
export function useLaporGalat(): PelaporGalat | null {
  return useContext(Konteks);
}
