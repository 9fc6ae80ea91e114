import { describe, expect, it } from "vitest";
import { labelPerangkat } from "./perangkat";
import { pesanGalatFungsi, qrKedaluwarsa, sisaDetik } from "./loginQr";

describe("QR sign-in", () => {
  it.each([
    ["Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36 Edg/120.0", "Edge · Windows"],
    ["Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 Chrome/120.0 Safari/537.36 OPR/106.0", "Opera · Linux"],
    ["Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0; rv:121.0) Gecko/20100101 Firefox/121.0", "Firefox · macOS"],
    ["Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 Chrome/120.0 Mobile Safari/537.36", "Chrome · Android"],
    ["Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 Version/17.0 Mobile/15E148 Safari/604.1", "Safari · iOS"],
    ["curl/8.0", "Browser"],
  ])("device label of %s", (ua, label) => expect(labelPerangkat(ua)).toBe(label));

  it("counts seconds up, never below zero, and expires unless approved", () => {
    const p = { dibuat: 10_000, berlaku_detik: 60 };
    expect(sisaDetik(p, 10_000)).toBe(60);
    expect(sisaDetik(p, 10_001)).toBe(60);
    expect(sisaDetik(p, 69_001)).toBe(1);
    expect(sisaDetik(p, 99_000)).toBe(0);
    expect(qrKedaluwarsa("dipindai", 0)).toBe(true);
    expect(qrKedaluwarsa("disetujui", 0)).toBe(false);
    expect(qrKedaluwarsa("masuk", 0)).toBe(false);
    expect(qrKedaluwarsa("kedaluwarsa", 30)).toBe(true);
    expect(qrKedaluwarsa("menunggu", 1)).toBe(false);
  });

  it.each<[number | undefined, unknown, string]>([
    [404, { error: "x" }, "Login dengan QR belum dipasang di server."],
    [404, { galat: "Permintaan tidak dikenal." }, "Permintaan tidak dikenal."],
    [429, undefined, "Gagal (429)."],
    [undefined, undefined, "Tidak bisa menghubungi server. Periksa koneksi."],
  ])("function failure %s", (status, isi, pesan) => expect(pesanGalatFungsi(status, isi)).toBe(pesan));
});
