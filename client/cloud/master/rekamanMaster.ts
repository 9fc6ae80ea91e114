// The master records this screen owns: contacts (suppliers, buyers, employees) and vehicles. They are synced
// rows of the `master` table; the kind travels beside the record, never inside it.
import type { HargaKhusus } from "../../measure/hargaKhusus";

export type JenisKontak = "supplier" | "buyer" | "karyawan";
export type JenisDataMaster = JenisKontak | "kendaraan";

interface Kontak {
  id: string;
  nama: string;
  telepon?: string;
  alamat?: string;
  catatan?: string;
  diubah?: string;
}

export interface Supplier extends Kontak {
  kode?: string;
  bentuk?: "perorangan" | "badan";
  pemilik?: string;
  nib?: string;
  nik?: string;
  npwp?: string;
  email?: string;
  wilayah?: string;
  kodeWilayah?: string;
  asalKayu?: string;
  alasHak?: string;
  bank?: string;
  noRekening?: string;
  atasNama?: string;
  nonaktif?: boolean;
  portal?: boolean;
  pph?: "tidak" | "khusus";
  /** Percent, 0 to 100; only with `pph` "khusus". */
  tarifPph?: number;
  hargaKhusus?: boolean;
  harga?: HargaKhusus[];
  pendaftaranId?: string;
}

/** An automatic deduction (`potongan`) or charge (`tambahan`) on every sale to a buyer. */
export interface Penyesuaian {
  id: string;
  label: string;
  /** Rupiah, above 0; per m³ when `perM3`. */
  jumlah: number;
  jenis: "potongan" | "tambahan";
  perM3?: boolean;
}

export interface Buyer extends Kontak {
  harga?: HargaKhusus[];
  penyesuaian?: Penyesuaian[];
}

export type Karyawan = Kontak;

export interface Kendaraan {
  id: string;
  noMobil: string;
  sopir?: string;
  catatan?: string;
  diubah?: string;
}

/** A member of the company's team, as the master screen and the tally pickers see them. */
export interface AnggotaTim {
  nama: string;
  email?: string;
  jabatan?: string;
}

/** The tab label of each kind; also the first word of its delete notice. */
export const LABEL_JENIS: Record<JenisDataMaster, string> = {
  supplier: "Supplier",
  buyer: "Buyer",
  karyawan: "Karyawan",
  kendaraan: "Kendaraan",
};
