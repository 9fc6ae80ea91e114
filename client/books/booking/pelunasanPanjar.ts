// Advances (money paid to a supplier, or received from a buyer, before the wood) are settled by the
// deduction rows of later transactions. Each deducting transaction owns one generated payment
// "panjar-<transaction id>" on the advance; this rebuilds those payments from the transactions.
import { AWALAN_POTONG_PANJAR, uangMuka, type Pembayaran, type Utang } from "./utang";

/** What the rebuild reads of a transaction. */
export interface TransaksiPemotong {
  id: string;
  status?: unknown;
  tanggal?: unknown;
  waktuTransaksi?: unknown;
  judul?: unknown;
  dihapus?: unknown;
  transaksi?: {
    noNota?: unknown;
    penyesuaian?: readonly { jenis?: unknown; jumlah?: unknown; panjarId?: unknown }[];
  };
}

function teks(n: unknown): string {
  return typeof n === "string" ? n : "";
}

function potonganPerPanjar(t: TransaksiPemotong): Map<string, number> {
  const hasil = new Map<string, number>();
  for (const r of t.transaksi?.penyesuaian ?? []) {
    const id = teks(r.panjarId);
    const jumlah = typeof r.jumlah === "number" && Number.isFinite(r.jumlah) ? r.jumlah : 0;
    if (!id || r.jenis !== "potongan" || !(jumlah > 0)) continue;
    hasil.set(id, (hasil.get(id) ?? 0) + jumlah);
  }
  return hasil;
}

function urutPembayaran(a: Pembayaran, b: Pembayaran): number {
  if (a.tanggal !== b.tanggal) return a.tanggal < b.tanggal ? -1 : 1;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

/**
 * The advances whose payments change. `transaksi` is every transaction this device can read of the whole
 * company; a generated payment of a transaction it cannot see (another branch, another officer's records)
 * is kept as it is, so a device with a narrower view never strips what others deducted. `tanpa` leaves a
 * just-deleted transaction out; `ganti` puts a just-saved version in place of the stored one.
 */
export function lunasiPanjar(
  utang: readonly Utang[],
  transaksi: readonly TransaksiPemotong[],
  ubah: { tanpa?: string; ganti?: TransaksiPemotong } = {},
): Utang[] {
  const panjar = utang.filter((u) => uangMuka(u) && !u.dihapus);
  if (panjar.length === 0) return [];
  const daftar = transaksi.filter((t) => t.id !== ubah.tanpa && t.id !== ubah.ganti?.id);
  if (ubah.ganti) daftar.push(ubah.ganti);
  const terlihat = new Set(daftar.map((t) => t.id));
  if (ubah.tanpa) terlihat.add(ubah.tanpa);

  const perPanjar = new Map<string, Pembayaran[]>();
  for (const t of daftar) {
    if (t.dihapus || (t.status !== "pembelian" && t.status !== "penjualan")) continue;
    for (const [panjarId, jumlah] of potonganPerPanjar(t)) {
      const nota = teks(t.transaksi?.noNota).trim() || teks(t.judul);
      const p: Pembayaran = {
        id: AWALAN_POTONG_PANJAR + t.id,
        tanggal: teks(t.waktuTransaksi) || teks(t.tanggal),
        jumlah,
        catatan: `Dipotong di nota ${nota}`,
      };
      perPanjar.set(panjarId, [...(perPanjar.get(panjarId) ?? []), p]);
    }
  }

  const berubah: Utang[] = [];
  for (const u of panjar) {
    const lama = u.pembayaran ?? [];
    const biasa = lama.filter((p) => !p.id.startsWith(AWALAN_POTONG_PANJAR));
    const takTerlihat = lama.filter(
      (p) => p.id.startsWith(AWALAN_POTONG_PANJAR) && !terlihat.has(p.id.slice(AWALAN_POTONG_PANJAR.length)),
    );
    const potong = [...takTerlihat, ...(perPanjar.get(u.id) ?? [])].sort(urutPembayaran);
    const baru = [...biasa, ...potong];
    if (JSON.stringify(baru) !== JSON.stringify(lama)) berubah.push({ ...u, pembayaran: baru });
  }
  return berubah;
}
