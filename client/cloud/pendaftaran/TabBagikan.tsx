// Sharing the form's link: QR, copy, WhatsApp, and for the owner closing, opening and replacing it.
import { useEffect, useState } from "react";
import QRCode from "qrcode";
import type { FormSupplier } from "./formSupplier";

interface Props {
  form: FormSupplier | null;
  tautan: string;
  usaha: string;
  alamatPortal: string;
  pemilik: boolean;
  sibuk: boolean;
  buat(): void;
  aturAktif(aktif: boolean): void;
  gantiTautan(): void;
  salin(teks: string): Promise<void>;
  beritahu(jenis: "sukses" | "galat", pesan: string): void;
  bukaLuar(alamat: string): void;
  tanya(pesan: string): boolean;
}

export function TabBagikan(p: Props) {
  const [qr, setQr] = useState("");
  useEffect(() => {
    if (!p.form) return;
    let hidup = true;
    void QRCode.toString(p.tautan, { type: "svg", errorCorrectionLevel: "M", margin: 1, color: { dark: "#1c1917", light: "#ffffff" } }).then(
      (svg) => hidup && setQr(`data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`),
    );
    return () => {
      hidup = false;
    };
  }, [p.form, p.tautan]);

  if (!p.form) {
    return (
      <div className="bagikan kosong">
        <h3>Form belum dibuat</h3>
        <p>Buat form dengan isian bawaan dulu; isiannya bisa diatur kapan saja di tab "Atur form".</p>
        {p.pemilik ? (
          <button type="button" disabled={p.sibuk} onClick={p.buat}>
            Buat form sekarang
          </button>
        ) : (
          <p>Minta pemilik usaha membuat form registrasi.</p>
        )}
      </div>
    );
  }
  const wa = `https://wa.me/?text=${encodeURIComponent(`Halo, silakan daftar sebagai supplier ${p.usaha} lewat form ini:\n${p.tautan}`)}`;
  return (
    <div className="bagikan">
      {!p.form.aktif && <p className="peringatan">Form sedang ditutup: tautan tidak bisa dipakai sampai dibuka lagi.</p>}
      {qr && <img className={p.form.aktif ? "qr-form" : "qr-form redup"} src={qr} alt="QR form registrasi" />}
      <div className="baris-tautan">
        <input type="text" readOnly aria-label="Tautan form" value={p.tautan} onFocus={(e) => e.target.select()} />
        <button
          type="button"
          onClick={() =>
            p.salin(p.tautan).then(
              () => p.beritahu("sukses", "Tautan disalin."),
              () => p.beritahu("galat", "Tidak bisa menyalin otomatis. Pilih tautan lalu salin manual."),
            )
          }
        >
          Salin
        </button>
      </div>
      <button type="button" onClick={() => p.bukaLuar(wa)}>
        Kirim lewat WhatsApp
      </button>
      <button type="button" onClick={() => p.bukaLuar(p.tautan)}>
        Lihat form
      </button>
      {p.pemilik && (
        <>
          <button type="button" disabled={p.sibuk} onClick={() => p.aturAktif(!p.form!.aktif)}>
            {p.form.aktif ? "Tutup form" : "Buka form"}
          </button>
          <button type="button" disabled={p.sibuk} onClick={() => p.tanya("Buat tautan baru? Tautan & QR lama langsung tidak berlaku.") && p.gantiTautan()}>
            Ganti tautan
          </button>
        </>
      )}
      <p>Supplier membuka tautan di HP, mengisi data, lalu mengirim. Tidak perlu login atau memasang aplikasi.</p>
      <p>
        <strong>Portal supplier:</strong> supplier yang disetujui dan mengisi email otomatis mendapat email pemberitahuan berisi panduan masuk ke <strong>{p.alamatPortal}</strong> untuk melihat kiriman, pembayaran, dan profilnya.
      </p>
    </div>
  );
}
