// "Scan dari HP": a phone that is already signed in approves this browser by scanning its QR.
import { gambarQr } from "../../format/gambarQr";
import { useCallback, useEffect, useRef, useState } from "react";
import type { PortLoginQr } from "./fungsiLoginQr";
import { isiQr, qrKedaluwarsa, sisaDetik, STATUS_AKHIR, type PermintaanQr, type StatusQr } from "./loginQr";
import { labelPerangkat } from "./perangkat";

export const JEDA_STATUS_MS = 2_000;

export function MasukQr(props: { port: PortLoginQr; masuk(tokenHash: string): Promise<void> }) {
  const { port } = props;
  // The sign-in callback may change identity on every render; the polling timer must not restart for it.
  const masuk = useRef(props.masuk);
  useEffect(() => {
    masuk.current = props.masuk;
  });
  const [permintaan, setPermintaan] = useState<PermintaanQr>();
  const [gambar, setGambar] = useState<string>();
  const [status, setStatus] = useState<StatusQr>("menunggu");
  const [galat, setGalat] = useState<string>();
  const [sekarang, setSekarang] = useState(() => Date.now());

  const mulai = useCallback(async () => {
    setGalat(undefined);
    setPermintaan(undefined);
    setStatus("menunggu");
    try {
      const p = { ...(await port.buat(labelPerangkat(navigator.userAgent))), dibuat: Date.now() };
      setGambar(await gambarQr(isiQr(p.id)));
      setSekarang(Date.now());
      setPermintaan(p);
    } catch (g) {
      setGalat(g instanceof Error ? g.message : String(g));
    }
  }, [port]);

  useEffect(() => {
    // Starting the request is this screen's job the moment it appears.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    void mulai();
  }, [mulai]);

  useEffect(() => {
    const id = setInterval(() => setSekarang(Date.now()), 1_000);
    return () => clearInterval(id);
  }, []);

  useEffect(() => {
    if (!permintaan || STATUS_AKHIR.includes(status)) return;
    let aktif = true;
    const id = setInterval(() => {
      if (document.hidden) return;
      port.status(permintaan.id, permintaan.rahasia).then(
        async (j) => {
          if (!aktif) return;
          setStatus(j.status);
          if (j.status === "masuk" && j.token_hash) {
            await masuk.current(j.token_hash).catch(() => {
              if (aktif) setGalat("Gagal masuk. Muat ulang QR lalu coba lagi.");
            });
          }
        },
        (g: unknown) => aktif && setGalat(g instanceof Error ? g.message : String(g)),
      );
    }, JEDA_STATUS_MS);
    return () => {
      aktif = false;
      clearInterval(id);
    };
  }, [permintaan, status, port]);

  const sisa = permintaan ? sisaDetik(permintaan, sekarang) : 0;
  const habis = permintaan !== undefined && qrKedaluwarsa(status, sisa);
  const redup = habis || status === "ditolak";

  return (
    <div className="akun-qr">
      {permintaan && gambar && <img src={gambar} alt="QR login" className={redup ? "redup" : undefined} width={220} height={220} />}
      {status === "dipindai" && !habis && (
        <div>
          <p>Pilih angka ini di HP Anda</p>
          <p className="akun-qr-kode">{permintaan?.kode}</p>
        </div>
      )}
      {(status === "disetujui" || status === "masuk") && <p role="status">Disetujui dari HP. Sedang masuk…</p>}
      {status === "ditolak" && <p role="alert">Permintaan ditolak dari HP.</p>}
      {habis && status !== "ditolak" && <p role="alert">QR kedaluwarsa. Muat ulang untuk mencoba lagi.</p>}
      {!habis && status === "menunggu" && (
        <ol>
          <li>
            Buka aplikasi <strong>Rimbawan</strong> (versi 1.0.64 atau lebih baru) di HP yang sudah login.
          </li>
          <li>
            Ketuk <strong>Pengaturan → Data & Keamanan → Scan login web</strong>, arahkan kamera ke QR ini.
          </li>
          <li>Di HP, ketuk angka yang sama dengan angka yang muncul di layar ini.</li>
        </ol>
      )}
      {permintaan && !habis && status !== "ditolak" && <p>Berlaku {sisa} detik</p>}
      {galat && <p role="alert">{galat}</p>}
      {(redup || galat) && (
        <button type="button" onClick={() => void mulai()}>
          ↻ Muat ulang QR
        </button>
      )}
      <p className="akun-catatan">
        🔒 Hanya scan QR yang tampil di layar Anda sendiri. Jangan scan QR yang dikirim orang lain lewat chat atau tautan.
      </p>
    </div>
  );
}
