// @vitest-environment jsdom
// The desktop receiver and the phone sender talking through an in-memory broadcast hub on a fake clock:
// pairing over the relay, photos handed over one at a time, refusals, a hostile peer, and every timer.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { pewaktuBrowser } from "../../cloud/pewaktuBrowser";
import { akhiriPasanganSaatKeluar } from "./keluarKamera";
import { PenerimaKamera, type KeadaanPenerima } from "./penerima";
import { PengirimHp, type KeadaanHp } from "./pengirimHp";
import type { Sinyal } from "./saluran";
import { KUNCI_DESKTOP } from "./simpananKamera";
import { HubPalsu } from "./uji/hubPalsu";

const JAM = 3_600_000;

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date("2026-03-02T01:00:00Z"));
  localStorage.clear();
});
afterEach(() => vi.useRealTimers());

const maju = (ms: number) => vi.advanceTimersByTimeAsync(ms);

function desktop(
  hub: HubPalsu,
  opsi: { uid?: string; sisa?: number; jawab?: (b: File) => string | undefined; buatPeer?: () => RTCPeerConnection; lamaSimpan?: number } = {},
) {
  let sisa = opsi.sisa ?? 3;
  const masuk: Uint8Array[] = [];
  const ubahan: KeadaanPenerima[] = [];
  const d = new PenerimaKamera({
    buatSaluran: hub.buat,
    buatPeer: opsi.buatPeer,
    pewaktu: pewaktuBrowser,
    simpanan: localStorage,
    uid: opsi.uid ?? "u-1",
    judul: "Foto nota",
    sisa: () => sisa,
    async serahkan(b) {
      if (opsi.lamaSimpan) await new Promise((r) => setTimeout(r, opsi.lamaSimpan));
      const pesan = opsi.jawab?.(b);
      if (pesan) return pesan;
      masuk.push(new Uint8Array(await b.arrayBuffer()));
      sisa -= 1;
      return undefined;
    },
    berubah: (k) => ubahan.push(k),
  });
  d.mulai();
  return { d, masuk, ubahan };
}

function hp(hub: Pick<HubPalsu, "buat">, id: string, buatPeer?: () => RTCPeerConnection) {
  const ubahan: KeadaanHp[] = [];
  const h = new PengirimHp(id, {
    buatSaluran: hub.buat,
    buatPeer,
    pewaktu: pewaktuBrowser,
    simpanan: localStorage,
    kompres: async (b) => b,
    berubah: (k) => ubahan.push(k),
  });
  const mulai = h.mulai();
  return { h, ubahan, mulai };
}

/** A member of the channel driven by hand, for the phone that does not follow the rules. */
function peserta(hub: HubPalsu, id: string) {
  const masuk: Sinyal[] = [];
  const s = hub.buat(id, { sinyal: (x) => masuk.push(x), status: () => {} });
  return { masuk, kirim: (x: Sinyal) => s.kirim(x) };
}

const foto = (n: number, isi = 1) => new File([new Uint8Array(n).fill(isi)], `foto-${n}.jpg`, { type: "image/jpeg" });
/** A pairing expiry three hours from about now (the messages took a few fake milliseconds). */
const tigaJamLagi = () => expect.toSatisfy((n: number) => Math.abs(n - (Date.now() + 3 * JAM)) <= 100);
const tersimpan = () => JSON.parse(localStorage.getItem(KUNCI_DESKTOP) ?? "null");

describe("the phone camera link over the relay", () => {
  it("pairs, and hands photos over one at a time in order, each renewing the three-hour pairing", async () => {
    const hub = new HubPalsu();
    const { d, masuk } = desktop(hub);
    const { h } = hp(hub, d.sekarang.id);
    await maju(10);
    expect(d.sekarang).toMatchObject({ status: "terhubung", mode: "internet", sampai: tigaJamLagi() });
    expect(h.sekarang).toMatchObject({ status: "terhubung", mode: "internet", sisa: 3, judul: "Foto nota" });
    expect(tersimpan()).toEqual({ id: d.sekarang.id, uid: "u-1", hp: h.idHp, sampai: d.sekarang.sampai });

    await maju(JAM);
    const kemajuan: number[] = [];
    const hasil = Promise.all([h.kirim(foto(100_000, 1), (k) => kemajuan.push(k.persen)), h.kirim(foto(60_000, 2), () => {})]);
    await maju(100);
    expect(await hasil).toEqual([{ diterima: true }, { diterima: true }]);
    expect(masuk.map((b) => [b.length, b[0]])).toEqual([[100_000, 1], [60_000, 2]]);
    // Two photos never share the wire: each header, its chunks, its end.
    const dariHp = hub.jenis(d.sekarang.id).filter((t) => t === "d" || t === "p:foto" || t === "p:akhir");
    expect(dariHp).toEqual(["p:foto", "d", "d", "d", "p:akhir", "p:foto", "d", "d", "p:akhir"]);
    expect(kemajuan).toEqual([8, 10 + 0.8 * 49, 10 + 0.8 * 98, 90, 95, 100]);
    expect(d.sekarang).toMatchObject({ jumlahMasuk: 2, sisa: 1, sampai: tigaJamLagi() });
    expect(h.sekarang).toMatchObject({ terkirim: 2, sisa: 1, sampai: d.sekarang.sampai });
    expect(d.sekarang.foto.map((f) => [f.nama, f.keadaan])).toEqual([["foto-60000.jpg", "diterima"], ["foto-100000.jpg", "diterima"]]);
  });

  it.each([
    ["a full strip", 0, undefined, "Slot foto sudah penuh. Hapus foto di komputer untuk menambah."],
    ["a failed upload", 3, "Koneksi terputus saat mengunggah. Coba lagi.", "Koneksi terputus saat mengunggah. Coba lagi."],
  ])("refuses a photo on %s and leaves the pairing as it was", async (_n, sisa, jawab, pesan) => {
    const hub = new HubPalsu();
    const { d, masuk } = desktop(hub, { sisa, jawab: () => jawab });
    const { h } = hp(hub, d.sekarang.id);
    await maju(10);
    const sampai = d.sekarang.sampai;
    await maju(JAM);
    const hasil = h.kirim(foto(5_000), () => {});
    await maju(50);
    expect(await hasil).toEqual({ diterima: false, pesan });
    expect(masuk).toEqual([]);
    expect([d.sekarang.sampai, tersimpan().sampai, h.sekarang.sampai]).toEqual([sampai, sampai, sampai]);
    expect(d.sekarang).toMatchObject({ jumlahMasuk: 0, galatPertama: pesan });
  });

  it("refuses a hostile phone's oversized photos, hands nothing over, and ignores other phones once paired", async () => {
    const hub = new HubPalsu();
    const { d, masuk } = desktop(hub);
    const jahat = peserta(hub, d.sekarang.id);
    const dari = "00112233aabbccdd";
    await maju(10);
    await jahat.kirim({ t: "internet", dari });
    await maju(10);
    const data = (x: Record<string, unknown>) => jahat.kirim({ t: "data", dari, ...x });
    const potong = (n: number) => data({ d: btoa("x".repeat(n)) });
    await data({ p: { t: "foto", nama: "a.jpg", tipe: "image/jpeg", ukuran: 100 } });
    await potong(60);
    await potong(60);
    await potong(60);
    await data({ p: { t: "akhir" } });
    await data({ p: { t: "foto", nama: "b.jpg", tipe: "image/jpeg", ukuran: 5_000_000 } });
    for (let i = 0; i < 3; i++) await potong(49_152);
    await data({ p: { t: "akhir" } });
    await data({ d: "%%% bukan base64" });
    await maju(50);
    const balasan = jahat.masuk.filter((s) => s.t === "data").map((s) => s.p as Record<string, unknown>);
    expect(balasan.map((p) => [p.t, p.pesan])).toEqual([
      ["sisa", undefined],
      ["tolak", "Foto tidak terkirim utuh. Coba lagi."],
      ["tolak", "Foto terlalu besar meski sudah dikompres."],
    ]);
    expect(masuk).toEqual([]);

    const lain = peserta(hub, d.sekarang.id);
    await lain.kirim({ t: "halo", dari: "ffffffffffffffff" });
    await lain.kirim({ t: "internet", dari: "ffffffffffffffff" });
    await maju(10);
    expect(lain.masuk.filter((s) => s.untuk === "ffffffffffffffff")).toEqual([]);
  });

  it("a photo whose end never got through fails on its own and leaves the next photo its own answer", async () => {
    const hub = new HubPalsu();
    const { d, masuk } = desktop(hub);
    // The phone's line drops exactly the first photo's end: the backend never acknowledges it.
    let hilangkan = true;
    const buatHp: typeof hub.buat = (id, penangan) => {
      const s = hub.buat(id, penangan);
      return {
        ...s,
        kirim: async (isi) => {
          if (hilangkan && isi.t === "data" && (isi.p as Sinyal | undefined)?.t === "akhir") {
            hilangkan = false;
            throw new Error("Koneksi internet terputus saat mengirim.");
          }
          return s.kirim(isi);
        },
      };
    };
    const { h } = hp({ buat: buatHp }, d.sekarang.id);
    await maju(10);
    const pertama = h.kirim(foto(3_000, 1), () => {}).catch((g: Error) => g.message);
    await maju(20);
    expect(await pertama).toBe("Koneksi internet terputus saat mengirim.");
    let kedua: unknown = "tanpa jawaban";
    void h.kirim(foto(2_000, 2), () => {}).then((x) => (kedua = x));
    await maju(50);
    expect(kedua).toEqual({ diterima: true });
    expect(masuk.map((b) => [b.length, b[0]])).toEqual([[2_000, 2]]);
    expect(h.sekarang.terkirim).toBe(1);
  });

  it("takes a reloaded phone back at once instead of holding on to its stale link", async () => {
    const hub = new HubPalsu();
    const { d } = desktop(hub);
    const pertama = hp(hub, d.sekarang.id);
    await maju(10);
    pertama.h.lepas();
    const kedua = hp(hub, d.sekarang.id);
    expect(kedua.h.idHp).toBe(pertama.h.idHp);
    await maju(10);
    expect(kedua.h.sekarang).toMatchObject({ status: "terhubung", mode: "internet" });
    const hasil = kedua.h.kirim(foto(2_000), () => {});
    await maju(20);
    expect(await hasil).toEqual({ diterima: true });
  });

  it("pauses on closing while paired, and a reopened receiver of the same user takes the phone back without a scan", async () => {
    const hub = new HubPalsu();
    const pertama = desktop(hub);
    const id = pertama.d.sekarang.id;
    const { h } = hp(hub, id);
    await maju(10);
    pertama.d.tutup();
    await maju(10);
    expect(h.sekarang.status).toBe("jeda");
    await maju(300);
    expect(hub.jumlahAnggota(id)).toBe(1);

    expect(desktop(hub, { uid: "u-lain" }).d.sekarang.id).not.toBe(id);
    const kedua = desktop(hub);
    expect(kedua.d.sekarang.id).toBe(id);
    await maju(10);
    expect(h.sekarang).toMatchObject({ status: "terhubung", mode: "internet" });
    expect(kedua.d.sekarang).toMatchObject({ status: "terhubung", mode: "internet" });
  });

  it("closing while a photo is being stored tells the phone it arrived, renewed, before pausing", async () => {
    const hub = new HubPalsu();
    const { d, masuk } = desktop(hub, { lamaSimpan: 2_000 });
    const { h } = hp(hub, d.sekarang.id);
    await maju(10);
    await maju(JAM);
    const hasil = h.kirim(foto(3_000), () => {});
    await maju(50);
    expect(d.sekarang.foto[0]?.keadaan).toBe("menyimpan");
    d.tutup();
    await maju(2_000);
    expect(masuk).toHaveLength(1);
    expect(await hasil).toEqual({ diterima: true });
    expect(h.sekarang).toMatchObject({ status: "jeda", terkirim: 1, sampai: tigaJamLagi() });
    expect(tersimpan().sampai).toBe(h.sekarang.sampai);
    await maju(300);
    expect(hub.jumlahAnggota(d.sekarang.id)).toBe(1);
  });
});

describe("the link's timers", () => {
  it("ends an unscanned QR after ten minutes, telling the channel and leaving it", async () => {
    const hub = new HubPalsu();
    const { d } = desktop(hub);
    await maju(599_999);
    expect(d.sekarang.status).toBe("menunggu");
    await maju(1);
    expect(d.sekarang.status).toBe("kedaluwarsa");
    expect(hub.jenis(d.sekarang.id)).toEqual(["tutup"]);
    await maju(300);
    expect(hub.jumlahAnggota(d.sekarang.id)).toBe(0);
  });

  it("ends a pairing three hours after the last photo on both ends", async () => {
    const hub = new HubPalsu();
    const { d } = desktop(hub);
    const { h } = hp(hub, d.sekarang.id);
    await maju(10);
    await maju(2 * JAM);
    void h.kirim(foto(1_000), () => {});
    await maju(10);
    await maju(3 * JAM - 30);
    expect(d.sekarang.status).toBe("terhubung");
    await maju(30);
    expect(d.sekarang.status).toBe("kedaluwarsa");
    expect(localStorage.getItem(KUNCI_DESKTOP)).toBeNull();
    await maju(10);
    expect(h.sekarang).toMatchObject({ status: "kedaluwarsa", sampai: 0 });
  });

  it("greets every six seconds, and an unanswered phone ends after ten minutes", async () => {
    const hub = new HubPalsu();
    const id = "0123456789abcdef0123456789abcdef";
    const { h } = hp(hub, id);
    await maju(18_000);
    expect(hub.jenis(id)).toEqual(["halo", "halo", "halo", "halo"]);
    await maju(600_000 - 18_001);
    expect(h.sekarang.status).toBe("menunggu");
    await maju(1);
    expect(h.sekarang).toMatchObject({ status: "kedaluwarsa", sampai: 0 });
    expect(hub.jumlahAnggota(id)).toBe(0);
  });

  it("ends at once on a phone whose pairing already ran out", () => {
    const id = "0123456789abcdef0123456789abcdef";
    localStorage.setItem(`rimbawan-kamera-hp-${id}`, JSON.stringify({ dari: "0011223344556677", sampai: Date.now() - 1 }));
    const hub = new HubPalsu();
    const { h, mulai } = hp(hub, id);
    expect(mulai).toBe(false);
    expect(h.sekarang.status).toBe("kedaluwarsa");
    expect(hub.jenis(id)).toEqual([]);
  });

  it("turns to the relay seven seconds after an unanswered offer, and fails twelve seconds later", async () => {
    const hub = new HubPalsu();
    const id = "0123456789abcdef0123456789abcdef";
    const meja = peserta(hub, id);
    const { h } = hp(hub, id, peerDiam);
    await maju(10);
    await meja.kirim({ t: "siap" });
    await maju(10);
    expect(hub.jenis(id)).toEqual(["halo", "siap", "tawar"]);
    expect(h.sekarang.status).toBe("menyambung");
    await maju(7_000 - 20);
    expect(hub.jenis(id)).not.toContain("internet");
    await maju(10);
    expect(hub.jenis(id).at(-1)).toBe("internet");
    await maju(12_000 - 1);
    expect(h.sekarang.status).toBe("menyambung");
    await maju(1);
    expect(h.sekarang.status).toBe("gagal");
  });

  it("answers an offer and gives up on it after twenty-four seconds without a connection", async () => {
    const hub = new HubPalsu();
    const { d } = desktop(hub, { buatPeer: peerDiam });
    const hpAsing = peserta(hub, d.sekarang.id);
    await maju(10);
    await hpAsing.kirim({ t: "tawar", sdp: "v=0", dari: "0011223344556677" });
    await maju(10);
    expect(hpAsing.masuk).toEqual([{ t: "jawab", sdp: "v=0", untuk: "0011223344556677" }]);
    expect(d.sekarang.status).toBe("menyambung");
    await maju(24_000 - 11);
    expect(d.sekarang.status).toBe("menyambung");
    await maju(1);
    expect(d.sekarang.status).toBe("gagal");
  });

  it("ends a desktop's pairing at sign-out: the phone is told, and the channel left", async () => {
    const hub = new HubPalsu();
    const { d } = desktop(hub);
    const { h } = hp(hub, d.sekarang.id);
    await maju(10);
    d.tutup();
    await maju(400);
    const selesai = akhiriPasanganSaatKeluar(localStorage, hub.buat, pewaktuBrowser);
    await maju(10);
    await selesai;
    expect(localStorage.getItem(KUNCI_DESKTOP)).toBeNull();
    expect(h.sekarang.status).toBe("kedaluwarsa");
    expect(hub.jumlahAnggota(d.sekarang.id)).toBe(0);
  });

  it("gives up the sign-out farewell after two seconds when the channel never opens", async () => {
    localStorage.setItem(KUNCI_DESKTOP, JSON.stringify({ id: "0123456789abcdef0123456789abcdef", uid: "u", hp: "x", sampai: 0 }));
    let ditinggal = false;
    const selesai = akhiriPasanganSaatKeluar(localStorage, () => ({ kirim: async () => {}, tinggalkan: async () => void (ditinggal = true) }), pewaktuBrowser);
    await maju(1_999);
    expect(ditinggal).toBe(false);
    await maju(1);
    await selesai;
    expect(ditinggal).toBe(true);
    expect(await akhiriPasanganSaatKeluar(localStorage, () => { throw new Error("no pairing, no channel"); }, pewaktuBrowser)).toBeUndefined();
  });
});

/** A peer connection that makes its offer or answer and then never connects. */
function peerDiam(): RTCPeerConnection {
  const pc = {
    async setRemoteDescription() {},
    createAnswer: async () => ({ type: "answer", sdp: "v=0" }),
    iceGatheringState: "complete",
    connectionState: "new",
    localDescription: null as RTCSessionDescriptionInit | null,
    createDataChannel: () => ({ close() {}, readyState: "connecting" }),
    createOffer: async () => ({ type: "offer", sdp: "v=0" }),
    async setLocalDescription(d: RTCSessionDescriptionInit) {
      pc.localDescription = d;
    },
    close() {},
    addEventListener() {},
    removeEventListener() {},
  };
  return pc as unknown as RTCPeerConnection;
}
