import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";
import { pluginWilayah } from "./cloud/pendaftaran/wilayah/pluginWilayah";

const halaman = (jalur: string) => fileURLToPath(new URL(jalur, import.meta.url));

export default defineConfig({
  plugins: [react(), pluginWilayah(fileURLToPath(new URL("../node_modules/idn-area-data/data", import.meta.url)))],
  // Relative asset paths: the same build is served by the backend at "/" and by the desktop host's own scheme.
  base: "./",
  // The supplier portal is a page of its own at "/supplier/".
  build: {
    outDir: "dist",
    emptyOutDir: true,
    rollupOptions: { input: { main: halaman("./index.html"), supplier: halaman("./supplier/index.html") } },
  },
  server: { port: 5173, strictPort: true },
  test: {
    environment: "node",
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["node_modules/**", "dist/**"],
  },
});
