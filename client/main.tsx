import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { createClient } from "@supabase/supabase-js";
import { muatKonfigurasi } from "./cloud/konfigurasi";
import { StatusServer } from "./cloud/StatusServer";

const akar = createRoot(document.getElementById("root")!);

muatKonfigurasi((alamat) => fetch(alamat), {
  supabaseUrl: import.meta.env.VITE_SUPABASE_URL as string | undefined,
  supabaseAnonKey: import.meta.env.VITE_SUPABASE_ANON_KEY as string | undefined,
}).then(
  (k) => {
    const klien = createClient(k.supabaseUrl, k.supabaseAnonKey);
    akar.render(
      <StrictMode>
        <main>
          <h1>Rimbawan</h1>
          <StatusServer klien={klien} url={k.supabaseUrl} kunci={k.supabaseAnonKey} />
        </main>
      </StrictMode>,
    );
  },
  (galat: unknown) => {
    akar.render(<p role="alert">{galat instanceof Error ? galat.message : String(galat)}</p>);
  },
);
