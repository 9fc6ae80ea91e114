import { describe, expect, it } from "vitest";
import {
  bersihkanPesan,
  bersihkanStack,
  buatLaporan,
  gabungLaporan,
  lingkungan,
  pesanDanStack,
  sidikGalat,
  sisaSetelahKirim,
  type LaporanGalat,
} from "./galatAplikasi";
import { PelaporGalat, type BarisGalat, type PortPelapor } from "./galatAplikasiPelapor";
import { JamPalsu } from "./uji/palsu";

const LINGKUNGAN = { versi: "web 1.0.0", platform: "web Chrome 130", perangkat: "Linux desktop · layar 1280×800" };

function laporan(pesan: string, waktu = "2026-03-01T00:00:00.000Z"): LaporanGalat {
  return buatLaporan(new Error(pesan), "global", { layar: "kas", waktu, lingkungan: LINGKUNGAN });
}

describe("scrubbing", () => {
  it.each([
    ["Nomor 0812-3456-7890 milik budi.s@contoh.co.id", "Nomor [angka] milik [email]"],
    ["kode 12345 dan 123 456", "kode 12345 dan [angka]"],
    ["saldo 1.500.000 kurang", "saldo [angka] kurang"],
    ["id 12-34-56 dan 1 2 3 4 5", "id [angka] dan 1 2 3 4 5"],
    ["", "Galat tanpa pesan"],
  ])("%j", (masuk, keluar) => {
    expect(bersihkanPesan(masuk)).toBe(keluar);
  });

  it("cuts long messages and stacks to their limits with an ellipsis", () => {
    const pesan = bersihkanPesan("x".repeat(600));
    expect(pesan).toHaveLength(500);
    expect(pesan.endsWith("x…")).toBe(true);
    expect(bersihkanPesan("y".repeat(500))).toBe("y".repeat(500));
    expect(bersihkanStack("z".repeat(5000))).toHaveLength(4000);
  });

  // Half of a character pair is not valid JSON text for the backend, which then refuses the whole batch.
  const separuh = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/;
  it.each([
    ["a message cut through an emoji", () => bersihkanPesan("x".repeat(498) + "😀".repeat(10)), 500],
    ["a stack cut through an emoji", () => bersihkanStack("x".repeat(3998) + "😀".repeat(10)), 4000],
  ])("%s keeps only whole characters", (_nama, bersih, batas) => {
    const teks = bersih();
    expect(teks).not.toMatch(separuh);
    expect(teks.length).toBeLessThanOrEqual(batas);
  });

  it("keeps line and column numbers in a stack but not e-mail addresses", () => {
    expect(bersihkanStack("Error\n    at f (https://a.b/app.js:123456:78) for a@b.id")).toBe(
      "Error\n    at f (https://a.b/app.js:123456:78) for [email]",
    );
  });
});

describe("message and stack of what was thrown", () => {
  const melingkar: Record<string, unknown> = {};
  melingkar.diri = melingkar;
  it.each([
    [new TypeError("x is undefined"), "TypeError: x is undefined"],
    [new Error("biasa"), "biasa"],
    ["teks saja", "teks saja"],
    [{ kode: 7 }, '{"kode":7}'],
    [melingkar, "[object Object]"],
    [undefined, "undefined"],
  ])("%s", (galat, pesan) => {
    expect(pesanDanStack(galat).pesan).toBe(pesan);
  });
});

describe("fingerprint", () => {
  it("is djb2 over the first message line and the first located stack line, unsigned in base 36", () => {
    // 5381 → ×33 + 97 ('a') → ×33 + 124 ('|')
    expect(sidikGalat("a\nmore", "no location here")).toBe((((5381 * 33 + 97) * 33 + 124) >>> 0).toString(36));
    expect(sidikGalat("x".repeat(200), "")).toMatch(/^[0-9a-z]+$/);
  });

  it("ignores query strings, later stack lines and indentation", () => {
    const a = sidikGalat("boom", "Error: boom\n  at f (https://x/app.js?v=1:10:5)\n  at g (https://x/app.js:99:1)");
    const b = sidikGalat("boom", "Error: boom\n at f (https://x/app.js?v=2:10:5)\n  at h (https://x/y.js:1:1)");
    expect(a).toBe(b);
    expect(sidikGalat("boom", "  at f (https://x/app.js:11:5)")).not.toBe(a);
  });

  it("folds the same message with different phone numbers into one report", () => {
    expect(laporan("gagal 0812-1111-2222").tanda).toBe(laporan("gagal 0813-9999-0000").tanda);
  });
});

describe("the stored list", () => {
  it("counts 30 repeats as one report with the latest time and page", () => {
    let daftar: LaporanGalat[] = [];
    for (let i = 0; i < 30; i++) {
      const l = { ...laporan("sama", new Date(Date.UTC(2026, 2, 1, 0, i)).toISOString()), layar: i === 29 ? "" : `p${i}` };
      daftar = gabungLaporan(daftar, l);
    }
    expect(daftar).toHaveLength(1);
    expect(daftar[0]).toMatchObject({ jumlah: 30, layar: "p28", pertama: "2026-03-01T00:00:00.000Z", terakhir: "2026-03-01T00:29:00.000Z" });
  });

  it("keeps the latest 20 of 25 different errors, a repeat moving to the end", () => {
    let daftar: LaporanGalat[] = [];
    for (let i = 0; i < 25; i++) daftar = gabungLaporan(daftar, laporan(`galat ${String.fromCharCode(97 + i)}`));
    expect(daftar.map((l) => l.pesan)).toEqual(
      Array.from({ length: 20 }, (_, i) => `galat ${String.fromCharCode(102 + i)}`),
    );
    daftar = gabungLaporan(daftar, laporan("galat f"));
    expect(daftar.at(-1)).toMatchObject({ pesan: "galat f", jumlah: 2 });
    expect(daftar).toHaveLength(20);
  });

  it("keeps one report per version", () => {
    const lain = { ...laporan("sama"), versi: "web 1.0.1" };
    expect(gabungLaporan([laporan("sama")], lain)).toHaveLength(2);
  });

  it("after a send drops only reports that did not grow meanwhile", () => {
    const a = laporan("a");
    const b = laporan("b");
    const terkirim = [a, b];
    const tersimpan = [a, { ...b, jumlah: 2 }, laporan("c")];
    expect(sisaSetelahKirim(tersimpan, terkirim).map((l) => [l.pesan, l.jumlah])).toEqual([
      ["b", 2],
      ["c", 1],
    ]);
  });

  it("joins the component stack of a failed screen under the error's stack", () => {
    const l = buatLaporan(new Error("render"), "tampilan", {
      layar: "x".repeat(80),
      komponen: "\n    at Kas\n    at Bingkai",
      waktu: "2026-03-01T00:00:00.000Z",
      lingkungan: LINGKUNGAN,
    });
    expect(l.stack).toMatch(/\n--\n\n {4}at Kas\n {4}at Bingkai$/);
    expect(l.layar).toHaveLength(60);
    expect(l).toMatchObject({ sumber: "tampilan", fatal: false, dev: false, jumlah: 1 });
  });
});

describe("browser, system and device", () => {
  const LAYAR = { width: 390, height: 844 };
  it.each([
    [
      "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/131.0.0.0 Safari/537.36 Edg/131.0.2903.86",
      "web Edge 131",
      "Windows desktop · layar 390×844",
    ],
    [
      "Mozilla/5.0 (Linux; Android 14; SM-A155F) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Mobile Safari/537.36",
      "web Chrome 130",
      "Android ponsel · layar 390×844",
    ],
    [
      "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1",
      "web Safari 17",
      "iOS ponsel · layar 390×844",
    ],
    [
      "Mozilla/5.0 (Macintosh; Intel Mac OS X 14.5; rv:128.0) Gecko/20100101 Firefox/128.0",
      "web Firefox 128",
      "macOS desktop · layar 390×844",
    ],
    [
      "Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/129.0.0.0 Safari/537.36 OPR/114.0.0.0",
      "web Opera 114",
      "ChromeOS desktop · layar 390×844",
    ],
    ["Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)", "web Browser", "Linux desktop · layar 390×844"],
    ["curl/8.0", "web Browser", "OS lain desktop · layar 390×844"],
  ])("%s", (ua, platform, perangkat) => {
    expect(lingkungan(ua, LAYAR, "1.2.3", undefined)).toEqual({ versi: "web 1.2.3", platform, perangkat });
  });

  it("names the desktop host's version first on the desktop", () => {
    const l = lingkungan("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)", LAYAR, "1.2.3", "0.9.1");
    expect(l.versi).toBe("desktop 0.9.1");
    expect(l.platform).toBe("desktop (web 1.2.3) Browser");
  });
});

function pelaporUji(awal: { pid?: string | null; online?: boolean } = {}, ubah: Partial<PortPelapor> = {}) {
  const jam = new JamPalsu();
  const keadaan = { teks: null as string | null, pid: "pid" in awal ? awal.pid : "p1", online: awal.online ?? true };
  const kiriman: BarisGalat[][] = [];
  let jawab: () => Promise<void> = async () => undefined;
  const port: PortPelapor = {
    pewaktu: jam,
    baca: () => keadaan.teks,
    tulis: (t) => {
      keadaan.teks = t;
    },
    online: () => keadaan.online,
    kirim: async (baris) => {
      kiriman.push(baris);
      await jawab();
    },
    lingkungan: () => LINGKUNGAN,
    layar: () => "dashboard",
    ...ubah,
  };
  const pelapor = new PelaporGalat(port);
  pelapor.aturPengirim(keadaan.pid);
  return { jam, keadaan, kiriman, pelapor, setJawab: (f: () => Promise<void>) => (jawab = f) };
}

describe("sending reports", () => {
  it("sends 5 s after the latest record, with the company, and empties the list", async () => {
    const u = pelaporUji();
    u.pelapor.catat(new Error("satu"), "global");
    await u.jam.maju(4_000);
    u.pelapor.catat("dua", "janji");
    await u.jam.maju(4_999);
    expect(u.kiriman).toHaveLength(0);
    await u.jam.maju(1);
    expect(u.kiriman).toHaveLength(1);
    expect(u.kiriman[0]!.map((b) => [b.perusahaan_id, b.pesan, b.sumber, b.layar])).toEqual([
      ["p1", "satu", "global", "dashboard"],
      ["p1", "dua", "janji", "dashboard"],
    ]);
    expect(u.pelapor.daftar()).toEqual([]);
  });

  it("keeps the reports when the insert fails, offline, or with nobody signed in", async () => {
    const gagal = pelaporUji();
    gagal.setJawab(async () => Promise.reject(new Error("42501")));
    gagal.pelapor.catat("x", "global");
    await gagal.pelapor.kirim();
    expect(gagal.kiriman).toHaveLength(1);
    expect(gagal.pelapor.daftar()).toHaveLength(1);

    for (const awal of [{ online: false }, { pid: undefined }]) {
      const u = pelaporUji(awal);
      u.pelapor.catat("x", "global");
      await u.jam.maju(10_000);
      expect(u.kiriman).toHaveLength(0);
      expect(u.pelapor.daftar()).toHaveLength(1);
    }
  });

  it("sends without a company as null; a report that grew during the send stays; sends never overlap", async () => {
    const u = pelaporUji({ pid: null });
    let lepas!: () => void;
    u.setJawab(() => new Promise<void>((r) => (lepas = r)));
    u.pelapor.catat("x", "global");
    const kirim = u.pelapor.kirim();
    await Promise.resolve();
    u.pelapor.catat("x", "global");
    await u.pelapor.kirim();
    lepas();
    await kirim;
    expect(u.kiriman).toHaveLength(1);
    expect(u.kiriman[0]![0]!.perusahaan_id).toBeNull();
    expect(u.pelapor.daftar().map((l) => l.jumlah)).toEqual([2]);
  });

  it("never throws, even when storage does", () => {
    const { pelapor } = pelaporUji({}, {
      baca: () => {
        throw new Error("SecurityError");
      },
      tulis: () => {
        throw new Error("QuotaExceededError");
      },
    });
    expect(() => pelapor.catat(new Error("x"), "global")).not.toThrow();
    expect(pelapor.daftar()).toEqual([]);
  });
});
