// The species a tool works on: a checkbox per species, hidden ones marked.
import type { JenisKayu } from "../jenisKayu";

export function PilihJenis(props: {
  jenis: readonly JenisKayu[];
  dipilih: ReadonlySet<string>;
  ubah: (dipilih: Set<string>) => void;
  kecuali?: string;
}) {
  const boleh = props.jenis.filter((j) => j.id !== props.kecuali);
  return (
    <fieldset>
      <legend>Jenis kayu</legend>
      <button type="button" onClick={() => props.ubah(new Set(boleh.map((j) => j.id)))}>
        Pilih semua
      </button>{" "}
      <button type="button" onClick={() => props.ubah(new Set())}>
        Kosongkan
      </button>
      {boleh.map((j) => (
        <label key={j.id} style={{ display: "block" }}>
          <input
            type="checkbox"
            checked={props.dipilih.has(j.id)}
            onChange={(e) => {
              const baru = new Set(props.dipilih);
              if (e.target.checked) baru.add(j.id);
              else baru.delete(j.id);
              props.ubah(baru);
            }}
          />{" "}
          {j.nama}
          {j.tersembunyi && " (tersembunyi)"}
        </label>
      ))}
    </fieldset>
  );
}
