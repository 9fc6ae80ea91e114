// The phone's camera page "#kamera-<link id>": no sign-in, the rear camera, a shutter and the gallery, and
// every photo sent to the desktop that showed the QR.
import { useEffect, useRef, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { pewaktuBrowser } from "../../cloud/pewaktuBrowser";
import { kompres } from "../kompres";
import { PESAN_KAMERA, type Status } from "./konstanta";
import { PengirimHp, type KeadaanHp, type Kemajuan } from "./pengirimHp";
import { peerBrowser } from "./rtc";
import { saluranSupabase } from "./saluran";
import "./kamera.css";

export const JUDUL_HALAMAN_KAMERA = "Kamera HP → Rimbawan";
const MAKS_MINIATUR = 6;

const TEKS_STATUS: Record<Status, string> = {
  menunggu: "Menyambung ke komputer…",
  menyambung: "Menyambung ke komputer…",
  terhubung: "Tersambung ke komputer",
  jeda: "Menunggu komputer — buka \"Kamera HP\" di komputer, HP ini tersambung otomatis",
  putus: "Sambungan ditutup. Scan ulang QR di komputer untuk memotret lagi.",
  gagal: "Tidak bisa tersambung. Periksa koneksi internet HP dan komputer, lalu scan ulang QR.",
  kedaluwarsa: "Sesi kamera sudah berakhir. Scan QR baru di komputer.",
};

const KAMERA_MATI: Status[] = ["putus", "gagal", "kedaluwarsa"];

/** The current video frame at full resolution as a JPEG file. */
function potret(video: HTMLVideoElement): Promise<File> {
  const kanvas = document.createElement("canvas");
  kanvas.width = video.videoWidth;
  kanvas.height = video.videoHeight;
  kanvas.getContext("2d")?.drawImage(video, 0, 0);
  return new Promise((selesai, gagal) =>
    kanvas.toBlob(
      (b) => (b ? selesai(new File([b], `foto-hp-${Date.now()}.jpg`, { type: "image/jpeg" })) : gagal(new Error(PESAN_KAMERA.kameraGagal))),
      "image/jpeg",
      0.92,
    ),
  );
}

export function HalamanKamera(props: { id: string; klien: SupabaseClient }) {
  const [keadaan, setKeadaan] = useState<KeadaanHp>();
  const [kemajuan, setKemajuan] = useState<Kemajuan>();
  const [galat, setGalat] = useState<string>();
  const [galatKamera, setGalatKamera] = useState(false);
  const [miniatur, setMiniatur] = useState<string[]>([]);
  const pengirim = useRef<PengirimHp>(undefined);
  const video = useRef<HTMLVideoElement>(null);

  useEffect(() => {
    document.title = JUDUL_HALAMAN_KAMERA;
    const p = new PengirimHp(props.id, {
      buatSaluran: saluranSupabase(props.klien),
      buatPeer: peerBrowser(localStorage),
      pewaktu: pewaktuBrowser,
      simpanan: localStorage,
      kompres: (b) => kompres(b).then((h) => h.blob),
      berubah: setKeadaan,
      diterima: (foto) => setMiniatur((m) => [URL.createObjectURL(foto), ...m].slice(0, MAKS_MINIATUR)),
    });
    pengirim.current = p;
    p.mulai();
    const lihat = () => document.visibilityState === "visible" && p.terlihat();
    document.addEventListener("visibilitychange", lihat);
    return () => {
      document.removeEventListener("visibilitychange", lihat);
      p.lepas();
    };
  }, [props.id, props.klien]);

  const kameraHidup = keadaan !== undefined && !KAMERA_MATI.includes(keadaan.status);
  useEffect(() => {
    if (!kameraHidup) return;
    let aliran: MediaStream | undefined;
    let hidup = true;
    navigator.mediaDevices
      ?.getUserMedia({ video: { facingMode: "environment", width: { ideal: 2560 }, height: { ideal: 1440 } }, audio: false })
      .then(
        (a) => {
          if (!hidup) return a.getTracks().forEach((t) => t.stop());
          aliran = a;
          if (video.current) video.current.srcObject = a;
        },
        () => hidup && setGalatKamera(true),
      );
    return () => {
      hidup = false;
      aliran?.getTracks().forEach((t) => t.stop());
    };
  }, [kameraHidup]);

  const kirim = async (berkas: File) => {
    const p = pengirim.current;
    if (!p) return;
    setGalat(undefined);
    try {
      const hasil = await p.kirim(berkas, setKemajuan);
      if (!hasil.diterima) {
        setGalat(hasil.pesan);
        setKemajuan(undefined);
      }
    } catch (g) {
      setGalat(g instanceof Error ? g.message : String(g));
      setKemajuan(undefined);
    }
  };

  const jepret = async () => {
    if (!video.current || !video.current.videoWidth) return;
    navigator.vibrate?.(15);
    try {
      await kirim(await potret(video.current));
    } catch (g) {
      setGalat(g instanceof Error ? g.message : String(g));
    }
  };

  if (!keadaan) return null;
  const tersambung = keadaan.status === "terhubung";
  return (
    <main className="kamera-hp">
      <h1>{JUDUL_HALAMAN_KAMERA}</h1>
      <p role="status" data-status={keadaan.status} data-mode={keadaan.mode ?? ""}>{TEKS_STATUS[keadaan.status]}</p>
      {keadaan.judul && <p>{`${keadaan.judul}${keadaan.sisa !== undefined ? ` · Sisa slot: ${keadaan.sisa} foto` : ""}`}</p>}
      {kameraHidup && !galatKamera && <video ref={video} autoPlay playsInline muted className="kamera-video" />}
      {galatKamera && <p role="alert">{PESAN_KAMERA.kameraGagal}</p>}
      {kameraHidup && (
        <div className="kamera-aksi">
          <button type="button" disabled={!tersambung || galatKamera} onClick={() => void jepret()}>Ambil foto</button>
          <label className="kamera-galeri">
            Galeri
            <input
              type="file"
              accept="image/*"
              hidden
              disabled={!tersambung}
              onChange={(e) => {
                const b = e.target.files?.[0];
                e.target.value = "";
                if (b) void kirim(b);
              }}
            />
          </label>
        </div>
      )}
      {kemajuan && (
        <div className="kamera-kemajuan">
          <progress max={100} value={kemajuan.persen} aria-label="Kemajuan kirim" />
          <span>{kemajuan.teks}</span>
        </div>
      )}
      {galat && <p role="alert">{galat}</p>}
      {keadaan.terkirim > 0 && <p>{`${keadaan.terkirim} foto terkirim`}</p>}
      {miniatur.length > 0 && (
        <div className="foto-deret">
          {miniatur.map((u) => (
            <img key={u} src={u} alt="Foto terkirim" className="foto-miniatur" />
          ))}
        </div>
      )}
    </main>
  );
}
