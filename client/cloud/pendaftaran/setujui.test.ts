import { describe, expect, it } from "vitest";
import type { Supplier } from "../master/rekamanMaster";
import type { DataPendaftaran } from "./isian";
import { supplierDariPendaftaran } from "./setujui";

const data = (kolom: Record<string, string>, jawab: Record<string, string> = {}): DataPendaftaran => ({
  kolom: { bentuk: "perorangan", telepon: "081234567890", ...kolom },
  jawab,
  setuju: true,
  kodeWilayah: "33.19.01.2002",
  label: { luas: "Luas lahan" },
});

const ada: Supplier[] = [
  { id: "s1", kode: "SUP-0001", nama: "Pak Lama", nik: "3319010101010001", nonaktif: true },
  { id: "s2", kode: "SUP-0002", nama: "Bu Aktif" },
];

describe("approving a registration", () => {
  it("builds the supplier with the next code, portal access for an e-mail and the answers as note", () => {
    const h = supplierDariPendaftaran(
      data({ nama: "Pak Darto", email: "darto@jati.test", wilayah: "Desa Prambatan Kidul, Kec. Kaliwungu, Kabupaten Kudus, Jawa Tengah" }, { luas: "2" }),
      "p1", "id-baru", ada, [],
    );
    expect(h).toEqual({
      ok: true,
      supplier: {
        id: "id-baru", kode: "SUP-0003", nama: "Pak Darto", bentuk: "perorangan", telepon: "081234567890", email: "darto@jati.test",
        wilayah: "Desa Prambatan Kidul, Kec. Kaliwungu, Kabupaten Kudus, Jawa Tengah", kodeWilayah: "33.19.01.2002",
        portal: true, pendaftaranId: "p1", catatan: "Form registrasi · Luas lahan: 2",
      },
    });
  });

  it.each([
    ["the placeholder party name", { nama: "UMUM" }, '"UMUM" dipakai untuk supplier tidak terdaftar. Pakai nama lain.'],
    ["the NIK of an inactive supplier", { nama: "Pak Baru", nik: "3319010101010001" }, 'NIK ini sudah dipakai supplier "SUP-0001 · Pak Lama" (nonaktif — aktifkan lagi supplier itu bila orangnya sama).'],
    ["a staff e-mail", { nama: "Pak Staf", email: "staf@usaha.test" }, "Email ini dipakai akun staf usaha ini. Staf tidak bisa sekaligus menjadi supplier aktif — pakai email lain, atau nonaktifkan supplier ini."],
    ["a registered name", { nama: "bu aktif" }, 'Supplier "bu aktif" sudah terdaftar.'],
  ])("is blocked by %s", (_, kolom, pesan) => {
    const tim = [{ user_id: "u", email: "Staf@usaha.test", nama: "Staf", peran: "petugas" }] as never[];
    expect(supplierDariPendaftaran(data(kolom), "p", "x", ada, tim)).toEqual({ ok: false, pesan });
  });
});
