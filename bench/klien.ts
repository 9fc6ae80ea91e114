// Loads client modules in Node: the client is written for the bundler, which resolves imports without file
// extensions. Imported first by every benchmark of client code, before the client modules themselves.
import { registerHooks } from "node:module";

registerHooks({
  resolve(spesifikasi, konteks, berikut) {
    try {
      return berikut(spesifikasi, konteks);
    } catch (galat) {
      if (!spesifikasi.startsWith(".")) throw galat;
      return berikut(`${spesifikasi}.ts`, konteks);
    }
  },
});

process.env.TZ ??= "Asia/Jakarta";
