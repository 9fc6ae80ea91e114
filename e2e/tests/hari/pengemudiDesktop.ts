// The day's driver for the desktop window: the real host (support/hostJendela.ts) driven over WebDriver,
// its store and queue read from the host's own SQLite file, its prints from the PDF files it writes, and the
// backend reached through a relay the test cuts to go offline.
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { DatabaseSync } from "node:sqlite";
import { folderHost, HostJendela, type OpsiHost } from "../support/hostJendela.ts";
import type { Proksi } from "../support/proksi.ts";
import type { RujukanElemen } from "../support/webdriver.ts";
import { TOMBOL } from "../support/webdriver.ts";
import { cariElemen } from "./cariElemen.ts";
import type { Pengemudi } from "./pengemudi.ts";
import { kirim, uraikan, type Sasaran } from "./sasaran.ts";

const ASAL = "rimbawan-app://app";
const BATAS_MS = 15_000;
const CARI = `(s) => { ${cariElemen.toString()}; return cariElemen(s); }`;

const tunggu = (ms: number) => new Promise((r) => setTimeout(r, ms));

/** Repeats `coba` until it gives a value other than undefined; on time-out fails with `apa` and the last miss. */
async function sampai<T>(apa: string, coba: () => Promise<T | undefined>, batasMs = BATAS_MS): Promise<T> {
  const akhir = Date.now() + batasMs;
  let terakhir = "";
  for (;;) {
    try {
      const h = await coba();
      if (h !== undefined) return h;
    } catch (e) {
      terakhir = (e as Error).message;
    }
    if (Date.now() > akhir) throw new Error(`timed out waiting for ${apa}${terakhir ? `\n${terakhir}` : ""}`);
    await tunggu(100);
  }
}

function bacaStore<T>(store: string, baca: (db: DatabaseSync) => T): T {
  const db = new DatabaseSync(store, { readOnly: true });
  try {
    return baca(db);
  } finally {
    db.close();
  }
}

function berkasBaru(folder: string, sebelum: string[], akhiran: string): string | undefined {
  if (!existsSync(folder)) return undefined;
  return readdirSync(folder).find((n) => !sebelum.includes(n) && n.endsWith(akhiran));
}

export interface PengemudiDesktop extends Pengemudi {
  /** Ends the host; a failure's screenshot is taken before. */
  tutup(tangkapan?: string): Promise<void>;
  /**
   * Cuts the host's power (support/hostJendela.ts) and starts it again on the same data folder; gives the
   * tables of the changes the cut left waiting in the queue.
   */
  padamLaluBukaLagi(): Promise<string[]>;
  /** Runs a function in the window's page and gives its result. */
  jalankan<T>(fungsi: string, ...argumen: unknown[]): Promise<T>;
}

export async function pengemudiDesktop(opsi: OpsiHost, proksi: Proksi): Promise<PengemudiDesktop> {
  const f = folderHost(opsi.rumah);
  let host = await HostJendela.mulai(opsi);
  const sesi = () => host.sesi;

  const satu = (s: Sasaran) =>
    sampai(uraikan(s), async () => {
      const el = await sesi().panggil<RujukanElemen[]>(CARI, kirim(s));
      if (el.length > 1) throw new Error(`${el.length} elements match ${uraikan(s)}`);
      return el[0];
    });
  const teks = (el: RujukanElemen) => sesi().panggil<string>("(el) => el.textContent.replace(/\\s+/g, ' ').trim()", el);
  const klik = async (s: Sasaran) => {
    // A click may land on something still covering the element (a closing dialog): try again until it lands.
    await sampai(`a click on ${uraikan(s)}`, async () => {
      await sesi().klik(await satu(s));
      return true;
    });
  };

  const d: PengemudiDesktop = {
    async mulai(jalur) {
      await sesi().buka(ASAL + jalur);
    },
    halaman: (nama) => sesi().panggil<void>("(h) => { location.hash = h; }", `#/${nama}`),
    klik,
    // Selects what the field holds and types the value over it key by key, as a user would.
    async isi(s, nilai) {
      const el = await satu(s);
      await sesi().panggil<void>("(el) => { el.focus(); el.select(); }", el);
      await sesi().ketik(el, nilai || TOMBOL.Backspace);
      await sampai(`${uraikan(s)} to hold "${nilai}"`, async () => {
        const kini = await sesi().panggil<string>("(el) => el.value", el);
        if (kini !== nilai) throw new Error(`it holds "${kini}"`);
        return true;
      });
    },
    tekan: async (s, tombol) => sesi().ketik(await satu(s), TOMBOL[tombol]),
    async centang(s) {
      const el = await satu(s);
      if (!(await sesi().panggil<boolean>("(el) => el.checked", el))) await sesi().klik(el);
      await sampai(`${uraikan(s)} checked`, async () => ((await sesi().panggil<boolean>("(el) => el.checked", el)) ? true : undefined));
    },
    async pilih(s, opsi) {
      const el = await satu(s);
      const ok = await sesi().panggil<boolean>(
        `(el, o) => { const p = Array.from(el.options).find((x) => x.label === o || x.value === o); if (!p) return false;
          const setel = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set;
          setel.call(el, p.value); el.dispatchEvent(new Event("input", { bubbles: true })); el.dispatchEvent(new Event("change", { bubbles: true })); return true; }`,
        el,
        opsi,
      );
      if (!ok) throw new Error(`no option "${opsi}" in ${uraikan(s)}`);
    },

    async harapTeks(s, harapan, o) {
      await sampai(`${uraikan(s)} to have text "${harapan}"`, async () => {
        const kini = await teks(await satu(s));
        if (o?.berisi ? !kini.includes(harapan) : kini !== harapan) throw new Error(`its text is "${kini}"`);
        return true;
      });
    },
    async harapNilai(s, nilai) {
      await sampai(`${uraikan(s)} to have value "${nilai}"`, async () =>
        (await sesi().panggil<string>("(el) => el.value", await satu(s))) === nilai ? true : undefined,
      );
    },
    harapTampil: async (s) => void (await satu(s)),
    async harapJumlah(s, jumlah, o) {
      await sampai(
        `${jumlah} of ${uraikan(s)}`,
        async () => ((await sesi().panggil<unknown[]>(CARI, kirim(s))).length === jumlah ? true : undefined),
        o?.batasMs,
      );
    },

    // The host prints each document to a PDF file of its own when driven; the text is read once the file is
    // whole, in the order the page wrote it (the print's letter-spaced headings and side-by-side columns
    // come apart when read by position).
    async cetak(tombol, berkas) {
      const sebelum = existsSync(f.cetakan) ? readdirSync(f.cetakan) : [];
      await klik(tombol);
      const baru = await sampai("the printed PDF", async () => berkasBaru(f.cetakan, sebelum, ".pdf"), 30_000);
      const teksPdf = await sampai("a complete PDF", async () =>
        execFileSync("pdftotext", ["-raw", join(f.cetakan, baru), "-"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }),
      );
      copyFileSync(join(f.cetakan, baru), berkas);
      return teksPdf.replace(/\s+/g, " ");
    },
    // Downloads land in the user's download folder; the file is taken once its size stops changing.
    async unduh(tombol, berkas) {
      const sebelum = readdirSync(f.unduhan);
      await klik(tombol);
      const baru = await sampai("the download", async () => berkasBaru(f.unduhan, sebelum, ".xlsx"), 30_000);
      let ukuran = -1;
      await sampai("the download to finish", async () => {
        const kini = statSync(join(f.unduhan, baru)).size;
        const tetap = kini > 0 && kini === ukuran;
        ukuran = kini;
        await tunggu(200);
        return tetap ? true : undefined;
      });
      copyFileSync(join(f.unduhan, baru), berkas);
    },

    salinanLokalBerisi: async (awalan, teks) =>
      existsSync(f.store) &&
      bacaStore(f.store, (db) => {
        const baris = db.prepare("SELECT count(*) AS n FROM simpanan WHERE substr(kunci, 1, length(?1)) = ?1 AND instr(nilai, ?2) > 0").get(awalan, teks);
        return Number((baris as { n: number }).n) > 0;
      }),
    tabelAntrean: async () =>
      bacaStore(f.store, (db) =>
        (db.prepare("SELECT isi FROM antrean ORDER BY no").all() as { isi: string }[]).map((r) => (JSON.parse(r.isi) as { tabel: string }).tabel),
      ),
    // The window learns of it from its own connection checks, as a user's would.
    async putuskan() {
      proksi.putus();
      await d.harapJumlah({ peran: "button", nama: /^Status koneksi: (Offline|Tidak terhubung ke cloud)$/, ke: 0 }, 1, { batasMs: 60_000 });
    },
    async bukaLagi() {
      await host.berhenti();
      host = await HostJendela.mulai(opsi);
    },
    sambungkan: async () => proksi.sambung(),
    async padamLaluBukaLagi() {
      await host.padam();
      const sisa = await d.tabelAntrean();
      host = await HostJendela.mulai(opsi);
      return sisa;
    },
    jalankan: (fungsi, ...argumen) => sesi().panggil(fungsi, ...argumen),

    async tutup(tangkapan) {
      if (tangkapan) await sesi().tangkapLayar().then((png) => writeFileSync(tangkapan, png), () => undefined);
      await host.berhenti();
    },
  };
  return d;
}
