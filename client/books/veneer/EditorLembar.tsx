// Veneer sheet rows: thickness presets, sizes, sheets, the usual sheet sizes and the frequent ones.
import type { ReactNode } from "react";
import { formatMaks } from "../../format/angka";
import type { Desimal } from "../../format/volume";
import { barisDariLembar, lembarDariBaris, type BarisLembar } from "./barisLembar";
import { formatVolumeVeneer, labelUkuranLembar, TEBAL_VENEER, UKURAN_LEMBAR, volumeLembar, type Lembar } from "./lembar";

export function EditorLembar<T extends BarisLembar>(props: {
  judul: string;
  baris: T[];
  ubah(b: T[]): void;
  barisBaru(dari?: Pick<Lembar, "tebal" | "lebar" | "panjang">): T;
  sering: readonly Pick<Lembar, "tebal" | "lebar" | "panjang">[];
  desimal: Desimal;
  /** Extra choices per row (stage and grade when adding to stock). */
  ekstra?(b: T, ubah: (x: Partial<T>) => void): ReactNode;
}) {
  const ganti = (i: number, x: Partial<T>) => props.ubah(props.baris.map((b, j) => (j === i ? { ...b, ...x } : b)));
  return (
    <fieldset>
      <legend>{props.judul}</legend>
      {props.baris.map((b, i) => {
        const l = lembarDariBaris(b);
        return (
          <section key={b.id} aria-label={`Veneer #${i + 1}`} className="produksi-hasil">
            <header>
              <strong>#{i + 1}</strong> <small>{l ? `${formatVolumeVeneer(volumeLembar(l), props.desimal)} m³` : "Isi tebal, ukuran & lembar"}</small>
              <button type="button" aria-label={`Hapus veneer #${i + 1}`} onClick={() => props.ubah(props.baris.filter((_, j) => j !== i))}>
                ✕
              </button>
            </header>
            {props.ekstra?.(b, (x) => ganti(i, x))}
            <div className="buku-pilihan produksi-chip">
              {TEBAL_VENEER.map((t) => (
                <button key={t} type="button" aria-pressed={b.tebal === formatMaks(t, 2)} onClick={() => ganti(i, { tebal: formatMaks(t, 2) } as Partial<T>)}>
                  {formatMaks(t, 2)}
                </button>
              ))}
            </div>
            <div className="produksi-baris">
              <label>
                Tebal (mm)
                <input inputMode="decimal" value={b.tebal} onChange={(e) => ganti(i, { tebal: e.target.value } as Partial<T>)} />
              </label>
              <label>
                Lebar (cm)
                <input inputMode="decimal" value={b.lebar} onChange={(e) => ganti(i, { lebar: e.target.value } as Partial<T>)} />
              </label>
              <label>
                Panjang (cm)
                <input inputMode="decimal" value={b.panjang} onChange={(e) => ganti(i, { panjang: e.target.value } as Partial<T>)} />
              </label>
              <label>
                Jumlah (lbr)
                <input inputMode="numeric" value={b.lembar} onChange={(e) => ganti(i, { lembar: e.target.value } as Partial<T>)} />
              </label>
            </div>
            <div className="buku-pilihan produksi-chip">
              {UKURAN_LEMBAR.map(([w, p]) => (
                <button
                  key={`${w}x${p}`}
                  type="button"
                  aria-pressed={b.lebar === String(w) && b.panjang === String(p)}
                  onClick={() => ganti(i, { lebar: String(w), panjang: String(p) } as Partial<T>)}
                >
                  {w}×{p} cm
                </button>
              ))}
            </div>
          </section>
        );
      })}
      {props.sering.length > 0 && (
        <div className="buku-pilihan produksi-chip" aria-label="Ukuran yang sering dipakai">
          {props.sering.map((u) => (
            <button key={`${u.tebal}x${u.lebar}x${u.panjang}`} type="button" onClick={() => props.ubah([...props.baris, props.barisBaru(u)])}>
              + {labelUkuranLembar(u)}
            </button>
          ))}
        </div>
      )}
      <div className="buku-tombol">
        <button type="button" onClick={() => props.ubah([...props.baris, props.barisBaru()])}>
          + Tambah ukuran
        </button>
      </div>
    </fieldset>
  );
}

/** A row started from a size: the sheets left empty. */
export function barisDariUkuran(id: string, u: Pick<Lembar, "tebal" | "lebar" | "panjang">): BarisLembar {
  return { ...barisDariLembar({ id, ...u, lembar: 1, tahap: "basah" }), lembar: "" };
}
