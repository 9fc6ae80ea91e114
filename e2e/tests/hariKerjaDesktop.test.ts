// The business day (hari/hari.ts) in the desktop window: the real host under a display of its own, with its
// SQLite store and queue, its print command and its downloads, and the backend behind a relay this test
// cuts for the offline part of the day — during which the host is also restarted.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "./fixtures.ts";
import { mainkanHariKerja } from "./hari/hari.ts";
import { pengemudiDesktop } from "./hari/pengemudiDesktop.ts";
import { bukaProksi } from "./support/proksi.ts";

test("a business day in the desktop window, restarted while offline, with every figure checked", async ({ backend }, info) => {
  test.setTimeout(300_000);
  const rumah = mkdtempSync(join(tmpdir(), "rimbawan-jendela-"));
  const proksi = await bukaProksi(backend.url);
  const d = await pengemudiDesktop({ rumah, supabaseUrl: proksi.url, anonKey: backend.anonKey }, proksi);
  let lulus = false;
  try {
    await mainkanHariKerja(d, backend, (nama, isi) => test.step(nama, isi), (b) => info.outputPath(b));
    lulus = true;
  } finally {
    await d.tutup(lulus ? undefined : info.outputPath("jendela.png"));
    await proksi.tutup();
    rmSync(rumah, { recursive: true, force: true });
  }
});
