// Invites users of a plain Windows browser to the desktop application, which keeps working offline.
import { useEffect, useState } from "react";
import { ajakanDitahan, JEDA_AJAKAN_MS, KUNCI_AJAKAN, layakDiajak, TUNDA_AJAKAN_MS } from "./ajakan";
import { alamatSitus } from "./asalPublik";
import { penandaDesktop } from "./desktop";
import "./panelBawah.css";

function baca(): string | null | undefined {
  try {
    return localStorage.getItem(KUNCI_AJAKAN);
  } catch {
    return undefined;
  }
}

function simpan(nilai: string) {
  try {
    localStorage.setItem(KUNCI_AJAKAN, nilai);
  } catch {
    // Not remembered: the invitation may come back on the next visit, nothing worse.
  }
}

function hanyaSentuh(): boolean {
  if (typeof matchMedia !== "function") return false;
  return matchMedia("(pointer: coarse)").matches && !matchMedia("(any-pointer: fine)").matches;
}

export function AjakanDesktop() {
  const [bentuk, setBentuk] = useState<"biasa" | "offline" | null>(null);

  useEffect(() => {
    if (!layakDiajak({ userAgent: navigator.userAgent, hanyaSentuh: hanyaSentuh(), desktop: !!penandaDesktop() })) return;
    const waktu = setTimeout(() => {
      const nilai = baca();
      if (nilai === undefined || !ajakanDitahan(nilai, Date.now())) setBentuk((b) => b ?? "biasa");
    }, JEDA_AJAKAN_MS);
    const offline = () => {
      // A snooze does not hold back the offline form; only "tutup" does.
      if (baca() !== "tutup") setBentuk("offline");
    };
    window.addEventListener("offline", offline);
    return () => {
      clearTimeout(waktu);
      window.removeEventListener("offline", offline);
    };
  }, []);

  if (!bentuk) return null;
  const tunda = () => {
    simpan(String(Date.now() + TUNDA_AJAKAN_MS));
    setBentuk(null);
  };
  return (
    <div className="panel-bawah" role="dialog" aria-label="Unduh Rimbawan Desktop">
      <h2>
        {bentuk === "offline" ? "Internet terputus? Pakai Rimbawan Desktop" : "Internet sering lambat? Pakai Rimbawan Desktop"}
      </h2>
      <p>
        Aplikasi Windows ini tetap bisa mencatat transaksi saat offline, lalu menyinkronkan otomatis begitu internet
        kembali. Akun dan data sama dengan versi web. Gratis diunduh.
      </p>
      <div className="tombol-panel">
        <button
          type="button"
          onClick={() => {
            simpan("tutup");
            setBentuk(null);
          }}
        >
          Jangan tampilkan lagi
        </button>
        <button type="button" onClick={tunda}>
          Nanti
        </button>
        <a href={alamatSitus("/desktop/Rimbawan-Desktop-Setup.exe")} download onClick={tunda}>
          Download untuk Windows
        </a>
      </div>
      <small>
        <a href={alamatSitus("/unduh/")} target="_blank" rel="noopener noreferrer">
          Cara memasang & info lengkap
        </a>
      </small>
    </div>
  );
}
