import { PERIODE, type KunciPeriode } from "./periode";

export function PilihPeriode(props: { nilai: KunciPeriode; ubah(k: KunciPeriode): void }) {
  return (
    <select aria-label="Periode" value={props.nilai} onChange={(e) => props.ubah(e.target.value as KunciPeriode)}>
      {PERIODE.map((p) => (
        <option key={p.kunci} value={p.kunci}>
          {p.label}
        </option>
      ))}
    </select>
  );
}
