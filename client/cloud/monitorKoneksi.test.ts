import { describe, expect, it } from "vitest";
import { MonitorKoneksi } from "./monitorKoneksi";
import { probeKesehatan } from "./probeKesehatan";
import { formatLatensi, hitungStatus, type HasilProbe, type KeadaanLuar } from "./statusKoneksi";
import { JamPalsu } from "./uji/palsu";

const luarBaik: KeadaanLuar = { online: true, desktop: false, adaSaluran: false, realtimeTersambung: false };

describe("computing the state", () => {
  it.each<[string, HasilProbe[], Partial<KeadaanLuar>, string, string, string]>([
    ["no probe yet", [], {}, "hijau", "Terhubung ke cloud", "Koneksi baik."],
    ["all fine", [20, 30], {}, "hijau", "Terhubung ke cloud", "Server merespons dalam 30 ms."],
    ["one failure after successes", [20, null], {}, "kuning", "Koneksi tidak stabil", "Satu pengecekan ke server gagal. Sedang dicoba lagi…"],
    ["two failures in a row", [20, null, null], {}, "merah", "Tidak terhubung ke cloud", "Server cloud tidak bisa dihubungi. Periksa internet Anda; data belum bisa disimpan."],
    ["a single failure alone is not two", [null], {}, "kuning", "Koneksi tidak stabil", "Satu pengecekan ke server gagal. Sedang dicoba lagi…"],
    ["1,500 ms is not slow", [1500], {}, "hijau", "Terhubung ke cloud", "Server merespons dalam 1.500 ms."],
    ["1,501 ms is slow", [1501], {}, "kuning", "Koneksi lambat", "Server merespons dalam 1.501 ms. Menyimpan bisa lebih lama."],
    ["recovering: a failure among the last five", [null, null, 40], {}, "kuning", "Koneksi tidak stabil", "Beberapa pengecekan terakhir sempat gagal. Tunggu sampai data selesai tersimpan."],
    ["realtime down while channels exist", [40], { adaSaluran: true }, "kuning", "Sinkron langsung terputus", "Terhubung ke cloud, tetapi perubahan dari HP lain belum muncul otomatis. Sedang menyambung ulang…"],
    ["realtime down without channels does not matter", [40], { adaSaluran: false }, "hijau", "Terhubung ke cloud", "Server merespons dalam 40 ms."],
    ["offline in a browser", [40], { online: false }, "merah", "Offline", "Perangkat tidak terhubung ke internet. Perubahan belum bisa disimpan ke cloud."],
    [
      "offline on the desktop promises later delivery",
      [40],
      { online: false, desktop: true },
      "merah",
      "Offline",
      "Tidak terhubung ke internet. Data terakhir tetap bisa dibuka, dan perubahan disimpan di komputer ini lalu dikirim otomatis saat online.",
    ],
  ])("%s", (_nama, riwayat, luar, warna, judul, rincian) => {
    expect(hitungStatus(riwayat, { ...luarBaik, ...luar })).toMatchObject({ warna, judul, rincian });
  });

  it("carries the newest successful latency", () => {
    expect(hitungStatus([10, 25, null], luarBaik).latensi).toBe(25);
    expect(hitungStatus([null], luarBaik).latensi).toBeUndefined();
    expect(formatLatensi(1234567)).toBe("1.234.567 ms");
  });
});

function siapkan(hasil: HasilProbe[]) {
  const jam = new JamPalsu();
  const dunia = { online: true, tersembunyi: false };
  const probe: number[] = [];
  const pendengar: Parameters<ConstructorParameters<typeof MonitorKoneksi>[0]["dengar"]>[0][] = [];
  const monitor = new MonitorKoneksi({
    probe: async () => {
      probe.push(jam.sekarang());
      const h = hasil.length > 0 ? (hasil.shift() as HasilProbe) : 30;
      if (h === null) throw new Error("Failed to fetch");
      return h;
    },
    pewaktu: jam,
    luar: () => ({ ...luarBaik, online: dunia.online }),
    tersembunyi: () => dunia.tersembunyi,
    dengar: (p) => {
      pendengar.push(p);
      return () => pendengar.splice(pendengar.indexOf(p), 1);
    },
  });
  return { jam, dunia, probe, pendengar, monitor };
}

describe("the monitor's schedule", () => {
  it("checks every 7 s until five successes in a row, then every 20 s", async () => {
    const { jam, probe, monitor } = siapkan([null, null, 30, 30, 30, 30, 30, 30]);
    const t0 = jam.sekarang();
    const warna: string[] = [];
    monitor.amati((s) => !s.memeriksa && warna.push(s.warna));
    await jam.maju(7000 * 6 + 20_000);
    expect(probe.map((t) => t - t0)).toEqual([0, 7000, 14000, 21000, 28000, 35000, 42000, 62000]);
    expect(warna).toEqual(["kuning", "merah", "kuning", "kuning", "kuning", "kuning", "hijau", "hijau"]);
  });

  it("turns red at once on the offline event without probing, and checks again when back online", async () => {
    const { jam, probe, pendengar, monitor, dunia } = siapkan([]);
    monitor.amati(() => undefined);
    await jam.maju(0);
    dunia.online = false;
    pendengar[0]!.offline();
    expect(monitor.status()).toMatchObject({ warna: "merah", judul: "Offline", memeriksa: false });
    await jam.maju(60_000);
    expect(probe).toHaveLength(1);
    dunia.online = true;
    pendengar[0]!.online();
    await jam.maju(0);
    expect(probe).toHaveLength(2);
    expect(monitor.status().warna).toBe("kuning");
  });

  it("makes no probes while hidden and checks at once when visible again", async () => {
    const { jam, probe, pendengar, monitor, dunia } = siapkan([]);
    monitor.amati(() => undefined);
    await jam.maju(0);
    dunia.tersembunyi = true;
    pendengar[0]!.tersembunyi();
    await jam.maju(100_000);
    expect(probe).toHaveLength(1);
    dunia.tersembunyi = false;
    pendengar[0]!.terlihat();
    await jam.maju(0);
    expect(probe).toHaveLength(2);
  });

  it("overlapping checks keep a single schedule", async () => {
    const { jam, probe, monitor } = siapkan([]);
    monitor.amati(() => undefined);
    void monitor.periksa();
    void monitor.periksa();
    await jam.maju(0);
    expect(jam.menunggu).toBe(1);
    await jam.maju(20_000);
    expect(probe).toHaveLength(4);
  });

  it("runs only while watched", async () => {
    const { jam, probe, pendengar, monitor } = siapkan([]);
    const a = monitor.amati(() => undefined);
    const b = monitor.amati(() => undefined);
    await jam.maju(0);
    a();
    await jam.maju(20_000);
    expect(probe).toHaveLength(2);
    b();
    await jam.maju(100_000);
    expect(probe).toHaveLength(2);
    expect(pendengar).toHaveLength(0);
  });
});

describe("the health probe", () => {
  const jawab = (status: number) => async () => new Response(null, { status });
  let t = 0;
  const jam = () => (t += 12.6);

  it.each([
    [200, "ok"],
    [404, "ok"],
    [500, "Server 500"],
    [503, "Server 503"],
  ])("status %i → %s", async (status, harap) => {
    const janji = probeKesehatan("http://127.0.0.1:1", "k", { ambil: jawab(status), sekarang: jam });
    if (harap === "ok") await expect(janji).resolves.toBe(13);
    else await expect(janji).rejects.toThrow(harap);
  });

  it("asks the health path with the key and no cache, and fails without an address", async () => {
    let diminta: [string, RequestInit] | undefined;
    await probeKesehatan("http://127.0.0.1:1/", "kunci", {
      ambil: async (a, i) => {
        diminta = [a, i];
        return new Response(null, { status: 200 });
      },
    });
    expect(diminta?.[0]).toBe("http://127.0.0.1:1/auth/v1/health");
    expect(diminta?.[1]).toMatchObject({ headers: { apikey: "kunci" }, cache: "no-store" });
    await expect(probeKesehatan(undefined, "k")).rejects.toThrow("Cloud belum diatur");
  });
});
