// The day's driver for a Chromium page on the desktop stand-in host (akun/hostDesktop.ts).
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import type { Locator, Page } from "@playwright/test";
import { expect } from "../fixtures.ts";
import { putuskanBackend } from "../akun/hostDesktop.ts";
import type { Pengemudi } from "./pengemudi.ts";
import type { Sasaran } from "./sasaran.ts";

function lokasi(page: Page, s: Sasaran): Locator {
  const dasar: Page | Locator = s.dalam ? lokasi(page, s.dalam) : page;
  let l: Locator;
  if (s.peran) l = dasar.getByRole(s.peran, { name: s.nama, exact: s.persis });
  else if (s.label !== undefined) l = dasar.getByLabel(s.label, { exact: s.persis });
  else if (s.teks !== undefined) l = dasar.getByText(s.teks, { exact: s.persis });
  else if (s.judul !== undefined) l = dasar.getByTitle(s.judul);
  else if (s.testId !== undefined) l = dasar.getByTestId(s.testId);
  else l = dasar.locator(s.css ?? "*", s.berisi ? { hasText: s.berisi } : {});
  if (s.punya) l = l.filter({ has: lokasi(page, s.punya) });
  if (s.dd !== undefined) l = l.locator(`xpath=following-sibling::dd[${s.dd + 1}]`);
  return s.ke === undefined ? l : l.nth(s.ke);
}

const cetakan = (page: Page) => page.evaluate(() => (window as unknown as { __cetakan: string[] }).__cetakan);

export function pengemudiPlaywright(page: Page, urlBackend: string): Pengemudi {
  const l = (s: Sasaran) => lokasi(page, s);
  return {
    mulai: async (jalur) => void (await page.goto(urlBackend + jalur)),
    halaman: (nama) => page.evaluate((h) => void (location.hash = h), `#/${nama}`),
    klik: (s) => l(s).click(),
    isi: (s, nilai) => l(s).fill(nilai),
    tekan: (s, tombol) => l(s).press(tombol),
    centang: (s) => l(s).check(),
    pilih: async (s, opsi) => void (await l(s).selectOption(opsi)),
    harapTeks: (s, teks, opsi) => (opsi?.berisi ? expect(l(s)).toContainText(teks) : expect(l(s)).toHaveText(teks)),
    harapNilai: (s, nilai) => expect(l(s)).toHaveValue(nilai),
    harapTampil: (s) => expect(l(s)).toBeVisible(),
    harapJumlah: (s, jumlah, opsi) => expect(l(s)).toHaveCount(jumlah, { timeout: opsi?.batasMs }),

    // The stand-in host keeps what it was asked to print; here the page renders it to PDF as a printer would.
    async cetak(tombol, berkas) {
      const sebelum = (await cetakan(page)).length;
      await l(tombol).click();
      await expect.poll(async () => (await cetakan(page)).length).toBe(sebelum + 1);
      const html = (await cetakan(page)).at(-1)!;
      const kertas = await page.context().newPage();
      await kertas.setContent(html);
      await kertas.evaluate(() => document.fonts.ready);
      writeFileSync(berkas, await kertas.pdf({ preferCSSPageSize: true, printBackground: true }));
      await kertas.close();
      return execFileSync("pdftotext", ["-layout", berkas, "-"], { encoding: "utf8" }).replace(/\s+/g, " ");
    },
    async unduh(tombol, berkas) {
      const unduhan = page.waitForEvent("download");
      await l(tombol).click();
      await (await unduhan).saveAs(berkas);
    },

    salinanLokalBerisi: (awalan, teks) =>
      page.evaluate(
        ([a, t]) => Object.keys(localStorage).some((k) => k.startsWith(`host:${a}`) && localStorage.getItem(k)!.includes(t)),
        [awalan, teks],
      ),
    tabelAntrean: () =>
      page.evaluate(() =>
        (JSON.parse(localStorage.getItem("host-antrean") ?? "[]") as { isi: string }[]).map((e) => (JSON.parse(e.isi) as { tabel: string }).tabel),
      ),
    // The browser is told it is offline too, which the connection indicator shows at once.
    async putuskan() {
      await putuskanBackend(page, urlBackend);
      await page.context().setOffline(true);
      await expect(page.getByRole("button", { name: "Status koneksi: Offline" })).toBeVisible();
    },
    // Back on the network, but the backend's APIs stay cut until `sambungkan`.
    async bukaLagi() {
      await page.context().setOffline(false);
      await page.reload();
    },
    sambungkan: () => page.unrouteAll(),
  };
}
