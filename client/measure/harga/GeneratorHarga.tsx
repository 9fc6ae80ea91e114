// "Generator harga": the price tools around the species prices; only setting prices writes data.
import { useState, type ReactNode } from "react";
import type { JenisKayu } from "../jenisKayu";
import "./harga.css";

export type IdAlat = "atur" | "daftar" | "po";

export function GeneratorHarga(props: {
  jenis: readonly JenisKayu[];
  pemilik: boolean;
  alat: Record<IdAlat, () => ReactNode>;
}) {
  const tersedia = (
    [
      ["atur", "Atur harga"],
      ["daftar", "Daftar harga"],
      ["po", "Purchase Order (PO)"],
    ] as const
  ).filter(([id]) => id !== "atur" || props.pemilik);
  const [alat, setAlat] = useState<IdAlat>(tersedia[0]![0]);
  return (
    <section className="generator-harga">
      <h1>Generator harga</h1>
      <p>Atur harga semua jenis kayu sekaligus, buat daftar harga, dan Purchase Order</p>
      {props.jenis.length === 0 ? (
        <div>
          <p>Belum ada jenis kayu.</p>
          {props.pemilik && <a href="#/jenis">+ Tambah jenis kayu</a>}
        </div>
      ) : (
        <>
          <div role="tablist" aria-label="Alat harga">
            {tersedia.map(([id, label]) => (
              <button key={id} type="button" role="tab" aria-selected={alat === id} onClick={() => setAlat(id)}>
                {label}
              </button>
            ))}
          </div>
          {/* Every tool stays mounted: its inputs and a pending undo survive a look at another tool. */}
          {tersedia.map(([id]) => (
            <div key={id} role="tabpanel" hidden={alat !== id}>
              {props.alat[id]()}
            </div>
          ))}
        </>
      )}
    </section>
  );
}
