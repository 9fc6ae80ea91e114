import { describe, expect, it } from "vitest";
import type { Rekaman } from "../../cloud/tabel";
import type { GarisUkur } from "../../measure/garis";
import { IdPengajuan } from "../../cloud/idPengajuan";
import { hitungStok } from "../stok/hitungStok";
import { garisVolumeJenis } from "../stok/koreksi";
import { susunHasil, barisDariPotongan, barisHasilBaru, potonganDariBaris, ukuranSering } from "./barisHasil";
import { isianDariMasuk, jenisTersedia, stokUntukUbah, susunMasuk } from "./logBatch";
import { bacaDaftarPotongan, kunciUkuran, labelUkuran, totalPotongan, volumePotongan } from "./potongan";
import { rendemen, warnaRendemen, nilaiJual, type RekamanProduksi } from "./rekaman";
import { ringkasanProduksi } from "./ringkasan";
import { hapusProduksi, simpanProduksi, type PortProduksi, type TabelProduksi } from "./simpanProduksi";
import { hitungStokOlahan, lebihDariSisa, tanpaRekaman } from "./stokOlahan";
import { varianKeluarSawmill } from "./varianSawmill";

const potong = (produk: string, tebal: number, lebar: number, panjang: number, batang: number) => ({ id: `${produk}${tebal}${lebar}${panjang}`, produk, tebal, lebar, panjang, batang });
const meranti30 = (n: number): GarisUkur => ({ id: "g30", metode: "huber", mode: "diameter", tengah: 30, panjang: 4, jumlah: n, volumeSatuan: 0.05, label: "Meranti · Super" });

describe("sawn pieces", () => {
  it.each([
    ["10 × 5×10×400", { tebal: 5, lebar: 10, panjang: 400, batang: 10 }, 0.2],
    ["3 × 2,5×7,5×300", { tebal: 2.5, lebar: 7.5, panjang: 300, batang: 3 }, 0.016875],
    ["1 × 0,3×0,3×0,3 stays at nine decimals", { tebal: 0.3, lebar: 0.3, panjang: 0.3, batang: 1 }, 0.000000027],
    ["7 × 1,1×3,3×10", { tebal: 1.1, lebar: 3.3, panjang: 10, batang: 7 }, 0.0002541],
  ])("%s", (_n, ukuran, m3) => {
    const [p] = bacaDaftarPotongan([{ produk: "Balok", ...ukuran }], "r");
    expect(volumePotongan(p!)).toBeCloseTo(m3, 9);
    expect(String(volumePotongan(p!)).split(".")[1]?.length ?? 0).toBeLessThanOrEqual(9);
  });

  it("reads stored pieces defensively and gives missing ids that stay the same on every read", () => {
    const mentah = [
      { produk: "  ", tebal: 5, lebar: 10, panjang: 400, batang: 2.7 },
      { id: "x", produk: "Papan", tebal: 2, lebar: 20, panjang: 300, batang: 1 },
      { produk: "Reng", tebal: 0, lebar: 5, panjang: 300, batang: 4 },
      { produk: "Reng", tebal: 2, lebar: 5, panjang: 300, batang: 0 },
      { produk: "Reng", tebal: "2", lebar: 5, panjang: 300, batang: 3 },
      null,
    ];
    const a = bacaDaftarPotongan(mentah, "r1");
    expect(a).toEqual([
      { id: "b-r1-0", produk: "Kayu olahan", tebal: 5, lebar: 10, panjang: 400, batang: 2 },
      { id: "x", produk: "Papan", tebal: 2, lebar: 20, panjang: 300, batang: 1 },
    ]);
    expect(bacaDaftarPotongan(mentah, "r1")).toEqual(a);
  });

  it.each([
    [{ produk: " Balok ", tebal: 5, lebar: 10, panjang: 400 }, "balok|5x10x400", "5×10 cm · 400 cm"],
    [{ produk: "Papan", tebal: 2.5, lebar: 20.125, panjang: 300 }, "papan|2.5x20.125x300", "2,5×20,13 cm · 300 cm"],
  ])("size key and label of %o", (p, kunci, label) => {
    expect(kunciUkuran(p)).toBe(kunci);
    expect(labelUkuran(p)).toBe(label);
  });
});

describe("yield", () => {
  it.each([
    [0.2, 0.5, 40, "peringatan"],
    [0.2, 0, 0, "redup"],
    [0, 1, 0, "redup"],
    [0.39, 1, 39, "bahaya"],
    [0.55, 1, 55, "aksen"],
    [0.549, 1, 54.9, "peringatan"],
  ])("%f m³ from %f m³ logs is %f%% (%s)", (hasil, log, persen, warna) => {
    expect(rendemen(hasil, log)).toBeCloseTo(persen, 9);
    expect(warnaRendemen(rendemen(hasil, log))).toBe(warna);
  });

  it("a sale of 10 pieces of 0,02 m³ at 3.000.000 per m³ is worth 600.000", () => {
    const v = totalPotongan([potong("Balok", 5, 10, 400, 10)]).volume;
    expect(nilaiJual(v, 3_000_000)).toBe(600_000);
  });

  it.each([
    [2.0475, 1000, 2048],
    [0.00225, 1_350_000, 3038],
  ])("%d m³ at %d per m³ rounds an exact half rupiah up to %d", (volume, harga, nilai) => {
    // In floating point both products lie just below the half.
    expect(nilaiJual(volume, harga)).toBe(nilai);
  });
});

describe("period summary", () => {
  it("counts batches, logs, output, per unit and per product; veneer and other records stay out", () => {
    const r: RekamanProduksi[] = [
      { id: "a", jenis: "produksi", unit: 2, masuk: [meranti30(10)], hasil: [potong("Balok", 5, 10, 400, 10), potong("Papan", 2, 20, 400, 5)] },
      { id: "b", jenis: "produksi", unit: 1, masuk: [{ ...meranti30(1), volumeSatuan: 0.5, volumeSaja: true }], hasil: [potong("balok", 5, 10, 400, 5)] },
      { id: "c", jenis: "produksi", masuk: [meranti30(4)], hasil: [] },
      { id: "v", jenis: "produksi", modul: "veneer", masuk: [meranti30(10)], hasil: [] },
      { id: "k", jenis: "keluar", hasil: [potong("Balok", 5, 10, 400, 3)] },
    ];
    const s = ringkasanProduksi(r);
    expect(s).toMatchObject({ batch: 3, logBatang: 14, hasilBatang: 20 });
    expect(s.logVolume).toBeCloseTo(0.5 + 0.5 + 0.2, 9);
    expect(s.hasilVolume).toBeCloseTo(0.2 + 0.08 + 0.1, 9);
    expect(s.perUnit.map((u) => [u.unit, u.batch])).toEqual([[0, 1], [1, 1], [2, 1]]);
    expect(s.perUnit[1]!.rendemen).toBeCloseTo(20, 9);
    expect(s.perProduk.map((p) => [p.produk, p.batang])).toEqual([["Balok", 15], ["Papan", 5]]);
  });
});

const balokBeli = (id: string, status: string, n: number, dihapus?: string): Rekaman => ({
  id,
  status,
  ...(dihapus ? { dihapus } : {}),
  balok: [{ tab: { id: "t", nama: "Balok", ukuran: [{ id: "u", panjang: 400, tebal: 5, lebar: [10, 12] }] }, isian: { "u|10": n }, harga: 1 }],
});

describe("processed-timber stock", () => {
  const produksi: RekamanProduksi[] = [
    { id: "p", jenis: "produksi", hasil: [potong("Balok", 5, 10, 400, 30), potong("Papan", 2, 20, 300, 8)] },
    { id: "k", jenis: "keluar", hasil: [potong("balok", 5, 10, 400, 12)] },
    { id: "kk", jenis: "koreksi", arah: "kurang", hasil: [potong("Papan", 2, 20, 300, 3)] },
    { id: "kt", jenis: "koreksi", arah: "tambah", hasil: [potong("Usuk", 4, 6, 300, 2)] },
    { id: "x", jenis: "keluar", dihapus: "2026-01-01T00:00:00.000Z", hasil: [potong("Balok", 5, 10, 400, 30)] },
    { id: "v", jenis: "produksi", modul: "veneer", hasil: [potong("Balok", 5, 10, 400, 99)] },
  ];

  it("moves lines by production, leaving, corrections and beam purchases and sales; drafts and deleted ones never", () => {
    const transaksi = [balokBeli("t1", "pembelian", 20), balokBeli("t2", "penjualan", 5), balokBeli("t3", "draft", 7), balokBeli("t4", "pembelian", 9, "2026-01-01T00:00:00.000Z")];
    const stok = hitungStokOlahan(produksi, transaksi);
    expect(stok.map((b) => [b.produk, b.kunci, b.masuk, b.keluar, b.koreksi, b.sisa])).toEqual([
      ["Balok", "balok|5x10x400", 50, 17, 0, 33],
      ["Papan", "papan|2x20x300", 8, 0, -3, 5],
      ["Usuk", "usuk|4x6x300", 0, 0, 2, 2],
    ]);
    expect(stok[0]!.volume).toBe(0.66);
    expect(stok[1]!.volume).toBe(0.06);
  });

  it("a beam purchase of 20 adds 20 to the matching line and its sale removes them", () => {
    const tanpa = hitungStokOlahan(produksi, [])[0]!.sisa;
    expect(hitungStokOlahan(produksi, [balokBeli("t1", "pembelian", 20)])[0]!.sisa).toBe(tanpa + 20);
    expect(hitungStokOlahan(produksi, [balokBeli("t1", "pembelian", 20), balokBeli("t2", "penjualan", 20)])[0]!.sisa).toBe(tanpa);
  });

  it("checks wanted pieces per key against the stock without the edited record", () => {
    const tanpaK = hitungStokOlahan(tanpaRekaman(produksi, "k"), []);
    const sisa = (k: string) => tanpaK.find((b) => b.kunci === k)?.sisa ?? 0;
    expect(sisa("balok|5x10x400")).toBe(30);
    expect(lebihDariSisa([{ kunci: "balok|5x10x400", jumlah: 30 }], sisa)).toBeUndefined();
    const lebih = lebihDariSisa(
      [
        { kunci: "papan|2x20x300", jumlah: 5 },
        { kunci: "balok|5x10x400", jumlah: 20 },
        { kunci: "balok|5x10x400", jumlah: 11 },
      ],
      sisa,
    );
    expect(lebih).toEqual({ baris: { kunci: "balok|5x10x400", jumlah: 11 }, sisa: 30 });
    expect(lebihDariSisa([{ kunci: "reng|1x1x1", jumlah: 1 }], sisa)).toEqual({ baris: { kunci: "reng|1x1x1", jumlah: 1 }, sisa: 0 });
  });
});

it("pieces leaving stock are stored as sawn pieces, without the stock line's figures", () => {
  const produksi: Rekaman[] = [{ id: "p", jenis: "produksi", hasil: [potong("Balok", 5, 10, 400, 30)] }];
  const varian = varianKeluarSawmill({ rekaman: [], tabBalok: [], desimal: 4, produksi, riwayat: [] });
  const item = varian.item(varian.baris[0]!, 4);
  expect(item).toEqual({ id: item.id, produk: "Balok", tebal: 5, lebar: 10, panjang: 400, batang: 4 });
});

describe("logs a batch takes", () => {
  const beli = { status: "pembelian", items: [meranti30(10), { id: "s", metode: "huber", mode: "diameter", panjang: 0, jumlah: 1, volumeSatuan: 2, volumeSaja: true, label: "Sengon" } as GarisUkur] };
  const batch: RekamanProduksi = { id: "p", jenis: "produksi", masuk: [{ ...meranti30(6), id: "kor-Super|30", panjang: 0, label: "Meranti · Super" }] };
  const stokTanpa = hitungStok([beli], [], tanpaRekaman([batch], "p"));
  const stokDengan = hitungStok([beli], [], [batch]);

  it("an edit offers its own logs again and refuses more than stock plus those", () => {
    const isian = isianDariMasuk(batch.masuk!);
    expect(isian).toEqual({ Meranti: { cara: "diameter", perDiameter: { "Super|30": "6" }, volume: "", batang: "" } });
    expect(susunMasuk(stokTanpa, ["Meranti"], isian, 4).galat).toBeUndefined();
    const lebih = { Meranti: { ...isian.Meranti!, perDiameter: { "Super|30": "11" } } };
    expect(susunMasuk(stokTanpa, ["Meranti"], lebih, 4).galat).toBe("Sisa Meranti D 30 (Super) hanya 10 batang.");
    expect(susunMasuk(stokDengan, ["Meranti"], isian, 4).galat).toBe("Sisa Meranti D 30 (Super) hanya 4 batang.");
  });

  it.each([
    ["nothing typed", {}, "Isi log yang diolah (per diameter atau volume) minimal satu jenis kayu."],
    ["a volume above the remaining", { Sengon: { cara: "volume", perDiameter: {}, volume: "2,5", batang: "" } }, "Sisa stok Sengon hanya 2,0000 m³."],
    ["pieces above the remaining", { Sengon: { cara: "volume", perDiameter: {}, volume: "1", batang: "3" } }, "Sisa stok Sengon hanya 0 batang."],
    ["a volume at the remaining", { Sengon: { cara: "volume", perDiameter: {}, volume: "2", batang: "" } }, undefined],
    ["a species with zero volume is skipped", { Sengon: { cara: "volume", perDiameter: {}, volume: "0", batang: "" }, Meranti: { cara: "diameter", perDiameter: { "Super|30": "2" }, volume: "", batang: "" } }, undefined],
    // Read as nothing, it would leave Sengon out of the batch while Meranti's logs were saved.
    ["a volume the field cannot read", { Sengon: { cara: "volume", perDiameter: {}, volume: "1,5 m3", batang: "" }, Meranti: { cara: "diameter", perDiameter: { "Super|30": "2" }, volume: "", batang: "" } }, "Volume Sengon: isi dengan angka, mis. 1,25."],
  ] as const)("%s", (_n, isian, galat) => {
    expect(susunMasuk(stokTanpa, ["Sengon", "Meranti"], isian as never, 4).galat).toBe(galat);
  });

  // The batch's logs came from purchases later deleted, recounted to another diameter, or sold off: editing
  // the batch (say, only its note) must refuse, not save it without those logs.
  const duaJenis: RekamanProduksi = {
    id: "p2",
    jenis: "produksi",
    masuk: [
      { ...meranti30(6), id: "kor-Super|30", panjang: 0, label: "Meranti · Super" },
      garisVolumeJenis("Sengon", 1, 0),
    ],
  };
  const meranti32 = { ...meranti30(10), id: "g32", tengah: 32 };
  it.each([
    ["the Meranti purchase was deleted", [{ status: "pembelian", items: [garisVolumeJenis("Sengon", 2, 0)] }], "Sisa Meranti D 30 (Super) hanya 0 batang."],
    ["the Meranti logs were recounted as D 32", [{ status: "pembelian", items: [meranti32, garisVolumeJenis("Sengon", 2, 0)] }], "Sisa Meranti D 30 (Super) hanya 0 batang."],
    ["the Meranti logs were sold", [beli, { status: "penjualan", items: [meranti30(10)] }], "Sisa Meranti D 30 (Super) hanya 0 batang."],
    ["the Sengon purchase was deleted", [{ status: "pembelian", items: [meranti30(10)] }], "Sisa stok Sengon hanya 0,0000 m³."],
  ])("an edit after %s refuses instead of dropping the lines stock no longer has", (_n, transaksi, galat) => {
    const stok = stokUntukUbah(hitungStok(transaksi, [], tanpaRekaman([duaJenis], "p2")), duaJenis.masuk!);
    const h = susunMasuk(stok, ["Meranti", "Sengon"], isianDariMasuk(duaJenis.masuk!), 4);
    expect(h.galat).toBe(galat);
    expect(h.items.map((g) => g.label)).toEqual(["Meranti · Super", "Sengon"]);
  });

  it("an edit shows a stored volume as it was typed", () => {
    // 0,9 m³ as 3 logs stores 0,3 each; 0,3 × 3 in floating point is 0,8999999999999999.
    expect(isianDariMasuk([garisVolumeJenis("Sengon", 0.9, 3)]).Sengon).toMatchObject({ cara: "volume", volume: "0,9", batang: "3" });
  });

  it("offers species with volume or pieces left", () => {
    expect(jenisTersedia(stokDengan).map((s) => s.jenis).sort()).toEqual(["Meranti", "Sengon"]);
    expect(jenisTersedia(hitungStok([beli], [], [{ id: "q", jenis: "produksi", masuk: beli.items }]))).toEqual([]);
  });
});

describe("output rows", () => {
  const baris = (isi: Partial<ReturnType<typeof barisHasilBaru>>) => ({ ...barisHasilBaru("r"), ...isi });
  it.each([
    ["an untouched row only", [baris({})], "Isi minimal satu ukuran hasil: tebal, lebar, panjang, dan jumlah batang."],
    ["a started row without pieces", [baris({ tebal: "5", lebar: "10" })], "Ada baris hasil yang ukuran atau jumlah batangnya belum diisi. Lengkapi atau hapus barisnya."],
    ["a complete row beside an untouched one", [baris({ tebal: "5", lebar: "10", batang: "10" }), baris({})], undefined],
  ])("%s", (_n, rows, galat) => {
    expect(susunHasil(rows).galat).toBe(galat);
  });

  it.each([
    ["a 12 m beam", potong("Balok", 10, 10, 1200, 5)],
    ["decimal sizes", potong("Papan", 2.5, 20, 400, 3)],
  ])("%s opened for editing reads back unchanged", (_n, p) => {
    expect(potonganDariBaris(barisDariPotongan(p, "x"))).toEqual(p);
  });

  it("a new row takes the previous product, and frequent sizes come newest first without repeats", () => {
    expect(barisHasilBaru("b", baris({ produk: "Papan" })).produk).toBe("Papan");
    expect(barisHasilBaru("b").produk).toBe("Balok");
    const r: RekamanProduksi[] = [
      { id: "1", tanggal: "2026-01-01T00:00:00.000Z", jenis: "produksi", hasil: [potong("Balok", 5, 10, 400, 1)] },
      { id: "2", tanggal: "2026-02-01T00:00:00.000Z", jenis: "produksi", hasil: [potong("Papan", 2, 20, 300, 1), potong("balok", 5, 10, 400, 1)] },
    ];
    expect(ukuranSering(r).map((u) => u.produk)).toEqual(["Papan", "balok"]);
  });
});

/** The store as the sync engine's snapshot would show it, with a save that can be cut off once. */
function toko(awal: { kas?: Rekaman[]; produksi?: Rekaman[] } = {}) {
  const data: Record<TabelProduksi, Rekaman[]> = { kas: awal.kas ?? [], produksi: awal.produksi ?? [] };
  let putus: TabelProduksi | undefined;
  const port: PortProduksi = {
    simpan: async (tabel, r) => {
      if (putus === tabel) {
        putus = undefined;
        throw new TypeError("Failed to fetch");
      }
      data[tabel] = [structuredClone(r), ...data[tabel].filter((x) => x.id !== r.id)];
    },
    hapus: async (tabel, id) => {
      data[tabel] = data[tabel].filter((x) => x.id !== id);
    },
    penandaBaru: (cabangId) => ({ cabangId: cabangId ?? "c1", dibuatOleh: "u1" }),
  };
  return { data, port, putusBerikut: (t: TabelProduksi) => (putus = t) };
}

describe("saving with the sale's cash entry", () => {
  const jual = { tanggal: "2026-03-01T03:00:00.000Z", jenis: "keluar" as const, hasil: [potong("Balok", 5, 10, 400, 10)], pihak: "CV Maju", harga: 3_000_000, catatan: "Dijual" };
  const buku = { jumlah: 600_000, kategori: "Penjualan kayu olahan", catatan: "CV Maju · 10 btg kayu olahan" };

  it("a sale cut off on the network and saved again books the money once", async () => {
    const t = toko();
    const pengajuan = new IdPengajuan();
    t.putusBerikut("produksi");
    const simpan = () => pengajuan.jalankan((id) => simpanProduksi({ port: t.port, kas: t.data.kas, isian: jual, pembukuan: buku, id }));
    await expect(simpan()).rejects.toThrow("Failed to fetch");
    expect(t.data.kas).toHaveLength(1);
    await simpan();
    expect(t.data.kas.map((k) => [k.jenis, k.jumlah, k.kategori, k.catatan, k.tanggal])).toEqual([["masuk", 600_000, "Penjualan kayu olahan", "CV Maju · 10 btg kayu olahan", jual.tanggal]]);
    expect(t.data.produksi).toHaveLength(1);
    expect(t.data.produksi[0]!.kasId).toBe(t.data.kas[0]!.id);
  });

  it("editing rewrites the entry; unticking deletes it and drops the link for real; deleting removes both", async () => {
    const t = toko();
    const id = (b: string) => `${b}-1`;
    const r1 = await simpanProduksi({ port: t.port, kas: t.data.kas, isian: jual, pembukuan: buku, id });
    const r2 = await simpanProduksi({ port: t.port, kas: t.data.kas, lama: r1, isian: { ...jual, harga: 2_000_000 }, pembukuan: { ...buku, jumlah: 400_000 }, id });
    expect(t.data.kas.map((k) => [k.id, k.jumlah])).toEqual([["kas-1", 400_000]]);
    expect(r2.kasId).toBe("kas-1");
    const r3 = await simpanProduksi({ port: t.port, kas: t.data.kas, lama: r2, isian: { ...jual, pihak: undefined, harga: undefined, catatan: "Dipakai sendiri" }, id });
    expect(t.data.kas).toEqual([]);
    expect("kasId" in r3 || "pihak" in r3 || "harga" in r3).toBe(false);
    expect("kasId" in t.data.produksi[0]!).toBe(false);
    const r4 = await simpanProduksi({ port: t.port, kas: t.data.kas, lama: r3, isian: jual, pembukuan: buku, id: (b) => `${b}-2` });
    await hapusProduksi(t.port, t.data.kas, r4);
    expect(t.data).toEqual({ kas: [], produksi: [] });
  });

  it("a cash entry deleted elsewhere is booked anew on the next ticked save, in the record's branch", async () => {
    const t = toko();
    const lama: RekamanProduksi = { id: "p", cabangId: "c9", ...jual, kasId: "hilang" };
    const r = await simpanProduksi({ port: t.port, kas: t.data.kas, lama, isian: jual, pembukuan: buku, id: (b) => `${b}-baru` });
    expect(r.kasId).toBe("kas-baru");
    expect(t.data.kas[0]).toMatchObject({ id: "kas-baru", cabangId: "c9" });
  });
});
