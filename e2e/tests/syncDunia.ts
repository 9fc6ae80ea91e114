// What the sync end-to-end tests share: a Vite server for the client's modules, a backend that accepts its
// origin, fresh accounts and companies, and the stage page with the real provider and indicator.
import { test as base, expect, type Page } from "@playwright/test";
import { createClient, type Session } from "@supabase/supabase-js";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createServer, type ViteDevServer } from "vite";
import { ROOT, startBackend, type Backend } from "../../backend/test/support/backend.ts";
import type { OpsiPanggung } from "./syncPanggung.tsx";

export interface Dunia {
  backend: Backend;
  vite: ViteDevServer;
  asal: string;
}

export const test = base.extend<object, { dunia: Dunia }>({
  dunia: [
    async ({}, use, info) => {
      // Every stage's dependencies are bundled when the server starts, into this worker's own folder: a
      // dependency found only when a test imports its stage makes the server bundle again and drop the
      // modules the page is loading, and workers sharing one folder overwrite each other's bundles.
      const cacheDir = await mkdtemp(join(tmpdir(), `rimbawan-e2e-vite-${info.workerIndex}-`));
      const vite = await createServer({
        root: join(ROOT, "client"),
        configFile: join(ROOT, "client/vite.config.ts"),
        cacheDir,
        optimizeDeps: { entries: ["index.html", join(ROOT, "e2e/tests/*Panggung.tsx")] },
        server: { host: "127.0.0.1", port: 0, strictPort: false, hmr: false },
        logLevel: "error",
      });
      await vite.listen();
      const asal = vite.resolvedUrls!.local[0]!.replace(/\/$/, "");
      const backend = await startBackend({ env: { RIMBAWAN_CORS_ORIGINS: asal } });
      await use({ backend, vite, asal });
      await backend.stop();
      await vite.close();
      await rm(cacheDir, { recursive: true, force: true });
    },
    { scope: "worker" },
  ],
});

export function klien(b: Backend, kunci = b.anonKey) {
  return createClient(b.url, kunci, { auth: { persistSession: false, autoRefreshToken: false } });
}

export async function akunBaru(b: Backend, nama: string): Promise<Session> {
  const { data, error } = await klien(b).auth.signUp({ email: `${nama}-${crypto.randomUUID()}@contoh.test`, password: "rahasia-uji-123" });
  if (error || !data.session) throw error ?? new Error("no session after sign-up");
  return data.session;
}

export function sebagai(b: Backend, sesi: Session) {
  return createClient(b.url, b.anonKey, {
    auth: { persistSession: false, autoRefreshToken: false },
    global: { headers: { Authorization: `Bearer ${sesi.access_token}` } },
  });
}

export async function usahaBaru(b: Backend) {
  const pemilik = await akunBaru(b, "pemilik");
  const { data: pid, error } = await sebagai(b, pemilik).rpc("buat_perusahaan", { p_nama: "Usaha Uji" });
  if (error) throw error;
  return { pemilik, pid: pid as string };
}

export async function bukaPanggung(page: Page, d: Dunia, sesi: Session, pid: string, panggung = "e2e/tests/syncPanggung.tsx") {
  await page.goto(`${d.asal}/`);
  const opsi: OpsiPanggung = {
    url: d.backend.url,
    kunci: d.backend.anonKey,
    sesi: { access_token: sesi.access_token, refresh_token: sesi.refresh_token },
  };
  const modul = `/@fs${join(ROOT, panggung)}`;
  await page.evaluate(async ([m, o]) => (await import(/* @vite-ignore */ m)).pasang(o), [modul, opsi] as const);
  // The provider finds the membership by itself; the snapshot of that company is then loading or held.
  await expect
    .poll(() => page.evaluate((p) => window.__cloud?.keanggotaan?.perusahaan.id === p && !window.__cloud.memuatData, pid))
    .toBe(true);
}

