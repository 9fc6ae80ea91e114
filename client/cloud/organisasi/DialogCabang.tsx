// The owner adds or edits a branch, or deletes one that never carried records.
import { useState, type FormEvent } from "react";
import { Kolom } from "../akun/Kolom";
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import type { Cabang } from "./cabangAktif";
import { hapusCabang, KONFIRMASI_HAPUS_CABANG } from "./hapusCabang";

export function DialogCabang(props: { cabang?: Cabang; tutup(): void }) {
  const cloud = useCloud();
  const { jalan, sibuk, galat } = useJalan();
  const [nama, setNama] = useState(props.cabang?.nama ?? "");
  const [alamat, setAlamat] = useState(props.cabang?.alamat ?? "");
  const judul = props.cabang ? "Ubah cabang" : "Cabang baru";

  const simpan = (e: FormEvent) => {
    e.preventDefault();
    const isi = { nama: nama.trim(), alamat };
    void jalan(
      async () => {
        if (!isi.nama) throw new Error('Isi nama cabang, mis. "Cabang Kudus".');
        const pid = cloud.keanggotaan!.perusahaan.id;
        if (props.cabang) await cloud.organisasi.ubahCabang(props.cabang.id, isi);
        else await cloud.organisasi.tambahCabang(pid, isi);
        await cloud.muatUlangTim();
      },
      { sukses: `Cabang ${isi.nama} disimpan.` },
    ).then((ok) => ok && props.tutup());
  };

  return (
    <div role="dialog" aria-modal="true" aria-label={judul} className="dialog">
      <form onSubmit={simpan}>
        <h2>{judul}</h2>
        <Kolom label="Nama cabang" maxLength={60} value={nama} onChange={(e) => setNama(e.target.value)} />
        <Kolom label="Alamat" maxLength={160} value={alamat} onChange={(e) => setAlamat(e.target.value)} />
        {galat && <p role="alert">{galat}</p>}
        <button type="submit" disabled={sibuk}>
          {sibuk ? "Memproses…" : "Simpan"}
        </button>
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
      </form>
    </div>
  );
}

/** Deleting a branch after the owner confirms; the main branch is never offered. */
export function useHapusCabang() {
  const cloud = useCloud();
  const runner = useJalan();
  const hapus = (cabang: Cabang) => {
    if (!window.confirm(KONFIRMASI_HAPUS_CABANG(cabang.nama))) return Promise.resolve(false);
    return runner.jalan(
      async () => {
        await hapusCabang(cloud.organisasi, cabang);
        await cloud.muatUlangTim();
        await cloud.muatUlang();
      },
      { sukses: `Cabang ${cabang.nama} dihapus.` },
    );
  };
  return { ...runner, hapus };
}
