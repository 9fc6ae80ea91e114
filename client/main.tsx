import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { createClient } from "@supabase/supabase-js";
import { muatKonfigurasi } from "./cloud/konfigurasi";
import { StatusServer } from "./cloud/StatusServer";
import { CloudProvider } from "./cloud/CloudProvider";
import { IndikatorKoneksi } from "./cloud/IndikatorKoneksi";
import { BannerPembaruan } from "./bridge/BannerPembaruan";
import { AjakanDesktop } from "./bridge/AjakanDesktop";

const akar = createRoot(document.getElementById("root")!);

muatKonfigurasi((alamat) => fetch(alamat), {
  supabaseUrl: import.meta.env.VITE_SUPABASE_URL as string | undefined,
  supabaseAnonKey: import.meta.env.VITE_SUPABASE_ANON_KEY as string | undefined,
}).then(
  (k) => {
    const klien = createClient(k.supabaseUrl, k.supabaseAnonKey);
    akar.render(
      <StrictMode>
        <CloudProvider klien={klien} konfigurasi={k}>
          <main>
            <header>
              <h1>Rimbawan</h1>
              <IndikatorKoneksi lebar />
            </header>
            <StatusServer klien={klien} url={k.supabaseUrl} kunci={k.supabaseAnonKey} />
          </main>
          <BannerPembaruan />
          <AjakanDesktop />
        </CloudProvider>
      </StrictMode>,
    );
  },
  (galat: unknown) => {
    akar.render(<p role="alert">{galat instanceof Error ? galat.message : String(galat)}</p>);
  },
);
