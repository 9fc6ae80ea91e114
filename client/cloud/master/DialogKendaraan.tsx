// "Tambah kendaraan" / "Ubah kendaraan".
import { useState } from "react";
import type { Kendaraan } from "./rekamanMaster";
import { buildVehicle } from "./simpanKontak";

export interface DialogKendaraanProps {
  rekaman?: Kendaraan;
  daftar: readonly Kendaraan[];
  sibuk: boolean;
  galat?: string;
  onSimpan: (rekaman: Kendaraan) => Promise<boolean>;
  onTutup: () => void;
  idBaru: () => string;
}

export function DialogKendaraan(props: DialogKendaraanProps) {
  const [draft, setDraft] = useState<Kendaraan>(() => props.rekaman ?? { id: props.idBaru(), noMobil: "" });
  const [pesan, setPesan] = useState("");
  const ubah = (isi: Partial<Kendaraan>) => setDraft((d) => ({ ...d, ...isi }));

  async function simpan() {
    const hasil = buildVehicle(draft, props.daftar);
    if (!hasil.ok) return setPesan(hasil.pesan);
    setPesan("");
    if (await props.onSimpan(hasil.rekaman)) props.onTutup();
  }

  const judul = props.rekaman ? "Ubah kendaraan" : "Tambah kendaraan";
  const galat = pesan || props.galat;
  return (
    <div role="dialog" aria-modal="true" aria-label={judul} className="dialog dialog-master">
      <h2>{judul}</h2>
      <label>
        No. mobil
        <input value={draft.noMobil} onChange={(e) => ubah({ noMobil: e.target.value })} />
      </label>
      <label>
        Sopir
        <input value={draft.sopir ?? ""} onChange={(e) => ubah({ sopir: e.target.value })} />
      </label>
      <label>
        Catatan
        <input value={draft.catatan ?? ""} onChange={(e) => ubah({ catatan: e.target.value })} />
      </label>
      {galat && <p role="alert">{galat}</p>}
      <p className="aksi">
        <button type="button" onClick={props.onTutup} disabled={props.sibuk}>
          Batal
        </button>{" "}
        <button type="button" onClick={() => void simpan()} disabled={props.sibuk}>
          Simpan
        </button>
      </p>
    </div>
  );
}
