// Live refresh: a change another client makes reaches an open page through the backend's change events,
// without any reload by the user.
import { expect } from "@playwright/test";
import { bukaPanggung, sebagai, test, usahaBaru } from "./syncDunia.ts";

test("a change made by a second client appears through realtime", async ({ page, dunia }) => {
  const { pemilik, pid } = await usahaBaru(dunia.backend);
  await bukaPanggung(page, dunia, pemilik, pid);
  await expect(page.getByRole("button", { name: "Status koneksi: Terhubung ke cloud" })).toBeVisible({ timeout: 15_000 });

  const { error } = await sebagai(dunia.backend, pemilik)
    .from("rekap")
    .upsert(
      { perusahaan_id: pid, id: "dari-hp", tanggal: "2026-03-01T00:00:00.000Z", data: { catatan: "dari HP" }, diubah: new Date().toISOString(), dihapus: null },
      { onConflict: "perusahaan_id,id" },
    );
  if (error) throw error;
  await expect(page.getByRole("list", { name: "riwayat" }).getByRole("listitem")).toHaveText(["dari-hp dari HP"]);
});
