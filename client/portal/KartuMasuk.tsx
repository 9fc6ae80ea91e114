// The guest card: sign in, create a supplier account, or ask for a password reset; beside it a
// panel that says what the portal is for.
import { useState, type FormEvent } from "react";
import { Kolom } from "../cloud/akun/Kolom";
import { belumVerifikasi } from "./galatPortal";
import type { LayananPortal } from "./layanan";
import { useAksi } from "./useAksi";

type Mode = "masuk" | "daftar" | "lupa";

const JUDUL: Record<Mode, string> = { masuk: "Masuk supplier", daftar: "Buat akun supplier", lupa: "Lupa kata sandi" };
const TOMBOL: Record<Mode, string> = { masuk: "Masuk", daftar: "Buat akun", lupa: "Kirim tautan atur ulang" };

export const emailSah = (email: string) => /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email.trim());

function periksaIsian(mode: Mode, isi: { nama: string; email: string; sandi: string; ulang: string }): string | undefined {
  if (!emailSah(isi.email)) return "Isi email yang valid.";
  if (mode !== "daftar") return undefined;
  if (!isi.nama.trim()) return "Isi nama Anda.";
  if (isi.sandi.length < 8) return "Kata sandi minimal 8 karakter.";
  if (isi.sandi !== isi.ulang) return "Ulangi kata sandi dengan benar.";
  return undefined;
}

export function KartuMasuk(props: {
  layanan: LayananPortal;
  galatAwal?: string;
  onMasuk(): void;
  onCekEmail(email: string): void;
}) {
  const [mode, setModeMentah] = useState<Mode>("masuk");
  const [isi, setIsi] = useState({ nama: "", email: "", sandi: "", ulang: "" });
  const [pesan, setPesan] = useState<string>();
  const { sibuk, galat, setGalat, jalan } = useAksi();
  const galatTampil = galat ?? props.galatAwal;
  const ubah = (k: keyof typeof isi) => (e: { target: { value: string } }) => setIsi({ ...isi, [k]: e.target.value });
  const setMode = (m: Mode) => {
    setModeMentah(m);
    setPesan(undefined);
    setGalat(undefined);
  };

  const kirim = async (e: FormEvent) => {
    e.preventDefault();
    setPesan(undefined);
    const salah = periksaIsian(mode, isi);
    if (salah) return setGalat(salah);
    const l = props.layanan;
    if (mode === "lupa") {
      if (await jalan(() => l.lupaSandi(isi.email))) setPesan("Tautan atur ulang kata sandi sudah dikirim ke email Anda.");
    } else if (mode === "daftar") {
      if (await jalan(() => l.daftar(isi.email, isi.sandi, isi.nama))) props.onCekEmail(isi.email.trim().toLowerCase());
    } else if (await jalan(() => l.masuk(isi.email, isi.sandi))) {
      props.onMasuk();
    }
  };

  const kirimUlang = async () => {
    if (await jalan(() => props.layanan.kirimUlang(isi.email))) setPesan("Tautan verifikasi dikirim ulang. Cek email Anda.");
  };

  return (
    <div className="akun-berdua">
      <section className="portal-sambutan">
        <h2>Data kiriman kayu Anda, kapan saja.</h2>
        <p>Untuk supplier yang sudah terdaftar di usaha kayu pengguna Rimbawan.</p>
        <ul>
          <li>📦 Histori kiriman & nota pembelian</li>
          <li>💰 Sisa pembayaran dan uang muka</li>
          <li>🪪 Profil & rekening yang tercatat</li>
          <li>⭐ Segera: level, poin & reward supplier</li>
        </ul>
      </section>
      <section className="akun-kartu">
        <h1>{JUDUL[mode]}</h1>
        <form onSubmit={kirim} noValidate>
          {mode === "daftar" && <Kolom label="Nama" value={isi.nama} onChange={ubah("nama")} autoComplete="name" />}
          <Kolom label="Email" type="email" value={isi.email} onChange={ubah("email")} autoComplete="email" />
          {mode !== "lupa" && (
            <Kolom label="Kata sandi" type="password" value={isi.sandi} onChange={ubah("sandi")}
              autoComplete={mode === "daftar" ? "new-password" : "current-password"} />
          )}
          {mode === "daftar" && (
            <>
              <Kolom label="Ulangi kata sandi" type="password" value={isi.ulang} onChange={ubah("ulang")} autoComplete="new-password" />
              <p className="akun-catatan">
                Pakai <b>email yang sama</b> dengan yang Anda isi di form pendaftaran supplier. Akun aktif setelah email
                diverifikasi dan pendaftaran Anda disetujui usaha kayu.
              </p>
            </>
          )}
          {galatTampil && <p role="alert" className="akun-galat">{galatTampil}</p>}
          {galatTampil && belumVerifikasi(galatTampil) && (
            <button type="button" onClick={kirimUlang} disabled={sibuk}>Kirim ulang tautan verifikasi</button>
          )}
          {pesan && <p role="status" className="akun-pesan">{pesan}</p>}
          <button type="submit" disabled={sibuk}>{sibuk ? "Memproses…" : TOMBOL[mode]}</button>
        </form>
        {mode === "masuk" ? (
          <>
            <button type="button" className="tautan" onClick={() => setMode("daftar")}>
              Belum punya akun? <b>Buat akun</b>
            </button>
            <button type="button" className="tautan" onClick={() => setMode("lupa")}>Lupa kata sandi?</button>
          </>
        ) : (
          <button type="button" className="tautan" onClick={() => setMode("masuk")}>← Kembali ke masuk</button>
        )}
        <p className="akun-catatan">
          Pemilik / staf usaha kayu? Masuk di <a href="../">aplikasi Rimbawan</a>
        </p>
      </section>
    </div>
  );
}
