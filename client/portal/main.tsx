// The supplier portal's own page ("/supplier/"): the same backend configuration and client as the
// main application, without its providers.
import { StrictMode, useEffect, useState } from "react";
import { createRoot } from "react-dom/client";
import type { SupabaseClient } from "@supabase/supabase-js";
import { buatKlien } from "../cloud/akun/klien";
import { muatKonfigurasi } from "../cloud/konfigurasi";
import { PESAN_BELUM_DIKONFIGURASI } from "../cloud/GerbangMulai";
import { usePelaporGalat } from "../cloud/LaporGalatProvider";
import { BatasHalaman } from "../frame/BatasHalaman";
import { JALUR_PORTAL, Portal } from "./Portal";

/** The portal with its error reports, sent while a supplier is signed in (they belong to no company). */
function PortalTerlapor({ klien }: { klien: SupabaseClient }) {
  const [masuk, setMasuk] = useState(false);
  useEffect(() => {
    const { data } = klien.auth.onAuthStateChange((peristiwa, sesi) => setMasuk(peristiwa !== "SIGNED_OUT" && sesi !== null));
    return () => data.subscription.unsubscribe();
  }, [klien]);
  const pelapor = usePelaporGalat(klien, masuk ? null : undefined);
  return (
    <BatasHalaman halaman="portal" pelapor={pelapor} keBeranda={() => window.location.assign(JALUR_PORTAL)}>
      <Portal klien={klien} />
    </BatasHalaman>
  );
}

const akar = createRoot(document.getElementById("root")!);

muatKonfigurasi((alamat) => fetch(alamat), {
  supabaseUrl: import.meta.env.VITE_SUPABASE_URL as string | undefined,
  supabaseAnonKey: import.meta.env.VITE_SUPABASE_ANON_KEY as string | undefined,
}).then(
  (k) => {
    akar.render(
      <StrictMode>
        <PortalTerlapor klien={buatKlien(k)} />
      </StrictMode>,
    );
  },
  () => {
    akar.render(<p role="alert">{PESAN_BELUM_DIKONFIGURASI}</p>);
  },
);
