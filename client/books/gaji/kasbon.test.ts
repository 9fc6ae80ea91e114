import { describe, expect, test } from "vitest";
import { diSetiapZona, lokal } from "../../format/uji/zonaWaktu";
import { drafBaru } from "./draf";
import {
  gabungKasbon,
  kasbonTerbuka,
  labelKasbon,
  labelKasbonEditor,
  potongOtomatis,
  sisaKasbon,
  sisaSetelahGajian,
  sisaTanpaSlip,
  terapkanSlip,
} from "./kasbon";
import { atur, kasbon, slip } from "./uji/contoh";

describe("automatic deduction", () => {
  test.each([
    {
      kasus: "no instalment takes what the net allows",
      kasbon: [kasbon({ jumlah: 5_000_000 })],
      tersedia: 3_400_000,
      hasil: [3_400_000],
    },
    {
      kasus: "oldest first, then the instalment of the next",
      kasbon: [kasbon({ id: "lama", jumlah: 300_000 }), kasbon({ id: "baru", jumlah: 1_000_000, cicilanGaji: 200_000 })],
      tersedia: 400_000,
      hasil: [300_000, 100_000],
    },
    {
      kasus: "the instalment caps the deduction",
      kasbon: [kasbon({ cicilanGaji: 500_000 })],
      tersedia: 3_400_000,
      hasil: [500_000],
    },
    {
      kasus: "the remaining caps the instalment",
      kasbon: [kasbon({ cicilanGaji: 500_000, pembayaran: [{ id: "p", tanggal: "", jumlah: 1_200_000, catatan: "" }] })],
      tersedia: 3_400_000,
      hasil: [300_000],
    },
    { kasus: "nothing available takes nothing", kasbon: [kasbon()], tersedia: -10, hasil: [] },
  ])("$kasus", ({ kasbon: daftar, tersedia, hasil }) => {
    expect(potongOtomatis(daftar, tersedia).map((k) => k.jumlah)).toEqual(hasil);
  });

  test("open advances: by name, owed, oldest first; other parties and settled ones are left out", () => {
    const daftar = [
      kasbon({ id: "b", pihak: " budi ", tanggal: "2026-02-01T00:00:00.000Z" }),
      kasbon({ id: "a", tanggal: "2026-01-01T00:00:00.000Z" }),
      kasbon({ id: "lunas", pembayaran: [{ id: "p", tanggal: "", jumlah: 1_500_000, catatan: "" }] }),
      kasbon({ id: "lain", pihak: "Sari" }),
      kasbon({ id: "supplier", tipePihak: "supplier" }),
    ];
    expect(kasbonTerbuka(daftar, "Budi").map((u) => u.id)).toEqual(["a", "b"]);
  });

  test("remaining rounds each part and never goes below 0", () => {
    expect(sisaKasbon({ jumlah: 1000.4, pembayaran: [{ id: "p", tanggal: "", jumlah: 0.5, catatan: "" }] })).toBe(999);
    expect(sisaKasbon({ jumlah: 100, pembayaran: [{ id: "p", tanggal: "", jumlah: 150, catatan: "" }] })).toBe(0);
  });

  test("rows of one advance merge into one", () => {
    expect(
      gabungKasbon([
        { utangId: "k1", jumlah: 100, keterangan: "pertama" },
        { utangId: "k2", jumlah: 5, keterangan: "lain" },
        { utangId: "k1", jumlah: 50, keterangan: "kedua" },
      ]),
    ).toEqual([
      { utangId: "k1", jumlah: 150, keterangan: "pertama" },
      { utangId: "k2", jumlah: 5, keterangan: "lain" },
    ]);
  });
});

describe("applying a slip to the advances", () => {
  const potong = (jumlah: number) => [{ utangId: "k1", jumlah, keterangan: "" }];

  test("pays, repays on a second apply without doubling, and cancels", () => {
    const s = slip({ kasbon: potong(500_000) });
    const [dibayar] = terapkanSlip(s, [kasbon({ cicilanGaji: 500_000 })], "2026-02-28T05:00:00.000Z", false);
    expect(dibayar!.pembayaran).toEqual([
      { id: "gaji-s1-k1", tanggal: "2026-02-28T05:00:00.000Z", jumlah: 500_000, catatan: "Potong gaji Februari 2026", slipId: "s1" },
    ]);
    const [lagi] = terapkanSlip(s, [dibayar!], "2026-02-28T06:00:00.000Z", false);
    expect(lagi!.pembayaran).toHaveLength(1);
    expect(sisaKasbon(lagi!)).toBe(1_000_000);
    const [batal] = terapkanSlip(s, [lagi!], "", true);
    expect(batal!.pembayaran).toEqual([]);
  });

  test("an advance no longer in the slip loses this slip's payment; untouched advances are not returned", () => {
    const lama = kasbon({ pembayaran: [{ id: "gaji-s1-k1", tanggal: "", jumlah: 10, catatan: "", slipId: "s1" }] });
    const berubah = terapkanSlip(slip({ kasbon: [] }), [lama, kasbon({ id: "k9" })], "", false);
    expect(berubah.map((u) => [u.id, u.pembayaran.length])).toEqual([["k1", 0]]);
  });

  test("what a slip may still deduct counts only the other payments", () => {
    const u = kasbon({
      pembayaran: [
        { id: "gaji-s1-k1", tanggal: "", jumlah: 500_000, catatan: "", slipId: "s1" },
        { id: "tunai", tanggal: "", jumlah: 200_000, catatan: "Bayar tunai" },
      ],
    });
    expect(sisaTanpaSlip(u, "s1")).toBe(1_300_000);
    expect(sisaTanpaSlip(u, "s2")).toBe(800_000);
  });

  test("remaining after payday subtracts an unpaid slip's deductions", () => {
    const daftar = [kasbon({ jumlah: 1_500_000 })];
    expect(sisaSetelahGajian(slip({ kasbon: potong(500_000) }), daftar)).toBe(1_000_000);
    const dibayar = terapkanSlip(slip({ kasbon: potong(500_000) }), daftar, "", false);
    expect(sisaSetelahGajian(slip({ kasbon: potong(500_000), dibayar: { tanggal: "" } }), dibayar)).toBe(1_000_000);
  });
});

describe("new drafts", () => {
  test("base 3 jt + 500 rb − 100 rb against 1.5 jt at 500 rb deducts 500 rb and nets 2.9 jt", () => {
    const s = drafBaru({ atur: atur(), periode: "2026-02", utang: [kasbon({ cicilanGaji: 500_000 })], id: "s1", stempel: { cabangId: "c1" } });
    expect(s.kasbon.map((k) => k.jumlah)).toEqual([500_000]);
    expect(s.tambahan).toEqual([]);
    expect(s.cabangId).toBe("c1");
    s.tunjangan[0]!.jumlah = 1;
    expect(atur().tunjangan[0]!.jumlah).toBe(500_000);
  });
});

diSetiapZona(() => {
  test("labels: automatic with the plain day, the editor's with two digits, the note in brackets", () => {
    const u = { tanggal: lokal("2026-01-05 09:00").toISOString(), catatan: "beli obat" };
    expect(labelKasbon(u)).toBe("Kasbon 5 Jan 2026 (beli obat)");
    expect(labelKasbonEditor({ ...u, catatan: "" })).toBe("Kasbon 05 Jan 2026");
  });
});
