// A new password after a reset link, or the first one of an invited supplier.
import { useState, type FormEvent } from "react";
import { Kolom } from "../cloud/akun/Kolom";
import type { LayananPortal } from "./layanan";
import { useAksi } from "./useAksi";

export function KartuSandiBaru(props: { layanan: LayananPortal; undangan: boolean; alamat: string; onSelesai(pesan: string): void }) {
  const [sandi, setSandi] = useState("");
  const { sibuk, galat, setGalat, jalan } = useAksi();
  const simpan = async (e: FormEvent) => {
    e.preventDefault();
    if (sandi.length < 8) return setGalat("Kata sandi minimal 8 karakter.");
    if (await jalan(() => props.layanan.sandiBaru(sandi))) {
      props.onSelesai(props.undangan ? "Akun portal aktif. Selanjutnya masuk dengan email & kata sandi ini." : "Kata sandi diganti.");
    }
  };
  return (
    <section className="akun-kartu">
      <h1>{props.undangan ? "Aktifkan akun portal supplier" : "Buat kata sandi baru"}</h1>
      {props.undangan && (
        <p>
          Email Anda sudah terverifikasi. Buat kata sandi untuk masuk berikutnya di {props.alamat} dengan email & kata
          sandi ini.
        </p>
      )}
      <form onSubmit={simpan} noValidate>
        <Kolom label="Kata sandi baru" type="password" value={sandi} onChange={(e) => setSandi(e.target.value)} autoComplete="new-password" />
        {galat && <p role="alert" className="akun-galat">{galat}</p>}
        <button type="submit" disabled={sibuk}>{sibuk ? "Memproses…" : "Simpan"}</button>
      </form>
    </section>
  );
}
