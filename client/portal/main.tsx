// The supplier portal's own page ("/supplier/"): the same backend configuration and client as the
// main application, without its providers.
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { buatKlien } from "../cloud/akun/klien";
import { muatKonfigurasi } from "../cloud/konfigurasi";
import { PESAN_BELUM_DIKONFIGURASI } from "../cloud/GerbangMulai";
import { BatasHalaman } from "../frame/BatasHalaman";
import { JALUR_PORTAL, Portal } from "./Portal";

const akar = createRoot(document.getElementById("root")!);

muatKonfigurasi((alamat) => fetch(alamat), {
  supabaseUrl: import.meta.env.VITE_SUPABASE_URL as string | undefined,
  supabaseAnonKey: import.meta.env.VITE_SUPABASE_ANON_KEY as string | undefined,
}).then(
  (k) => {
    const klien = buatKlien(k);
    akar.render(
      <StrictMode>
        <BatasHalaman halaman="portal" pelapor={null} keBeranda={() => window.location.assign(JALUR_PORTAL)}>
          <Portal klien={klien} />
        </BatasHalaman>
      </StrictMode>,
    );
  },
  () => {
    akar.render(<p role="alert">{PESAN_BELUM_DIKONFIGURASI}</p>);
  },
);
