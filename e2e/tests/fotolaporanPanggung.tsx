// Runs in Chromium, served by Vite: the field report page of the signed-in company over the shipped provider
// and the real backend, whose transactions it can be filled from.
import { createClient } from "@supabase/supabase-js";
import { useEffect } from "react";
import { createRoot } from "react-dom/client";
import { HalamanFotoLaporan } from "../../client/photos/laporan/HalamanFotoLaporan";
import { CloudProvider, useCloud } from "../../client/cloud/CloudProvider";
import { pasangHost, type OpsiPanggung } from "./syncPanggung.tsx";

function Panggung() {
  const cloud = useCloud();
  useEffect(() => {
    window.__cloud = cloud;
  });
  return <HalamanFotoLaporan />;
}

export async function pasang(opsi: OpsiPanggung) {
  pasangHost();
  const klien = createClient(opsi.url, opsi.kunci, { auth: { persistSession: false, autoRefreshToken: false } });
  const { error } = await klien.auth.setSession(opsi.sesi);
  if (error) throw error;
  const wadah = document.createElement("div");
  document.body.append(wadah);
  createRoot(wadah).render(
    <CloudProvider klien={klien} konfigurasi={{ supabaseUrl: opsi.url, supabaseAnonKey: opsi.kunci }}>
      <Panggung />
    </CloudProvider>,
  );
}
