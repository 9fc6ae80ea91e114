// The printable page of a label run: one label per page on a label roll, or labels side by side on A4.
import { esc } from "../escape";
import type { TampilanLabel } from "./baris";
import type { TemplateLabel } from "./template";
import { ukuranLabel } from "./ukuran";

export const JUDUL_HALAMAN_LABEL = "Label kayu";

function mm(n: number): string {
  return `${Math.round(n * 1000) / 1000}mm`;
}

function gaya(t: TemplateLabel): string {
  const roll = t.tataLetak === "gulungan";
  const bingkai = t.bingkai ? `border:0.3mm ${roll ? "solid" : "dashed"} #000;border-radius:1.2mm;` : "";
  return (
    (roll ? `@page{size:${mm(t.lebar)} ${mm(t.tinggi)};margin:0}` : `@page{size:A4;margin:8mm}`) +
    `*{box-sizing:border-box}html,body{margin:0;padding:0}` +
    `body{font-family:Arial,"Liberation Sans",Helvetica,sans-serif;color:#000;-webkit-print-color-adjust:exact;print-color-adjust:exact}` +
    (roll ? `.lembar{display:block}` : `.lembar{display:flex;flex-wrap:wrap;gap:2mm;align-content:flex-start}`) +
    `.label{width:${mm(t.lebar)};height:${mm(t.tinggi)};overflow:hidden;display:flex;flex-direction:column;` +
    `justify-content:center;break-inside:avoid;page-break-inside:avoid;${bingkai}}` +
    (roll ? `.label+.label{break-before:page;page-break-before:always}` : "") +
    `.judul{font-weight:900;text-align:center;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}` +
    `.d-standar .judul{text-decoration:underline}` +
    `.d-kepala .judul{background:#000;color:#fff;text-transform:uppercase;border-radius:1mm;padding:0.3mm 1mm}` +
    `.d-kotak .judul{border:0.3mm solid #000;padding:0.2mm 1mm}` +
    `.baris{display:flex;white-space:nowrap;overflow:hidden}` +
    `.nama{width:34%;flex:none;overflow:hidden;text-overflow:ellipsis}` +
    `.titik{flex:none;padding:0 0.6mm}.nilai{flex:1;overflow:hidden;text-overflow:ellipsis}` +
    `.tebal .nilai{font-weight:700}` +
    `.besar .nama{width:auto;flex:1}.besar .titik{display:none}.besar .nilai{flex:none;text-align:right;font-weight:700}` +
    `.d-kotak .baris{border:0.2mm solid #000;border-top:none;padding:0 0.8mm}.d-kotak .judul+.baris,.d-kotak .baris:first-child{border-top:0.2mm solid #000}` +
    `.d-kotak .titik{display:none}`
  );
}

function satuLabel(t: TemplateLabel, v: TampilanLabel): string {
  const u = ukuranLabel(t, v);
  const judul = v.judul
    ? `<div class="judul" style="font-size:${mm(u.judul)};margin-bottom:${mm(u.baris * 0.3)}">${esc(v.judul)}</div>`
    : "";
  const baris = v.baris
    .map((b) => {
      const kelas = ["baris", b.tebal ? "tebal" : "", b.besar ? "besar" : ""].filter(Boolean).join(" ");
      const ukuranNilai = b.besar ? ` style="font-size:${mm(u.besar[b.id]!)}"` : "";
      return (
        `<div class="${kelas}" style="font-size:${mm(u.baris)};line-height:${u.tinggiBaris}">` +
        `<span class="nama">${esc(b.nama)}</span><span class="titik">:</span>` +
        `<span class="nilai"${ukuranNilai}>${esc(b.nilai)}</span></div>`
      );
    })
    .join("");
  return `<div class="label d-${t.desain}" style="padding:${mm(u.padding)}">${judul}${baris}</div>`;
}

export function halamanLabel(t: TemplateLabel, label: readonly TampilanLabel[]): string {
  return (
    `<!DOCTYPE html><html lang="id"><head><meta charset="utf-8"><title>${JUDUL_HALAMAN_LABEL}</title>` +
    `<style>${gaya(t)}</style></head><body><div class="lembar">${label.map((v) => satuLabel(t, v)).join("")}</div></body></html>`
  );
}
