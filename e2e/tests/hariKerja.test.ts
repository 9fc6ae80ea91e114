// The business day (hari/hari.ts) in Chromium on the desktop stand-in host against the real backend.
import { test } from "./fixtures.ts";
import { pasangHostDesktop } from "./akun/hostDesktop.ts";
import { mainkanHariKerja } from "./hari/hari.ts";
import { pengemudiPlaywright } from "./hari/pengemudiPlaywright.ts";

test.use({ timezoneId: "Asia/Jakarta", viewport: { width: 1280, height: 900 } });

test("a business day from sign-up to the month's workbook, with every figure checked", async ({ page, backend }, info) => {
  test.setTimeout(150_000);
  await pasangHostDesktop(page);
  await mainkanHariKerja(pengemudiPlaywright(page, backend.url), backend, (nama, isi) => test.step(nama, isi), (b) => info.outputPath(b));
});
