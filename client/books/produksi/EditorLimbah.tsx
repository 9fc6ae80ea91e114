// "Limbah (opsional)": waste rows with a kind, an amount and a unit.
import { parseUkuran } from "../../format/masukan";
import type { Limbah } from "./rekaman";

export interface BarisLimbah {
  id: string;
  label: string;
  jumlah: string;
  satuan: string;
}

export const SATUAN_LIMBAH = ["rit", "karung", "ikat", "m³"] as const;

export function satuanAwal(label: string): string {
  return label.startsWith("Serbuk") ? "karung" : "rit";
}

export function barisDariLimbah(l: Limbah): BarisLimbah {
  return { id: l.id, label: l.label, jumlah: String(l.jumlah).replace(".", ","), satuan: l.satuan };
}

/** Entries with an amount above 0; a nameless one is "Limbah". */
export function susunLimbah(baris: readonly BarisLimbah[]): Limbah[] {
  return baris.flatMap((b) => {
    const jumlah = parseUkuran(b.jumlah) ?? 0;
    return jumlah > 0 ? [{ id: b.id, label: b.label.trim() || "Limbah", jumlah, satuan: b.satuan }] : [];
  });
}

export function EditorLimbah(props: { baris: BarisLimbah[]; jenis: readonly string[]; ubah(b: BarisLimbah[]): void; idBaru(): string }) {
  const ada = new Set(props.baris.map((b) => b.label.trim()));
  const ganti = (i: number, x: Partial<BarisLimbah>) => props.ubah(props.baris.map((b, j) => (j === i ? { ...b, ...x } : b)));
  return (
    <fieldset>
      <legend>Limbah (opsional)</legend>
      {props.baris.map((b, i) => (
        <div key={b.id} className="produksi-baris">
          <input aria-label="Jenis limbah" placeholder="Jenis limbah" value={b.label} onChange={(e) => ganti(i, { label: e.target.value })} />
          <input aria-label={`Jumlah ${b.label || "limbah"}`} inputMode="decimal" value={b.jumlah} onChange={(e) => ganti(i, { jumlah: e.target.value })} />
          <select aria-label={`Satuan ${b.label || "limbah"}`} value={b.satuan} onChange={(e) => ganti(i, { satuan: e.target.value })}>
            {SATUAN_LIMBAH.map((s) => (
              <option key={s}>{s}</option>
            ))}
          </select>
          <button type="button" aria-label="Hapus limbah" onClick={() => props.ubah(props.baris.filter((_, j) => j !== i))}>
            ✕
          </button>
        </div>
      ))}
      <div className="buku-pilihan produksi-chip">
        {props.jenis
          .filter((j) => !ada.has(j))
          .map((j) => (
            <button key={j} type="button" onClick={() => props.ubah([...props.baris, { id: props.idBaru(), label: j, jumlah: "", satuan: satuanAwal(j) }])}>
              + {j}
            </button>
          ))}
      </div>
    </fieldset>
  );
}
