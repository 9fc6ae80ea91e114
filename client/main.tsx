import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { buatKlien } from "./cloud/akun/klien";
import { muatKonfigurasi } from "./cloud/konfigurasi";
import { StatusServer } from "./cloud/StatusServer";
import { CloudProvider } from "./cloud/CloudProvider";
import { GerbangMulai, PESAN_BELUM_DIKONFIGURASI } from "./cloud/GerbangMulai";
import { IndikatorKoneksi } from "./cloud/IndikatorKoneksi";
import { BannerPembaruan } from "./bridge/BannerPembaruan";
import { AjakanDesktop } from "./bridge/AjakanDesktop";

const akar = createRoot(document.getElementById("root")!);

muatKonfigurasi((alamat) => fetch(alamat), {
  supabaseUrl: import.meta.env.VITE_SUPABASE_URL as string | undefined,
  supabaseAnonKey: import.meta.env.VITE_SUPABASE_ANON_KEY as string | undefined,
}).then(
  (k) => {
    const klien = buatKlien(k);
    akar.render(
      <StrictMode>
        <CloudProvider klien={klien} konfigurasi={k}>
          <GerbangMulai>
            <main>
              <header>
                <h1>Rimbawan</h1>
                <IndikatorKoneksi lebar />
              </header>
              <StatusServer klien={klien} url={k.supabaseUrl} kunci={k.supabaseAnonKey} />
            </main>
          </GerbangMulai>
          <BannerPembaruan />
          <AjakanDesktop />
        </CloudProvider>
      </StrictMode>,
    );
  },
  () => {
    akar.render(<p role="alert">{PESAN_BELUM_DIKONFIGURASI}</p>);
  },
);
