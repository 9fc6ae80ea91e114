import { expect, test } from "./fixtures.ts";

test("the client served by the backend reaches the backend", async ({ page, backend }) => {
  await page.goto(backend.url + "/");
  await expect(page.getByRole("heading", { name: "Rimbawan" })).toBeVisible();
  await expect(page.getByRole("status")).toHaveAttribute("data-status", "menjawab");
  await expect(page.getByRole("status")).toContainText("Server menjawab");
});
