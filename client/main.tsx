import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { buatKlien, buatKlienSementara } from "./cloud/akun/klien";
import { muatKonfigurasi } from "./cloud/konfigurasi";
import { CloudProvider } from "./cloud/CloudProvider";
import { KonsolAdmin } from "./cloud/admin/KonsolAdmin";
import { GerbangMulai, PESAN_BELUM_DIKONFIGURASI } from "./cloud/GerbangMulai";
import { LaporGalatProvider } from "./cloud/LaporGalatProvider";
import { NotifikasiProvider } from "./cloud/notifikasi/NotifikasiProvider";
import { BingkaiAplikasi } from "./frame/Bingkai";
import { BannerPembaruan } from "./bridge/BannerPembaruan";
import { AjakanDesktop } from "./bridge/AjakanDesktop";
import { asalPublik } from "./bridge/asalPublik";
import { HalamanDaftarPublik } from "./cloud/pendaftaran/HalamanDaftarPublik";
import { kodeDariFragmen } from "./cloud/pendaftaran/rute";
import { HalamanKamera } from "./photos/kamera/HalamanKamera";
import { idDariFragmen } from "./photos/kamera/idKamera";

const akar = createRoot(document.getElementById("root")!);

// The public registration form replaces the application for its link; moving to or from such a link
// starts the page anew.
const kodeDaftar = kodeDariFragmen(location.hash);
window.addEventListener("hashchange", () => {
  if (kodeDaftar || kodeDariFragmen(location.hash)) location.reload();
});

muatKonfigurasi((alamat) => fetch(alamat), {
  supabaseUrl: import.meta.env.VITE_SUPABASE_URL as string | undefined,
  supabaseAnonKey: import.meta.env.VITE_SUPABASE_ANON_KEY as string | undefined,
}).then(
  (k) => {
    if (kodeDaftar) {
      // No session: the visitor is anonymous even on a browser where someone of the company is signed in.
      akar.render(
        <StrictMode>
          <HalamanDaftarPublik klien={buatKlienSementara(k)} kode={kodeDaftar} alamatPortal={`${new URL(asalPublik()).host}/supplier/`} />
        </StrictMode>,
      );
      return;
    }
    const klien = buatKlien(k);
    const idKamera = idDariFragmen(location.hash);
    if (idKamera) {
      // The phone's camera page belongs to its link id: another fragment is another page.
      addEventListener("hashchange", () => location.reload());
      akar.render(
        <StrictMode>
          <HalamanKamera id={idKamera} klien={klien} />
        </StrictMode>,
      );
      return;
    }
    akar.render(
      <StrictMode>
        <CloudProvider klien={klien} konfigurasi={k}>
          <LaporGalatProvider>
            <NotifikasiProvider>
              <GerbangMulai konsolAdmin={<KonsolAdmin dariGerbang />}>
                <BingkaiAplikasi />
              </GerbangMulai>
            </NotifikasiProvider>
          </LaporGalatProvider>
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
