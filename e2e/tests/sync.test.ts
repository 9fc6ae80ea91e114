// The sync engine and connection indicator in Chromium against the real backend: changes made offline are
// delivered once and in order when the connection returns, and a change the backend refuses is listed on the
// indicator until it is discarded.
import { expect, type Page, type Request } from "@playwright/test";
import { akunBaru, bukaPanggung, klien, sebagai, test, usahaBaru } from "./syncDunia.ts";

/** The writes that left the browser for the backend, in order. */
function catatTulisan(page: Page) {
  const tulisan: string[] = [];
  page.on("request", (r: Request) => {
    if (r.method() !== "POST") return;
    const u = new URL(r.url());
    const isi = r.postDataJSON() as Record<string, unknown>;
    if (u.pathname === "/rest/v1/rpc/hapus_sinkron") {
      tulisan.push(`hapus ${(isi.baris as { id: string }[]).map((x) => x.id).join(",")}`);
    } else if (u.pathname.startsWith("/rest/v1/")) {
      tulisan.push(`simpan ${u.pathname.slice(9)} ${String(isi.id)} ${String((isi.data as { catatan?: string }).catatan ?? "")}`);
    }
  });
  return tulisan;
}

const lencana = (page: Page) => page.getByTitle("Perubahan yang belum terkirim ke cloud");

test("changes made offline are delivered once and in order when the connection returns", async ({ page, dunia }) => {
  const { pemilik, pid } = await usahaBaru(dunia.backend);
  await bukaPanggung(page, dunia, pemilik, pid);
  const tanggal = "2026-03-01T00:00:00.000Z";
  await page.evaluate((t) => window.__cloud!.simpan("rekap", { id: "c", tanggal: t, catatan: "lama" }), tanggal);
  await expect(page.getByRole("button", { name: "Status koneksi: Terhubung ke cloud" }).or(page.getByRole("button", { name: "Status koneksi: Sinkron langsung terputus" }))).toBeVisible();

  const tulisan = catatTulisan(page);
  await page.context().setOffline(true);
  await expect(page.getByRole("button", { name: "Status koneksi: Offline" })).toBeVisible();
  await page.evaluate(async (t) => {
    const c = window.__cloud!;
    await c.simpan("rekap", { id: "a", tanggal: t, catatan: "satu" });
    await c.simpan("rekap", { id: "b", tanggal: t, catatan: "dua" });
    await c.simpan("rekap", { id: "a", tanggal: t, catatan: "tiga" });
    await c.hapus("rekap", "c");
  }, tanggal);
  await expect(lencana(page)).toHaveText("4");
  await expect(page.getByRole("list", { name: "riwayat" }).getByRole("listitem")).toHaveText(["b dua", "a tiga"]);
  expect(tulisan).toEqual([]);

  await page.context().setOffline(false);
  await expect(lencana(page)).toHaveCount(0);
  expect(tulisan).toEqual(["simpan rekap a satu", "simpan rekap b dua", "simpan rekap a tiga", "hapus c"]);

  const { data } = await klien(dunia.backend, dunia.backend.serviceKey)
    .from("rekap")
    .select("id, data, dihapus")
    .eq("perusahaan_id", pid)
    .order("id");
  expect(data?.map((r) => [r.id, (r.data as { catatan: string }).catatan, r.dihapus !== null])).toEqual([
    ["a", "tiga", false],
    ["b", "dua", false],
    ["c", "lama", true],
  ]);
  await expect(page.getByRole("list", { name: "riwayat" }).getByRole("listitem")).toHaveText(["a tiga", "b dua"]);
});

test("a change the backend refuses is shown on the indicator and can be discarded", async ({ page, dunia }) => {
  const { pemilik, pid } = await usahaBaru(dunia.backend);
  const { data: kode, error } = await sebagai(dunia.backend, pemilik).rpc("buat_undangan", { p_perusahaan: pid });
  if (error) throw error;
  const petugas = await akunBaru(dunia.backend, "petugas");
  const gabung = await sebagai(dunia.backend, petugas).rpc("gabung_dengan_kode", { p_kode: kode, p_nama_saya: "Petugas" });
  if (gabung.error) throw gabung.error;

  await bukaPanggung(page, dunia, petugas, pid);
  await page.context().setOffline(true);
  await expect(page.getByRole("button", { name: "Status koneksi: Offline" })).toBeVisible();
  await page.evaluate(async () => {
    const c = window.__cloud!;
    // Species belong to the owner: the backend refuses this one.
    await c.simpan("jenis_kayu", { id: "jenis-1", nama: "Meranti" });
    await c.simpan("kas", { id: "kas-1", tanggal: "2026-03-01T00:00:00.000Z", ...c.penandaBaru() });
  });
  await expect(lencana(page)).toHaveText("2");
  await page.context().setOffline(false);
  await expect(lencana(page)).toHaveText("1");

  await page.getByRole("button", { name: /^Status koneksi: / }).click();
  const panel = page.getByRole("dialog", { name: "Status koneksi" });
  await expect(panel).toContainText("Simpan data (jenis_kayu) ditolak server: ");
  expect(await page.evaluate(() => window.__cloud!.semua.jenis.length)).toBe(0);
  await panel.getByRole("button", { name: "Buang" }).click();
  await expect(lencana(page)).toHaveCount(0);
  await expect(panel).not.toContainText("ditolak server");

  const { data } = await klien(dunia.backend, dunia.backend.serviceKey).from("kas").select("id").eq("perusahaan_id", pid);
  expect(data).toEqual([{ id: "kas-1" }]);
});

test("a company's records load page by page as the screens' records", async ({ page, dunia }) => {
  const { pemilik, pid } = await usahaBaru(dunia.backend);
  const layanan = klien(dunia.backend, dunia.backend.serviceKey);
  const { data: cabang } = await layanan.from("cabang").select("id").eq("perusahaan_id", pid);
  const utama = cabang![0]!.id as string;
  const kas = Array.from({ length: 1001 }, (_, i) => {
    const tanggal = new Date(Date.UTC(2026, 0, 1) + i * 60_000).toISOString();
    return {
      perusahaan_id: pid,
      id: `kas-${String(i).padStart(4, "0")}`,
      tanggal,
      cabang_id: i === 0 ? utama : null,
      data: { tanggal, nilai: i, cabangId: "bukan-ini" },
      diubah: "2026-01-02T03:04:05.123456Z",
      dihapus: i === 1000 ? "2026-01-03T00:00:00Z" : null,
    };
  });
  const { error } = await layanan.from("kas").insert(kas);
  if (error) throw error;
  await layanan.from("master").insert([
    { perusahaan_id: pid, id: "s1", jenis: "supplier", data: { nama: "Pak Budi" }, diubah: "2026-01-01T00:00:00Z" },
    { perusahaan_id: pid, id: "k1", jenis: "kendaraan", data: { nama: "Truk" }, diubah: "2026-01-01T00:00:00Z" },
  ]);

  await bukaPanggung(page, dunia, pemilik, pid);
  await expect.poll(() => page.evaluate(() => window.__cloud!.semua.kas.length)).toBe(1000);
  const hasil = await page.evaluate(() => {
    const { semua } = window.__cloud!;
    return {
      kas: semua.kas.length,
      terbaru: semua.kas[0],
      terlama: semua.kas.at(-1),
      supplier: semua.master.supplier.map((r) => r.nama),
      kendaraan: semua.master.kendaraan.length,
    };
  });
  expect(hasil.kas).toBe(1000);
  expect(hasil.terbaru).toMatchObject({ id: "kas-0999", nilai: 999, diubah: "2026-01-02T03:04:05.123Z", cabangId: "bukan-ini" });
  expect(hasil.terlama).toMatchObject({ id: "kas-0000", cabangId: utama });
  expect(hasil.supplier).toEqual(["Pak Budi"]);
  expect(hasil.kendaraan).toBe(1);
});
