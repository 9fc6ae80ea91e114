// Reminder settings for this browser: the window of the due list and the daily browser notification.
import { useState } from "react";
import { Dialog } from "../Dialog";
import { ringkasanNotifikasi, type ItemTempo } from "./jatuhTempo";
import { bukaHalamanUtang, teksIzin, type PortNotifikasi } from "./notifikasi";
import { PILIHAN_HARI, type SetelanPengingat } from "./setelanPengingat";

export function DialogPengingat(props: {
  setelan: SetelanPengingat;
  ubah(s: SetelanPengingat): void;
  daftar: readonly ItemTempo[];
  notifikasi: PortNotifikasi;
  tutup(): void;
}) {
  const [izin, setIzin] = useState(() => props.notifikasi.izin());
  const [pesan, setPesan] = useState("");
  const bisa = izin !== "tidakDidukung" && izin !== "denied";
  const aktif = props.setelan.notifBrowser && izin === "granted";

  const ubahNotif = async (nyala: boolean) => {
    if (!nyala) return props.ubah({ ...props.setelan, notifBrowser: false });
    const hasil = izin === "default" ? await props.notifikasi.minta() : izin;
    setIzin(hasil);
    props.ubah({ ...props.setelan, notifBrowser: hasil === "granted" });
  };

  const contoh = () => {
    const r = ringkasanNotifikasi(props.daftar) ?? {
      judul: "Rimbawan: contoh pengingat",
      isi: "Tidak ada utang/piutang yang lewat, jatuh tempo hari ini, atau besok.",
    };
    const ok = props.notifikasi.tampilkan(r.judul, r.isi, bukaHalamanUtang);
    setPesan(ok ? "Notifikasi contoh dikirim." : "Notifikasi tidak bisa ditampilkan. Periksa izin browser.");
  };

  return (
    <Dialog judul="Pengingat jatuh tempo" tutup={props.tutup}>
      <label>
        Tampilkan yang jatuh tempo dalam
        <select
          value={props.setelan.hariDepan}
          onChange={(e) => props.ubah({ ...props.setelan, hariDepan: Number(e.target.value) })}
        >
          {PILIHAN_HARI.map((h) => (
            <option key={h} value={h}>
              {h} hari
            </option>
          ))}
        </select>
      </label>
      <p className="buku-petunjuk">
        Yang sudah lewat & jatuh tempo hari ini selalu tampil. Dipakai di kartu Dashboard dan saringan "Segera jatuh
        tempo" di halaman Utang.
      </p>
      <label className="buku-centang">
        <input type="checkbox" disabled={!bisa} checked={aktif} onChange={(e) => void ubahNotif(e.target.checked)} />
        Notifikasi browser
      </label>
      <p className="buku-petunjuk">
        Satu ringkasan sehari (lewat, hari ini, besok) saat web Rimbawan dibuka. Web tidak bisa mengirim notifikasi
        saat tab ditutup — untuk itu pakai pengingat di aplikasi HP. Izin: {teksIzin(izin)}
      </p>
      <button type="button" onClick={contoh}>
        Kirim notifikasi contoh
      </button>
      {pesan && <p role="status">{pesan}</p>}
      <p className="buku-petunjuk">Setelan ini berlaku di browser ini untuk akun Anda.</p>
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Tutup
        </button>
      </div>
    </Dialog>
  );
}
