// Saving and deleting a production record together with the cash entry of its sale. The two writes are not
// atomic: the ids come from the submission (IdPengajuan), so saving again after a failure writes the same
// entry and the same record instead of booking the money twice.
import type { EntriKas } from "../booking/kas";
import { entriKas } from "../booking/kas";
import type { RekamanProduksi } from "./rekaman";

export type TabelProduksi = "produksi" | "kas";

export interface PortProduksi {
  simpan(tabel: TabelProduksi, rekaman: Record<string, unknown> & { id: string }): Promise<unknown>;
  hapus(tabel: TabelProduksi, id: string): Promise<void>;
  penandaBaru(cabangId?: string): { cabangId?: string; dibuatOleh?: string };
}

export interface PembukuanJual {
  jumlah: number;
  kategori: string;
  catatan: string;
}

/** Fields given as undefined are removed: an edit that drops a field (a buyer, a cash link) really drops it. */
function tanpaKosong<T extends Record<string, unknown>>(r: T): T {
  return Object.fromEntries(Object.entries(r).filter(([, v]) => v !== undefined)) as T;
}

export async function simpanProduksi(isi: {
  port: PortProduksi;
  /** The cash entries as the snapshot has them now. */
  kas: readonly Pick<EntriKas, "id">[];
  lama?: RekamanProduksi;
  /** The record's new fields; `tanggal` must be among them. */
  isian: Partial<RekamanProduksi> & { tanggal: string };
  pembukuan?: PembukuanJual;
  id(bagian: "produksi" | "kas"): string;
}): Promise<RekamanProduksi> {
  const { port, lama } = isi;
  const kasLama = lama?.kasId ? (isi.kas.find((k) => k.id === lama.kasId) as EntriKas | undefined) : undefined;
  let kasId: string | undefined;
  if (isi.pembukuan && isi.pembukuan.jumlah > 0) {
    const b = isi.pembukuan;
    if (kasLama) {
      await port.simpan("kas", { ...kasLama, jumlah: Math.max(0, Math.round(b.jumlah)), catatan: b.catatan.trim() });
      kasId = kasLama.id;
    } else {
      kasId = isi.id("kas");
      const entri = entriKas({
        id: kasId,
        tanggal: isi.isian.tanggal,
        jenis: "masuk",
        jumlah: b.jumlah,
        kategori: b.kategori,
        catatan: b.catatan,
        stempel: port.penandaBaru(lama?.cabangId),
      });
      await port.simpan("kas", entri);
    }
  } else if (kasLama) {
    await port.hapus("kas", kasLama.id);
  }
  const rekaman: RekamanProduksi = lama
    ? tanpaKosong({ ...lama, ...isi.isian, kasId })
    : tanpaKosong({ ...port.penandaBaru(), ...isi.isian, id: isi.id("produksi"), kasId });
  await port.simpan("produksi", rekaman);
  return rekaman;
}

/** Deleting a record takes its cash entry first, so no sale money stays booked for a record that is gone. */
export async function hapusProduksi(port: PortProduksi, kas: readonly Pick<EntriKas, "id">[], r: RekamanProduksi): Promise<void> {
  if (r.kasId && kas.some((k) => k.id === r.kasId)) await port.hapus("kas", r.kasId);
  await port.hapus("produksi", r.id);
}
