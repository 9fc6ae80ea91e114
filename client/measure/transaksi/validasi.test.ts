import { describe, expect, it } from "vitest";
import { normaliseKolom, normaliseKustom, type FieldKustom } from "./formPembelian";
import { validasiTransaksi, type IsianValidasi } from "./validasi";

const semuaWajib = normaliseKolom(
  ["supplier", "judul", "sopir", "noMobil", "petugas", "petugasBm", "catatan", "dokumen"].map((id) => ({ id, tampil: true, wajib: true })),
);

function isian(x: Partial<IsianValidasi> = {}): IsianValidasi {
  return {
    jenis: "pembelian",
    pihakTeks: "SUP-0001 · Budi",
    namaPihak: "Budi",
    supplierTerdaftar: true,
    kolom: normaliseKolom([]),
    nilai: { judul: "Pembelian Budi", sopir: "Asep", noMobil: "B 1 X", petugas: "Ujang", petugasBm: "Dadang", catatan: "c", dokumen: 1 },
    kustom: [],
    petugasTally: ["Ujang"],
    petugasDikenal: new Set(["ujang"]),
    lunas: true,
    adaUtangTertaut: false,
    dp: 0,
    nilaiAkhir: 5000000,
    baris: [],
    dpTersedia: new Map(),
    makelar: { nama: "", cara: "persen", tarifTeks: "" },
    ...x,
  };
}

const field = (x: Partial<FieldKustom>): FieldKustom => ({
  id: "f",
  label: "Berat",
  format: "teks",
  nota: true,
  wajib: false,
  sembunyi: false,
  ...x,
});

const nilai = isian().nilai;

describe("checks on Simpan, in order", () => {
  it.each<[string, Partial<IsianValidasi>, string | null]>([
    ["a complete purchase passes", {}, null],
    ["a sale without a buyer", { jenis: "penjualan", pihakTeks: " " }, "Isi nama buyer."],
    ["required supplier left empty", { kolom: semuaWajib, pihakTeks: "" }, "Supplier wajib diisi: pilih supplier terdaftar."],
    ["required supplier not registered", { kolom: semuaWajib, supplierTerdaftar: false }, "Supplier wajib supplier terdaftar. Daftarkan dulu di Data master."],
    ["an optional supplier may be unregistered", { pihakTeks: "Pak Budi", supplierTerdaftar: false }, null],
    ["required title", { kolom: semuaWajib, nilai: { ...nilai, judul: " " } }, "Nama nota wajib diisi."],
    ["required plate", { kolom: semuaWajib, nilai: { ...nilai, noMobil: "" } }, "No. mobil wajib diisi."],
    ["required documents", { kolom: semuaWajib, nilai: { ...nilai, dokumen: 0 } }, "Dokumen lapangan wajib: unggah minimal 1 foto nota / dokumen."],
    ["the configured order decides which comes first", {
      kolom: normaliseKolom([{ id: "catatan", wajib: true }, { id: "sopir", wajib: true }]),
      nilai: { ...nilai, sopir: "", catatan: "" },
    }, "Catatan wajib diisi."],
    ["a hidden field is never required", { kolom: normaliseKolom([{ id: "sopir", tampil: false, wajib: true }]), nilai: { ...nilai, sopir: "" } }, null],
    ["required custom field", { kustom: [{ field: field({ wajib: true }), teks: "" }] }, "Berat wajib diisi."],
    ["required custom fields come before formats", {
      kustom: [{ field: field({ format: "angka" }), teks: "abc" }, { field: field({ label: "Asal", wajib: true }), teks: "" }],
    }, "Asal wajib diisi."],
    ["rupiah format", { kustom: [{ field: field({ format: "rupiah" }), teks: "15O.000" }] }, "Berat: isi dengan angka rupiah, mis. 150.000."],
    ["grouped rupiah is fine", { kustom: [{ field: field({ format: "rupiah" }), teks: "150.000" }] }, null],
    ["number format", { kustom: [{ field: field({ format: "angka" }), teks: "12,5 kg" }] }, "Berat: isi dengan angka, mis. 12,5."],
    ["date format", { kustom: [{ field: field({ format: "tanggal" }), teks: "2026-02-30" }] }, "Berat: tanggal tidak valid."],
    ["list value not offered", { kustom: [{ field: field({ format: "pilihan", pilihan: ["A"] }), teks: "B" }] }, "Berat: pilih salah satu dari daftar."],
    ["a stored list value stays acceptable", { kustom: [{ field: field({ format: "pilihan", pilihan: ["A"] }), teks: "B", tersimpan: "B" }] }, null],
    ["unknown tally officers", { petugasTally: ["Ujang", "Eman", "Odih"] }, "Petugas Eman, Odih belum terdaftar. Daftarkan di Data master → Karyawan, atau hapus dari pilihan."],
    ["down payment above the total", { lunas: false, dp: 5000001 }, "Pembayaran awal melebihi total."],
    ["not checked once a debt is linked", { lunas: false, dp: 5000001, adaUtangTertaut: true }, null],
    ["deduction above the advance", {
      baris: [{ id: "r", label: "Potong uang muka (DP)", jumlah: 600000, jenis: "potongan", panjarId: "dp" }],
      dpTersedia: new Map([["dp", 500000]]),
    }, "Potong uang muka terlalu besar: sisa uang muka (DP) Budi hanya Rp 500.000."],
    ["deduction of an advance not on offer", {
      baris: [{ id: "r", label: "DP lama", jumlah: 1, jenis: "potongan", panjarId: "x" }],
    }, 'Uang muka ini bukan milik Budi atau sudah lunas. Hapus baris "DP lama".'],
    ["commission tariff without a name", { makelar: { nama: " ", cara: "nota", tarifTeks: "50.000" } }, "Isi nama makelar, atau kosongkan tarif komisi."],
    ["commission above 50 %", { makelar: { nama: "Ujang", cara: "persen", tarifTeks: "50,5" } }, "Persen komisi tidak valid: isi 0–50%, mis. 2,5."],
    ["unreadable percentage", { makelar: { nama: "Ujang", cara: "persen", tarifTeks: "dua" } }, "Persen komisi tidak valid: isi 0–50%, mis. 2,5."],
    ["broker without a tariff", { makelar: { nama: "Ujang  Sutisna", cara: "m3", tarifTeks: "" } }, "Isi tarif komisi untuk Ujang Sutisna, atau kosongkan nama makelar."],
    ["a valid commission", { makelar: { nama: "Ujang", cara: "persen", tarifTeks: "2,5" } }, null],
  ])("%s", (_, x, pesan) => {
    expect(validasiTransaksi(isian(x))).toBe(pesan);
  });
});

describe("purchase form layout", () => {
  it("drops unknown and repeated fields and puts missing ones back after their predecessor", () => {
    const kolom = normaliseKolom([
      { id: "catatan", tampil: true, wajib: true },
      { id: "x" },
      { id: "supplier", wajib: true },
      { id: "catatan" },
      { id: "noNota", wajib: true },
      { id: "sopir", tampil: false, wajib: true },
    ]);
    expect(kolom.map((k) => `${k.id}${k.tampil ? "" : "-"}${k.wajib ? "*" : ""}`)).toEqual([
      "catatan*",
      "dokumen",
      "supplier*",
      "noNota",
      "judul",
      "sopir-",
      "noMobil",
      "petugas",
      "petugasBm",
      "infoLain",
    ]);
  });

  it("custom fields keep their limits", () => {
    const [f, g] = normaliseKustom([
      { id: "a".repeat(70), label: "  Berat   bersih yang sangat panjang sekali melebihi empat puluh  ", format: "angka", satuan: "kilogram-ton-x", wajib: true, sembunyi: true },
      { id: "b", label: "Asal", format: "pilihan", pilihan: ["Hutan", "hutan", "  Kebun "] },
      { id: "c", label: "" },
    ]);
    expect(f).toMatchObject({ id: "a".repeat(64), format: "angka", satuan: "kilogram-ton", wajib: false, sembunyi: true, nota: true });
    expect(f!.label.length).toBe(40);
    expect(g!.pilihan).toEqual(["Hutan", "Kebun"]);
    expect(normaliseKustom(Array.from({ length: 12 }, (_, i) => ({ id: `f${i}`, label: `F${i}` })))).toHaveLength(10);
  });
});
