// Officer pickers: registered employees and team members as chips; BM officers may also be typed new.
import { useState } from "react";

export interface KandidatPetugas {
  nama: string;
  sumber: "tim" | "karyawan" | "riwayat";
}

const TOOLTIP: Record<KandidatPetugas["sumber"], string> = {
  tim: "Anggota tim",
  karyawan: "Karyawan (Data master)",
  riwayat: "Pernah dipakai di transaksi",
};

export const MAKS_NAMA_BARU = 80;

/** Names joined by ", " as records store them, back to a list. */
export function pisahNama(teks: string | undefined): string[] {
  return (teks ?? "")
    .split(",")
    .map((n) => n.trim())
    .filter(Boolean);
}

function sama(a: string, b: string) {
  return a.trim().toLowerCase() === b.trim().toLowerCase();
}

export function PilihPetugas(props: {
  label: string;
  wajib?: boolean;
  dipilih: readonly string[];
  onUbah(nama: string[]): void;
  kandidat: readonly KandidatPetugas[];
  /** BM officers: new names may be typed. Tally officers: names outside the candidates are marked ✕. */
  bolehBaru?: boolean;
}) {
  const [baru, setBaru] = useState("");
  const { dipilih, onUbah } = props;
  const pilih = (nama: string) =>
    onUbah(dipilih.some((d) => sama(d, nama)) ? dipilih.filter((d) => !sama(d, nama)) : [...dipilih, nama]);
  const luar = dipilih.filter((d) => !props.kandidat.some((k) => sama(k.nama, d)));
  const asing = props.bolehBaru ? [] : luar;
  const tambahBaru = () => {
    const nama = baru.split(",").map((n) => n.trim()).filter(Boolean);
    onUbah([...dipilih, ...nama.filter((n) => !dipilih.some((d) => sama(d, n)))]);
    setBaru("");
  };
  return (
    <fieldset className="pilih-petugas">
      <legend>
        {props.label}
        {props.wajib ? " *" : ""}
      </legend>
      {props.kandidat.map((k) => (
        <button
          key={k.nama}
          type="button"
          title={TOOLTIP[k.sumber]}
          aria-pressed={dipilih.some((d) => sama(d, k.nama))}
          onClick={() => pilih(k.nama)}
        >
          {k.nama}
        </button>
      ))}
      {props.bolehBaru &&
        luar.map((n) => (
          <button key={n} type="button" aria-pressed={true} onClick={() => pilih(n)}>
            {n}
          </button>
        ))}
      {asing.map((n) => (
        <button key={n} type="button" className="asing" title="Tidak terdaftar — klik untuk menghapus" onClick={() => pilih(n)}>
          ✕ {n}
        </button>
      ))}
      {asing.length > 0 && (
        <small>Nama bertanda ✕ tidak terdaftar: klik untuk menghapus, lalu daftarkan di Data master.</small>
      )}
      {!props.bolehBaru && props.kandidat.length === 0 && (
        <small>Belum ada karyawan. Daftarkan di Data master → Karyawan (anggota tim otomatis ikut).</small>
      )}
      {props.bolehBaru && (
        <span>
          <input
            aria-label={`${props.label} baru`}
            placeholder="Ketik nama baru, pisahkan dengan koma"
            maxLength={MAKS_NAMA_BARU}
            value={baru}
            onChange={(e) => setBaru(e.target.value)}
          />
          <button type="button" onClick={tambahBaru} disabled={!baru.trim()}>
            Tambah
          </button>
        </span>
      )}
    </fieldset>
  );
}
