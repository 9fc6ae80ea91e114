// The sign-in screen: password sign-in, QR sign-in, sign-up with its code, and password reset by code.
import { useState, type FormEvent } from "react";
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import { Etalase } from "./Etalase";
import { Kolom } from "./Kolom";
import { fungsiLoginQr } from "./fungsiLoginQr";
import { MasukQr } from "./MasukQr";
import { KUNCI_PEMILIK, KUNCI_PERNAH_MASUK } from "./setelanPerangkat";

type Mode = "masuk" | "lupa" | "reset" | "daftar" | "verifikasi";

const JUDUL: Record<Mode, string> = {
  masuk: "Masuk ke Rimbawan",
  lupa: "Lupa kata sandi",
  reset: "Lupa kata sandi",
  daftar: "Daftar akun baru",
  verifikasi: "Verifikasi email",
};

const TEKS_RESET = "Kami kirim kode reset ke email akun Anda. Isi kodenya di sini, atau buka tombol di email.";

/** "?daftar" in the address opens the sign-up form; the parameter is taken out of the address. */
function modeAwal(): Mode {
  const alamat = new URL(window.location.href);
  if (!alamat.searchParams.has("daftar")) return "masuk";
  alamat.searchParams.delete("daftar");
  history.replaceState(history.state, "", alamat.toString());
  return "daftar";
}

function kunjunganPertama(): boolean {
  try {
    return localStorage.getItem(KUNCI_PERNAH_MASUK) === null && localStorage.getItem(KUNCI_PEMILIK) === null;
  } catch {
    return false;
  }
}

export function LayarMasuk() {
  const cloud = useCloud();
  const { jalan, sibuk, galat, setGalat } = useJalan();
  const [mode, setModeMentah] = useState<Mode>(modeAwal);
  const [caraQr, setCaraQr] = useState(false);
  const [pesan, setPesan] = useState<string>();
  const [email, setEmail] = useState("");
  const [sandi, setSandi] = useState("");
  const [ulang, setUlang] = useState("");
  const [kode, setKode] = useState("");
  const [namaUsaha, setNamaUsaha] = useState("");
  const [pertama] = useState(kunjunganPertama);
  const [portQr] = useState(() => fungsiLoginQr(cloud.klien));

  const setMode = (m: Mode) => {
    setModeMentah(m);
    setPesan(undefined);
    setGalat(undefined);
  };

  const kirim = (e: FormEvent) => {
    e.preventDefault();
    setPesan(undefined);
    void (async () => {
      if (mode === "masuk") await jalan(() => cloud.masuk(email, sandi));
      else if (mode === "lupa") {
        if (await jalan(() => cloud.lupaSandi(email))) {
          setModeMentah("reset");
          setPesan("Kode reset dikirim ke email Anda. Masukkan kode dan kata sandi baru.");
        }
      } else if (mode === "reset") {
        // The verified code signs in and the gate moves on, so the outcome is told as a notice too.
        const sukses = "Kata sandi diperbarui. Anda sudah masuk.";
        if (await jalan(() => cloud.resetSandi(email, kode, sandi), { sukses })) setPesan(sukses);
      } else if (mode === "daftar") {
        if (sandi !== ulang) {
          setGalat("Kedua kata sandi tidak sama.");
          return;
        }
        let hasil: string | undefined;
        await jalan(async () => {
          hasil = await cloud.daftar(email, sandi, namaUsaha);
        });
        if (hasil === "perlu-verifikasi") {
          setModeMentah("verifikasi");
          setKode("");
          setPesan(`Kode verifikasi dikirim ke ${email.trim().toLowerCase()}. Cek juga folder Spam.`);
        }
      } else {
        await jalan(() => cloud.verifikasiDaftar(email, kode));
      }
    })();
  };

  const kirimUlang = () =>
    void jalan(() => cloud.kirimUlangVerifikasi(email)).then(
      (ok) => ok && setPesan("Kode baru sudah dikirim. Kode lama tidak berlaku lagi."),
    );

  const tombol: Record<Mode, string> = {
    masuk: "Masuk",
    lupa: "Kirim kode",
    reset: "Simpan kata sandi",
    daftar: "Daftar",
    verifikasi: "Verifikasi",
  };
  const galatTampil = galat ?? (pesan ? undefined : cloud.galatTautan);

  const kartu = (
    <div className="akun-kartu">
      <h1>{JUDUL[mode]}</h1>
      {mode === "masuk" && (
        <div className="akun-pilihan" role="group">
          <button type="button" aria-pressed={!caraQr} onClick={() => setCaraQr(false)}>
            Email & kata sandi
          </button>
          <button type="button" aria-pressed={caraQr} onClick={() => setCaraQr(true)}>
            Scan dari HP
          </button>
        </div>
      )}
      {mode === "masuk" && caraQr ? (
        <MasukQr port={portQr} masuk={cloud.operasiAkun.masukDenganTokenQr} />
      ) : (
        <form onSubmit={kirim}>
          {mode === "masuk" && <p>Pakai email & kata sandi yang sama dengan aplikasi Rimbawan di HP.</p>}
          {(mode === "lupa" || mode === "reset") && <p>{TEKS_RESET}</p>}
          {mode === "daftar" && (
            <p>Satu akun dipakai untuk versi web dan aplikasi HP. Setelah mendaftar, Anda membuat usaha Anda.</p>
          )}
          {mode === "verifikasi" && <p>Masukkan kode dari email, atau ketuk tombol konfirmasi di email tersebut.</p>}
          {mode === "daftar" && (
            <Kolom label="Nama usaha" value={namaUsaha} onChange={(e) => setNamaUsaha(e.target.value)} required maxLength={80} placeholder="mis. UD Kayu Makmur" />
          )}
          <Kolom label="Email" type="email" autoComplete="email" value={email} onChange={(e) => setEmail(e.target.value)} required readOnly={mode === "verifikasi"} />
          {mode === "masuk" && (
            <Kolom label="Kata sandi" type="password" autoComplete="current-password" value={sandi} onChange={(e) => setSandi(e.target.value)} required />
          )}
          {mode === "reset" && (
            <Kolom label="Kode dari email" inputMode="numeric" autoComplete="one-time-code" value={kode} onChange={(e) => setKode(e.target.value)} required />
          )}
          {(mode === "reset" || mode === "daftar") && (
            <Kolom label="Kata sandi baru" type="password" autoComplete="new-password" minLength={8} value={sandi} onChange={(e) => setSandi(e.target.value)} required />
          )}
          {mode === "daftar" && (
            <>
              <Kolom label="Ulangi kata sandi" type="password" autoComplete="new-password" minLength={8} value={ulang} onChange={(e) => setUlang(e.target.value)} required />
              <p className="akun-catatan">
                Dengan mendaftar, Anda menyetujui Syarat layanan dan Kebijakan privasi Rimbawan (tautan di bawah).
              </p>
            </>
          )}
          {mode === "verifikasi" && (
            <Kolom label="Kode verifikasi" inputMode="numeric" autoComplete="one-time-code" value={kode} onChange={(e) => setKode(e.target.value)} required />
          )}
          {pesan && <p role="status">{pesan}</p>}
          {galatTampil && <p role="alert">{galatTampil}</p>}
          <button type="submit" disabled={sibuk}>
            {sibuk ? "Memproses…" : tombol[mode]}
          </button>
        </form>
      )}
      <nav className="akun-tautan">
        {mode === "masuk" && (
          <>
            <button type="button" onClick={() => setMode("lupa")}>
              Lupa kata sandi?
            </button>
            <button type="button" onClick={() => setMode("daftar")}>
              Belum punya akun? <strong>Daftar</strong>
            </button>
          </>
        )}
        {mode === "daftar" && (
          <button type="button" onClick={() => setMode("masuk")}>
            Sudah punya akun? Masuk
          </button>
        )}
        {mode === "verifikasi" && (
          <>
            <button type="button" onClick={kirimUlang} disabled={sibuk}>
              Kirim ulang kode
            </button>
            <button type="button" onClick={() => setMode("daftar")}>
              Ganti email
            </button>
          </>
        )}
        {mode !== "masuk" && (
          <button type="button" onClick={() => setMode("masuk")}>
            ← Kembali ke Masuk
          </button>
        )}
      </nav>
    </div>
  );

  return (
    <div className="akun-layar">
      {pertama ? (
        <div className="akun-berdua">
          <Etalase />
          {kartu}
        </div>
      ) : (
        kartu
      )}
      <footer className="akun-kaki">
        <nav>
          <a href="/kebijakan-privasi.html" target="_blank" rel="noopener">
            Kebijakan privasi
          </a>
          <a href="/syarat-layanan.html" target="_blank" rel="noopener">
            Syarat layanan
          </a>
          <a href="/hapus-akun.html" target="_blank" rel="noopener">
            Hapus akun
          </a>
        </nav>
        <p>Rimbawan Web · data sama dengan aplikasi Android</p>
      </footer>
    </div>
  );
}
