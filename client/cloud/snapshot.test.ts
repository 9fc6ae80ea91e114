import { describe, expect, it } from "vitest";
import { bangunSnapshot, snapshotKosong, terapkan, type BarisPerTabel } from "./snapshot";
import { isoWaktu, susunBaris, type BarisTerbaca } from "./tabel";

function baris(id: string, data: Record<string, unknown>, lain: Partial<BarisTerbaca> = {}): BarisTerbaca {
  return { id, data, diubah: "2026-01-02 03:04:05+00", dihapus: null, ...lain };
}

function tabel(isi: Partial<BarisPerTabel>): BarisPerTabel {
  return { jenis_kayu: [], master: [], rekap: [], kas: [], utang: [], upah: [], produksi: [], gaji: [], ...isi };
}

describe("building the snapshot", () => {
  it("orders each list its own way and drops deleted rows and unknown master kinds", () => {
    const s = bangunSnapshot(
      tabel({
        jenis_kayu: [baris("1", { nama: "Meranti" }), baris("2", { nama: "akasia" }), baris("3", { nama: "Bengkirai" })],
        master: [
          baris("m1", { nama: "A" }, { jenis: "supplier", diubah: "2026-01-01T00:00:00Z" }),
          baris("m2", { nama: "B" }, { jenis: "supplier", diubah: "2026-02-01T00:00:00Z" }),
          baris("m3", {}, { jenis: "rahasia" }),
          baris("m4", {}, { jenis: "buyer", dihapus: "2026-03-01T00:00:00Z" }),
        ],
        rekap: [
          baris("r1", { tanggal: "2026-01-05T00:00:00.000Z" }),
          baris("r2", { tanggal: "2026-01-07T00:00:00.000Z" }),
          baris("r3", { tanggal: "2026-01-06T00:00:00.000Z" }, { dihapus: "2026-01-08T00:00:00Z" }),
        ],
      }),
    );
    expect(s.jenis.map((r) => r.nama)).toEqual(["akasia", "Bengkirai", "Meranti"]);
    expect(s.master.supplier.map((r) => r.id)).toEqual(["m2", "m1"]);
    expect(s.master.buyer).toEqual([]);
    expect(Object.keys(s.master).sort()).toEqual(["balok", "buyer", "karyawan", "kendaraan", "setelan", "supplier"]);
    expect(s.riwayat.map((r) => r.id)).toEqual(["r2", "r1"]);
    expect(s.gajiBelumAda).toBeUndefined();
  });

  it.each([
    ["columns win over the record's own fields", { cabang_id: "B", dibuat_oleh: "u2" }, { cabangId: "B", dibuatOleh: "u2" }],
    ["an empty cabang_id keeps the record's cabangId", { cabang_id: "", dibuat_oleh: null }, { cabangId: "A", dibuatOleh: "u1" }],
  ])("%s", (_nama, kolom, harap) => {
    const s = bangunSnapshot(tabel({ kas: [baris("k", { cabangId: "A", dibuatOleh: "u1", id: "palsu", dihapus: "x" }, kolom)] }));
    expect(s.kas[0]).toEqual({ id: "k", diubah: "2026-01-02T03:04:05.000Z", ...harap });
  });

  it("keeps a diubah that is not a time as it is, and marks a missing salary table", () => {
    const s = bangunSnapshot(tabel({ kas: [baris("k", {}, { diubah: "kemarin" })], gaji: null }));
    expect(s.kas[0]?.diubah).toBe("kemarin");
    expect(s.gajiBelumAda).toBe(true);
    expect(s.gaji).toEqual([]);
  });
});

describe("applying one change", () => {
  const awal = {
    ...snapshotKosong(),
    jenis: [{ id: "j1", nama: "Meranti" }],
    riwayat: [{ id: "r1", tanggal: "2026-02-01" }, { id: "r2", tanggal: "2026-01-01" }],
  };

  it.each([
    ["a new transaction goes first whatever its date", { tabel: "rekap", rekaman: { id: "r3", tanggal: "2020-01-01" } }, "riwayat", ["r3", "r1", "r2"]],
    ["a changed one keeps its place", { tabel: "rekap", rekaman: { id: "r2", tanggal: "2030-01-01" } }, "riwayat", ["r1", "r2"]],
    ["a removal takes it out", { tabel: "rekap", hapusId: "r1" }, "riwayat", ["r2"]],
    ["a new species goes last", { tabel: "jenis_kayu", rekaman: { id: "j0", nama: "Akasia" } }, "jenis", ["j1", "j0"]],
    ["an absent salary list counts as empty", { tabel: "gaji", rekaman: { id: "g" } }, "gaji", ["g"]],
  ] as const)("%s", (_nama, ubah, daftar, harap) => {
    const s = terapkan(awal, ubah);
    expect((s[daftar] as { id: string }[]).map((r) => r.id)).toEqual(harap);
    expect(s.kas).toBe(awal.kas);
  });

  it.each([
    ["master without a kind", { tabel: "master", rekaman: { id: "m" } }],
    ["master with an unknown kind", { tabel: "master", jenis: "lain", rekaman: { id: "m" } }],
    ["a table outside the synced ones", { tabel: "anggota", rekaman: { id: "m" } }],
  ])("%s leaves the snapshot as it is", (_nama, ubah) => {
    expect(terapkan(awal, ubah)).toBe(awal);
  });

  it("puts a master record in its kind's list", () => {
    expect(terapkan(awal, { tabel: "master", jenis: "buyer", rekaman: { id: "b" } }).master.buyer).toEqual([{ id: "b" }]);
  });
});

describe("the row a save upserts", () => {
  it.each([
    [
      "branch table with date and branch",
      "kas",
      { id: "k", tanggal: "2026-01-01T00:00:00.000Z", cabangId: "B", diubah: "2026-03-01T00:00:00.000Z", dihapus: "x" },
      undefined,
      { tanggal: "2026-01-01T00:00:00.000Z", cabang_id: "B" },
    ],
    ["an empty date falls back to diubah", "utang", { id: "u", tanggal: "", diubah: "2026-03-01T00:00:00.000Z" }, undefined, { tanggal: "2026-03-01T00:00:00.000Z" }],
    ["master carries its kind", "master", { id: "m", diubah: "2026-03-01T00:00:00.000Z" }, "supplier", { jenis: "supplier" }],
    ["species has no branch columns", "jenis_kayu", { id: "j", tanggal: "2026", cabangId: "B", diubah: "2026-03-01T00:00:00.000Z" }, undefined, {}],
  ])("%s", (_nama, t, rekaman, jenis, kolom) => {
    const b = susunBaris("P", t, rekaman, jenis);
    const { dihapus: _d, ...data } = rekaman as Record<string, unknown>;
    void _d;
    expect(b).toEqual({ perusahaan_id: "P", id: rekaman.id, data, diubah: rekaman.diubah, dihapus: null, ...kolom });
  });
});

describe("diubah normalisation", () => {
  it.each([
    ["2026-01-02T03:04:05.123456+00:00", "2026-01-02T03:04:05.123Z"],
    ["2026-01-02 03:04:05+00", "2026-01-02T03:04:05.000Z"],
    ["2026-01-02T03:04:05.1Z", "2026-01-02T03:04:05.100Z"],
    ["2026-01-02T10:04:05.5+07:00", "2026-01-02T03:04:05.500Z"],
    ["bukan waktu", "bukan waktu"],
  ])("%s → %s", (masuk, keluar) => {
    expect(isoWaktu(masuk)).toBe(keluar);
    if (keluar !== masuk) expect(new Date(masuk).toISOString()).toBe(keluar);
  });
});
