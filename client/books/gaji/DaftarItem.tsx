// An editable list of named amounts (allowances, extras, deductions), at most twelve rows.
import { useId } from "react";
import { formatJumlah } from "../../format/angka";
import { parseJumlah } from "../../format/masukan";
import { MAKS_ITEM, type ItemGaji } from "./jenis";

export function DaftarItem(props: {
  judul: string;
  petunjuk?: string;
  saran: readonly string[];
  item: readonly ItemGaji[];
  ubah(item: ItemGaji[]): void;
  buatId(): string;
}) {
  const idSaran = useId();
  const ganti = (i: number, isi: Partial<ItemGaji>) => props.ubah(props.item.map((x, j) => (j === i ? { ...x, ...isi } : x)));
  return (
    <fieldset className="gaji-item">
      <legend>{props.judul}</legend>
      {props.petunjuk && <p className="buku-petunjuk">{props.petunjuk}</p>}
      <datalist id={idSaran}>
        {props.saran.map((s) => (
          <option key={s} value={s} />
        ))}
      </datalist>
      {props.item.map((x, i) => (
        <div key={x.id} className="gaji-baris">
          <input aria-label={`${props.judul} ${i + 1} nama`} list={idSaran} value={x.nama} onChange={(e) => ganti(i, { nama: e.target.value })} />
          <input
            aria-label={`${props.judul} ${i + 1} jumlah`}
            inputMode="numeric"
            value={x.jumlah ? formatJumlah(x.jumlah) : ""}
            onChange={(e) => ganti(i, { jumlah: Math.round(parseJumlah(e.target.value)) })}
          />
          <button type="button" aria-label={`Hapus ${x.nama || "baris"}`} onClick={() => props.ubah(props.item.filter((y) => y.id !== x.id))}>
            ✕
          </button>
        </div>
      ))}
      {props.item.length < MAKS_ITEM && (
        <button type="button" onClick={() => props.ubah([...props.item, { id: props.buatId(), nama: "", jumlah: 0 }])}>
          + Tambah
        </button>
      )}
    </fieldset>
  );
}

/** The rows with their names trimmed, as they are saved. */
export function rapikanItem(item: readonly ItemGaji[]): ItemGaji[] {
  return item.map((x) => ({ ...x, nama: x.nama.trim() }));
}
