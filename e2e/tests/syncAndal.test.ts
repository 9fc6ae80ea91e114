// Reliability: 2,000 saves and deletes go through a proxy that drops, delays and resets connections and
// answers 503 and 429. Nothing may be lost, no record duplicated, and no older version of a record may land
// after a newer one.
import { expect, test } from "@playwright/test";
import { createClient } from "@supabase/supabase-js";
import { createServer, request as permintaan, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { join } from "node:path";
import { ROOT, startBackend } from "../../backend/test/support/backend.ts";
import { backendSupabase } from "../../client/cloud/backendSupabase";
import { MesinSinkron } from "../../client/cloud/mesinSinkron";
import { pewaktuBrowser } from "../../client/cloud/pewaktuBrowser";
import { AntreanPalsu, LokalPalsu } from "../../client/cloud/uji/palsu";

test.setTimeout(240_000);

/** Small seeded generator, so a failing run can be repeated. */
function acak(benih: number) {
  let s = benih >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

type Gangguan = "putus" | "reset" | "503" | "429" | "lambat" | "lancar";

function proksiBerganggu(tujuan: URL, peluang: () => number) {
  const hitung: Record<Gangguan, number> = { putus: 0, reset: 0, "503": 0, "429": 0, lambat: 0, lancar: 0 };
  let aktif = true;
  const pilih = (): Gangguan => {
    const x = peluang();
    return x < 0.08 ? "putus" : x < 0.16 ? "reset" : x < 0.22 ? "503" : x < 0.28 ? "429" : x < 0.48 ? "lambat" : "lancar";
  };
  const teruskan = (req: IncomingMessage, res: ServerResponse, isi: Buffer, putusSetelah = false) => {
    const keluar = permintaan(
      { host: tujuan.hostname, port: tujuan.port, method: req.method, path: req.url, headers: req.headers },
      (jawab) => {
        const potongan: Buffer[] = [];
        jawab.on("data", (p: Buffer) => potongan.push(p));
        jawab.on("end", () => {
          if (putusSetelah) return void req.socket.destroy();
          res.writeHead(jawab.statusCode ?? 502, jawab.headers);
          res.end(Buffer.concat(potongan));
        });
      },
    );
    keluar.on("error", () => res.destroy());
    keluar.end(isi);
  };
  const server = createServer((req, res) => {
    const potongan: Buffer[] = [];
    req.on("data", (p: Buffer) => potongan.push(p));
    req.on("end", () => {
      const isi = Buffer.concat(potongan);
      const g: Gangguan = aktif && req.method === "POST" ? pilih() : "lancar";
      hitung[g]++;
      const jawabGalat = (status: number, pesan: string) => {
        res.writeHead(status, { "content-type": "application/json" });
        res.end(JSON.stringify({ message: pesan }));
      };
      if (g === "putus") req.socket.destroy();
      else if (g === "503") jawabGalat(503, "Service Unavailable");
      else if (g === "429") jawabGalat(429, "Too Many Requests");
      // Reset after the backend applied the write: the client never learns it went through.
      else if (g === "reset") teruskan(req, res, isi, true);
      else if (g === "lambat") setTimeout(() => teruskan(req, res, isi), Math.floor(peluang() * 60));
      else teruskan(req, res, isi);
    });
  });
  return {
    hitung,
    matikan: () => (aktif = false),
    async mulai() {
      await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
      return `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
    },
    tutup: () => new Promise<void>((r) => server.close(() => r())),
  };
}

test("2,000 operations through a faulty network: none lost, none duplicated, order per record kept", async () => {
  const backend = await startBackend({ migrations: [join(ROOT, "e2e/tests/syncAndal")] });
  const proksi = proksiBerganggu(new URL(backend.url), acak(20261220));
  try {
    const opsi = { auth: { persistSession: false, autoRefreshToken: false } };
    const { data: daftar, error } = await createClient(backend.url, backend.anonKey, opsi).auth.signUp({
      email: `andal-${crypto.randomUUID()}@contoh.test`,
      password: "rahasia-uji-123",
    });
    if (error || !daftar.session) throw error ?? new Error("no session");
    const token = daftar.session.access_token;
    const langsung = createClient(backend.url, backend.anonKey, { ...opsi, global: { headers: { Authorization: `Bearer ${token}` } } });
    const { data: pid, error: galatUsaha } = await langsung.rpc("buat_perusahaan", { p_nama: "Usaha Andal" });
    if (galatUsaha) throw galatUsaha;

    const alamat = await proksi.mulai();
    const klien = createClient(alamat, backend.anonKey, { ...opsi, global: { headers: { Authorization: `Bearer ${token}` } } });
    const antrean = new AntreanPalsu();
    const mesin = new MesinSinkron({
      backend: { ...backendSupabase(klien), langgan: () => () => undefined },
      antrean,
      lokal: new LokalPalsu(),
      pewaktu: pewaktuBrowser,
      online: () => true,
      warnaMonitor: () => "hijau",
      tungguSesi: async () => undefined,
      amatiTerlihat: () => () => undefined,
    });
    mesin.atur({ akun: daftar.session.user.id, pid: pid as string });

    const peluang = acak(7);
    const terakhir = new Map<string, { versi: number; hapus: boolean }>();
    let ditolakLangsung = 0;
    for (let n = 0; n < 2000; n++) {
      const id = `r${Math.floor(peluang() * 120)}`;
      const lalu = terakhir.get(id);
      const versi = (lalu?.versi ?? 0) + 1;
      const hapus = lalu !== undefined && !lalu.hapus && peluang() < 0.15;
      const aksi = () =>
        hapus
          ? mesin.hapus("rekap", id)
          : mesin.simpan("rekap", { id, tanggal: "2026-03-01T00:00:00.000Z", versi, status: "pembelian" });
      // A refused direct save (503, 429) is reported to the user, who saves again.
      for (;;) {
        try {
          await aksi();
          break;
        } catch {
          ditolakLangsung++;
        }
      }
      terakhir.set(id, { versi: hapus ? (lalu?.versi ?? 0) : versi, hapus });
    }
    for (let putaran = 0; antrean.entri.length > 0 && putaran < 5000; putaran++) await mesin.kirimAntrean();
    expect(antrean.entri.filter((e) => e.galat)).toEqual([]);
    expect(antrean.entri).toEqual([]);
    proksi.matikan();

    const layanan = createClient(backend.url, backend.serviceKey, opsi);
    const { data: baris } = await layanan.from("rekap").select("id, data, dihapus").eq("perusahaan_id", pid as string).range(0, 999);
    expect(baris?.length).toBe(terakhir.size);
    for (const b of baris ?? []) {
      const harap = terakhir.get(b.id)!;
      expect([b.id, b.dihapus !== null, harap.hapus ? undefined : (b.data as { versi: number }).versi]).toEqual([
        b.id,
        harap.hapus,
        harap.hapus ? undefined : harap.versi,
      ]);
    }

    const { data: catatan } = await layanan.from("uji_catatan_rekap").select("id, versi, dihapus").order("urut").range(0, 99_999);
    const tertinggi = new Map<string, number>();
    const mundur: string[] = [];
    for (const c of catatan ?? []) {
      const v = c.versi as number;
      if (v < (tertinggi.get(c.id) ?? 0)) mundur.push(`${c.id}: ${v} after ${tertinggi.get(c.id)}`);
      tertinggi.set(c.id, Math.max(v, tertinggi.get(c.id) ?? 0));
    }
    expect(mundur).toEqual([]);
    console.log(`faults ${JSON.stringify(proksi.hitung)}; refused direct saves retried by the user: ${ditolakLangsung}`);
    expect(proksi.hitung.putus + proksi.hitung.reset).toBeGreaterThan(100);
  } finally {
    await proksi.tutup();
    await backend.stop();
  }
});
