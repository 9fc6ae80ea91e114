// "Label kayu" on the settings page: the label template of this browser. Every change is normalised and
// saved at once; a sample label shows the result.
import { useState } from "react";
import { uuidBaru } from "../../cloud/idPengajuan";
import { SANDBOX_DOKUMEN } from "../cetak";
import { geser } from "../geser";
import { usePengaturanDokumen } from "../usePengaturanDokumen";
import { useUsaha } from "../useUsaha";
import { tampilanLabel } from "./baris";
import { halamanLabel } from "./halamanLabel";
import { simpanTemplate } from "./jalankan";
import {
  DESAIN_LABEL,
  ISI_LABEL,
  MAKS_KOLOM_CUSTOM,
  MODE_LABEL,
  nomorLabel,
  normalisasiTemplate,
  UKURAN_PRESET,
  type HurufLabel,
  type SkalaBesar,
  type TemplateLabel,
} from "./template";
import "../setelan/setelan.css";

const HURUF: readonly [HurufLabel, string][] = [
  ["kecil", "Kecil"],
  ["sedang", "Sedang"],
  ["besar", "Besar"],
];

const SKALA: readonly [SkalaBesar, string][] = [
  ["sedang", "Sedang (×1,6)"],
  ["besar", "Besar (×2,1)"],
  ["sangat", "Sangat besar (×2,7)"],
];

/** The fields as the list shows them: the chosen ones in print order, then the others. */
export function daftarIsian(t: TemplateLabel): { id: string; nama: string; dipilih: boolean }[] {
  const nama = (id: string) =>
    id.startsWith("c:") ? t.kolomCustom.find((k) => `c:${k.id}` === id)?.nama.trim() || "Kolom" : ISI_LABEL.find((f) => f.id === id)!.nama;
  const semua = [...ISI_LABEL.map((f) => f.id as string), ...t.kolomCustom.map((k) => `c:${k.id}`)];
  return [...t.isi.map((id) => ({ id, nama: nama(id), dipilih: true })), ...semua.filter((id) => !t.isi.includes(id)).map((id) => ({ id, nama: nama(id), dipilih: false }))];
}

/** A number typed into the template: saved as it is typed (normalised), shown as stored once left. */
function IsianAngka(props: { label: string; nilai: number; ubah(n: number): void }) {
  const [teks, setTeks] = useState<string | null>(null);
  return (
    <label>
      {props.label}{" "}
      <input
        inputMode="numeric"
        value={teks ?? String(props.nilai)}
        onChange={(e) => {
          setTeks(e.target.value);
          if (/^\d+$/.test(e.target.value)) props.ubah(Number(e.target.value));
        }}
        onBlur={() => setTeks(null)}
      />
    </label>
  );
}

export function SetelanLabel() {
  const t = normalisasiTemplate(usePengaturanDokumen().label);
  const usaha = useUsaha().nama;
  const ubah = (isi: Partial<TemplateLabel>) => simpanTemplate({ ...t, ...isi });
  const adaBesar = t.besar.some((id) => t.isi.includes(id));
  const contoh = tampilanLabel(
    t,
    { nota: "RB-P-2612-0001", tanggal: new Date(), pihak: "Pak Budi", sopir: "Asep", mobil: "KB 1234 XY", usaha },
    { nomor: nomorLabel(t, t.nomorBerikut), jenis: "Meranti", ukuran: "D 30 cm", panjang: "130 cm", jumlah: 12, volume: 1.234 },
    { keterangan: t.keterangan || "Contoh keterangan", desimal: 3 },
  );
  const html = halamanLabel({ ...t, tataLetak: "gulungan" }, [contoh]);

  return (
    <section className="pengaturan-label" aria-label="Label kayu">
      <h2>Label kayu</h2>
      <fieldset>
        <legend>Template label tempel</legend>
        <div role="group" aria-label="Ukuran (mm)">
          Ukuran (mm){" "}
          {UKURAN_PRESET.map(([l, tg]) => (
            <button key={`${l}x${tg}`} type="button" aria-pressed={t.lebar === l && t.tinggi === tg} onClick={() => ubah({ lebar: l, tinggi: tg })}>
              {l}×{tg}
            </button>
          ))}
          <IsianAngka label="Lebar" nilai={t.lebar} ubah={(lebar) => ubah({ lebar })} />
          <IsianAngka label="Tinggi" nilai={t.tinggi} ubah={(tinggi) => ubah({ tinggi })} />
        </div>
        <div role="radiogroup" aria-label="Tata letak">
          Tata letak{" "}
          <label>
            <input type="radio" checked={t.tataLetak === "gulungan"} onChange={() => ubah({ tataLetak: "gulungan" })} /> Gulungan / printer label
          </label>
          <label>
            <input type="radio" checked={t.tataLetak === "a4"} onChange={() => ubah({ tataLetak: "a4" })} /> Kertas A4
          </label>
        </div>
        <label>
          Ukuran huruf{" "}
          <select value={t.huruf} onChange={(e) => ubah({ huruf: e.target.value as HurufLabel })}>
            {HURUF.map(([id, nama]) => (
              <option key={id} value={id}>
                {nama}
              </option>
            ))}
          </select>
        </label>
        <label>
          Mode bawaan{" "}
          <select value={t.mode} onChange={(e) => ubah({ mode: e.target.value as TemplateLabel["mode"] })}>
            {MODE_LABEL.map((m) => (
              <option key={m.id} value={m.id}>
                {m.label}
              </option>
            ))}
          </select>
        </label>
        <label>
          Prefiks nomor <input maxLength={12} value={t.prefiks} onChange={(e) => ubah({ prefiks: e.target.value })} />
        </label>
        <IsianAngka label="Nomor berikut" nilai={t.nomorBerikut} ubah={(nomorBerikut) => ubah({ nomorBerikut })} />
        <IsianAngka label="Jumlah digit" nilai={t.digit} ubah={(digit) => ubah({ digit })} />
        <label>
          Keterangan bawaan <input maxLength={60} value={t.keterangan} onChange={(e) => ubah({ keterangan: e.target.value })} />
        </label>
        <label>
          <input type="checkbox" checked={t.bingkai} onChange={(e) => ubah({ bingkai: e.target.checked })} /> Bingkai
        </label>
        <label>
          Desain label{" "}
          <select value={t.desain} onChange={(e) => ubah({ desain: e.target.value as TemplateLabel["desain"] })}>
            {DESAIN_LABEL.map((d) => (
              <option key={d.id} value={d.id}>
                {d.label}
              </option>
            ))}
          </select>
        </label>
        <div className="keterangan">{DESAIN_LABEL.find((d) => d.id === t.desain)!.penjelasan}</div>
        {t.isi[0] !== "usaha" && (
          <button type="button" onClick={() => ubah({ isi: ["usaha", ...t.isi.filter((id) => id !== "usaha")] })}>
            Pakai nama usaha sebagai judul
          </button>
        )}
      </fieldset>
      <fieldset>
        <legend>Isi label (urutan tercetak)</legend>
        <ul className="isi-label">
          {daftarIsian(t).map((f, i) => (
            <li key={f.id}>
              <label>
                <input
                  type="checkbox"
                  checked={f.dipilih}
                  onChange={(e) => ubah({ isi: e.target.checked ? [...t.isi, f.id] : t.isi.filter((id) => id !== f.id) })}
                />{" "}
                {f.nama}
              </label>
              {f.dipilih && (
                <>
                  {f.id !== "usaha" && (
                    <button
                      type="button"
                      aria-pressed={t.besar.includes(f.id)}
                      aria-label={`Perbesar ${f.nama}`}
                      onClick={() => ubah({ besar: t.besar.includes(f.id) ? t.besar.filter((x) => x !== f.id) : [...t.besar, f.id] })}
                    >
                      A+
                    </button>
                  )}
                  <button type="button" aria-label={`Naikkan ${f.nama}`} disabled={i === 0} onClick={() => ubah({ isi: geser(t.isi, i, -1) })}>
                    ↑
                  </button>
                  <button type="button" aria-label={`Turunkan ${f.nama}`} disabled={i === t.isi.length - 1} onClick={() => ubah({ isi: geser(t.isi, i, 1) })}>
                    ↓
                  </button>
                </>
              )}
            </li>
          ))}
        </ul>
        {adaBesar && (
          <label>
            Ukuran data yang diperbesar{" "}
            <select value={t.skalaBesar} onChange={(e) => ubah({ skalaBesar: e.target.value as SkalaBesar })}>
              {SKALA.map(([id, nama]) => (
                <option key={id} value={id}>
                  {nama}
                </option>
              ))}
            </select>
          </label>
        )}
      </fieldset>
      <fieldset>
        <legend>Kolom tambahan</legend>
        {t.kolomCustom.map((k, i) => (
          <div key={k.id}>
            <input
              aria-label={`Nama kolom ${i + 1}`}
              maxLength={24}
              value={k.nama}
              onChange={(e) => ubah({ kolomCustom: t.kolomCustom.map((x) => (x.id === k.id ? { ...x, nama: e.target.value } : x)) })}
            />
            <input
              aria-label={`Isi kolom ${i + 1}`}
              maxLength={60}
              value={k.nilai}
              onChange={(e) => ubah({ kolomCustom: t.kolomCustom.map((x) => (x.id === k.id ? { ...x, nilai: e.target.value } : x)) })}
            />
            <button
              type="button"
              aria-label={`Hapus kolom ${i + 1}`}
              onClick={() => ubah({ kolomCustom: t.kolomCustom.filter((x) => x.id !== k.id), isi: t.isi.filter((id) => id !== `c:${k.id}`) })}
            >
              ✕
            </button>
          </div>
        ))}
        {t.kolomCustom.length < MAKS_KOLOM_CUSTOM && (
          <button
            type="button"
            onClick={() => {
              const id = uuidBaru().replace(/-/g, "").slice(0, 8);
              ubah({ kolomCustom: [...t.kolomCustom, { id, nama: "Kolom", nilai: "" }], isi: [...t.isi, `c:${id}`] });
            }}
          >
            + Kolom
          </button>
        )}
      </fieldset>
      <fieldset>
        <legend>Contoh</legend>
        <iframe
          title="Contoh label"
          sandbox={SANDBOX_DOKUMEN}
          srcDoc={html}
          style={{ width: `${t.lebar + 2}mm`, height: `${t.tinggi + 2}mm`, border: "none", background: "#fff" }}
        />
      </fieldset>
    </section>
  );
}
