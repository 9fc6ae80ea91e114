// One print run as the dialog prepares it: the labels, their page, the summary line, and the template
// as it must be stored after printing so the next run continues the sequence.
import type { GarisUkur } from "../../measure/garis";
import type { Desimal } from "../../format/volume";
import { pengaturanKini, simpanPengaturan } from "../pengaturan";
import { tampilanLabel, type SumberLabel, type TampilanLabel } from "./baris";
import { buatLabel } from "./buatLabel";
import { halamanLabel } from "./halamanLabel";
import { normalisasiTemplate, type DesainLabel, type ModeLabel, type TemplateLabel } from "./template";

export interface PilihanLabel {
  mode: ModeLabel;
  desain: DesainLabel;
  mulai: number;
  salinan: number;
  keterangan: string;
}

export interface RunLabel {
  label: TampilanLabel[];
  html: string;
  ringkasan: string;
  /** The template to store once the run was printed. */
  sesudah: TemplateLabel;
}

export function pilihanAwal(t: TemplateLabel): PilihanLabel {
  return { mode: t.mode, desain: t.desain, mulai: t.nomorBerikut, salinan: 1, keterangan: t.keterangan };
}

export function siapkanLabel(
  template: TemplateLabel,
  sumber: SumberLabel,
  garis: readonly GarisUkur[],
  p: PilihanLabel,
  desimal: Desimal,
): RunLabel {
  const mulai = normalisasiTemplate({ ...template, nomorBerikut: p.mulai }).nomorBerikut;
  const t: TemplateLabel = { ...template, desain: p.desain };
  const hasil = buatLabel(garis, { mode: p.mode, mulai, salinan: p.salinan, template: t });
  const label = hasil.label.map((l) => tampilanLabel(t, sumber, l, { keterangan: p.keterangan, desimal }));
  const pertama = hasil.label[0]?.nomor ?? "";
  const terakhir = hasil.label[hasil.label.length - 1]?.nomor ?? "";
  const letak = t.tataLetak === "a4" ? "kertas A4" : "gulungan";
  return {
    label,
    html: halamanLabel(t, label),
    ringkasan: `${label.length} label · ${pertama} s/d ${terakhir} · ukuran ${t.lebar}×${t.tinggi} mm (${letak})`,
    sesudah: normalisasiTemplate({
      ...template,
      mode: p.mode,
      desain: p.desain,
      keterangan: p.keterangan,
      nomorBerikut: hasil.nomorBerikut,
    }),
  };
}

export function templateKini(): TemplateLabel {
  return normalisasiTemplate(pengaturanKini().label);
}

export function simpanTemplate(t: unknown): TemplateLabel {
  const rapi = normalisasiTemplate(t);
  simpanPengaturan({ label: rapi });
  return rapi;
}
