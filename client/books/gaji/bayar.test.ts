import { describe, expect, test } from "vitest";
import type { Utang } from "../booking/utang";
import { batalBayar, jalankanBayar, rencanaBayar, type LangkahBayar } from "./bayar";
import { drafBaru } from "./draf";
import { totalSlip } from "./hitung";
import type { SlipGaji } from "./jenis";
import { sisaKasbon } from "./kasbon";
import type { PortGaji, TabelGaji } from "./port";
import { atur, kasbon, slip } from "./uji/contoh";

const WAKTU = "2026-02-28T08:00:00.000Z";

function rencana(daftar: SlipGaji[], utang: Utang[], catatKas = true) {
  return rencanaBayar({
    slip: daftar,
    utang,
    waktu: WAKTU,
    catatKas,
    idKas: (id) => `kas-${id}`,
    penandaBaru: (cabangId) => ({ cabangId, dibuatOleh: "u1" }),
  });
}

function langkah(r: ReturnType<typeof rencana>): LangkahBayar[] {
  if ("galat" in r) throw new Error(r.galat);
  return r.langkah;
}

/** A store of the three tables as maps, failing the nth write when asked. */
class Toko implements PortGaji {
  tabel: Record<TabelGaji, Map<string, { id: string }>> = { gaji: new Map(), kas: new Map(), utang: new Map() };
  gagalPada = -1;
  tulisan = 0;
  constructor(utang: Utang[]) {
    for (const u of utang) this.tabel.utang.set(u.id, u);
  }
  async simpan(t: TabelGaji, r: { id: string }) {
    if (this.tulisan++ === this.gagalPada) throw new TypeError("Failed to fetch");
    this.tabel[t].set(r.id, structuredClone(r));
  }
  /** Ids whose delete the backend refuses (a cash entry booked by someone else). */
  hapusDitolak = new Set<string>();
  async hapus(t: TabelGaji, id: string) {
    if (this.hapusDitolak.has(id)) throw new Error("Hapus ditolak");
    this.tabel[t].delete(id);
  }
  penandaBaru() {
    return {};
  }
  get utang() {
    return [...this.tabel.utang.values()] as Utang[];
  }
}

describe("a pay run", () => {
  test("books the net to cash, the deduction to the advance, and marks the slip paid", () => {
    const s = drafBaru({ atur: atur(), periode: "2026-02", utang: [kasbon({ cicilanGaji: 500_000 })], id: "s1", stempel: { cabangId: "c2" } });
    const [l] = langkah(rencana([s], [kasbon({ cicilanGaji: 500_000 })]));
    expect(l!.kas).toMatchObject({
      id: "kas-s1", tanggal: WAKTU, jenis: "keluar", jumlah: 2_900_000, kategori: "Gaji karyawan",
      catatan: "Budi · Gaji Februari 2026", cabangId: "c2", dibuatOleh: "u1",
    });
    expect(l!.slip.dibayar).toEqual({ tanggal: WAKTU, kasId: "kas-s1" });
    expect(l!.utang.map((u) => sisaKasbon(u))).toEqual([1_000_000]);
  });

  test.each([
    { kasus: "cash not ticked", catatKas: false, kasbon: 0 },
    { kasus: "a net of 0", catatKas: true, kasbon: 3_400_000 },
  ])("no cash entry with $kasus", ({ catatKas, kasbon: potong }) => {
    const s = slip({ kasbon: potong ? [{ utangId: "k1", jumlah: potong, keterangan: "" }] : [] });
    const [l] = langkah(rencana([s], [kasbon({ jumlah: 5_000_000 })], catatKas));
    expect(l!.kas).toBeUndefined();
    expect(l!.slip.dibayar).toEqual({ tanggal: WAKTU });
  });

  test.each([
    { kasus: "a row of 0", kasbon: [{ utangId: "k1", jumlah: 0, keterangan: "" }], galat: "Budi: Potongan kasbon harus lebih dari 0 (hapus barisnya bila tidak dipotong)." },
    { kasus: "a deleted advance", kasbon: [{ utangId: "hilang", jumlah: 5, keterangan: "" }], galat: "Budi: Kasbon yang dipotong sudah dihapus. Buat ulang drafnya." },
    { kasus: "more than remains", kasbon: [{ utangId: "k1", jumlah: 1_600_000, keterangan: "" }], galat: "Budi: Potongan kasbon Rp 1.600.000 melebihi sisa kasbon Rp 1.500.000." },
    {
      kasus: "two rows that together exceed the advance",
      kasbon: [{ utangId: "k1", jumlah: 1_000_000, keterangan: "" }, { utangId: "k1", jumlah: 1_000_000, keterangan: "" }],
      galat: "Budi: Potongan kasbon Rp 2.000.000 melebihi sisa kasbon Rp 1.500.000.",
    },
    { kasus: "a negative net", kasbon: [], potongan: [{ id: "p", nama: "PPh 21", jumlah: 4_000_000 }], galat: "Budi: Gaji bersih minus. Kurangi potongan atau potongan kasbon." },
    { kasus: "an unnamed extra", kasbon: [], tambahan: [{ id: "x", nama: " ", jumlah: 5 }], galat: "Budi: Setiap tambahan / potongan perlu nama." },
    { kasus: "an extra without amount", kasbon: [], tambahan: [{ id: "x", nama: "Lembur", jumlah: 0 }], galat: 'Budi: Isi jumlah "Lembur".' },
  ])("refuses $kasus", ({ galat, ...isi }) => {
    expect(rencana([slip(isi)], [kasbon()])).toEqual({ galat });
  });

  test("two rows for one advance become one payment", () => {
    const s = slip({ kasbon: [{ utangId: "k1", jumlah: 200_000, keterangan: "a" }, { utangId: "k1", jumlah: 300_000, keterangan: "b" }] });
    const [l] = langkah(rencana([s], [kasbon()]));
    expect(l!.utang[0]!.pembayaran.map((p) => [p.id, p.jumlah])).toEqual([["gaji-s1-k1", 500_000]]);
    expect(l!.slip.kasbon).toEqual([{ utangId: "k1", jumlah: 500_000, keterangan: "a" }]);
  });

  test("the second slip of a run sees the first one's deductions and cannot over-deduct", () => {
    const utang = [kasbon({ jumlah: 5_000_000 })];
    const jan = drafBaru({ atur: atur(), periode: "2026-01", utang, id: "jan", stempel: {} });
    const feb = drafBaru({ atur: atur(), periode: "2026-02", utang, id: "feb", stempel: {} });
    // Both drafts were made while the whole advance was open, so each deducts 3.4 jt of the 5 jt.
    expect([jan.kasbon[0]!.jumlah, feb.kasbon[0]!.jumlah]).toEqual([3_400_000, 3_400_000]);
    expect(rencana([jan, feb], utang)).toEqual({ galat: "Budi: Potongan kasbon Rp 3.400.000 melebihi sisa kasbon Rp 1.600.000." });
  });

  test("a two-month run against one advance: the second month deducts the rest and the advance is settled", async () => {
    const toko = new Toko([kasbon({ jumlah: 5_000_000 })]);
    const jan = drafBaru({ atur: atur(), periode: "2026-01", utang: toko.utang, id: "jan", stempel: {} });
    await jalankanBayar(toko, langkah(rencana([jan], toko.utang)));
    const feb = drafBaru({ atur: atur(), periode: "2026-02", utang: toko.utang, id: "feb", stempel: {} });
    expect(feb.kasbon.map((k) => k.jumlah)).toEqual([1_600_000]);
    expect(totalSlip(feb).bersih).toBe(1_800_000);
    await jalankanBayar(toko, langkah(rencana([feb], toko.utang)));
    const [u] = toko.utang;
    expect(u!.pembayaran.map((p) => [p.id, p.jumlah, p.catatan])).toEqual([
      ["gaji-jan-k1", 3_400_000, "Potong gaji Januari 2026"],
      ["gaji-feb-k1", 1_600_000, "Potong gaji Februari 2026"],
    ]);
    expect(sisaKasbon(u!)).toBe(0);
    expect([...toko.tabel.kas.keys()]).toEqual(["kas-feb"]);
  });

  test("a retry after a failure part-way writes the same records once", async () => {
    const toko = new Toko([kasbon({ cicilanGaji: 500_000 })]);
    const a = drafBaru({ atur: atur(), periode: "2026-02", utang: toko.utang, id: "s1", stempel: {} });
    const b = drafBaru({ atur: atur({ id: "a2" }), periode: "2026-02", utang: toko.utang, id: "s2", stempel: {} });
    toko.gagalPada = 4; // slip 1 is written and slip 2's cash entry too; its advance write fails
    await expect(jalankanBayar(toko, langkah(rencana([a, b], toko.utang)))).rejects.toThrow();
    const setelahGagal = [...toko.tabel.gaji.values()] as SlipGaji[];
    await jalankanBayar(toko, langkah(rencana([setelahGagal[0]!, b], toko.utang)));
    expect([...toko.tabel.kas.keys()].sort()).toEqual(["kas-s1", "kas-s2"]);
    expect(toko.utang[0]!.pembayaran.map((p) => p.id)).toEqual(["gaji-s1-k1", "gaji-s2-k1"]);
    expect(sisaKasbon(toko.utang[0]!)).toBe(500_000);
  });

  test("cancelling returns the deduction, deletes the cash entry and makes a draft", async () => {
    const toko = new Toko([kasbon({ cicilanGaji: 500_000 })]);
    const s = drafBaru({ atur: atur(), periode: "2026-02", utang: toko.utang, id: "s1", stempel: {} });
    await jalankanBayar(toko, langkah(rencana([s], toko.utang)));
    const dibayar = toko.tabel.gaji.get("s1") as SlipGaji;
    await batalBayar(toko, dibayar, toko.utang, [...toko.tabel.kas.values()]);
    expect(sisaKasbon(toko.utang[0]!)).toBe(1_500_000);
    expect(toko.tabel.kas.size).toBe(0);
    expect((toko.tabel.gaji.get("s1") as SlipGaji).dibayar).toBeUndefined();
  });

  test("a cancel whose cash delete is refused leaves the deduction on the advance while the slip stays paid", async () => {
    const toko = new Toko([kasbon({ cicilanGaji: 500_000 })]);
    const s = drafBaru({ atur: atur(), periode: "2026-02", utang: toko.utang, id: "s1", stempel: {} });
    await jalankanBayar(toko, langkah(rencana([s], toko.utang)));
    const dibayar = toko.tabel.gaji.get("s1") as SlipGaji;
    toko.hapusDitolak.add("kas-s1");
    await expect(batalBayar(toko, dibayar, toko.utang, [...toko.tabel.kas.values()])).rejects.toThrow("Hapus ditolak");
    expect((toko.tabel.gaji.get("s1") as SlipGaji).dibayar).toEqual({ tanggal: WAKTU, kasId: "kas-s1" });
    expect(toko.utang[0]!.pembayaran.map((p) => [p.id, p.jumlah])).toEqual([["gaji-s1-k1", 500_000]]);
    expect(sisaKasbon(toko.utang[0]!)).toBe(1_000_000);
  });
});
