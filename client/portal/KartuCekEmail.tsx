// After sign-up: where the verification mail went, with a code field for mails that carry digits.
import { useState } from "react";
import type { LayananPortal } from "./layanan";
import { useAksi } from "./useAksi";

export function KartuCekEmail(props: { layanan: LayananPortal; email: string; onMasuk(): void; onKeMasuk(): void }) {
  const [kode, setKode] = useState("");
  const [pesan, setPesan] = useState<string>();
  const { sibuk, galat, jalan } = useAksi();
  const verifikasi = async () => {
    if (await jalan(() => props.layanan.verifikasi(props.email, kode))) props.onMasuk();
  };
  const kirimUlang = async () => {
    setPesan(undefined);
    if (await jalan(() => props.layanan.kirimUlang(props.email))) setPesan("Tautan verifikasi dikirim ulang.");
  };
  return (
    <section className="akun-kartu">
      <h1>Cek email Anda</h1>
      <p>
        Kami mengirim tautan verifikasi ke {props.email}. Buka email itu dan <b>klik tombol verifikasi</b>; Anda akan
        kembali ke portal ini dalam keadaan sudah masuk.
      </p>
      <p className="akun-catatan">Tidak ada di kotak masuk? Periksa folder Spam / Promosi.</p>
      <details>
        <summary>Email berisi kode angka?</summary>
        <input placeholder="Kode verifikasi" value={kode} onChange={(e) => setKode(e.target.value)} inputMode="numeric" />
        <button type="button" disabled={sibuk || kode.trim().length < 6} onClick={verifikasi}>Verifikasi</button>
      </details>
      {galat && <p role="alert" className="akun-galat">{galat}</p>}
      {pesan && <p role="status" className="akun-pesan">{pesan}</p>}
      <button type="button" disabled={sibuk} onClick={kirimUlang}>Kirim ulang tautan</button>
      <button type="button" className="tautan" onClick={props.onKeMasuk}>Sudah verifikasi? Masuk</button>
    </section>
  );
}
