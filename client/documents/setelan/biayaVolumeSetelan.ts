// What the volume-cost settings show and store: a cost's one-line summary and its rates read from the
// dialog's inputs.
import { parseJumlah } from "../../format/masukan";
import type { BiayaVolume } from "../../measure/transaksi/biayaVolume";

export type Berlaku = NonNullable<BiayaVolume["berlaku"]>;
export type Aturan = NonNullable<BiayaVolume["aturan"]>;

export const LABEL_BERLAKU: Record<Berlaku, string> = {
  pembelian: "Pembelian",
  penjualan: "Penjualan",
  keduanya: "Pembelian & penjualan",
};

const PIHAK: Record<Berlaku, string> = { pembelian: "supplier", penjualan: "buyer", keduanya: "supplier / buyer" };

export function labelAturan(aturan: Aturan, berlaku: Berlaku): string {
  if (aturan === "pabrik") return "Ditanggung pabrik";
  return `${aturan === "potong" ? "Dipotong dari" : "Ditambahkan ke"} tagihan ${PIHAK[berlaku]}`;
}

export const KETERANGAN_ATURAN: Record<Aturan, string> = {
  potong: "Jadi potongan: mengurangi yang dibayar ke supplier / diterima dari buyer.",
  tambah: "Jadi biaya tambahan: menambah yang dibayar ke supplier / ditagih ke buyer.",
  pabrik:
    "Ditanggung pabrik: tidak mengubah tagihan, otomatis tercatat di kas pengeluaran. Bila dicetak, tampil di nota sebagai info di luar total; bila tidak, bisa dicetak struk tersendiri.",
};

function jumlahTarif(b: BiayaVolume): number {
  return Object.values(b.tarif ?? {}).filter((t) => t > 0).length;
}

export function ringkasanBiaya(b: BiayaVolume): string {
  const berlaku = b.berlaku ?? "pembelian";
  const n = jumlahTarif(b);
  return [
    LABEL_BERLAKU[berlaku],
    labelAturan(b.aturan ?? "potong", berlaku),
    n > 0 ? `${n} jenis kayu` : "tarif belum diisi",
    b.cetak === false ? "tidak tercetak (struk terpisah)" : "tercetak di nota",
    ...(b.nonaktif ? ["nonaktif"] : []),
  ].join(" · ");
}

/**
 * The rates typed per species, each read as an amount and rounded; an empty or zero input removes that
 * species' rate. Rates of species not shown (no longer existing) are kept as they were.
 */
export function tarifDariIsian(lama: Record<string, number> | undefined, isian: Record<string, string>): Record<string, number> {
  const hasil: Record<string, number> = {};
  for (const [id, t] of Object.entries(lama ?? {})) if (!(id in isian) && t > 0) hasil[id] = t;
  for (const [id, teks] of Object.entries(isian)) {
    const n = Math.round(parseJumlah(teks));
    if (n > 0) hasil[id] = n;
  }
  return hasil;
}
