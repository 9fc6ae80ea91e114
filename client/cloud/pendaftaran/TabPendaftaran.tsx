// The submissions list: those not yet reviewed, or all of them; a row opens the submission.
import { useState } from "react";
import { tanggalJam } from "../../format/tanggal";
import type { Pendaftaran } from "./formSupplier";
import { namaTercatat } from "./namaPendaftar";

const STATUS = { baru: "Baru", disetujui: "Disetujui", ditolak: "Ditolak" } as const;

interface Props {
  daftar: readonly Pendaftaran[];
  buka(id: string): void;
  keBagikan(): void;
}

export function TabPendaftaran({ daftar, buka, keBagikan }: Props) {
  const [semua, setSemua] = useState(false);
  if (daftar.length === 0) {
    return (
      <div className="kosong">
        <h3>Belum ada pendaftaran</h3>
        <p>Bagikan tautan form ke supplier baru. Isian mereka masuk ke sini untuk diperiksa.</p>
        <button type="button" onClick={keBagikan}>
          Bagikan tautan form
        </button>
      </div>
    );
  }
  const tampil = semua ? daftar : daftar.filter((d) => d.status === "baru");
  return (
    <>
      <div className="pilih-toggle">
        <button type="button" aria-pressed={!semua} onClick={() => setSemua(false)}>
          Belum ditinjau
        </button>
        <button type="button" aria-pressed={semua} onClick={() => setSemua(true)}>
          Semua ({daftar.length})
        </button>
      </div>
      {tampil.length === 0 ? (
        <p>Semua pendaftaran sudah ditinjau.</p>
      ) : (
        <table className="tabel-master">
          <thead>
            <tr>
              <th>Nama</th>
              <th>Telepon</th>
              <th>Wilayah</th>
              <th>Dikirim</th>
              <th>Status</th>
            </tr>
          </thead>
          <tbody>
            {tampil.map((d) => (
              <tr key={d.id} onClick={() => buka(d.id)}>
                <td>
                  <button type="button" className="tautan" onClick={() => buka(d.id)}>
                    {namaTercatat(d.data.kolom.nama ?? "", d.data.kolom.bentuk ?? "", d.data.kolom.jenisBadan)}
                  </button>
                  {d.foto.length > 0 && ` · 📷 ${d.foto.length}`}
                </td>
                <td>{d.data.kolom.telepon}</td>
                <td>{d.data.kolom.wilayah}</td>
                <td>{tanggalJam(new Date(d.dibuat))}</td>
                <td>{STATUS[d.status]}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </>
  );
}
