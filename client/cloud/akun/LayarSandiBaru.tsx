// After a password-reset link: the user sets the new password before anything else.
import { useState, type FormEvent } from "react";
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import { Kolom } from "./Kolom";

export function LayarSandiBaru() {
  const cloud = useCloud();
  const { jalan, sibuk, galat, setGalat } = useJalan();
  const [sandi, setSandi] = useState("");
  const [ulang, setUlang] = useState("");

  const kirim = (e: FormEvent) => {
    e.preventDefault();
    if (sandi !== ulang) setGalat("Kedua kata sandi tidak sama.");
    else void jalan(() => cloud.simpanSandiBaru(sandi));
  };

  return (
    <div className="akun-layar">
      <form className="akun-kartu" onSubmit={kirim}>
        <h1>Buat kata sandi baru</h1>
        <p>Untuk akun {cloud.sesi?.user.email}. Kata sandi ini juga dipakai di aplikasi Rimbawan di HP.</p>
        <Kolom label="Kata sandi baru" type="password" autoComplete="new-password" minLength={8} required value={sandi} onChange={(e) => setSandi(e.target.value)} />
        <Kolom label="Ulangi kata sandi baru" type="password" autoComplete="new-password" minLength={8} required value={ulang} onChange={(e) => setUlang(e.target.value)} />
        {galat && <p role="alert">{galat}</p>}
        <button type="submit" disabled={sibuk}>
          {sibuk ? "Memproses…" : "Simpan kata sandi"}
        </button>
        <button type="button" onClick={() => void jalan(() => cloud.keluar())}>
          Batal & keluar
        </button>
      </form>
    </div>
  );
}
