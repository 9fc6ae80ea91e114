import { createContext, useContext, useEffect, useState, type ReactNode } from "react";
import { DaftarPemberitahuan, type Pemberitahuan } from "./pemberitahuan";
import { pewaktuBrowser } from "./pewaktuBrowser";
import "./pemberitahuan.css";

const Konteks = createContext<DaftarPemberitahuan | null>(null);

const TANDA: Record<Pemberitahuan["jenis"], string> = { sukses: "✓", galat: "!", info: "i" };

export function PemberitahuanProvider(props: { children: ReactNode; daftar?: DaftarPemberitahuan }) {
  const [daftar] = useState(() => props.daftar ?? new DaftarPemberitahuan(pewaktuBrowser));
  const [isi, setIsi] = useState(() => daftar.isi());
  useEffect(() => daftar.amati(setIsi), [daftar]);
  return (
    <Konteks.Provider value={daftar}>
      {props.children}
      <section aria-label="Pemberitahuan" className="pemberitahuan">
        {isi.map((p) => (
          <div key={p.id} role={p.jenis === "galat" ? "alert" : "status"} data-jenis={p.jenis}>
            <span aria-hidden="true">{TANDA[p.jenis]}</span>
            <div>
              {p.judul && <strong>{p.judul}</strong>}
              <p>{p.teks}</p>
            </div>
            <button type="button" aria-label="Tutup" onClick={() => daftar.tutup(p.id)}>
              ×
            </button>
          </div>
        ))}
      </section>
    </Konteks.Provider>
  );
}

export function usePemberitahuan(): DaftarPemberitahuan {
  const daftar = useContext(Konteks);
  if (!daftar) throw new Error("usePemberitahuan harus di dalam PemberitahuanProvider");
  return daftar;
}
