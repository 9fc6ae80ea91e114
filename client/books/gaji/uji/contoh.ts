// Small salary fixtures: a setup, a draft of it and an employee advance.
import type { Utang } from "../../booking/utang";
import type { AturGaji, SlipGaji } from "../jenis";
import type { Kasbon } from "../kasbon";

export function atur(isi: Partial<AturGaji> = {}): AturGaji {
  return {
    id: "a1",
    jenis: "atur",
    tanggal: "2026-01-01T05:00:00.000Z",
    nama: "Budi",
    jabatan: "Admin",
    gajiPokok: 3_000_000,
    tunjangan: [{ id: "t1", nama: "Uang makan", jumlah: 500_000 }],
    potongan: [{ id: "p1", nama: "Iuran BPJS Kesehatan", jumlah: 100_000 }],
    tanggalGajian: 28,
    aktif: true,
    catatan: "",
    cabangId: "c1",
    ...isi,
  };
}

export function slip(isi: Partial<SlipGaji> = {}): SlipGaji {
  return {
    id: "s1",
    jenis: "slip",
    periode: "2026-02",
    tanggal: "2026-02-28T05:00:00.000Z",
    aturId: "a1",
    nama: "Budi",
    jabatan: "Admin",
    gajiPokok: 3_000_000,
    tunjangan: [{ id: "t1", nama: "Uang makan", jumlah: 500_000 }],
    potongan: [{ id: "p1", nama: "Iuran BPJS Kesehatan", jumlah: 100_000 }],
    tambahan: [],
    kasbon: [],
    catatan: "",
    cabangId: "c1",
    ...isi,
  };
}

export function kasbon(isi: Partial<Kasbon> = {}): Kasbon {
  return {
    id: "k1",
    arah: "piutang",
    tipePihak: "karyawan",
    pihak: "Budi",
    jumlah: 1_500_000,
    tanggal: "2026-01-10T05:00:00.000Z",
    catatan: "",
    pembayaran: [],
    ...isi,
  };
}

export type { Utang };
