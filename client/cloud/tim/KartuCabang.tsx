// The company's branches on the team screen; the owner adds, edits and deletes them and edits the
// company's own data.
import { useState } from "react";
import { useCloud } from "../CloudProvider";
import type { Cabang } from "../organisasi/cabangAktif";
import { DialogCabang, useHapusCabang } from "../organisasi/DialogCabang";
import { DialogPerusahaan } from "../organisasi/DialogPerusahaan";

type Dialog = { jenis: "cabang"; cabang?: Cabang } | { jenis: "perusahaan" };

export function KartuCabang() {
  const cloud = useCloud();
  const pemilik = cloud.keanggotaan?.peran === "pemilik";
  const { hapus, sibuk, galat } = useHapusCabang();
  const [dialog, setDialog] = useState<Dialog | undefined>();
  const tutup = () => setDialog(undefined);

  return (
    <section className="tim-kartu" aria-label="Cabang">
      <h2>Cabang ({cloud.cabang.length})</h2>
      <ul className="tim-cabang">
        {cloud.cabang.map((c, i) => (
          <li key={c.id}>
            <strong>{c.nama}</strong>
            {i === 0 && <small> · cabang utama</small>}
            {c.alamat && <small> · {c.alamat}</small>}
            {pemilik && (
              <>
                <button type="button" aria-label={`Ubah cabang ${c.nama}`} onClick={() => setDialog({ jenis: "cabang", cabang: c })}>
                  Ubah
                </button>
                {i > 0 && (
                  <button type="button" aria-label={`Hapus cabang ${c.nama}`} disabled={sibuk} onClick={() => void hapus(c)}>
                    Hapus
                  </button>
                )}
              </>
            )}
          </li>
        ))}
      </ul>
      {galat && <p role="alert">{galat}</p>}
      {pemilik && (
        <>
          <button type="button" onClick={() => setDialog({ jenis: "cabang" })}>
            + Tambah cabang
          </button>
          <button type="button" onClick={() => setDialog({ jenis: "perusahaan" })}>
            Ubah data perusahaan
          </button>
        </>
      )}
      {dialog?.jenis === "cabang" && <DialogCabang cabang={dialog.cabang} tutup={tutup} />}
      {dialog?.jenis === "perusahaan" && <DialogPerusahaan tutup={tutup} />}
    </section>
  );
}
