// Salary costs in the profit estimate when part of the pay settles an employee advance: the advance left the
// cash box as a balance-sheet movement, so the part of the salary it covers must still count as a cost.
import { describe, expect, it } from "vitest";
import type { EntriKas } from "../booking/kas";
import type { Utang } from "../booking/utang";
import { beriKasbon } from "../gaji/aksiKasbon";
import { batalBayar, jalankanBayar, rencanaBayar } from "../gaji/bayar";
import { drafBaru } from "../gaji/draf";
import type { SlipGaji } from "../gaji/jenis";
import type { PortGaji, TabelGaji } from "../gaji/port";
import { atur } from "../gaji/uji/contoh";
import { rentangLaporan } from "./periodeLaporan";
import { susunLaporan } from "./susunLaporan";

class Toko implements PortGaji {
  tabel: Record<TabelGaji, Map<string, { id: string }>> = { gaji: new Map(), kas: new Map(), utang: new Map() };
  async simpan(t: TabelGaji, r: { id: string }) {
    this.tabel[t].set(r.id, structuredClone(r));
  }
  async hapus(t: TabelGaji, id: string) {
    this.tabel[t].delete(id);
  }
  penandaBaru(cabangId?: string) {
    return cabangId ? { cabangId } : {};
  }
  daftar<T>(t: TabelGaji): T[] {
    return [...this.tabel[t].values()] as T[];
  }
}

/** An advance given in January, then February's salary (3.400.000 net of BPJS) paid with it deducted. */
async function gajiDenganKasbon(kasbon: { jumlah: number; cicilan: number }, catatKas = true) {
  const toko = new Toko();
  await beriKasbon(toko, (b) => `kasbon-${b}`, { nama: "Budi", ...kasbon, tanggal: "2026-01-20T03:00:00.000Z", catatan: "", catatKas: true });
  const draf = drafBaru({ atur: atur(), periode: "2026-02", utang: toko.daftar<Utang>("utang"), id: "s1", stempel: {} });
  const r = rencanaBayar({
    slip: [draf],
    utang: toko.daftar<Utang>("utang"),
    waktu: "2026-02-27T03:00:00.000Z",
    catatKas,
    idKas: (id) => `kas-${id}`,
    penandaBaru: () => ({}),
  });
  if ("galat" in r) throw new Error(r.galat);
  await jalankanBayar(toko, r.langkah);
  return toko;
}

function biaya(toko: Toko, dari: string, sampai: string) {
  const laporan = susunLaporan({ riwayat: [], kas: toko.daftar<EntriKas>("kas"), utang: toko.daftar<Utang>("utang") }, rentangLaporan(dari, sampai));
  return Object.fromEntries(laporan.laba.biaya.map((b) => [b.kategori, b.jumlah]));
}

describe("salary cost with an advance deducted from the pay", () => {
  it.each([
    ["instalment 500.000 of 1.500.000", { jumlah: 1_500_000, cicilan: 500_000 }, 2_900_000, 500_000],
    ["advance taken whole", { jumlah: 1_000_000, cicilan: 0 }, 2_400_000, 1_000_000],
    ["advance larger than the pay", { jumlah: 5_000_000, cicilan: 0 }, 0, 3_400_000],
  ])("%s: the salary costs its whole pay in the month it is paid", async (_n, kasbon, kasGaji, dipotong) => {
    const toko = await gajiDenganKasbon(kasbon);
    const kasKeluarGaji = toko.daftar<EntriKas>("kas").filter((k) => k.kategori === "Gaji karyawan");
    expect(kasKeluarGaji.reduce((s, k) => s + k.jumlah, 0)).toBe(kasGaji);
    expect(biaya(toko, "2026-02-01", "2026-02-28")).toEqual({ "Gaji karyawan": kasGaji + dipotong });
    // The advance month books no cost: handing out an advance is not spending.
    expect(biaya(toko, "2026-01-01", "2026-01-31")).toEqual({});
  });

  it("a salary paid without a cash entry still costs what its deduction settled", async () => {
    const toko = await gajiDenganKasbon({ jumlah: 1_500_000, cicilan: 500_000 }, false);
    expect(biaya(toko, "2026-02-01", "2026-02-28")).toEqual({ "Gaji karyawan": 500_000 });
  });

  it("cancelling the payment takes the deduction out of the costs with the cash entry", async () => {
    const toko = await gajiDenganKasbon({ jumlah: 1_500_000, cicilan: 500_000 });
    const slip = toko.daftar<SlipGaji>("gaji")[0]!;
    await batalBayar(toko, slip, toko.daftar<Utang>("utang"), toko.daftar<EntriKas>("kas"));
    expect(biaya(toko, "2026-02-01", "2026-02-28")).toEqual({});
  });
});
