// Paying a worker's unpaid wages and cancelling a payment. Both write several records one after another; the
// ids come from the submission (IdPengajuan) and the wages are the ones the dialog opened with, so pressing
// the button again after a failure writes the same records instead of booking the money twice.
import { formatRupiah } from "../../format/uang";
import { entriKas, type EntriKas } from "../booking/kas";
import { dipotongSupplier, type Upah } from "./upah";

export interface PortUpah {
  simpan(tabel: "kas" | "upah" | "master", rekaman: Record<string, unknown> & { id: string }, jenis?: "karyawan"): Promise<unknown>;
  hapus(tabel: "kas" | "upah", id: string): Promise<void>;
  penandaBaru(cabangId?: string): { cabangId?: string; dibuatOleh?: string };
}

export type IdBagian = (bagian: string) => string;

export const KATEGORI_UPAH = "Upah karyawan";

export interface RencanaBayar {
  /** Wages paid through cash, per branch: one cash entry each. */
  perCabang: { cabangId: string | undefined; upah: Upah[]; jumlah: number }[];
  /** Wages marked paid without cash. */
  tanpaKas: Upah[];
  totalKas: number;
  totalTanpaKas: number;
}

/**
 * What "Bayar" books. The unpaid wages of one worker can lie in several branches when no branch is chosen;
 * each branch's cash book gets its own entry.
 */
export function rencanaBayar(daftar: readonly Upah[], tandaiSaja: boolean): RencanaBayar {
  const perCabang: RencanaBayar["perCabang"] = [];
  const tanpaKas: Upah[] = [];
  for (const u of daftar) {
    if (tandaiSaja || dipotongSupplier(u)) {
      tanpaKas.push(u);
      continue;
    }
    let g = perCabang.find((c) => c.cabangId === u.cabangId);
    if (!g) perCabang.push((g = { cabangId: u.cabangId, upah: [], jumlah: 0 }));
    g.upah.push(u);
    g.jumlah += u.jumlah;
  }
  const totalKas = perCabang.reduce((s, c) => s + c.jumlah, 0);
  const totalTanpaKas = tanpaKas.reduce((s, u) => s + u.jumlah, 0);
  return { perCabang, tanpaKas, totalKas, totalTanpaKas };
}

/** The explanation in the payment prompt. */
export function penjelasanBayar(r: RencanaBayar): string {
  const kas = `Dicatat sebagai kas keluar "${KATEGORI_UPAH}".`;
  if (r.totalTanpaKas === 0) return kas;
  if (r.totalKas === 0) return "BM ini dipotong ke supplier, jadi tidak dicatat sebagai kas pengeluaran pabrik.";
  return `${formatRupiah(r.totalKas)} dicatat sebagai kas keluar "${KATEGORI_UPAH}". ${formatRupiah(r.totalTanpaKas)} BM yang dipotong ke supplier tidak masuk kas.`;
}

export async function bayarUpah(
  port: PortUpah,
  id: IdBagian,
  isi: { pekerja: string; upah: readonly Upah[]; tandaiSaja: boolean; sekarang: Date },
): Promise<void> {
  const tanggal = isi.sekarang.toISOString();
  const r = rencanaBayar(isi.upah, isi.tandaiSaja);
  for (const c of r.perCabang) {
    const kasId = id(`kas:${c.cabangId ?? ""}`);
    const kas: EntriKas = entriKas({
      id: kasId,
      tanggal,
      jenis: "keluar",
      jumlah: c.jumlah,
      kategori: KATEGORI_UPAH,
      catatan: `${isi.pekerja.trim()} · ${c.upah.length} catatan upah`,
      stempel: port.penandaBaru(c.cabangId),
    });
    await port.simpan("kas", kas);
    for (const u of c.upah) await port.simpan("upah", { ...u, dibayar: { tanggal, kasId } });
  }
  for (const u of r.tanpaKas) await port.simpan("upah", { ...u, dibayar: { tanggal } });
}

/** The wages a cancellation reverts: all paid by the same cash entry, or only this one. */
export function upahDibatalkan(daftar: readonly Upah[], u: Upah): Upah[] {
  const kasId = u.dibayar?.kasId;
  if (!kasId) return [u];
  return daftar.filter((w) => w.dibayar?.kasId === kasId);
}

export function pesanBatal(jumlah: number, adaKas: boolean): string {
  const awal = jumlah > 1 ? `${jumlah} catatan upah yang dibayar bersamaan` : "Catatan upah ini";
  return `${awal} kembali menjadi "belum dibayar"${adaKas ? " dan kas keluar pembayarannya dihapus" : ""}. Lanjutkan?`;
}

function tanpaBayar(u: Upah): Upah {
  const salin = { ...u };
  delete salin.dibayar;
  return salin;
}

/**
 * The cash entry goes first: when the backend refuses it, no wage has turned unpaid yet, so the money cannot
 * be paid a second time while the first booking stays in the cash book.
 */
export async function batalkanBayar(
  port: PortUpah,
  isi: { upah: readonly Upah[]; kasAda: (id: string) => boolean },
): Promise<void> {
  const kasId = isi.upah.find((u) => u.dibayar?.kasId)?.dibayar?.kasId;
  if (kasId && isi.kasAda(kasId)) await port.hapus("kas", kasId);
  for (const u of isi.upah) await port.simpan("upah", tanpaBayar(u));
}
