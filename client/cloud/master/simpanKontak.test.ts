import { describe, expect, it } from "vitest";
import { applySpecialPrices } from "../../measure/hargaKhusus";
import type { JenisKayu } from "../../measure/jenisKayu";
import { buildPrices, entryHeader, entrySize, parsePrice, priceForm, type FormHarga } from "./hargaKhususForm";
import { buildAdjustments, buildContact, buildVehicle, normalisePlate, type KonteksKontak } from "./simpanKontak";
import { buyerPrices, deleteQuestion, deletedNotice, supplierNotes } from "./teksDaftar";

const sengon: JenisKayu = {
  id: "sengon",
  nama: "Sengon",
  varian: [
    { id: "v1", label: "Super", panjang: 130, harga: 900000 },
    { id: "v2", label: "BS", panjang: 130, harga: 500000 },
  ],
  hargaKelas: [
    { dMin: 15, dMax: 19, harga: 1000000, hargaVarian: { v2: 600000 } },
    { dMin: 20, dMax: 999, harga: 1200000, hargaVarian: { v2: 700000 } },
  ],
};
const jabon: JenisKayu = { id: "jabon", nama: "Jabon", varian: [{ id: "v1", label: "", panjang: 100, harga: 800000 }] };

describe("special-price editor", () => {
  it.each([
    ["150.000", 150000],
    ["150.000,5", 150001],
    ["1.250.000,4", 1250000],
    // The written "no cents" mark of rupiah amounts.
    ["Rp 150.000,-", 150000],
    ["-5", 0],
    ["", null],
    ["  ", null],
    ["Rp", null],
  ])("reads the price %j as %s", (teks, n) => {
    expect(parsePrice(teks)).toBe(n);
  });

  it("keeps class prices only for the classes in force and drops empty and vanished species", () => {
    const form: FormHarga = {
      sengon: { kelas: "", harga: { v1: "950.000", "15-19|v1": "1.050.000", "15-18|v1": "7", "20-999|v2": "" } },
      jabon: { kelas: "", harga: {} },
      hilang: { kelas: "", harga: { v1: "1" } },
    };
    const hasil = buildPrices([sengon, jabon], form);
    expect(hasil).toEqual({ ok: true, harga: [{ jenisId: "sengon", varian: { v1: 950000 }, kelas: { "15-19|v1": 1050000 } }] });
  });

  it("stores own class bounds, which the price computation then reads", () => {
    const form: FormHarga = { sengon: { kelas: "15-18; 19 sampai 24, 25+", harga: { "19-24|v1": "1.111.000" } } };
    const hasil = buildPrices([sengon], form);
    if (!hasil.ok) throw new Error(hasil.pesan);
    const [e] = hasil.harga;
    expect(e!.batasKelas).toEqual([
      { dMin: 15, dMax: 18 },
      { dMin: 19, dMax: 24 },
      { dMin: 25, dMax: 999 },
    ]);
    expect(entrySize(e!)).toBe(2);
    const harga = applySpecialPrices(sengon, e!);
    expect(harga.hargaKelas!.map((k) => [k.dMin, k.hargaVarian!.v1, k.hargaVarian!.v2])).toEqual([
      [15, 1000000, 600000],
      [19, 1111000, 600000],
      [25, 1200000, 700000],
    ]);
    // The texts come back as typed, in the stored form.
    expect(priceForm(hasil.harga)).toEqual({ sengon: { kelas: "15-18, 19-24, 25+", harga: { "19-24|v1": "1.111.000" } } });
  });

  it("names the species when its class text does not parse", () => {
    expect(buildPrices([sengon], { sengon: { kelas: "15-18, 17-20", harga: {} } })).toEqual({
      ok: false,
      pesan: "Kelas diameter buyer untuk Sengon: Kelas 15-18 dan 17-20 tumpang tindih.",
    });
  });

  it("heads each species card with its number of prices and own classes", () => {
    expect(entryHeader(sengon, undefined)).toBe("harga umum");
    expect(entryHeader(sengon, { kelas: "25+", harga: { v1: "1", "25-999|v2": "2", "15-19|v1": "3" } })).toBe(
      "2 harga khusus · kelas khusus",
    );
  });
});

const konteks = (isi: Partial<KonteksKontak> = {}): KonteksKontak => ({ daftar: [], tim: [], jenis: [sengon], ...isi });

describe("saving a contact", () => {
  it.each([
    ["karyawan", { id: "k", nama: " " }, "Isi nama."],
    ["supplier", { id: "s", nama: "" }, "Isi nama."],
    ["buyer", { id: "b", nama: "PT Plywood " }, "Nama sudah ada."],
    ["supplier", { id: "s", nama: "umum" }, '"UMUM" dipakai untuk supplier tidak terdaftar. Pakai nama lain.'],
  ] as const)("a %s named %j fails with %j", (jenis, draft, pesan) => {
    const hasil = buildContact(jenis, draft, konteks({ daftar: [{ id: "lain", nama: "pt plywood" }] }));
    expect(hasil).toEqual({ ok: false, pesan });
  });

  it("saves a buyer with its prices and its deductions and charges", () => {
    const hasil = buildContact(
      "buyer",
      { id: "b", nama: " PT Plywood ", telepon: " ", harga: [{ jenisId: "lama", varian: { v1: 1 } }] },
      konteks({
        harga: { sengon: { kelas: "", harga: { v2: "550.000" } } },
        penyesuaian: [
          { id: "p1", label: "", jumlah: "25.000", jenis: "potongan", perM3: true },
          { id: "p2", label: " Timbang ", jumlah: "10.000", jenis: "tambahan", perM3: false },
          { id: "p3", label: "Nol", jumlah: "0", jenis: "tambahan", perM3: false },
        ],
      }),
    );
    expect(hasil).toEqual({
      ok: true,
      rekaman: {
        id: "b",
        nama: "PT Plywood",
        harga: [{ jenisId: "sengon", varian: { v2: 550000 } }],
        penyesuaian: [
          { id: "p1", label: "Potongan", jumlah: 25000, jenis: "potongan", perM3: true },
          { id: "p2", label: "Timbang", jumlah: 10000, jenis: "tambahan" },
        ],
      },
    });
  });

  it("removes prices and adjustments that are emptied", () => {
    const hasil = buildContact(
      "buyer",
      { id: "b", nama: "B", harga: [{ jenisId: "sengon", varian: { v1: 1 } }], penyesuaian: [] },
      konteks({ harga: {}, penyesuaian: [{ id: "p", label: "x", jumlah: "", jenis: "potongan", perM3: false }] }),
    );
    expect(hasil).toEqual({ ok: true, rekaman: { id: "b", nama: "B" } });
  });

  it("gives a new supplier the code it is offered", () => {
    const hasil = buildContact("supplier", { id: "s", nama: "Agus" }, konteks({ kodeBaru: "SUP-0003" }));
    expect(hasil).toEqual({ ok: true, rekaman: { id: "s", nama: "Agus", kode: "SUP-0003", bentuk: "perorangan" } });
  });

  it("buyer adjustments read amounts like prices", () => {
    expect(buildAdjustments([{ id: "p", label: "", jumlah: "1.500,6", jenis: "tambahan", perM3: false }])).toEqual([
      { id: "p", label: "Biaya", jumlah: 1501, jenis: "tambahan" },
    ]);
  });
});

describe("vehicles", () => {
  it.each([
    [" b 1234  xy ", "B 1234 XY"],
    ["KT 9 AB", "KT 9 AB"],
  ])("plate %j is stored as %j", (teks, plat) => {
    expect(normalisePlate(teks)).toBe(plat);
  });

  it("refuses an empty plate and one that another vehicle has in any case", () => {
    const ada = [{ id: "1", noMobil: "B 1234 XY" }];
    expect(buildVehicle({ id: "2", noMobil: "  " }, ada)).toEqual({ ok: false, pesan: "Isi nomor mobil." });
    expect(buildVehicle({ id: "2", noMobil: "b 1234 xy" }, ada)).toEqual({ ok: false, pesan: "Nomor mobil sudah ada." });
    expect(buildVehicle({ id: "1", noMobil: "b 1234 xy", sopir: " Joko ", catatan: "" }, ada)).toEqual({
      ok: true,
      rekaman: { id: "1", noMobil: "B 1234 XY", sopir: "Joko" },
    });
  });
});

describe("table texts", () => {
  it("joins a supplier's notes in their order", () => {
    expect(
      supplierNotes({
        id: "s",
        nama: "CV Jati",
        bentuk: "badan",
        pemilik: "Pak Hadi",
        hargaKhusus: true,
        nik: "3201",
        npwp: "0123",
        pph: "khusus",
        tarifPph: 0.25,
        wilayah: "Kudus",
        asalKayu: "Hutan rakyat",
        bank: "BRI",
        noRekening: "0001-01",
        atasNama: "Hadi",
        catatan: "langganan",
      }),
    ).toBe(
      "Harga khusus (belum diisi) · PJ: Pak Hadi · NIK 3201 · NPWP 0123 · PPh 0,25% · Kudus · Asal kayu: Hutan rakyat · BRI 0001-01 a.n. Hadi · langganan",
    );
    expect(supplierNotes({ id: "s", nama: "A", pemilik: "x", bank: "BRI", harga: [{ jenisId: "j", varian: { v1: 1 } }] })).toBe("");
    expect(supplierNotes({ id: "s", nama: "A", hargaKhusus: true, bank: "BRI", noRekening: "1", harga: [{ jenisId: "j" }] })).toBe(
      "Harga khusus 1 jenis · BRI 1",
    );
  });

  it("sums a buyer's entry sizes", () => {
    expect(buyerPrices({ id: "b", nama: "B" })).toBe("-");
    expect(
      buyerPrices({
        id: "b",
        nama: "B",
        harga: [{ jenisId: "a", varian: { v1: 1, v2: 2 }, kelas: { "1-2|v1": 3 }, batasKelas: [{ dMin: 1, dMax: 2 }] }],
        penyesuaian: [{ id: "p", label: "Potongan", jumlah: 1, jenis: "potongan" }],
      }),
    ).toBe("4 · 1 potongan/biaya");
  });

  it("asks before deleting and tells what was deleted", () => {
    expect(deleteQuestion("supplier", "Budi")).toBe(
      'Hapus supplier "Budi"? Ikut terhapus di semua HP tim. Akun portal supplier-nya ikut dihapus bila tidak dipakai di usaha lain.',
    );
    expect(deleteQuestion("kendaraan", "B 1 X")).toBe('Hapus kendaraan "B 1 X"? Ikut terhapus di semua HP tim.');
    expect(deletedNotice("karyawan", "Joko")).toBe('Karyawan "Joko" dihapus.');
  });
});
