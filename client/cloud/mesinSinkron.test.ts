import { describe, expect, it } from "vitest";
import { GalatBackend } from "./galat";
import {
  kunciSalinan,
  MesinSinkron,
  TEKS_HAPUS_DITOLAK,
  TEKS_TANPA_SALINAN,
  type Warna,
} from "./mesinSinkron";
import { snapshotKosong } from "./snapshot";
import { AntreanPalsu, BackendPalsu, JamPalsu, LokalPalsu, tenang, tertahan, type Panggilan } from "./uji/palsu";

const P = "perusahaan-1";
const U = "user-1";

function siapkan(opsi: { desktop?: boolean; online?: boolean; warna?: Warna; akun?: string } = {}) {
  const jam = new JamPalsu();
  const backend = new BackendPalsu();
  const antrean = new AntreanPalsu();
  const lokal = new LokalPalsu();
  const dunia = { online: opsi.online ?? true, warna: opsi.warna ?? ("hijau" as Warna) };
  const terlihat = new Set<() => void>();
  // Offline, every request fails the way fetch does.
  backend.sebelum = () => {
    if (!dunia.online) throw galatJaringanFetch();
  };
  const mesin = new MesinSinkron({
    backend,
    antrean: opsi.desktop === false ? undefined : antrean,
    lokal,
    pewaktu: jam,
    online: () => dunia.online,
    warnaMonitor: () => dunia.warna,
    tungguSesi: async () => undefined,
    amatiTerlihat: (f) => {
      terlihat.add(f);
      return () => terlihat.delete(f);
    },
  });
  return { jam, backend, antrean, lokal, dunia, terlihat, mesin };
}

/** A company made current and its first load finished. */
async function siapDenganPerusahaan(opsi: Parameters<typeof siapkan>[0] = {}) {
  const s = siapkan(opsi);
  const berhenti = s.mesin.atur({ akun: opsi.akun ?? U, pid: P });
  await s.jam.maju(0);
  return { ...s, berhenti };
}

const galatJaringanFetch = () => new TypeError("Failed to fetch");

function rekap(id: string, lain: Record<string, unknown> = {}) {
  return { id, tanggal: "2026-03-01T00:00:00.000Z", ...lain };
}

describe("submitting a change on the desktop", () => {
  it.each<[string, { online?: boolean; warna?: Warna; menunggu?: boolean; ditolak?: boolean }, "langsung" | "antre"]>([
    ["nothing waiting, online, green: delivered at once", {}, "langsung"],
    ["yellow still delivers at once", { warna: "kuning" }, "langsung"],
    ["an older entry waiting: queued behind it", { menunggu: true }, "antre"],
    ["only a refused entry in the queue: delivered at once", { ditolak: true }, "langsung"],
    ["the browser offline: queued", { online: false }, "antre"],
    ["the monitor red: queued", { warna: "merah" }, "antre"],
  ])("%s", async (_nama, kasus, hasil) => {
    const { mesin, antrean, backend, dunia } = await siapDenganPerusahaan({ online: kasus.online, warna: kasus.warna });
    if (kasus.menunggu || kasus.ditolak) {
      await antrean.tambah(U, { aksi: "hapus", pid: P, tabel: "kas", id: "lama", dihapus: "2026-01-01T00:00:00.000Z" });
      if (kasus.ditolak) await antrean.gagal(1, "ditolak");
    }
    // Hold the queue's flush so the decision itself is what the test sees.
    const tahan = tertahan();
    backend.sebelum = (p) => (p.jenis === "baca" ? undefined : dunia.online ? tahan.janji : Promise.reject(galatJaringanFetch()));
    const janji = mesin.simpan("rekap", rekap("baru"));
    await tenang();
    const antreBaru = antrean.entri.some((e) => e.p.aksi === "simpan" && e.p.obj.id === "baru");
    tahan.lepas();
    await janji;
    expect(antreBaru ? "antre" : "langsung").toBe(hasil);
  });

  it("delivers everything once and in order when it comes back online", async () => {
    const { mesin, antrean, backend, dunia, jam } = await siapDenganPerusahaan({ online: false });
    await mesin.simpan("rekap", rekap("a", { nilai: 1 }));
    await mesin.simpan("kas", rekap("k"));
    await mesin.simpan("rekap", rekap("a", { nilai: 2 }));
    await mesin.hapus("kas", "k");
    expect(backend.tulisan()).toEqual([]);
    dunia.online = true;
    await mesin.muatUlang();
    await jam.maju(0);
    expect(backend.tulisan()).toEqual(["upsert rekap a", "upsert kas k", "upsert rekap a", "hapus kas k"]);
    expect(antrean.entri).toEqual([]);
    expect(backend.hidup(P, "rekap")[0]?.data).toMatchObject({ nilai: 2 });
    expect(mesin.keadaan().semua.riwayat.map((r) => r.nilai)).toEqual([2]);
    expect(mesin.keadaan().semua.kas).toEqual([]);
  });

  it("queues on a network failure and fails, queueing nothing, on a refusal", async () => {
    const { mesin, antrean, backend } = await siapDenganPerusahaan();
    let lepas = false;
    backend.sebelum = (p) => {
      if (p.jenis !== "upsert") return;
      if (!lepas) throw galatJaringanFetch();
      throw new GalatBackend({ code: "23505", message: "duplicate key value violates unique constraint" }, 409);
    };
    await expect(mesin.simpan("rekap", rekap("a"))).resolves.toMatchObject({ id: "a" });
    expect(antrean.entri).toHaveLength(1);
    expect(mesin.keadaan().semua.riwayat.map((r) => r.id)).toEqual(["a"]);

    antrean.entri.length = 0;
    lepas = true;
    await expect(mesin.simpan("rekap", rekap("b"))).rejects.toThrow("duplicate key value");
    expect(antrean.entri).toHaveLength(0);
    expect(mesin.keadaan().semua.riwayat.map((r) => r.id)).toEqual(["a"]);
  });

  it("aborts a delivery slower than 8,000 ms before queueing it, then the flush delivers it again", async () => {
    const { mesin, antrean, backend, jam } = await siapDenganPerusahaan();
    const pertama: Panggilan[] = [];
    backend.sebelum = (p) => {
      if (p.jenis !== "upsert" || pertama.length > 0) return;
      pertama.push(p);
      // Like fetch: the request only ends when it is aborted.
      return new Promise((_, gagal) => p.sinyal.addEventListener("abort", () => gagal(new DOMException("aborted", "AbortError"))));
    };
    let dibatalkanSaatAntre: boolean | undefined;
    antrean.saatTambah = () => {
      const p = pertama[0];
      dibatalkanSaatAntre = p?.jenis === "upsert" && p.sinyal.aborted;
    };
    const janji = mesin.simpan("rekap", rekap("a"));
    await jam.maju(7999);
    expect(antrean.entri).toHaveLength(0);
    await jam.maju(1);
    await expect(janji).resolves.toMatchObject({ id: "a" });
    expect(dibatalkanSaatAntre).toBe(true);
    await jam.maju(0);
    expect(backend.tulisan()).toEqual(["upsert rekap a", "upsert rekap a"]);
    expect(antrean.entri).toEqual([]);
  });
});

describe("queue flush", () => {
  const sementara: [string, () => unknown][] = [
    ["a network failure", galatJaringanFetch],
    ["HTTP 503 from a gateway", () => new GalatBackend({ message: "Service Unavailable" }, 503)],
    ["HTTP 429", () => new GalatBackend({ message: "Too Many Requests" }, 429)],
    ["a statement timeout", () => new GalatBackend({ code: "57014", message: "canceling statement due to statement timeout" }, 500)],
    ["an expired session", () => new GalatBackend({ code: "PGRST303", message: "JWT expired" }, 401)],
    // A token that could not be refreshed leaves the client sending the public key alone; the backend then
    // answers as to a stranger.
    [
      "a request that went out without a session",
      () => new GalatBackend({ code: "42501", message: "permission denied for table rekap" }, 401),
    ],
    ["a token the backend does not accept yet", () => new GalatBackend({ code: "PGRST303", message: "JWT issued at future" }, 401)],
    // A hotspot that wants its own sign-in first answers every request with its login page and status 200.
    [
      "a page that is not the backend's answer",
      () => new GalatBackend({ message: "<html><body>Masuk hotspot</body></html>" }, 200),
    ],
  ];
  const pasti: [string, () => unknown][] = [
    ["a unique-key refusal", () => new GalatBackend({ code: "23505", message: "duplicate key value" }, 409)],
    ["a row-level refusal", () => new GalatBackend({ code: "42501", message: "new row violates row-level security policy" }, 403)],
    // A proxy's refusal with an empty body carries no message; the mark must still say refused.
    ["a refusal without any text", () => new GalatBackend({ message: "" }, 403)],
  ];

  async function antreanTiga(gagalPada: string, galat: () => unknown) {
    const s = await siapDenganPerusahaan({ online: false });
    for (const id of ["a", "b", "c"]) await s.mesin.simpan("rekap", rekap(id));
    s.dunia.online = true;
    s.backend.sebelum = (p) => {
      if (p.jenis === "upsert" && p.baris.id === gagalPada) throw galat();
    };
    const terkirim = await s.mesin.kirimAntrean();
    return { ...s, terkirim };
  }

  it.each(sementara)("%s keeps the entry and the later ones waiting", async (_nama, galat) => {
    const { antrean, backend, terkirim, mesin } = await antreanTiga("b", galat);
    expect(terkirim).toBe(1);
    expect(backend.tulisan()).toEqual(["upsert rekap a", "upsert rekap b"]);
    expect(antrean.entri.map((e) => [e.p.aksi === "simpan" && e.p.obj.id, e.galat])).toEqual([
      ["b", null],
      ["c", null],
    ]);
    backend.sebelum = () => undefined;
    await expect(mesin.kirimAntrean()).resolves.toBe(2);
    expect(antrean.entri).toEqual([]);
  });

  it("retries on its own 7,000 ms after a temporary failure, while online", async () => {
    const { antrean, backend, jam } = await antreanTiga("b", () => new GalatBackend({ message: "Service Unavailable" }, 503));
    backend.sebelum = () => undefined;
    await jam.maju(6999);
    expect(antrean.entri).toHaveLength(2);
    await jam.maju(1);
    expect(antrean.entri).toEqual([]);
    expect(backend.tulisan()).toEqual(["upsert rekap a", "upsert rekap b", "upsert rekap b", "upsert rekap c"]);
  });

  it.each(pasti)("%s marks the entry and goes on with the next", async (_nama, galat) => {
    const { antrean, backend, terkirim } = await antreanTiga("b", galat);
    expect(terkirim).toBe(2);
    expect(backend.tulisan()).toEqual(["upsert rekap a", "upsert rekap b", "upsert rekap c"]);
    expect(antrean.entri).toHaveLength(1);
    expect(antrean.entri[0]?.galat).toBeTruthy();
  });

  it("stores the full refusal text of a refused delete", async () => {
    const { mesin, antrean, backend, dunia } = await siapDenganPerusahaan({ online: false });
    backend.ditolakHapus.add("x");
    await mesin.hapus("kas", "x");
    dunia.online = true;
    await mesin.kirimAntrean();
    expect(antrean.entri[0]?.galat).toBe(TEKS_HAPUS_DITOLAK);
  });

  it("runs one flush at a time: a second call shares the first", async () => {
    const { mesin, backend, dunia } = await siapDenganPerusahaan({ online: false });
    await mesin.simpan("rekap", rekap("a"));
    await mesin.simpan("rekap", rekap("b"));
    dunia.online = true;
    const [x, y] = await Promise.all([mesin.kirimAntrean(), mesin.kirimAntrean()]);
    expect([x, y]).toEqual([2, 2]);
    expect(backend.tulisan()).toEqual(["upsert rekap a", "upsert rekap b"]);
  });

  it("no longer overlays a refused save: the backend's version shows after the next load", async () => {
    const { mesin, backend, dunia } = await siapDenganPerusahaan({ online: false });
    backend.isi(P, "rekap", { id: "a", data: { nilai: "server" }, diubah: "2026-01-01T00:00:00Z", dihapus: null });
    await mesin.simpan("rekap", rekap("a", { nilai: "lokal" }));
    dunia.online = true;
    backend.sebelum = (p) => {
      if (p.jenis === "upsert") throw new GalatBackend({ code: "42501", message: "permission denied" }, 403);
    };
    await mesin.muatUlang();
    expect(mesin.keadaan().semua.riwayat.map((r) => r.nilai)).toEqual(["server"]);
  });
});

describe("deleting", () => {
  it("a refused direct delete fails with the reason, capitalised, and keeps the record", async () => {
    const { mesin, backend } = await siapDenganPerusahaan();
    backend.isi(P, "kas", { id: "k", data: { tanggal: "2026-01-01" }, diubah: "2026-01-01T00:00:00Z", dihapus: null });
    await mesin.muatUlang();
    backend.ditolakHapus.add("k");
    await expect(mesin.hapus("kas", "k")).rejects.toThrow(
      /^Hanya pemilik \(atau kepala cabang untuk data cabangnya\) yang bisa menghapus data ini\.$/,
    );
    expect(mesin.keadaan().semua.kas.map((r) => r.id)).toEqual(["k"]);
  });

  it.each([
    ["simpan", (m: MesinSinkron) => m.simpan("kas", { id: "a" })],
    ["hapus", (m: MesinSinkron) => m.hapus("kas", "a")],
  ])("%s without a company fails", async (_nama, aksi) => {
    const { mesin } = siapkan();
    mesin.atur({ akun: U });
    await expect(aksi(mesin)).rejects.toThrow("Belum tergabung di perusahaan");
  });
});

describe("loading", () => {
  it.each([
    [999, 1],
    [1000, 2],
    [1001, 2],
    [2000, 3],
  ])("%i rows are read in %i pages", async (jumlah, halaman) => {
    const { mesin, backend } = siapkan();
    for (let i = 0; i < jumlah; i++) {
      backend.isi(P, "kas", { id: String(i).padStart(5, "0"), data: {}, diubah: "2026-01-01T00:00:00Z", dihapus: null });
    }
    mesin.atur({ akun: U, pid: P });
    await mesin.muatUlang();
    const bacaan = backend.panggilan.flatMap((p) => (p.jenis === "baca" && p.tabel === "kas" ? [p.setelah] : []));
    expect(bacaan).toHaveLength(halaman * 2);
    // Each page starts after the last id of the page before (the load runs twice here).
    const kunci = Array.from({ length: halaman - 1 }, (_, i) => String((i + 1) * 1000 - 1).padStart(5, "0"));
    expect([...new Set(bacaan)]).toEqual([null, ...kunci]);
    expect(mesin.keadaan().semua.kas).toHaveLength(jumlah);
  });

  it.each([
    ["gaji", undefined, true],
    ["upah", undefined, undefined],
    ["produksi", undefined, undefined],
    ["kas", "Could not find the table 'public.kas' in the schema cache", undefined],
  ])("a backend without %s", async (tabel, galatData, flag) => {
    const { mesin, backend } = siapkan({ desktop: false });
    backend.tidakAda.add(tabel);
    mesin.atur({ pid: P });
    await mesin.muatUlang();
    expect(mesin.keadaan().galatData).toBe(galatData);
    if (!galatData) expect(mesin.keadaan().semua.gajiBelumAda).toBe(flag);
  });

  it("offline on the desktop without a local copy says so; with one it shows the copy and the queue on it", async () => {
    const { mesin, lokal, antrean } = siapkan({ online: false });
    mesin.atur({ akun: U, pid: P });
    await mesin.muatUlang();
    expect(mesin.keadaan().galatData).toBe(TEKS_TANPA_SALINAN);

    lokal.isi.set(kunciSalinan(U, P), JSON.stringify({ ...snapshotKosong(), kas: [{ id: "lama", diubah: "x" }] }));
    await antrean.tambah(U, { aksi: "hapus", pid: P, tabel: "kas", id: "lama", dihapus: "y" });
    await antrean.tambah(U, { aksi: "simpan", pid: P, tabel: "kas", baris: {} as never, obj: { id: "baru" } });
    await antrean.tambah(U, { aksi: "simpan", pid: "lain", tabel: "kas", baris: {} as never, obj: { id: "asing" } });
    await mesin.muatUlang();
    expect(mesin.keadaan().galatData).toBeUndefined();
    expect(mesin.keadaan().semua.kas.map((r) => r.id)).toEqual(["baru"]);
  });

  it("keeps the local copy per user and company, written once after a second of quiet", async () => {
    const { mesin, lokal, jam, backend, dunia } = await siapDenganPerusahaan({ akun: "pemilik" });
    backend.isi(P, "rekap", { id: "rahasia", data: {}, diubah: "2026-01-01T00:00:00Z", dihapus: null });
    await mesin.muatUlang();
    await mesin.simpan("rekap", rekap("b"));
    await jam.maju(999);
    expect(lokal.tulisan).toEqual([]);
    await jam.maju(1);
    expect(lokal.tulisan).toEqual([kunciSalinan("pemilik", P)]);

    // Another account on the same computer, offline, must not open the owner's copy.
    dunia.online = false;
    mesin.atur({ akun: "petugas", pid: P });
    await jam.maju(0);
    expect(mesin.keadaan().pid).toBeNull();
    expect(mesin.keadaan().galatData).toBe(TEKS_TANPA_SALINAN);
  });

  it("still writes a company's local copy when another company is opened within the second", async () => {
    const { mesin, lokal, jam, backend } = await siapDenganPerusahaan();
    await jam.maju(1000);
    await mesin.simpan("rekap", rekap("baru"));
    await jam.maju(300);
    mesin.atur({ akun: U, pid: "perusahaan-2" });
    await jam.maju(0);
    expect(mesin.keadaan().pid).toBe("perusahaan-2");
    await jam.maju(1000);
    // Opened offline later, the first company shows the save that reached the backend.
    const salinan = await lokal.baca<{ riwayat: { id: string }[] }>(kunciSalinan(U, P));
    expect(salinan?.riwayat.map((r) => r.id)).toEqual(["baru"]);
    expect(backend.tulisan()).toEqual(["upsert rekap baru"]);
  });

  it("does not show a load that finishes after the company changed", async () => {
    const { mesin, backend, jam } = siapkan();
    backend.isi(P, "kas", { id: "milik-1", data: {}, diubah: "2026-01-01T00:00:00Z", dihapus: null });
    const tahan = tertahan();
    backend.sebelum = () => tahan.janji;
    mesin.atur({ akun: U, pid: P });
    await jam.maju(0);
    backend.sebelum = () => undefined;
    mesin.atur({ akun: U, pid: "perusahaan-2" });
    await jam.maju(0);
    tahan.lepas();
    await jam.maju(0);
    expect(mesin.keadaan().pid).toBe("perusahaan-2");
    expect(mesin.keadaan().semua.kas).toEqual([]);
  });
});

describe("live refresh", () => {
  it("coalesces change events and returns to the page into one load 800 ms after the last", async () => {
    const { backend, terlihat, jam, berhenti } = await siapDenganPerusahaan();
    const muat = () => backend.panggilan.filter((p) => p.jenis === "baca" && p.tabel === "jenis_kayu").length;
    expect(muat()).toBe(1);
    backend.langganan.get(P)!();
    await jam.maju(500);
    for (const f of terlihat) f();
    await jam.maju(799);
    expect(muat()).toBe(1);
    await jam.maju(1);
    expect(muat()).toBe(2);

    backend.langganan.get(P)!();
    berhenti();
    await jam.maju(1000);
    expect(muat()).toBe(2);
    expect(backend.langganan.size).toBe(0);
    expect(terlihat.size).toBe(0);
  });
});

describe("loads that overlap", () => {
  // The next load reads its transactions at once, but its cash book answers only when let go or failed.
  const tahanBacaKas = (backend: Awaited<ReturnType<typeof siapDenganPerusahaan>>["backend"]) => {
    const tahan = tertahan();
    let sekali = true;
    backend.sebelum = (p) => {
      if (p.jenis !== "baca" || p.tabel !== "kas" || !sekali) return;
      sekali = false;
      return tahan.janji;
    };
    return tahan;
  };

  it("an older load finishing last does not replace what a newer one showed", async () => {
    const { mesin, backend, jam } = await siapDenganPerusahaan({ desktop: false });
    // A reload whose cash book answers slowly...
    const tahan = tahanBacaKas(backend);
    const lama = mesin.muatUlang();
    await jam.maju(0);
    // ...while another device adds a transaction, and the reload its change event schedules runs through.
    backend.isi(P, "rekap", { id: "baru", data: { tanggal: "2026-03-01" }, diubah: "2026-03-01T00:00:00Z", dihapus: null });
    backend.langganan.get(P)!();
    await jam.maju(800);
    const riwayat = () => mesin.keadaan().semua.riwayat.map((r) => r.id);
    expect(riwayat()).toEqual(["baru"]);
    tahan.lepas();
    await lama;
    expect(riwayat()).toEqual(["baru"]);
  });

  it("an older load failing last shows no error over what a newer one loaded", async () => {
    const { mesin, backend, jam } = await siapDenganPerusahaan({ desktop: false });
    const tahan = tahanBacaKas(backend);
    const lama = mesin.muatUlang();
    await jam.maju(0);
    await mesin.muatUlang();
    tahan.gagal(new Error("koneksi putus"));
    await lama;
    expect(mesin.keadaan().galatData).toBeUndefined();
  });
});

describe("in a plain browser", () => {
  it("delivers straight to the backend and fails when it cannot", async () => {
    const { mesin, backend, lokal } = await siapDenganPerusahaan({ desktop: false });
    await mesin.simpan("rekap", rekap("a"));
    expect(backend.tulisan()).toEqual(["upsert rekap a"]);
    backend.sebelum = () => {
      throw galatJaringanFetch();
    };
    await expect(mesin.simpan("rekap", rekap("b"))).rejects.toThrow("Failed to fetch");
    expect(lokal.tulisan).toEqual([]);
  });
});
