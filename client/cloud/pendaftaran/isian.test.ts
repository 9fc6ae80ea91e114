import { describe, expect, it } from "vitest";
import type { Supplier } from "../master/rekamanMaster";
import { catatanPersetujuan, keSupplier, periksa, supplierMirip, type DataPendaftaran } from "./isian";
import { inisial, namaTercatat } from "./namaPendaftar";
import { normalkan } from "./setelan";

describe("recorded name and initials", () => {
  it.each([
    ["Sumber  Jaya ", "badan", "CV", "CV Sumber Jaya"],
    ["koperasi Maju", "badan", "Koperasi", "koperasi Maju"],
    ["CV. Abadi", "badan", "CV", "CV. Abadi"],
    ["pt", "badan", "PT", "pt"],
    ["Sumber Jaya", "badan", "Lainnya", "Sumber Jaya"],
    ["Sumber Jaya", "perorangan", "CV", "Sumber Jaya"],
    ["UDIN Jaya", "badan", "UD", "UD UDIN Jaya"],
  ])("%s as %s %s is %s", (nama, bentuk, jenis, hasil) => {
    expect(namaTercatat(nama, bentuk, jenis)).toBe(hasil);
  });

  it.each([
    ["CV Sumber Jaya Abadi", "SJ"],
    ["UD Makmur", "MA"],
    ["Toko PT", "TP"],
    ["  ", "?"],
    ["Kayu-Jati! Lestari", "KL"],
  ])("%s → %s", (nama, hasil) => {
    expect(inisial(nama)).toBe(hasil);
  });
});

const setelan = normalkan({
  kolom: [{ id: "jenisBadan", tampil: true, wajib: true }, { id: "nib", tampil: true, wajib: true }, { id: "email", tampil: true }],
  tanya: [
    { id: "luas", label: "Luas lahan", tipe: "angka" },
    { id: "jenis", label: "Jenis kayu", tipe: "pilihan", pilihan: ["Jati", "Mahoni"], wajib: true },
  ],
  foto: [{ id: "ktp", label: "Foto KTP", wajib: true }],
}).setelan;

const lengkap = (ubah: Partial<DataPendaftaran> = {}, kolom: Record<string, string> = {}): DataPendaftaran => ({
  kolom: { bentuk: "perorangan", nama: "Pak Darto", telepon: "0812-3456-789", ...kolom },
  jawab: { jenis: "Jati" },
  setuju: true,
  label: {},
  ...ubah,
});
const foto = [{ id: "ktp", path: "p/k/x.jpg" }];

describe("checking a registration before it is sent", () => {
  it.each([
    ["complete", lengkap(), null],
    ["UMUM passes here (blocked at approval)", lengkap({}, { nama: "UMUM" }), null],
    ["blank required field", lengkap({}, { telepon: " " }), "No. HP / WhatsApp wajib diisi."],
    ["business fields are skipped for a person", lengkap({}, { nib: "" }), null],
    ["business label", lengkap({}, { bentuk: "badan", jenisBadan: "CV", pemilik: "Budi", nib: "", nama: "Jaya" }), "NIB (Nomor Induk Berusaha) wajib diisi."],
    ["business type outside the list", lengkap({}, { bentuk: "badan", jenisBadan: "BUMN", pemilik: "Budi", nib: "1234567890123", nama: "Jaya" }), "Pilih jenis badan usaha."],
    ["NIK format", lengkap({}, { nik: "123" }), "NIK harus 16 angka."],
    ["e-mail format", lengkap({}, { email: "darto@" }), "Format email tidak valid."],
    ["short phone", lengkap({}, { telepon: "0812 345" }), "Nomor HP tidak valid."],
    ["phone with plus", lengkap({}, { telepon: "+62 812.3456.789" }), null],
    ["number answer", lengkap({ jawab: { jenis: "Jati", luas: "2 ha" } }), "Luas lahan: isi dengan angka."],
    ["number with comma", lengkap({ jawab: { jenis: "Jati", luas: "-1.250,5" } }), null],
    ["required question", lengkap({ jawab: {} }), "Jenis kayu wajib diisi."],
    ["choice outside the options", lengkap({ jawab: { jenis: "Sengon" } }), "Jenis kayu: pilih salah satu."],
    ["no consent", lengkap({ setuju: false }), "Centang pernyataan persetujuan untuk mengirim."],
  ] as const)("%s", (_, d, pesan) => {
    expect(periksa(setelan, d, true, foto)).toBe(pesan);
  });

  it("asks for required photos only when the form takes photos", () => {
    expect(periksa(setelan, lengkap(), true, [])).toBe("Foto KTP wajib diunggah.");
    expect(periksa(setelan, lengkap(), false, [])).toBeNull();
  });
});

describe("the supplier a registration becomes", () => {
  it("maps the fields, keeping business-only ones for a business and a well-formed village code", () => {
    const orang = keSupplier(lengkap({ kodeWilayah: "33.19.01" }, { nib: "1234567890123", pemilik: "X", bank: " BRI ", alamat: "" }));
    expect(orang).toEqual({ id: "", nama: "Pak Darto", bentuk: "perorangan", telepon: "0812-3456-789", bank: "BRI" });
    const badan = keSupplier(lengkap({ kodeWilayah: "33.19.01.2001" }, { bentuk: "badan", jenisBadan: "CV", nama: "Sumber Jaya", nib: "1234567890123", pemilik: " Budi " }));
    expect(badan).toMatchObject({ nama: "CV Sumber Jaya", bentuk: "badan", nib: "1234567890123", pemilik: "Budi", kodeWilayah: "33.19.01.2001" });
  });

  it.each([
    ["same name, any case", { id: "s1", nama: "pak darto" }, true],
    ["same NIK", { id: "s1", nama: "Lain", nik: "3319 0101 0101 0001" }, true],
    ["same phone digits", { id: "s1", nama: "Lain", telepon: "0812 3456 789" }, true],
    ["different", { id: "s1", nama: "Lain", telepon: "0811" }, false],
  ] as [string, Supplier, boolean][])("likeness: %s", (_, s, mirip) => {
    const d = lengkap({}, { nik: "3319010101010001" });
    expect(supplierMirip(d, [s])?.id === "s1").toBe(mirip);
  });

  it("notes the answers under the labels the registrant saw", () => {
    const d = lengkap({ jawab: { jenis: "Jati", sertifikat: "ya", kosong: " " }, label: { jenis: "Jenis kayu" } });
    expect(catatanPersetujuan(d, (id) => (id === "sertifikat" ? "Bersertifikat" : id))).toBe("Form registrasi · Jenis kayu: Jati · Bersertifikat: Ya");
    expect(catatanPersetujuan(lengkap({ jawab: {} }), String)).toBeUndefined();
    expect(catatanPersetujuan(lengkap({ jawab: { a: "x".repeat(2000) } }), String)).toHaveLength(1000);
    // A cut through an emoji would leave half a character, which the backend refuses as invalid JSON.
    expect(catatanPersetujuan(lengkap({ jawab: { a: "x".repeat(978) + "🌳".repeat(20) } }), String)).toBe(
      `Form registrasi · a: ${"x".repeat(978)}`,
    );
  });
});
