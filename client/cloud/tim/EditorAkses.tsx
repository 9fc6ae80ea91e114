// The owner's access editor for one staff member: a preset, or the keys one by one, and salaries apart.
import { useState } from "react";
import { KUNCI_AKSES, LABEL_KHUSUS, PRESET_AKSES, presetDari } from "../organisasi/hak";
import { kunciTercentang, punyaGaji, simpanAkses, ubahGaji, ubahKunci, type Akses } from "./akses";

const TIP_GAJI = 'Melihat & mengubah gaji karyawan. Tidak termasuk "Semua menu"; harus dicentang khusus.';

export function EditorAkses(props: { akses: Akses; nama: string; simpan(akses: string[] | null): void; nonaktif?: boolean }) {
  const { akses, simpan } = props;
  const [buka, setBuka] = useState(false);
  const preset = presetDari(akses);

  return (
    <div className="tim-akses">
      <select
        aria-label={`Hak akses ${props.nama}`}
        value={preset}
        disabled={props.nonaktif}
        onChange={(e) => {
          const p = PRESET_AKSES.find((x) => x.id === e.target.value);
          if (p) simpan(simpanAkses(p.akses, punyaGaji(akses)));
        }}
      >
        {PRESET_AKSES.map((p) => (
          <option key={p.id} value={p.id}>
            {p.label}
          </option>
        ))}
        {preset === "khusus" && <option value="khusus">{LABEL_KHUSUS}</option>}
      </select>
      <button type="button" aria-expanded={buka} aria-label={`Rincian akses ${props.nama}`} onClick={() => setBuka(!buka)}>
        {buka ? "▲" : "▼"}
      </button>
      {buka && (
        <div className="tim-kunci">
          {KUNCI_AKSES.map((k) => (
            <label key={k.kunci} title={k.keterangan}>
              <input
                type="checkbox"
                checked={kunciTercentang(akses, k.kunci)}
                disabled={props.nonaktif}
                onChange={(e) => simpan(ubahKunci(akses, k.kunci, e.target.checked))}
              />
              {k.label}
            </label>
          ))}
          <hr />
          <label title={TIP_GAJI}>
            <input type="checkbox" checked={punyaGaji(akses)} disabled={props.nonaktif} onChange={() => simpan(ubahGaji(akses))} /> Gaji &amp;
            kasbon <small>(khusus)</small>
          </label>
        </div>
      )}
    </div>
  );
}
