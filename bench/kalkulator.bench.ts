// Tally calculator with 500 diameter rows and ten lengths filled: time from a keystroke in a count cell to the
// updated totals on screen, median over 200 keystrokes, against a re-render of the same page that changes
// nothing, both measured in one Chromium page in the same run.
// Goals: ratio ≤ 3, and the keystroke under one 60 Hz frame (16.7 ms).
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { build, preview } from "vite";

const AKAR = fileURLToPath(new URL("..", import.meta.url));
const KALI = 200;

// A production build, as users get it: React's development checks would dominate the figures.
const keluaran = await mkdtemp(join(tmpdir(), "bench-kalkulator-"));
const opsi = { configFile: `${AKAR}client/vite.config.ts`, root: `${AKAR}bench/kalkulator`, logLevel: "error" as const };
// The benchmark page alone: the client's own pages are its build inputs otherwise.
await build({ ...opsi, build: { outDir: keluaran, emptyOutDir: true, rollupOptions: { input: `${AKAR}bench/kalkulator/index.html` } } });
const server = await preview({ ...opsi, build: { outDir: keluaran }, preview: {
    host: "127.0.0.1",
    port: 0,
    strictPort: false,
    // A cross-origin isolated page gets a fine clock: otherwise Chromium rounds performance.now() to 0.1 ms,
    // as coarse as the baseline itself.
    headers: { "Cross-Origin-Opener-Policy": "same-origin", "Cross-Origin-Embedder-Policy": "require-corp" },
  } });
const alamat = server.resolvedUrls!.local[0]!;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--disable-background-networking", "--disable-component-update", "--no-first-run"],
});

function median(daftar: number[]): number {
  const urut = [...daftar].sort((a, b) => a - b);
  const t = urut.length >> 1;
  return urut.length % 2 ? urut[t]! : (urut[t - 1]! + urut[t]!) / 2;
}

try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  await page.goto(alamat);
  await page.waitForFunction(() => "__bench" in window, null, { timeout: 60_000 });
  const hasil = await page.evaluate((kali) => {
    const b = (window as unknown as { __bench: { ketuk(i: number): number; renderKosong(): number } }).__bench;
    // Warm up both paths before measuring.
    for (let i = 0; i < 20; i++) {
      b.ketuk(i);
      b.renderKosong();
    }
    const ketuk: number[] = [];
    const kosong: number[] = [];
    // Interleaved, so drift in the machine's speed affects both alike.
    for (let i = 0; i < kali; i++) {
      ketuk.push(b.ketuk(i + 20));
      kosong.push(b.renderKosong());
    }
    return { ketuk, kosong };
  }, KALI);
  const ketuk = median(hasil.ketuk);
  const kosong = median(hasil.kosong);
  const rasio = ketuk / kosong;
  console.log(`keystroke to totals, median of ${KALI}: ${ketuk.toFixed(2)} ms`);
  console.log(`empty re-render of the same page (baseline): ${kosong.toFixed(2)} ms`);
  console.log(`ratio ${rasio.toFixed(2)} (goal ≤ 3); keystroke ${ketuk <= 1000 / 60 ? "within" : "over"} one 60 Hz frame`);
} finally {
  await browser.close();
  await server.close();
  await rm(keluaran, { recursive: true, force: true });
}
