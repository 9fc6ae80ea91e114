// A buyer's automatic deductions and charges: rows of name, amount and per-m³ flag.
import type { FormPenyesuaian } from "./simpanKontak";

export function BagianPenyesuaian(props: {
  baris: FormPenyesuaian[];
  onUbah: (baris: FormPenyesuaian[]) => void;
  idBaru: () => string;
}) {
  const { baris, onUbah } = props;
  const ubah = (id: string, isi: Partial<FormPenyesuaian>) => onUbah(baris.map((b) => (b.id === id ? { ...b, ...isi } : b)));
  const tambah = (jenis: FormPenyesuaian["jenis"]) =>
    onUbah([...baris, { id: props.idBaru(), label: "", jumlah: "", jenis, perM3: false }]);
  return (
    <fieldset>
      <legend>Potongan &amp; biaya otomatis</legend>
      {baris.map((b) => (
        <div key={b.id} className="baris-penyesuaian" data-jenis={b.jenis}>
          <input
            aria-label="Nama"
            value={b.label}
            placeholder={b.jenis === "potongan" ? "Potongan" : "Biaya"}
            onChange={(e) => ubah(b.id, { label: e.target.value })}
          />
          <input aria-label="Jumlah" inputMode="numeric" value={b.jumlah} onChange={(e) => ubah(b.id, { jumlah: e.target.value })} />
          <label>
            <input type="checkbox" checked={b.perM3} onChange={(e) => ubah(b.id, { perM3: e.target.checked })} />
            {" per m³"}
          </label>
          <button type="button" aria-label="Hapus baris" onClick={() => onUbah(baris.filter((x) => x.id !== b.id))}>
            ✕
          </button>
        </div>
      ))}
      <p>
        <button type="button" onClick={() => tambah("potongan")}>
          + Potongan
        </button>{" "}
        <button type="button" onClick={() => tambah("tambahan")}>
          + Biaya
        </button>
      </p>
    </fieldset>
  );
}
