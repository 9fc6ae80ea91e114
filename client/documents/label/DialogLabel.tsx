// "Cetak label kayu": mode, design, first number, copies and note, with the summary and a live preview.
// Printing stores the choices and the next free number so the next run continues the sequence.
import { useMemo, useState } from "react";
import type { Rekaman } from "../../cloud/tabel";
import type { Desimal } from "../../format/volume";
import type { GarisUkur } from "../../measure/garis";
import { print } from "../cetak";
import { kertas as kertasDari } from "../kertas";
import { Pratinjau } from "../Pratinjau";
import type { SumberLabel } from "./baris";
import { pilihanAwal, siapkanLabel, simpanTemplate, templateKini, type PilihanLabel } from "./jalankan";
import { DESAIN_LABEL, MODE_LABEL } from "./template";

interface RekamanLabel {
  status?: string;
  tanggal?: string;
  items?: GarisUkur[];
  transaksi?: { pihak?: string; sopir?: string; noMobil?: string; noNota?: string };
}

/** The label source and lines of a calculator or saved record. */
export function dariRekaman(r: Rekaman, usaha: string): { sumber: SumberLabel; garis: GarisUkur[] } {
  const x = r as unknown as RekamanLabel;
  return {
    sumber: {
      nota: x.transaksi?.noNota,
      tanggal: x.tanggal,
      penjualan: x.status === "penjualan",
      pihak: x.transaksi?.pihak,
      sopir: x.transaksi?.sopir,
      mobil: x.transaksi?.noMobil,
      usaha,
    },
    garis: Array.isArray(x.items) ? x.items : [],
  };
}

export function DialogLabel(props: { rekaman: Rekaman; usaha: string; desimal: Desimal; onTutup: () => void }) {
  const [template, setTemplate] = useState(templateKini);
  const [p, setP] = useState<PilihanLabel>(() => pilihanAwal(template));
  const [mulai, setMulai] = useState(String(p.mulai));
  const [salinan, setSalinan] = useState("1");
  const { sumber, garis } = useMemo(() => dariRekaman(props.rekaman, props.usaha), [props.rekaman, props.usaha]);
  const run = useMemo(
    () => siapkanLabel(template, sumber, garis, { ...p, mulai: Number(mulai) || 1, salinan: Number(salinan) || 1 }, props.desimal),
    [template, sumber, garis, p, mulai, salinan, props.desimal],
  );
  // The preview shows the paper the labels go on: a roll is previewed at the label's own width.
  const kertas = template.tataLetak === "a4" ? kertasDari("a4") : { ...kertasDari("thermal80"), lebar: (template.lebar * 72) / 25.4, margin: 0 };

  const cetak = async () => {
    await print(run.html);
    setTemplate(simpanTemplate(run.sesudah));
    setMulai(String(run.sesudah.nomorBerikut));
  };

  return (
    <div role="dialog" aria-modal="true" aria-label="Cetak label kayu" className="dialog-cetak">
      <header>
        <h2>Cetak label kayu</h2>
      </header>
      <div className="setelan-cetak">
      <div role="group" aria-label="Mode">
        {MODE_LABEL.map((m) => (
          <button key={m.id} type="button" aria-pressed={p.mode === m.id} onClick={() => setP({ ...p, mode: m.id })}>
            {m.label}
          </button>
        ))}
      </div>
      <p>{MODE_LABEL.find((m) => m.id === p.mode)!.penjelasan}</p>
      <div role="group" aria-label="Desain">
        {DESAIN_LABEL.map((d) => (
          <button key={d.id} type="button" aria-pressed={p.desain === d.id} title={d.penjelasan} onClick={() => setP({ ...p, desain: d.id })}>
            {d.label}
          </button>
        ))}
      </div>
      <label>
        Nomor mulai <input inputMode="numeric" value={mulai} onChange={(e) => setMulai(e.target.value)} />
      </label>
      <label>
        Salinan per label <input inputMode="numeric" value={salinan} onChange={(e) => setSalinan(e.target.value)} />
      </label>
      <label>
        Keterangan <input maxLength={60} value={p.keterangan} onChange={(e) => setP({ ...p, keterangan: e.target.value })} />
      </label>
      <p className="keterangan">{run.ringkasan}. Ubah template di Pengaturan.</p>
      <div className="tombol">
      <button type="button" onClick={props.onTutup}>
        Tutup
      </button>
      <button type="button" disabled={run.label.length === 0} onClick={() => void cetak()}>
        Cetak label
      </button>
      </div>
      </div>
      <Pratinjau html={run.html} kertas={kertas} />
    </div>
  );
}
