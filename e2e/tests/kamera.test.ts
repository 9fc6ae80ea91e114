// The phone camera link in two Chromium pages against the real backend: the desktop's cash entry opens
// "Kamera HP", a second browser (the phone, with a fake camera and no sign-in) opens the QR's page and
// takes a photo, which lands in the entry's attachments. Once over a direct WebRTC data channel, once with
// no WebRTC on the desktop (the Linux web view), where the phone falls back to relaying through the
// channel. No STUN server is configured: two pages on one machine connect by their host candidates.
import type { Browser, BrowserContext, Page } from "@playwright/test";
import { bukaPanggung, klien, test, usahaBaru, type Dunia } from "./syncDunia.ts";
import { expect } from "./fixtures.ts";

const ID_KAS = "kas-kamera";

test.use({
  launchOptions: {
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: [
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--use-fake-device-for-media-stream",
      "--use-fake-ui-for-media-stream",
      "--allow-loopback-in-peer-connection",
      "--disable-features=WebRtcHideLocalIpsWithMdns",
    ],
  },
});

/** Every page of the suite: no STUN server, so nothing beyond this machine is asked. */
async function tanpaStun(konteks: BrowserContext) {
  await konteks.addInitScript(() => localStorage.setItem("rimbawan-kamera-stun", "[]"));
}

async function bukaDesktop(page: Page, dunia: Dunia, opsi: { tanpaWebRtc?: boolean } = {}) {
  await tanpaStun(page.context());
  if (opsi.tanpaWebRtc) {
    await page.addInitScript(() => {
      delete (window as { RTCPeerConnection?: unknown }).RTCPeerConnection;
    });
  }
  const { pemilik, pid } = await usahaBaru(dunia.backend);
  await bukaPanggung(page, dunia, pemilik, pid, "e2e/tests/fotoPanggung.tsx");
  await page.evaluate(
    (id) =>
      window.__cloud!.simpan("kas", {
        ...window.__cloud!.penandaBaru(),
        id,
        tanggal: new Date().toISOString(),
        jenis: "keluar",
        jumlah: 75_000,
        kategori: "Oli",
        catatan: "",
      }),
    ID_KAS,
  );
  await page.getByRole("button", { name: "Foto kas Oli" }).click();
  await page.getByRole("button", { name: "Kamera HP" }).click();
  const dialog = page.getByRole("dialog", { name: "Kamera HP" });
  await expect(dialog.getByRole("status")).toHaveText("Scan QR ini dengan kamera HP.");
  const alamat = (await dialog.getByRole("img", { name: "QR kamera HP" }).getAttribute("data-alamat"))!;
  // The desktop host serves the client on its own scheme: the phone is sent to the public web address.
  expect(alamat).toMatch(/^https:\/\/rimbawan\.app\/#kamera-[0-9a-f]{32}$/);
  return { pid, dialog, fragmen: new URL(alamat).hash };
}

async function bukaHp(browser: Browser, dunia: Dunia, fragmen: string) {
  const hp = await browser.newContext({ viewport: { width: 390, height: 800 }, hasTouch: true, isMobile: true });
  await tanpaStun(hp);
  // The dev server has no konfigurasi.json of its own: answer it as the backend would.
  await hp.route("**/konfigurasi.json", (r) =>
    r.fulfill({ json: { supabaseUrl: dunia.backend.url, supabaseAnonKey: dunia.backend.anonKey } }),
  );
  const page = await hp.newPage();
  await page.goto(`${dunia.asal}/${fragmen}`);
  await expect(page).toHaveTitle("Kamera HP → Rimbawan");
  return { hp, page };
}

async function lampiranKas(dunia: Dunia, pid: string) {
  const { data } = await klien(dunia.backend, dunia.backend.serviceKey).from("kas").select("data").eq("perusahaan_id", pid).eq("id", ID_KAS).single();
  return ((data?.data as { lampiran?: { path: string }[] }).lampiran ?? []);
}

for (const [jalan, tanpaWebRtc, mode, label] of [
  ["a direct data channel", false, "langsung", "langsung"],
  ["the relay when the desktop has no WebRTC", true, "internet", "lewat internet"],
] as const) {
  test(`a paired phone's photo reaches the entry over ${jalan}`, async ({ page, browser, dunia }) => {
    test.setTimeout(90_000);
    const { pid, dialog, fragmen } = await bukaDesktop(page, dunia, { tanpaWebRtc });
    const { hp, page: ponsel } = await bukaHp(browser, dunia, fragmen);

    const statusHp = ponsel.getByRole("status");
    await expect(statusHp).toHaveText("Tersambung ke komputer", { timeout: 20_000 });
    await expect(statusHp).toHaveAttribute("data-mode", mode);
    await expect(dialog.getByRole("status")).toHaveText(`HP tersambung. Ambil foto di HP; foto langsung masuk ke sini. (${label})`);
    await expect(dialog).toContainText(/Sesi HP berlaku sampai \d\d:\d\d \(diperpanjang tiap foto masuk\)\./);
    await expect(ponsel.getByText("Foto lampiran · Sisa slot: 3 foto")).toBeVisible();

    await expect.poll(() => ponsel.locator("video").evaluate((v: HTMLVideoElement) => v.videoWidth)).toBeGreaterThan(0);
    await ponsel.getByRole("button", { name: "Ambil foto" }).click();
    await expect(ponsel.getByText("1 foto terkirim")).toBeVisible({ timeout: 20_000 });
    await expect(ponsel.getByRole("img", { name: "Foto terkirim" })).toHaveCount(1);
    await expect(dialog).toContainText("1 foto masuk. Sisa slot: 2 foto.");
    await expect(page.getByRole("heading", { name: "Foto lampiran (1/3)" })).toBeVisible();
    await expect.poll(async () => (await lampiranKas(dunia, pid)).map((l) => l.path.split("/")[0])).toEqual([pid]);

    // Both ends remember the pairing for the same three hours.
    const desktop = JSON.parse((await page.evaluate(() => localStorage.getItem("rimbawan-kamera-hp")))!);
    const id = fragmen.slice("#kamera-".length);
    const diHp = JSON.parse((await ponsel.evaluate((k) => localStorage.getItem(k), `rimbawan-kamera-hp-${id}`))!);
    expect(desktop).toMatchObject({ id, hp: diHp.dari, sampai: diHp.sampai });
    expect(diHp.sampai - Date.now()).toBeGreaterThan(3 * 3_600_000 - 60_000);

    // Closing the window keeps the pairing: the phone waits for the desktop to come back.
    await dialog.getByRole("button", { name: "Tutup" }).click();
    await expect(statusHp).toHaveText("Menunggu komputer — buka \"Kamera HP\" di komputer, HP ini tersambung otomatis");
    await page.getByRole("button", { name: "Kamera HP" }).click();
    await expect(statusHp).toHaveText("Tersambung ke komputer", { timeout: 20_000 });
    await expect(ponsel.getByText("Foto lampiran · Sisa slot: 2 foto")).toBeVisible();
    await hp.close();
  });
}

test("a hostile phone sending more than it announced is refused and nothing is stored", async ({ page, dunia }) => {
  const { pid, dialog, fragmen } = await bukaDesktop(page, dunia, { tanpaWebRtc: true });
  const id = fragmen.slice("#kamera-".length);
  const jahat = klien(dunia.backend);
  const kanal = jahat.channel(`kamera-${id}`, { config: { broadcast: { self: false, ack: true } } });
  const balasan: Record<string, unknown>[] = [];
  kanal.on("broadcast", { event: "sinyal" }, (m) => {
    const p = m.payload as { t: string; p?: Record<string, unknown> };
    if (p.t === "data" && p.p) balasan.push(p.p);
  });
  await new Promise<void>((selesai) => kanal.subscribe((s) => s === "SUBSCRIBED" && selesai()));
  const dari = "0badc0de0badc0de";
  const kirim = async (payload: Record<string, unknown>) =>
    expect(await kanal.send({ type: "broadcast", event: "sinyal", payload })).toBe("ok");

  await kirim({ t: "internet", dari });
  await expect.poll(() => balasan.map((b) => b.t)).toEqual(["sisa"]);
  const potongan = Buffer.alloc(49_152, 0xff).toString("base64");
  await kirim({ t: "data", dari, p: { t: "foto", nama: "x.jpg", tipe: "image/jpeg", ukuran: 60_000 } });
  await kirim({ t: "data", dari, d: potongan });
  await kirim({ t: "data", dari, d: potongan });
  await kirim({ t: "data", dari, p: { t: "akhir" } });
  await kirim({ t: "data", dari, p: { t: "foto", nama: "y.jpg", tipe: "image/jpeg", ukuran: 50_000_000 } });
  await kirim({ t: "data", dari, d: potongan });
  await kirim({ t: "data", dari, p: { t: "akhir" } });
  await expect.poll(() => balasan.map((b) => [b.t, b.pesan])).toEqual([
    ["sisa", undefined],
    ["tolak", "Foto tidak terkirim utuh. Coba lagi."],
    ["tolak", "Foto terlalu besar meski sudah dikompres."],
  ]);
  await expect(dialog).toContainText("0 foto masuk. Foto tidak terkirim utuh. Coba lagi. Sisa slot: 3 foto.");
  await expect(page.getByRole("heading", { name: "Foto lampiran (0/3)" })).toBeVisible();
  expect(await lampiranKas(dunia, pid)).toEqual([]);
  await jahat.removeAllChannels();
});
