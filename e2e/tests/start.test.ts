import { expect, test } from "./fixtures.ts";

test("the client served by the backend reaches the backend", async ({ page, backend }) => {
  await page.goto(backend.url + "/");
  // The start-up gate read the session and, with none, shows the sign-in screen.
  await expect(page.getByRole("heading", { name: "Masuk ke Rimbawan" })).toBeVisible();
  await page.getByLabel("Email").fill("tidak-ada@contoh.id");
  await page.getByLabel("Kata sandi", { exact: true }).fill("salah-sekali");
  await page.getByRole("button", { name: "Masuk", exact: true }).click();
  await expect(page.locator(".akun-kartu").getByText("Email atau kata sandi salah.")).toBeVisible();
});
