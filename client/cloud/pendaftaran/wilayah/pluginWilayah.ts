// Build step: turns the region code lists of the idn-area-data package into the "/wilayah/" files,
// emitted into the build and served by the development server.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import type { Plugin } from "vite";
import { bangunBerkasWilayah } from "./berkasWilayah";

export function bacaSumberWilayah(folder: string) {
  const baca = (nama: string) => readFileSync(join(folder, nama), "utf8");
  return {
    provinsi: baca("provinces.csv"),
    kabupaten: baca("regencies.csv"),
    kecamatan: baca("districts.csv"),
    desa: baca("villages.csv"),
  };
}

export function pluginWilayah(folderData: string): Plugin {
  let berkas: Map<string, string> | undefined;
  const semua = () => (berkas ??= bangunBerkasWilayah(bacaSumberWilayah(folderData)));
  return {
    name: "rimbawan-wilayah",
    configureServer(server) {
      server.middlewares.use("/wilayah/", (req, res, next) => {
        const isi = semua().get((req.url ?? "").replace(/^\//, "").split("?")[0]!);
        if (isi === undefined) return next();
        res.setHeader("Content-Type", "application/json; charset=utf-8");
        res.end(isi);
      });
    },
    generateBundle() {
      for (const [nama, isi] of semua()) this.emitFile({ type: "asset", fileName: `wilayah/${nama}`, source: isi });
    },
  };
}
