// A store for page tests: records by table, shown on the page after each change as the sync engine's
// snapshot would be; a test can make the next save of a table fail, or be written with its answer lost.
import { useEffect, useState, type ReactNode } from "react";
import { PemberitahuanProvider } from "../../cloud/PemberitahuanProvider";
import type { EntriKas } from "../booking/kas";
import type { Utang } from "../booking/utang";
import type { PortBuku, TabelBuku } from "../port";

export class TokoBuku {
  kas: EntriKas[];
  utang: Utang[];
  gagalBerikut?: TabelBuku;
  /** The next save of this table is written, then fails as a lost answer does. */
  jawabanHilangBerikut?: TabelBuku;
  private pengamat = new Set<() => void>();

  constructor(awal: Partial<Pick<TokoBuku, "kas" | "utang">> = {}) {
    this.kas = awal.kas ?? [];
    this.utang = awal.utang ?? [];
  }

  amati(f: () => void): () => void {
    this.pengamat.add(f);
    return () => this.pengamat.delete(f);
  }

  private ubah(tabel: TabelBuku, f: (daftar: { id: string }[]) => { id: string }[]) {
    if (tabel === "kas") this.kas = f(this.kas) as EntriKas[];
    else this.utang = f(this.utang) as Utang[];
    for (const p of this.pengamat) p();
  }

  readonly port: PortBuku = {
    simpan: async (tabel, r) => {
      if (this.gagalBerikut === tabel) {
        this.gagalBerikut = undefined;
        throw new TypeError("Failed to fetch");
      }
      const salin = structuredClone(r);
      this.ubah(tabel, (d) => (d.some((x) => x.id === r.id) ? d.map((x) => (x.id === r.id ? salin : x)) : [salin, ...d]));
      if (this.jawabanHilangBerikut === tabel) {
        this.jawabanHilangBerikut = undefined;
        throw new TypeError("Failed to fetch");
      }
    },
    hapus: async (tabel, id) => this.ubah(tabel, (d) => d.filter((x) => x.id !== id)),
    penandaBaru: (cabangId) => ({ cabangId: cabangId ?? "c1", dibuatOleh: "u1" }),
  };
}

export function buatToko(awal: Partial<Pick<TokoBuku, "kas" | "utang">> = {}): TokoBuku {
  return new TokoBuku(awal);
}

export function DenganToko(props: { toko: TokoBuku; children(toko: TokoBuku, port: PortBuku): ReactNode }) {
  const { toko } = props;
  const [, setVersi] = useState(0);
  useEffect(() => toko.amati(() => setVersi((v) => v + 1)), [toko]);
  return <PemberitahuanProvider>{props.children(toko, toko.port)}</PemberitahuanProvider>;
}
