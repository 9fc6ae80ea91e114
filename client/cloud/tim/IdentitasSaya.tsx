// "Identitas saya" in the settings: every member's own name and identity, seen only by them, the owner
// and their branch head.
import { useEffect, useState, type FormEvent } from "react";
import { Kolom } from "../akun/Kolom";
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import { periksaIdentitas, persenLengkap, IDENTITAS_KOSONG, type Identitas } from "./identitas";
import type { IdentitasSaya as DataIdentitas, PortTim } from "./port";
import { usePortTim } from "./useTim";

export const PESAN_IDENTITAS_BELUM_DIDUKUNG =
  "Database belum mendukung identitas anggota (schema 1.0.31). Perbarui lewat aplikasi HP.";

export function IdentitasSaya(props: { port?: PortTim }) {
  const cloud = useCloud();
  const port = usePortTim(props.port);
  const pid = cloud.keanggotaan?.perusahaan.id;
  const uid = cloud.akun;
  const { jalan, sibuk, galat, setGalat } = useJalan();
  const [data, setData] = useState<{ untuk: string; isi?: DataIdentitas } | undefined>();
  const [nama, setNama] = useState("");
  const [id, setId] = useState<Identitas>(IDENTITAS_KOSONG);

  useEffect(() => {
    if (!pid || !uid) return;
    let berlaku = true;
    port.identitasSaya(pid, uid).then(
      (isi) => {
        if (!berlaku) return;
        setData({ untuk: `${pid}|${uid}`, isi });
        setNama(isi?.nama ?? "");
        setId(isi?.identitas ?? IDENTITAS_KOSONG);
      },
      () => berlaku && setData({ untuk: `${pid}|${uid}`, isi: { nama: "", noKaryawan: "", jabatan: "", identitas: IDENTITAS_KOSONG } }),
    );
    return () => {
      berlaku = false;
    };
  }, [port, pid, uid]);

  if (!pid || !uid || data?.untuk !== `${pid}|${uid}`) return null;
  if (!data.isi) return <p>{PESAN_IDENTITAS_BELUM_DIDUKUNG}</p>;
  const { noKaryawan, jabatan } = data.isi;
  const ubah = (bidang: keyof Identitas, nilai: string) => setId((s) => ({ ...s, [bidang]: nilai }));

  const simpan = (e: FormEvent) => {
    e.preventDefault();
    const salah = periksaIdentitas(nama, id, new Date());
    if (salah) {
      setGalat(salah);
      return;
    }
    void jalan(() => port.simpanIdentitasSaya(pid, nama, id), { sukses: "Identitas tersimpan." });
  };

  return (
    <form className="tim-kartu" aria-label="Identitas saya" onSubmit={simpan}>
      <h2>
        Identitas saya <small>{persenLengkap(nama, id)}% lengkap</small>
      </h2>
      <p>
        Hanya terlihat oleh Anda, pemilik, dan kepala cabang Anda. {noKaryawan && `No. karyawan: ${noKaryawan}. `}
        {jabatan && `Jabatan: ${jabatan}.`}
      </p>
      <Kolom label="Nama lengkap" value={nama} onChange={(e) => setNama(e.target.value)} />
      <label className="akun-kolom">
        <span>Jenis kelamin</span>
        <select value={id.jenis_kelamin} onChange={(e) => ubah("jenis_kelamin", e.target.value)}>
          <option value="">-</option>
          <option value="L">Laki-laki</option>
          <option value="P">Perempuan</option>
        </select>
      </label>
      <Kolom label="No. HP" type="tel" value={id.hp} onChange={(e) => ubah("hp", e.target.value)} />
      <Kolom label="Tempat lahir" maxLength={60} value={id.tempat_lahir} onChange={(e) => ubah("tempat_lahir", e.target.value)} />
      <Kolom label="Tanggal lahir" type="date" value={id.tanggal_lahir} onChange={(e) => ubah("tanggal_lahir", e.target.value)} />
      <Kolom label="Alamat" maxLength={200} value={id.alamat} onChange={(e) => ubah("alamat", e.target.value)} />
      {galat && <p role="alert">{galat}</p>}
      <button type="submit" disabled={sibuk}>
        {sibuk ? "Memproses…" : "Simpan"}
      </button>
    </form>
  );
}
