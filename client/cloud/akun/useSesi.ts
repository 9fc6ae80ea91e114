// The sign-in state of the page: an e-mail link in the address, the session read at start (raced
// against a timer on the desktop, where the stored session stands in while offline), and the auth
// client's events afterwards.
import type { Session, SupabaseClient } from "@supabase/supabase-js";
import { useCallback, useEffect, useState } from "react";
import type { Pewaktu } from "../port";
import { sesiTersimpan } from "./sesiTersimpan";
import { kataGalatTautan, tautanDariHalaman, uraiTautan } from "./tautan";

export const BATAS_SESI_DESKTOP_MS = 5_000;

export interface KeadaanSesi {
  sesi?: Session;
  memuat: boolean;
  pemulihanSandi: boolean;
  galatTautan?: string;
}

export interface LingkunganSesi {
  desktop: boolean;
  pewaktu: Pewaktu;
  simpanan: Pick<Storage, "getItem">;
}

// Tokens from a link are applied once per page, however often the provider mounts.
const tokenTerpakai = new Set<string>();
let tautanAwal: { galat?: string; token?: { access_token: string; refresh_token: string }; pulih: boolean } | undefined;

/** Takes the e-mail link out of the address once; later calls give the same answer. */
function ambilTautan() {
  if (tautanAwal) return tautanAwal;
  const teks = tautanDariHalaman(window.location.pathname, window.location.hash);
  const tautan = teks ? uraiTautan(teks) : undefined;
  if (teks) history.replaceState(history.state, "", `${window.location.pathname}${window.location.search}#/`);
  tautanAwal = {
    galat: tautan?.galat !== undefined ? kataGalatTautan(tautan.galat) : undefined,
    token:
      tautan?.accessToken && tautan.refreshToken
        ? { access_token: tautan.accessToken, refresh_token: tautan.refreshToken }
        : undefined,
    pulih: tautan?.jenis === "sandi-baru",
  };
  return tautanAwal;
}

export function useSesi(klien: SupabaseClient, ling: LingkunganSesi) {
  const [keadaan, setKeadaan] = useState<KeadaanSesi>({ memuat: true, pemulihanSandi: false });
  const { desktop, pewaktu, simpanan } = ling;

  useEffect(() => {
    let aktif = true;
    const ubah = (f: (k: KeadaanSesi) => KeadaanSesi) => aktif && setKeadaan(f);
    const cadangan = () => (desktop ? sesiTersimpan(simpanan) : undefined);
    const adopsi = (sesi: Session | null | undefined) => {
      if (sesi) ubah((k) => ({ ...k, sesi }));
    };

    const { data } = klien.auth.onAuthStateChange((peristiwa, sesi) => {
      ubah((k) => ({ ...k, sesi: sesi ?? (peristiwa === "SIGNED_OUT" ? undefined : cadangan()) }));
    });

    const baca = async () => (await klien.auth.getSession()).data.session ?? undefined;

    void (async () => {
      const tautan = ambilTautan();
      if (tautan.galat) ubah((k) => ({ ...k, galatTautan: tautan.galat }));
      if (tautan.token && !tokenTerpakai.has(tautan.token.access_token)) {
        tokenTerpakai.add(tautan.token.access_token);
        const { error } = await klien.auth.setSession(tautan.token);
        if (error) ubah((k) => ({ ...k, galatTautan: kataGalatTautan(error.message) }));
        else ubah((k) => ({ ...k, pemulihanSandi: tautan.pulih }));
      }

      let sesi: Session | undefined;
      if (desktop) {
        const nyata = baca().catch(() => undefined);
        let batal: () => void = () => undefined;
        const batas = new Promise<"batas">((r) => (batal = pewaktu.setelah(BATAS_SESI_DESKTOP_MS, () => r("batas"))));
        const pertama = await Promise.race([nyata, batas]);
        batal();
        if (pertama === "batas") void nyata.then(adopsi);
        else sesi = pertama;
      } else {
        sesi = await baca().catch(() => undefined);
      }
      ubah((k) => ({ ...k, sesi: sesi ?? k.sesi ?? cadangan(), memuat: false }));
    })();

    const saatOnline = () => void baca().then(adopsi, () => undefined);
    if (desktop) window.addEventListener("online", saatOnline);
    return () => {
      aktif = false;
      data.subscription.unsubscribe();
      if (desktop) window.removeEventListener("online", saatOnline);
    };
  }, [klien, desktop, pewaktu, simpanan]);

  const aturPemulihan = useCallback((pemulihanSandi: boolean) => setKeadaan((k) => ({ ...k, pemulihanSandi })), []);
  return { ...keadaan, aturPemulihan };
}
