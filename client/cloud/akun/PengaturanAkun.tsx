// The "Akun & perangkat" tab of the settings: password change and signing out here or elsewhere.
import { useState, type FormEvent } from "react";
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import { Kolom } from "./Kolom";

export function PengaturanAkun() {
  const cloud = useCloud();
  const { jalan, sibuk, galat, setGalat } = useJalan();
  const [sandi, setSandi] = useState("");
  const [ulang, setUlang] = useState("");
  const [pesan, setPesan] = useState<string>();

  const ubah = (e: FormEvent) => {
    e.preventDefault();
    setPesan(undefined);
    if (sandi.length < 8) return setGalat("Kata sandi minimal 8 karakter.");
    if (sandi !== ulang) return setGalat("Konfirmasi kata sandi tidak sama.");
    void jalan(() => cloud.operasiAkun.ubahSandi(sandi)).then((ok) => {
      if (!ok) return;
      setSandi("");
      setUlang("");
      setPesan("Kata sandi diperbarui.");
    });
  };

  const keluarLain = () => {
    if (!window.confirm("Keluarkan akun ini dari semua perangkat & browser lain? Mereka harus masuk ulang.")) return;
    setPesan(undefined);
    void jalan(() => cloud.keluar("others")).then((ok) => ok && setPesan("Semua perangkat lain sudah dikeluarkan."));
  };

  return (
    <section className="akun-pengaturan">
      <form onSubmit={ubah}>
        <h2>Ubah kata sandi</h2>
        <p>{cloud.sesi?.user.email}</p>
        <Kolom label="Kata sandi baru" type="password" autoComplete="new-password" value={sandi} onChange={(e) => setSandi(e.target.value)} />
        <Kolom label="Ulangi kata sandi baru" type="password" autoComplete="new-password" value={ulang} onChange={(e) => setUlang(e.target.value)} />
        <button type="submit" disabled={sibuk}>
          {sibuk ? "Memproses…" : "Ubah kata sandi"}
        </button>
      </form>
      {pesan && <p role="status">{pesan}</p>}
      {galat && <p role="alert">{galat}</p>}
      <button type="button" onClick={keluarLain} disabled={sibuk}>
        Keluar dari semua perangkat lain
      </button>
      <button type="button" onClick={() => void jalan(() => cloud.keluar())} disabled={sibuk}>
        Keluar dari browser ini
      </button>
    </section>
  );
}
