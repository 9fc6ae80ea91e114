// "Biaya per m³ (selain BM)": the company's other costs computed from volume, one shared settings record
// the owner edits; new transactions add them to their adjustments by themselves.
import { useState } from "react";
import { Dialog } from "../../books/Dialog";
import { useJalan } from "../../cloud/useJalan";
import { formatJumlah } from "../../format/angka";
import type { JenisKayu } from "../../measure/jenisKayu";
import { cekNamaBiaya, type BiayaVolume } from "../../measure/transaksi/biayaVolume";
import {
  KETERANGAN_ATURAN,
  LABEL_BERLAKU,
  labelAturan,
  ringkasanBiaya,
  tarifDariIsian,
  type Aturan,
  type Berlaku,
} from "./biayaVolumeSetelan";

export interface SetelanBiayaVolumeProps {
  daftar: readonly BiayaVolume[];
  jenis: readonly JenisKayu[];
  pemilik: boolean;
  simpan(daftar: BiayaVolume[]): Promise<unknown>;
  idBaru(): string;
  konfirmasi?(pesan: string): boolean;
}

export function SetelanBiayaVolume(props: SetelanBiayaVolumeProps) {
  const [ubah, setUbah] = useState<BiayaVolume | "baru" | null>(null);
  const { jalan, galat } = useJalan();
  const konfirmasi = props.konfirmasi ?? ((p: string) => window.confirm(p));
  const hapus = (b: BiayaVolume) => {
    if (!konfirmasi(`Hapus biaya "${b.nama}"? Tidak lagi otomatis masuk transaksi baru. Transaksi lama tidak berubah.`)) return;
    void jalan(() => props.simpan(props.daftar.filter((x) => x.id !== b.id)));
  };
  return (
    <fieldset className="pengaturan-biaya-volume">
      <legend>Biaya per m³ (selain BM)</legend>
      <div className="keterangan">
        Biaya lain yang dihitung dari volume seperti BM (mis. timbang, retribusi, angkut): tarif per m³ diisi per jenis kayu, lalu otomatis
        masuk &quot;Potongan &amp; biaya&quot; di form transaksi baru. Saat cetak, tiap biaya tetap bisa dicentang tercetak atau tidak.
      </div>
      {props.daftar.length === 0 && <div>Belum ada biaya per m³.</div>}
      <ul className="daftar-biaya-volume">
        {props.daftar.map((b) => (
          <li key={b.id}>
            <strong>{b.nama}</strong> <small>{ringkasanBiaya(b)}</small>
            {props.pemilik && (
              <>
                {" "}
                <button type="button" onClick={() => setUbah(b)} aria-label={`Ubah ${b.nama}`}>
                  Ubah
                </button>
                <button type="button" onClick={() => hapus(b)} aria-label={`Hapus ${b.nama}`}>
                  Hapus biaya
                </button>
              </>
            )}
          </li>
        ))}
      </ul>
      {props.pemilik ? (
        <button type="button" onClick={() => setUbah("baru")}>
          + Biaya per m³
        </button>
      ) : (
        <div className="keterangan">Hanya pemilik usaha yang bisa mengubah.</div>
      )}
      {galat && <div role="alert">{galat}</div>}
      {ubah && (
        <DialogBiayaVolume
          biaya={ubah === "baru" ? undefined : ubah}
          daftar={props.daftar}
          jenis={props.jenis}
          tutup={() => setUbah(null)}
          simpan={(b) => {
            const ada = props.daftar.some((x) => x.id === b.id);
            return props.simpan(ada ? props.daftar.map((x) => (x.id === b.id ? b : x)) : [...props.daftar, b]);
          }}
          idBaru={props.idBaru}
        />
      )}
    </fieldset>
  );
}

function DialogBiayaVolume(props: {
  biaya?: BiayaVolume;
  daftar: readonly BiayaVolume[];
  jenis: readonly JenisKayu[];
  tutup(): void;
  simpan(b: BiayaVolume): Promise<unknown>;
  idBaru(): string;
}) {
  const b = props.biaya;
  const [nama, setNama] = useState(b?.nama ?? "");
  const [berlaku, setBerlaku] = useState<Berlaku>(b?.berlaku ?? "pembelian");
  const [aturan, setAturan] = useState<Aturan>(b?.aturan ?? "potong");
  const [cetak, setCetak] = useState(b?.cetak !== false);
  const [nonaktif, setNonaktif] = useState(b?.nonaktif === true);
  const [isian, setIsian] = useState<Record<string, string>>(() =>
    Object.fromEntries(props.jenis.map((j) => [j.id, b?.tarif?.[j.id] ? formatJumlah(b.tarif[j.id]!) : ""])),
  );
  const [pesan, setPesan] = useState<string | null>(null);
  const { jalan, sibuk } = useJalan();

  const kirim = () => {
    const salah = cekNamaBiaya(nama, props.daftar, b?.id);
    setPesan(salah);
    if (salah) return;
    const hasil: BiayaVolume = {
      id: b?.id ?? props.idBaru(),
      nama: nama.trim().replace(/\s+/g, " "),
      aturan,
      berlaku,
      cetak,
      tarif: tarifDariIsian(b?.tarif, isian),
    };
    if (nonaktif) hasil.nonaktif = true;
    void jalan(() => props.simpan(hasil)).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={`${b ? "Ubah" : "Tambah"} biaya per m³`} kirim={kirim} tutup={props.tutup}>
      <label>
        Nama biaya <input value={nama} placeholder="mis. Biaya timbang" onChange={(e) => setNama(e.target.value)} />
      </label>
      <label>
        Berlaku untuk{" "}
        <select value={berlaku} onChange={(e) => setBerlaku(e.target.value as Berlaku)}>
          {(Object.keys(LABEL_BERLAKU) as Berlaku[]).map((k) => (
            <option key={k} value={k}>
              {LABEL_BERLAKU[k]}
            </option>
          ))}
        </select>
      </label>
      <label>
        Aturan{" "}
        <select value={aturan} onChange={(e) => setAturan(e.target.value as Aturan)}>
          {(["potong", "tambah", "pabrik"] as const).map((k) => (
            <option key={k} value={k}>
              {labelAturan(k, berlaku)}
            </option>
          ))}
        </select>
      </label>
      <div className="keterangan">{KETERANGAN_ATURAN[aturan]}</div>
      <label>
        <input type="checkbox" checked={cetak} onChange={(e) => setCetak(e.target.checked)} /> Tercetak di nota (bawaan) — saat cetak tetap bisa
        dicentang per nota; bila tidak tercetak, tersedia struk thermal tersendiri
      </label>
      <fieldset>
        <legend>Tarif per m³ tiap jenis kayu</legend>
        <div className="keterangan">Kosongkan bila jenis itu tanpa biaya ini.</div>
        {props.jenis.map((j) => (
          <label key={j.id}>
            {j.nama}{" "}
            <input
              inputMode="numeric"
              aria-label={`Tarif ${j.nama} (Rp / m³)`}
              value={isian[j.id] ?? ""}
              onChange={(e) => setIsian({ ...isian, [j.id]: e.target.value })}
            />{" "}
            Rp / m³
          </label>
        ))}
      </fieldset>
      <label>
        <input type="checkbox" checked={nonaktif} onChange={(e) => setNonaktif(e.target.checked)} /> Nonaktif (tidak otomatis masuk transaksi baru)
      </label>
      {pesan && <div role="alert">{pesan}</div>}
      <div className="tombol-dialog">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan
        </button>
      </div>
    </Dialog>
  );
}
