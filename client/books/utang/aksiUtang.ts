// The debts page's compound actions: a payment or a new advance with its cash entry. The record ids come
// from the submission (IdPengajuan), so pressing save again after a partial failure writes the same records
// again instead of booking the money twice.
import { formatRupiah } from "../../format/uang";
import { gabungCatatan, type EntriKas } from "../booking/kas";
import type { TipePihak, Utang } from "../booking/utang";
import { tambahkanKeUtang, utangBaru, type JenisUtang } from "./tambahUtang";

export interface PortSimpan {
  simpan(tabel: "kas" | "utang", rekaman: EntriKas | Utang): Promise<unknown>;
  penandaBaru(cabangId?: string): { cabangId?: string; dibuatOleh?: string };
}

type IdBagian = (bagian: string) => string;

export function kategoriBayar(u: Pick<Utang, "arah" | "dpBuyer">): string {
  if (u.dpBuyer) return "Pengembalian DP buyer";
  return u.arah === "utang" ? "Bayar utang" : "Terima piutang";
}

/** Empty when the payment may be saved, else the message. */
export function periksaBayar(jumlah: number, sisa: number): string {
  if (!(jumlah > 0)) return "Isi jumlah lebih dari 0.";
  if (jumlah > sisa) return `Melebihi sisa ${formatRupiah(sisa)}.`;
  return "";
}

export async function bayarUtang(
  port: PortSimpan,
  id: IdBagian,
  isi: { utang: Utang; jumlah: number; catatan: string; catatKas: boolean; sekarang: Date },
): Promise<void> {
  const { utang: u, sekarang } = isi;
  const tanggal = sekarang.toISOString();
  const catatan = isi.catatan.trim();
  if (isi.catatKas) {
    await port.simpan("kas", {
      ...port.penandaBaru(u.cabangId),
      id: id("kas"),
      tanggal,
      jenis: u.arah === "utang" ? "keluar" : "masuk",
      jumlah: isi.jumlah,
      kategori: kategoriBayar(u),
      catatan: gabungCatatan([u.pihak, catatan]),
    });
  }
  const bayar = { id: id("bayar"), tanggal, jumlah: isi.jumlah, catatan };
  // A retry finds its own payment already in the record when the first save went through.
  const lain = (u.pembayaran ?? []).filter((p) => p.id !== bayar.id);
  await port.simpan("utang", { ...u, pembayaran: [...lain, bayar] });
}

export interface IsianUtangBaru {
  jenis: JenisUtang;
  tipePihak: TipePihak;
  pihak: string;
  jumlah: number;
  bayarAwal: number;
  jatuhTempo?: string;
  catatan: string;
  /** Advances only: book the money to cash first. */
  catatKas: boolean;
  /** The open debt of the same party the amount is added to, when the user keeps that choice. */
  tambahKe?: Utang;
  sekarang: Date;
}

export function periksaUtangBaru(isi: Pick<IsianUtangBaru, "pihak" | "jumlah" | "bayarAwal">): string {
  if (!isi.pihak.trim() || !(isi.jumlah > 0)) return "Isi nama pihak dan jumlah.";
  if (isi.bayarAwal > isi.jumlah) return "Pembayaran awal melebihi jumlah.";
  return "";
}

export async function simpanUtangBaru(port: PortSimpan, id: IdBagian, isi: IsianUtangBaru): Promise<void> {
  const tanggal = isi.sekarang.toISOString();
  const uangMuka = isi.jenis.panjar === true || isi.jenis.dpBuyer === true;
  const bayarAwal = uangMuka ? 0 : isi.bayarAwal;
  if (uangMuka && isi.catatKas) {
    const supplier = isi.jenis.panjar === true;
    await port.simpan("kas", {
      ...port.penandaBaru(isi.tambahKe?.cabangId),
      id: id("kas"),
      tanggal,
      jenis: supplier ? "keluar" : "masuk",
      jumlah: isi.jumlah,
      kategori: supplier ? "Uang muka (DP) supplier" : "Uang muka (DP) buyer",
      catatan: gabungCatatan([isi.pihak, isi.catatan]),
    });
  }
  if (isi.tambahKe) {
    await port.simpan(
      "utang",
      tambahkanKeUtang(isi.tambahKe, {
        id: id("tambahan"),
        idBayar: id("bayar"),
        tanggal,
        jumlah: isi.jumlah,
        catatan: isi.catatan.trim(),
        bayarAwal,
        jatuhTempo: isi.jatuhTempo,
      }),
    );
    return;
  }
  await port.simpan(
    "utang",
    utangBaru({
      id: id("utang"),
      idBayar: id("bayar"),
      jenis: isi.jenis,
      tipePihak: isi.tipePihak,
      pihak: isi.pihak,
      jumlah: isi.jumlah,
      bayarAwal,
      tanggal,
      jatuhTempo: isi.jatuhTempo,
      catatan: isi.catatan,
      stempel: port.penandaBaru(),
    }),
  );
}
