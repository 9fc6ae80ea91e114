import { IndikatorKoneksi } from "../cloud/IndikatorKoneksi";
import { hakNotifikasi } from "../cloud/organisasi/hak";
import { HALAMAN, type IdTampilan } from "./daftarHalaman";
import type { DataBingkai } from "./dataBingkai";
import { Logo } from "./Logo";
import { bolehBukaTampilan, URUTAN_TAB } from "./navigasi";

function subjudul(data: DataBingkai): string {
  const aktif = data.cabang.find((c) => c.id === data.cabangAktif);
  if (aktif) return `${data.namaPerusahaan} · ${aktif.nama}`;
  return data.cabang.length > 1 ? `${data.namaPerusahaan} · Semua cabang` : data.namaPerusahaan;
}

export function KepalaSempit(props: { data: DataBingkai; halaman: IdTampilan; kembali(): void }) {
  const { data, halaman } = props;
  const pintasan = (["riwayat", "kas"] as const).filter((id) => id !== halaman && bolehBukaTampilan(id, data.hak));
  const belum = data.lencana.notifikasi?.jumlah ?? 0;
  return (
    <header className="kepala-sempit">
      {URUTAN_TAB.includes(halaman) ? (
        <Logo />
      ) : (
        <button type="button" className="tombol-ikon" aria-label="Kembali" title="Kembali" onClick={props.kembali}>
          ←
        </button>
      )}
      <div className="judul">
        <h1>{HALAMAN[halaman].judul}</h1>
        <span>{subjudul(data)}</span>
      </div>
      <IndikatorKoneksi />
      {pintasan.map((id) => (
        <a key={id} className="tombol-ikon" href={`#/${id}`} aria-label={HALAMAN[id].judul} title={HALAMAN[id].judul}>
          {HALAMAN[id].ikon}
        </a>
      ))}
      {hakNotifikasi(data.hak.pengguna) && (
        <a className="tombol-ikon" href="#/notifikasi" aria-label="Notifikasi" title="Notifikasi">
          {HALAMAN.notifikasi.ikon}
          {belum > 0 && <span className="titik-jumlah">{belum > 9 ? "9+" : belum}</span>}
        </a>
      )}
    </header>
  );
}
