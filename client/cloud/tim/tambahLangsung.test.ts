import { describe, expect, it } from "vitest";
import { GalatBackend } from "../galat";
import type { PortTim } from "./port";
import { PESAN_EMAIL_SUDAH_ADA, PESAN_FITUR_BELUM_AKTIF, pesanWhatsApp, tambahLangsung, type IsiTambahLangsung } from "./tambahLangsung";

const PEMILIK = { pid: "P", uid: "U", perusahaan: "UD Jati" };
const ISI: IsiTambahLangsung = { nama: " Budi ", email: " Budi@Contoh.ID ", sandi: "Ab3cd6ef9h", jabatan: " Kasir ", cabang: null };

/** The port as the flow sees it, recording the calls in order. */
function portUji(ubah: Partial<PortTim> = {}) {
  const panggilan: unknown[][] = [];
  const catat = (nama: string) => async (...args: unknown[]) => void panggilan.push([nama, ...args]);
  const port = {
    siapkanLangsung: catat("siapkan"),
    daftarSementara: async (isi: unknown) => {
      panggilan.push(["daftar", isi]);
      return "baru" as const;
    },
    tambahLangsung: catat("tambah"),
    ...ubah,
  } as unknown as PortTim;
  return { port, panggilan };
}

describe("direct add", () => {
  it("prepares the address, signs the account up with its metadata, then adds the member", async () => {
    const { port, panggilan } = portUji();
    expect(await tambahLangsung(port, PEMILIK, ISI)).toBe("budi@contoh.id");
    expect(panggilan).toEqual([
      ["siapkan", "P", "budi@contoh.id"],
      ["daftar", {
        email: "budi@contoh.id", sandi: "Ab3cd6ef9h",
        data: { nama: "Budi", ditambahkan_oleh: "U", perusahaan_id: "P", perusahaan: "UD Jati", sandi_awal: true },
      }],
      ["tambah", "P", { email: "budi@contoh.id", nama: "Budi", jabatan: "Kasir", cabang: null }],
    ]);
  });

  it.each([
    [{ nama: "  " }, "Isi nama petugas."],
    [{ email: "budi@contoh" }, "Isi email petugas yang valid."],
    [{ email: "bu di@contoh.id" }, "Isi email petugas yang valid."],
    [{ sandi: "Ab3cd6e" }, "Kata sandi awal minimal 8 karakter."],
  ])("checks the form first (%j) and calls nothing", async (ubah, pesan) => {
    const { port, panggilan } = portUji();
    await expect(tambahLangsung(port, PEMILIK, { ...ISI, ...ubah })).rejects.toThrow(pesan);
    expect(panggilan).toEqual([]);
  });

  it("an address that already has an account adds nobody", async () => {
    const { port, panggilan } = portUji({ daftarSementara: async () => "ada" });
    await expect(tambahLangsung(port, PEMILIK, ISI)).rejects.toThrow(PESAN_EMAIL_SUDAH_ADA);
    expect(panggilan.map((p) => p[0])).toEqual(["siapkan"]);
  });

  it("a backend without the procedure gives the not-yet-active text; other errors pass unchanged", async () => {
    const hilang = portUji({ siapkanLangsung: async () => { throw new GalatBackend({ code: "PGRST202", message: "Could not find the function" }, 404); } });
    await expect(tambahLangsung(hilang.port, PEMILIK, ISI)).rejects.toThrow(PESAN_FITUR_BELUM_AKTIF);
    const ditolak = portUji({ siapkanLangsung: async () => { throw new GalatBackend({ code: "42501", message: "Hanya pemilik" }, 403); } });
    await expect(tambahLangsung(ditolak.port, PEMILIK, ISI)).rejects.toThrow("Hanya pemilik");
  });
});

describe("WhatsApp sign-in info", () => {
  it("carries the lines in order", () => {
    expect(pesanWhatsApp({ nama: "Budi", perusahaan: "UD Jati", email: "budi@contoh.id", sandi: "Ab3cd6ef9h" }).split("\n")).toEqual([
      "Halo Budi, Anda ditambahkan ke tim UD Jati di aplikasi Rimbawan.",
      "",
      '1. Buka email dari Rimbawan di HP ini, ketuk "Verifikasi di aplikasi".',
      "2. Atau buka Rimbawan → Masuk dengan:",
      "   Email: budi@contoh.id",
      "   Kata sandi awal: Ab3cd6ef9h",
      "",
      "Ganti kata sandi saat pertama masuk.",
    ]);
  });
});
