import { describe, expect, test } from "vitest";
import { IdPengajuan } from "../../cloud/idPengajuan";
import type { Utang } from "../booking/utang";
import { beriKasbon, terimaTunai, ubahCicilan } from "./aksiKasbon";
import { sisaKasbon, type Kasbon } from "./kasbon";
import type { PortGaji, TabelGaji } from "./port";

function toko(gagalSekali?: TabelGaji) {
  const tabel: Record<TabelGaji, Map<string, { id: string }>> = { gaji: new Map(), kas: new Map(), utang: new Map() };
  let gagal = gagalSekali;
  const port: PortGaji = {
    simpan: async (t, r) => {
      if (t === gagal) {
        gagal = undefined;
        throw new TypeError("Failed to fetch");
      }
      tabel[t].set(r.id, structuredClone(r));
    },
    hapus: async (t, id) => void tabel[t].delete(id),
    penandaBaru: (cabangId) => ({ cabangId: cabangId ?? "c1", dibuatOleh: "u1" }),
  };
  return { tabel, port };
}

let n = 0;
const pengajuan = () => new IdPengajuan(() => `id-${++n}`);
const WAKTU = "2026-03-02T03:00:00.000Z";

describe("advances", () => {
  test("giving one books cash out and an employee receivable with its instalment; a retry writes the same two", async () => {
    const { tabel, port } = toko("utang");
    const p = pengajuan();
    const isi = { nama: " Budi ", jumlah: 1_500_000, cicilan: 500_000, tanggal: WAKTU, catatan: "obat", catatKas: true, cabangId: "c2" };
    await expect(p.jalankan((id) => beriKasbon(port, id, isi))).rejects.toThrow();
    await p.jalankan((id) => beriKasbon(port, id, isi));
    expect([...tabel.kas.values()]).toMatchObject([{ jenis: "keluar", jumlah: 1_500_000, kategori: "Kasbon karyawan", catatan: "Budi · obat", cabangId: "c2" }]);
    expect([...tabel.utang.values()]).toMatchObject([{ arah: "piutang", tipePihak: "karyawan", pihak: "Budi", jumlah: 1_500_000, cicilanGaji: 500_000 }]);
  });

  test("a cash repayment retried after a failure is counted once", async () => {
    const { tabel, port } = toko("utang");
    const u: Kasbon = { id: "k1", arah: "piutang", tipePihak: "karyawan", pihak: "Budi", jumlah: 1_000_000, tanggal: WAKTU, catatan: "", pembayaran: [] };
    const p = pengajuan();
    await expect(p.jalankan((id) => terimaTunai(port, id, { kasbon: u, jumlah: 400_000, tanggal: WAKTU, catatKas: true }))).rejects.toThrow();
    await p.jalankan((id) => terimaTunai(port, id, { kasbon: u, jumlah: 400_000, tanggal: WAKTU, catatKas: true }));
    const [simpan] = [...tabel.utang.values()] as Utang[];
    expect(simpan!.pembayaran.map((b) => [b.jumlah, b.catatan])).toEqual([[400_000, "Bayar tunai"]]);
    expect(sisaKasbon(simpan!)).toBe(600_000);
    expect([...tabel.kas.values()]).toMatchObject([{ jenis: "masuk", kategori: "Pelunasan", jumlah: 400_000, catatan: "Kasbon Budi" }]);
  });

  test.each([
    [300_000, 300_000],
    [0, undefined],
  ])("an instalment of %i is stored as %s", (cicilan, hasil) => {
    const u: Kasbon = { id: "k", arah: "piutang", tipePihak: "karyawan", pihak: "B", jumlah: 1, tanggal: WAKTU, catatan: "", pembayaran: [], cicilanGaji: 100 };
    expect(ubahCicilan(u, cicilan).cicilanGaji).toBe(hasil);
    expect("cicilanGaji" in ubahCicilan(u, cicilan)).toBe(hasil !== undefined);
  });
});
