// A write that fails once on the way, as a dropped connection would: the first request of that kind to the
// address is cut before it reaches the backend, later ones go through.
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
