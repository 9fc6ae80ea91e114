// Runs in Chromium, served by Vite: the client's CloudProvider (session, membership, sync engine) and the
// connection indicator over supabase-js, reaching the real backend. Chromium has no desktop host, so a stand-in host
// with the queue and store commands is installed first; everything above it is the shipped code.
import { createClient } from "@supabase/supabase-js";
import { useEffect, type ReactNode } from "react";
import { createRoot } from "react-dom/client";
import { CloudProvider, useCloud, type NilaiCloud } from "../../client/cloud/CloudProvider";
import { IndikatorKoneksi } from "../../client/cloud/IndikatorKoneksi";

export interface OpsiPanggung {
  url: string;
  kunci: string;
  sesi: { access_token: string; refresh_token: string };
}

interface Entri {
  no: number;
  akun: string;
  isi: string;
  dibuat: number;
  galat: string | null;
}

export function pasangHost() {
  const simpanan = new Map<string, string>();
  let antrean: Entri[] = [];
  let no = 0;
  const perintah: Record<string, (a: Record<string, unknown>) => unknown> = {
    lokal_baca: (a) => simpanan.get(String(a.kunci)) ?? null,
    lokal_tulis: (a) => void simpanan.set(String(a.kunci), String(a.nilai)),
    antrean_tambah: (a) => {
      antrean.push({ no: ++no, akun: String(a.akun), isi: String(a.isi), dibuat: Date.now(), galat: null });
      return no;
    },
    antrean_daftar: (a) => antrean.filter((e) => e.akun === a.akun).map(({ no, isi, dibuat, galat }) => ({ no, isi, dibuat, galat })),
    antrean_selesai: (a) => void (antrean = antrean.filter((e) => e.no !== a.no)),
    antrean_gagal: (a) => {
      const e = antrean.find((x) => x.no === a.no);
      if (e) e.galat = String(a.galat);
    },
  };
  Object.assign(window, {
    __RIMBAWAN_DESKTOP__: { versi: "0.0.0-uji", platform: "linux" },
    __HOST_API__: {
      invoke: async (nama: string, argumen: Record<string, unknown> = {}) => perintah[nama]!(argumen) ?? null,
      listen: async () => () => undefined,
    },
  });
}

declare global {
  interface Window {
    __cloud?: NilaiCloud;
  }
}

function TerbitkanCloud() {
  const cloud = useCloud();
  useEffect(() => {
    window.__cloud = cloud;
  });
  return null;
}

function Panggung() {
  const cloud = useCloud();
  return (
    <div>
      {/* Where the frame puts it: at the right end of the header. */}
      <header style={{ display: "flex", justifyContent: "flex-end" }}>
        <IndikatorKoneksi lebar />
      </header>
      <ul aria-label="riwayat">
        {cloud.data.riwayat.map((r) => (
          <li key={r.id}>{`${r.id} ${String(r.catatan ?? "")}`}</li>
        ))}
      </ul>
      {cloud.galatData && <p role="alert">Gagal memuat data: {cloud.galatData}</p>}
    </div>
  );
}

/**
 * Mounts `isi` under the shipped provider, signed in with the session, after the stand-in host; the provider's
 * value is published as `window.__cloud` for the tests to read.
 */
export async function pasangPanggung(opsi: OpsiPanggung, isi: ReactNode) {
  pasangHost();
  const klien = createClient(opsi.url, opsi.kunci, { auth: { persistSession: false, autoRefreshToken: false } });
  const { error } = await klien.auth.setSession(opsi.sesi);
  if (error) throw error;
  const wadah = document.createElement("div");
  document.body.append(wadah);
  createRoot(wadah).render(
    <CloudProvider klien={klien} konfigurasi={{ supabaseUrl: opsi.url, supabaseAnonKey: opsi.kunci }}>
      <TerbitkanCloud />
      {isi}
    </CloudProvider>,
  );
}

export const pasang = (opsi: OpsiPanggung) => pasangPanggung(opsi, <Panggung />);
