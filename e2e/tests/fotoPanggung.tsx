// Runs in Chromium, served by Vite: one cash entry of the signed-in company with its attachment strip, over
// the shipped provider and the real backend. The entry saves itself through `simpan` as a record screen does.
import { createClient } from "@supabase/supabase-js";
import { useEffect } from "react";
import { createRoot } from "react-dom/client";
import { CloudProvider, useCloud } from "../../client/cloud/CloudProvider";
import { lampiranDari } from "../../client/photos/lampiran";
import { StripLampiran } from "../../client/photos/StripLampiran";
import { hapusRekamanBerfoto } from "../../client/photos/usePortFoto";
import { pasangHost, type OpsiPanggung } from "./syncPanggung.tsx";

export const ID_KAS = "kas-foto";

function Panggung() {
  const cloud = useCloud();
  useEffect(() => {
    window.__cloud = cloud;
  });
  const kas = cloud.data.kas.find((k) => k.id === ID_KAS);
  if (!kas) return <p>Tidak ada catatan.</p>;
  return (
    <div>
      <StripLampiran
        lampiran={lampiranDari(kas)}
        onSimpan={async (lampiran) => void (await cloud.simpan("kas", { ...kas, lampiran }))}
        bolehUbah
        konfirmasi={() => true}
      />
      <button type="button" onClick={() => void hapusRekamanBerfoto(cloud, "kas", kas)}>Hapus catatan</button>
    </div>
  );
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
