// Builds the test-only document page with Vite and serves it on loopback for the browser tests.
import { createServer, type Server } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "vite";

const sini = fileURLToPath(new URL(".", import.meta.url));
const JENIS: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".woff2": "font/woff2",
  ".css": "text/css",
};

export interface HalamanUji {
  url: string;
  tutup(): Promise<void>;
}

export async function siapkanHalaman(folder: string): Promise<HalamanUji> {
  await build({
    root: join(sini, "halaman-uji"),
    base: "./",
    logLevel: "warn",
    configFile: false,
    build: { outDir: folder, emptyOutDir: true },
  });
  const server: Server = createServer((req, res) => {
    const jalur = normalize(decodeURIComponent(new URL(req.url ?? "/", "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    const berkas = join(folder, jalur === "/" ? "index.html" : jalur);
    if (!berkas.startsWith(folder)) return void res.writeHead(403).end();
    readFile(berkas).then(
      (isi) => res.writeHead(200, { "content-type": JENIS[extname(berkas)] ?? "application/octet-stream" }).end(isi),
      () => res.writeHead(404).end(),
    );
  });
  await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
  const alamat = server.address();
  const port = typeof alamat === "object" && alamat ? alamat.port : 0;
  return { url: `http://127.0.0.1:${port}/index.html`, tutup: () => new Promise((r) => server.close(() => r())) };
}
