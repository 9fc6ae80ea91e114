// Monthly drafts: one per active setup that has no slip for the month yet.
import type { Utang } from "../booking/utang";
import { bersihAtur, tanggalGajianSlip } from "./hitung";
import type { AturGaji, SlipGaji } from "./jenis";
import { kasbonTerbuka, potongOtomatis } from "./kasbon";

export function aturTanpaSlip(atur: readonly AturGaji[], slip: readonly SlipGaji[], periode: string): AturGaji[] {
  const ada = new Set(slip.filter((s) => s.periode === periode).map((s) => s.aturId));
  return atur.filter((a) => a.aktif && !ada.has(a.id));
}

/** A draft from the setup; advances are deducted from what the setup pays, so the net never goes below 0. */
export function drafBaru(isi: {
  atur: AturGaji;
  periode: string;
  utang: readonly Utang[];
  id: string;
  stempel: { cabangId?: string; dibuatOleh?: string };
}): SlipGaji {
  const a = isi.atur;
  return {
    ...isi.stempel,
    id: isi.id,
    jenis: "slip",
    periode: isi.periode,
    tanggal: tanggalGajianSlip(isi.periode, a.tanggalGajian),
    aturId: a.id,
    nama: a.nama,
    jabatan: a.jabatan ?? "",
    gajiPokok: a.gajiPokok,
    tunjangan: (a.tunjangan ?? []).map((i) => ({ ...i })),
    potongan: (a.potongan ?? []).map((i) => ({ ...i })),
    tambahan: [],
    kasbon: potongOtomatis(kasbonTerbuka(isi.utang, a.nama), bersihAtur(a)),
    catatan: "",
  };
}
