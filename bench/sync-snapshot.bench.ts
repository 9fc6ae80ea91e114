// Snapshot load of 50,000 records in pages of 1,000, each asked for by the last id of the one before, up to
// the first render of a screen, against fetching and parsing the same pages without any processing. Both read
// from one loopback server in the same run.
// Goal: ratio ≤ 1.5.
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { registerHooks } from "node:module";

// The client is written for the bundler, which resolves imports without file extensions.
registerHooks({
  resolve(spesifikasi, konteks, berikut) {
    try {
      return berikut(spesifikasi, konteks);
    } catch (galat) {
      if (!spesifikasi.startsWith(".")) throw galat;
      return berikut(`${spesifikasi}.ts`, konteks);
    }
  },
});

const { createClient } = await import("@supabase/supabase-js");
const { createElement } = await import("react");
const { renderToString } = await import("react-dom/server");
const { backendSupabase } = await import("../client/cloud/backendSupabase.ts");
const { muatSnapshot, UKURAN_HALAMAN } = await import("../client/cloud/muatSnapshot.ts");
const { bangunPandangan } = await import("../client/cloud/pandangan.ts");
const { TABEL_SINKRON, JENIS_MASTER } = await import("../client/cloud/tabel.ts");

const PID = "00000000-0000-4000-8000-000000000001";
const JUMLAH: Record<string, number> = {
  jenis_kayu: 100,
  master: 4900,
  rekap: 20_000,
  kas: 12_000,
  utang: 5000,
  upah: 4000,
  produksi: 2500,
  gaji: 1500,
};

function baris(tabel: string, i: number) {
  const id = `${tabel}-${String(i).padStart(6, "0")}`;
  const tanggal = new Date(Date.UTC(2025, 0, 1) + ((i * 7919) % 400) * 86_400_000).toISOString();
  const data: Record<string, unknown> = { nama: `Catatan ${i}`, tanggal, nilai: i * 1000, catatan: "x".repeat(120) };
  if (tabel === "rekap") data.status = i % 50 === 0 ? "koreksi" : "pembelian";
  const b: Record<string, unknown> = { id, data, diubah: "2026-01-02T03:04:05.123456+00:00", dihapus: null };
  if (tabel === "master") b.jenis = JENIS_MASTER[i % JENIS_MASTER.length];
  if (!["jenis_kayu", "master"].includes(tabel)) {
    b.cabang_id = i % 3 === 0 ? null : `cabang-${i % 3}`;
    b.dibuat_oleh = `user-${i % 5}`;
  }
  return b;
}

// Bodies are made once, so the server costs the same for both sides. Pages are keyed by the id filter that
// asks for them: none for the first, `gt.<last id>` for each after.
const halaman = new Map<string, string>();
for (const tabel of TABEL_SINKRON) {
  const semua = Array.from({ length: JUMLAH[tabel]! }, (_, i) => baris(tabel, i));
  for (let dari = 0; dari <= semua.length; dari += UKURAN_HALAMAN) {
    const setelah = dari === 0 ? "" : `gt.${semua[dari - 1]!.id as string}`;
    halaman.set(`${tabel}:${setelah}`, JSON.stringify(semua.slice(dari, dari + UKURAN_HALAMAN)));
  }
}

const server = createServer((req, res) => {
  const url = new URL(req.url ?? "/", "http://127.0.0.1");
  const tabel = url.pathname.replace("/rest/v1/", "");
  const body = halaman.get(`${tabel}:${url.searchParams.get("id") ?? ""}`) ?? "[]";
  res.writeHead(200, { "content-type": "application/json; charset=utf-8", "content-range": "*/*" });
  res.end(body);
});
await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
const alamat = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;

async function ambilMentah(): Promise<number> {
  let n = 0;
  await Promise.all(
    TABEL_SINKRON.map(async (tabel) => {
      for (let saring = ""; ; ) {
        const j = await fetch(`${alamat}/rest/v1/${tabel}?${saring}limit=${UKURAN_HALAMAN}`);
        const isi = (await j.json()) as { id: string }[];
        n += isi.length;
        if (isi.length < UKURAN_HALAMAN) break;
        saring = `id=${encodeURIComponent(`gt.${isi[isi.length - 1]!.id}`)}&`;
      }
    }),
  );
  return n;
}

const klien = createClient(alamat, "kunci-bench", { auth: { persistSession: false, autoRefreshToken: false } });
const backend = backendSupabase(klien);

function LayarPertama(props: { riwayat: { id: string; nama?: unknown }[]; kas: number }) {
  return createElement(
    "main",
    null,
    createElement("h1", null, `Riwayat (${props.riwayat.length}) · Kas (${props.kas})`),
    createElement("ul", null, ...props.riwayat.slice(0, 50).map((r) => createElement("li", { key: r.id }, String(r.nama)))),
  );
}

async function muatSampaiTampil(): Promise<number> {
  const semua = await muatSnapshot(backend, PID);
  const p = bangunPandangan(semua, { cabangAktif: "cabang-1", cabangUtama: "cabang-0" });
  const html = renderToString(createElement(LayarPertama, { riwayat: p.data.riwayat, kas: p.data.kas.length }));
  return html.length;
}

function median(xs: number[]): number {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)]!;
}

const ulang = 7;
const mentah: number[] = [];
const penuh: number[] = [];
await ambilMentah();
await muatSampaiTampil();
for (let i = 0; i < ulang; i++) {
  let t = performance.now();
  const n = await ambilMentah();
  mentah.push(performance.now() - t);
  if (n !== 50_000) throw new Error(`expected 50000 rows, fetched ${n}`);
  t = performance.now();
  await muatSampaiTampil();
  penuh.push(performance.now() - t);
}
server.close();

const a = median(penuh);
const b = median(mentah);
const rasio = a / b;
console.log(`snapshot 50000 records to first render: ${a.toFixed(1)} ms (median of ${ulang})`);
console.log(`baseline, same pages fetched and parsed: ${b.toFixed(1)} ms`);
console.log(`ratio ${rasio.toFixed(2)} (goal <= 1.5) ${rasio <= 1.5 ? "ok" : "ABOVE GOAL"}`);
