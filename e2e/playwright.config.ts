import { defineConfig } from "@playwright/test";
import { join } from "node:path";

const results = process.env.RIMBAWAN_TEST_RESULTS;

export default defineConfig({
  testDir: "tests",
  testMatch: "**/*.test.ts",
  timeout: 60_000,
  fullyParallel: false,
  workers: Math.max(1, Math.min(4, Number(process.env.JOBS ?? 2) >> 1)),
  reporter: results ? [["list"], ["junit", { outputFile: join(results, "e2e.xml") }]] : [["list"]],
  use: {
    // Debian's Chromium; Playwright never downloads a browser of its own here.
    launchOptions: {
      executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
      args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
    },
  },
});
