import { DESIMAL_PILIHAN, LABEL_DESIMAL, labelPilihanDesimal, type Desimal } from "../../format/volume";

/** The `desimal` choice of the document settings. */
export function PilihDesimal(props: { nilai: Desimal; onUbah: (d: Desimal) => void }) {
  return (
    <label>
      {LABEL_DESIMAL}
      <select
        value={props.nilai}
        onChange={(e) => props.onUbah(DESIMAL_PILIHAN.find((d) => String(d) === e.target.value) ?? props.nilai)}
      >
        {DESIMAL_PILIHAN.map((d) => (
          <option key={d} value={d}>
            {labelPilihanDesimal(d)}
          </option>
        ))}
      </select>
    </label>
  );
}
