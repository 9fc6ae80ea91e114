// The desktop's "Kamera HP" dialog: the QR the phone scans, the link's state, and the photos as they arrive.
import { useEffect, useRef, useState } from "react";
import { useCloud } from "../../cloud/CloudProvider";
import { pewaktuBrowser } from "../../cloud/pewaktuBrowser";
import { gambarQr } from "../../format/gambarQr";
import { LABEL_MODE, WAKTU, type Status } from "./konstanta";
import { PenerimaKamera, type FotoMasuk, type KeadaanPenerima } from "./penerima";
import { peerBrowser } from "./rtc";
import { saluranSupabase } from "./saluran";
import "./kamera.css";

export interface DialogKameraProps {
  judul: string;
  /** The strip's free slots now. */
  sisa(): number;
  /** The strip's add operation. */
  serahkan(berkas: File): Promise<string | undefined>;
  tutup(): void;
}

const TEKS_STATUS: Record<Status, string> = {
  menunggu: "Scan QR ini dengan kamera HP.",
  menyambung: "HP memindai QR, menyambung…",
  terhubung: "HP tersambung. Ambil foto di HP; foto langsung masuk ke sini.",
  jeda: "Menunggu HP tersambung kembali…",
  putus: "Sambungan HP terputus.",
  gagal: "Tidak bisa tersambung. Periksa koneksi internet HP dan komputer, lalu scan ulang QR.",
  kedaluwarsa: "QR / sesi kamera kedaluwarsa. Buat QR baru lalu scan ulang.",
};
const MENUNGGU_BERPASANGAN = "Menunggu HP yang sudah tersambung… Buka halaman kamera di HP itu: tersambung otomatis tanpa scan.";
const TANDA: Record<FotoMasuk["keadaan"], string> = { tiba: "…", menyimpan: "⏳", diterima: "✓", gagal: "!" };

export function teksStatusDesktop(k: Pick<KeadaanPenerima, "status" | "mode" | "sampai">): string {
  if (k.status === "menunggu" && k.sampai) return MENUNGGU_BERPASANGAN;
  if (k.status === "terhubung" && k.mode) return `${TEKS_STATUS.terhubung} (${LABEL_MODE[k.mode]})`;
  return TEKS_STATUS[k.status];
}

const dua = (n: number) => String(n).padStart(2, "0");
const jam = (ms: number) => {
  const d = new Date(ms);
  return `${dua(d.getHours())}:${dua(d.getMinutes())}`;
};

export function DialogKamera(props: DialogKameraProps) {
  const { klien, akun } = useCloud();
  const [generasi, setGenerasi] = useState(0);
  const [keadaan, setKeadaan] = useState<KeadaanPenerima>();
  const [qr, setQr] = useState<string>();
  const penerima = useRef<PenerimaKamera>(undefined);
  const terbaru = useRef(props);
  useEffect(() => {
    terbaru.current = props;
  });

  useEffect(() => {
    const p = new PenerimaKamera({
      buatSaluran: saluranSupabase(klien),
      buatPeer: peerBrowser(localStorage),
      pewaktu: pewaktuBrowser,
      simpanan: localStorage,
      uid: akun ?? "",
      judul: terbaru.current.judul,
      sisa: () => terbaru.current.sisa(),
      serahkan: (b) => terbaru.current.serahkan(b),
      berubah: setKeadaan,
    });
    penerima.current = p;
    p.mulai();
    let hidup = true;
    gambarQr(p.sekarang.alamat).then(
      (gambar) => hidup && setQr(gambar),
      () => {},
    );
    return () => {
      hidup = false;
      p.tutup();
    };
  }, [klien, akun, generasi]);

  const baru = () => {
    penerima.current?.putuskan();
    setQr(undefined);
    setGenerasi((g) => g + 1);
  };

  if (!keadaan) return null;
  const tampakQr = keadaan.status === "menunggu" || keadaan.status === "menyambung" || keadaan.status === "gagal";
  const buram = keadaan.status === "gagal" || keadaan.status === "kedaluwarsa";
  return (
    <div className="foto-latar">
      <div role="dialog" aria-modal="true" aria-label="Kamera HP" className="dialog foto-dialog kamera-dialog" onKeyDown={(e) => e.key === "Escape" && props.tutup()}>
        <h3>{`Kamera HP · ${props.judul}`}</h3>
        {(tampakQr || buram) && qr && (
          <img src={qr} alt="QR kamera HP" data-alamat={keadaan.alamat} className={buram ? "kamera-qr kamera-qr-buram" : "kamera-qr"} />
        )}
        <p role="status" data-status={keadaan.status}>{teksStatusDesktop(keadaan)}</p>
        {buram && <button type="button" onClick={baru}>↻ Buat QR baru</button>}
        {keadaan.sampai && keadaan.status !== "kedaluwarsa" && (
          <p>
            {`Sesi HP berlaku sampai ${jam(keadaan.sampai)} (diperpanjang tiap foto masuk).`}{" "}
            <button type="button" onClick={baru}>Putuskan HP</button>
          </p>
        )}
        {keadaan.foto.length > 0 && (
          <ul className="kamera-masuk" aria-label="Foto dari HP">
            {keadaan.foto.map((f) => (
              <li key={f.kunci} data-keadaan={f.keadaan} title={f.pesan}>{`${TANDA[f.keadaan]} ${f.nama}`}</li>
            ))}
          </ul>
        )}
        <p>
          {`${keadaan.jumlahMasuk} foto masuk. `}
          {keadaan.galatPertama && <span className="foto-galat">{`${keadaan.galatPertama} `}</span>}
          {`Sisa slot: ${keadaan.sisa} foto.`}
        </p>
        <ul className="foto-petunjuk">
          <li>Satu WiFi dengan komputer paling cepat (⚡ langsung). Beda jaringan / data seluler tetap bisa (🌐 lewat internet).</li>
          <li>
            {`HP tidak perlu login. QR kedaluwarsa dalam ${Math.round(WAKTU.tungguScan / 60_000)} menit bila belum dipindai. Setelah tersambung, HP yang sama bisa memotret lagi tanpa scan ulang selama ${Math.round(WAKTU.pasangan / 3_600_000)} jam sejak foto terakhir; keluar (logout) mengakhiri sesi.`}
          </li>
          <li>Foto masuk ke komputer ini lalu diunggah seperti foto biasa; tidak disimpan di HP.</li>
        </ul>
        <button type="button" onClick={props.tutup}>Tutup</button>
      </div>
    </div>
  );
}
