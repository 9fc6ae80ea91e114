// A write that fails once, as a dropped connection would: the first request of that kind to the address is
// cut before it reaches the backend (`putusSekali`) or after the backend did it, its answer lost
// (`jawabanHilangSekali`); later ones go through.
import type { Page } from "@playwright/test";

export async function putusSekali(page: Page, alamat: RegExp, metode = "POST"): Promise<void> {
  let putus = true;
  await page.route(alamat, (route) => {
    if (putus && route.request().method() === metode) {
      putus = false;
      return route.abort("connectionreset");
    }
    return route.continue();
  });
}

/** Returns whether the answer was lost yet. */
export async function jawabanHilangSekali(page: Page, alamat: string | RegExp, metode = "POST"): Promise<() => boolean> {
  let hilang = false;
  await page.route(alamat, async (route) => {
    if (!hilang && route.request().method() === metode) {
      hilang = true;
      await route.fetch();
      return route.abort("internetdisconnected");
    }
    return route.fallback();
  });
  return () => hilang;
}
