import { describe, expect, it } from "vitest";
import { snapshotKosong, type Semua } from "../cloud/snapshot";
import type { Rekaman } from "../cloud/tabel";
import type { Desimal } from "../format/volume";
import { KARTU_CATAT, type DataHub } from "./daftarKartu";

const log = (label: string, jumlah: number, volumeSatuan: number, lain: object = {}) => ({
  id: `${label}-${jumlah}`, metode: "huber", mode: "diameter", tengah: 30, panjang: 4, jumlah, volumeSatuan, label, ...lain,
});
const rekap = (id: string, status: string, items: object[], lain: object = {}): Rekaman => ({ id, status, tanggal: "2026-03-01T08:00:00.000Z", items, ...lain });
const kas = (id: string, jenis: string, jumlah: number): Rekaman => ({ id, jenis, jumlah, kategori: "Lainnya", catatan: "", tanggal: "2026-03-01T08:00:00.000Z" });
const utang = (id: string, arah: string, jumlah: number, dibayar: number[] = []): Rekaman => ({
  id, arah, tipePihak: "supplier", pihak: id, jumlah, tanggal: "2026-03-01T08:00:00.000Z", catatan: "",
  pembayaran: dibayar.map((j, i) => ({ id: `${id}-${i}`, tanggal: "2026-03-02T08:00:00.000Z", jumlah: j, catatan: "" })),
});
const upah = (id: string, pekerja: string, jumlah: number, dibayar = false): Rekaman => ({
  id, pekerja, jumlah, skema: "manual", banyak: 1, tarif: jumlah, catatan: "", tanggal: "2026-03-01T08:00:00.000Z",
  ...(dibayar ? { dibayar: { tanggal: "2026-03-03T08:00:00.000Z" } } : {}),
});
const tab = (id: string, nama: string, urut?: number): Rekaman => ({
  id, nama, ukuran: [{ id: `${id}-u`, panjang: 400, tebal: 5, lebar: [10] }], ...(urut === undefined ? {} : { urut }),
});

function hub(isi: Partial<Semua> & { balok?: Rekaman[] }, lain: { koreksiStok?: Rekaman[]; desimal?: Desimal; jatuhTempo?: number } = {}): DataHub {
  const kosong = snapshotKosong();
  const { balok = [], ...daftar } = isi;
  return {
    data: { ...kosong, ...daftar, master: { ...kosong.master, balok } },
    koreksiStok: lain.koreksiStok ?? [],
    desimal: lain.desimal ?? 4,
    jatuhTempo: lain.jatuhTempo ?? 0,
  };
}

const BERFIGUR = ["kas", "stok", "balok", "utang", "upah"] as const;

function figur(d: DataHub): Record<(typeof BERFIGUR)[number], string> {
  return Object.fromEntries(BERFIGUR.map((id) => [id, KARTU_CATAT.find((k) => k.id === id)!.angka!(d)])) as Record<(typeof BERFIGUR)[number], string>;
}

describe("the figures on the record hub's cards", () => {
  it.each([
    [
      "a company with no data yet",
      hub({}),
      { kas: "Saldo Rp 0", stok: "0,0000 m³ · 0 btg", balok: "1 tab · Palet", utang: "Utang Rp 0 · Piutang Rp 0", upah: "0 catatan" },
    ],
    [
      "a branch spending more than it took in, owing wages to two workers and with two debts due",
      hub(
        {
          kas: [kas("k1", "masuk", 1_000_000), kas("k2", "keluar", 1_250_000)],
          riwayat: [
            rekap("beli", "pembelian", [log("Meranti · Super", 10, 0.5)]),
            rekap("jual", "penjualan", [log("Meranti · Super", 4, 0.5)]),
            rekap("draft", "draft", [log("Meranti · Super", 100, 1)]),
            // Logs sold that were never bought: stock of that species below zero, counted as it is.
            rekap("jual-jati", "penjualan", [log("Jati", 3, 0.3)]),
          ],
          produksi: [{ id: "p1", jenis: "produksi", tanggal: "2026-03-02T08:00:00.000Z", masuk: [log("Meranti · Super", 2, 0.5)] }],
          utang: [
            utang("sebagian", "utang", 1_000_000, [400_000]),
            utang("lunas", "utang", 500_000, [500_000]),
            utang("baru", "piutang", 2_000_000),
            utang("lebih-bayar", "piutang", 300_000, [350_000]),
          ],
          upah: [upah("u1", "Budi", 100_000), upah("u2", " budi ", 50_000), upah("u3", "Sari", 200_000), upah("u4", "Sari", 75_000, true)],
          balok: [tab("papan", "Papan", 2), tab("kaso", "Kaso"), tab("usuk", "Usuk", 0), tab("reng", "Reng", 1)],
        },
        {
          koreksiStok: [rekap("kor", "koreksi", [log("Meranti", 1, 0.25, { volumeSaja: true })], { koreksi: { arah: "kurang", alasan: "Susut" } })],
          desimal: 2,
          jatuhTempo: 2,
        },
      ),
      {
        kas: "Saldo Rp -250.000",
        stok: "0,85 m³ · 1 btg",
        balok: "4 tab · Usuk, Reng, Papan",
        utang: "Utang Rp 600.000 · Piutang Rp 2.000.000 · ⚠ 2 jatuh tempo",
        upah: "Belum dibayar Rp 350.000 · 2 orang",
      },
    ],
    [
      "everything paid and the stock sold to the last log",
      hub({
        kas: [kas("k1", "masuk", 1_500_000)],
        riwayat: [rekap("beli", "pembelian", [log("Sengon", 3, 0.1)]), rekap("jual", "penjualan", [log("Sengon", 1, 0.1), log("Sengon", 2, 0.1)])],
        utang: [utang("lunas", "utang", 500_000, [200_000, 300_000]), utang("terima", "piutang", 100_000, [100_000])],
        upah: [upah("u1", "Budi", 100_000, true), upah("u2", "Sari", 50_000, true), upah("u3", "Sari", 60_000, true)],
        balok: [tab("tanpa", "")],
      }),
      { kas: "Saldo Rp 1.500.000", stok: "0,0000 m³ · 0 btg", balok: "1 tab · Tanpa nama", utang: "Utang Rp 0 · Piutang Rp 0", upah: "3 catatan" },
    ],
  ])("%s", (_nama, data, harap) => {
    expect(figur(data)).toEqual(harap);
  });
});
