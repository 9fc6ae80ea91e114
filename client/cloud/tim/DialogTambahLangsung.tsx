// The owner creates a staff account with an initial password. The password lives only in this dialog's
// state and in the WhatsApp text the owner chooses to share.
import { useState, type FormEvent } from "react";
import { bukaLuar } from "../../books/bukaLuar";
import { tautanWa } from "../../books/utang/whatsapp";
import { Kolom } from "../akun/Kolom";
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import type { PortTim } from "./port";
import { buatSandiAwal } from "./sandiAwal";
import { JABATAN_SARAN, pesanWhatsApp, tambahLangsung } from "./tambahLangsung";

export function DialogTambahLangsung(props: { port: PortTim; tutup(): void; muat(): Promise<void> }) {
  const cloud = useCloud();
  const k = cloud.keanggotaan!;
  const { jalan, sibuk, galat } = useJalan();
  const [nama, setNama] = useState("");
  const [email, setEmail] = useState("");
  const [sandi, setSandi] = useState(() => buatSandiAwal());
  const [jabatan, setJabatan] = useState("");
  const [cabang, setCabang] = useState("");
  const [selesai, setSelesai] = useState<{ email: string; nama: string } | undefined>();

  const kirim = (e: FormEvent) => {
    e.preventDefault();
    void jalan(async () => {
      const isi = { nama, email, sandi, jabatan, cabang: cabang || null };
      const alamat = await tambahLangsung(props.port, { pid: k.perusahaan.id, uid: cloud.akun!, perusahaan: k.perusahaan.nama }, isi);
      setSelesai({ email: alamat, nama: nama.trim() });
      await props.muat();
    });
  };

  if (selesai) {
    const bagikan = () => {
      const teks = pesanWhatsApp({ nama: selesai.nama, perusahaan: k.perusahaan.nama, email: selesai.email, sandi });
      void bukaLuar(tautanWa(teks)).catch((galat: unknown) => console.error("buka_eksternal", galat));
    };
    return (
      <div role="dialog" aria-modal="true" aria-label="Petugas ditambahkan" className="dialog">
        <h2>Petugas ditambahkan</h2>
        <p>
          Email verifikasi dikirim ke {selesai.email}. Minta {selesai.nama} membuka email itu di HP yang terpasang Rimbawan lalu mengetuk
          “Verifikasi di aplikasi”: email terverifikasi dan ia langsung masuk ke tim. Saat pertama masuk, petugas diminta mengganti kata
          sandi awal.
        </p>
        <button type="button" onClick={bagikan}>
          Bagikan info masuk (WA)
        </button>
        <button type="button" onClick={props.tutup}>
          Selesai
        </button>
      </div>
    );
  }

  return (
    <div role="dialog" aria-modal="true" aria-label="Tambah petugas langsung" className="dialog">
      <form onSubmit={kirim} noValidate>
        <h2>Tambah petugas langsung</h2>
        <p>Akun dibuat dengan kata sandi awal. Petugas menerima email verifikasi: cukup ketuk tombolnya, langsung masuk dan tergabung di tim.</p>
        <Kolom label="Nama petugas" maxLength={100} placeholder="mis. Budi Santoso" value={nama} onChange={(e) => setNama(e.target.value)} />
        <Kolom label="Email petugas" type="email" autoComplete="off" value={email} onChange={(e) => setEmail(e.target.value)} />
        <div className="tim-baris">
          <Kolom
            label="Kata sandi awal (minimal 8 karakter)"
            autoComplete="off"
            spellCheck={false}
            value={sandi}
            onChange={(e) => setSandi(e.target.value)}
          />
          <button type="button" onClick={() => setSandi(buatSandiAwal())}>
            Buat acak
          </button>
        </div>
        <Kolom label="Jabatan" maxLength={60} placeholder="mis. Petugas tally" value={jabatan} onChange={(e) => setJabatan(e.target.value)} />
        <div className="tim-saran">
          {JABATAN_SARAN.map((j) => (
            <button key={j} type="button" onClick={() => setJabatan(j)}>
              {j}
            </button>
          ))}
        </div>
        {cloud.cabang.length > 1 && (
          <label className="akun-kolom">
            <span>Cabang</span>
            <select value={cabang} onChange={(e) => setCabang(e.target.value)}>
              <option value="">Cabang utama</option>
              {cloud.cabang.map((c) => (
                <option key={c.id} value={c.id}>
                  {c.nama}
                </option>
              ))}
            </select>
          </label>
        )}
        <p>Email yang sudah punya akun ditolak (petugas itu bergabung memakai kode undangan).</p>
        {galat && <p role="alert">{galat}</p>}
        <button type="submit" disabled={sibuk}>
          {sibuk ? "Menambahkan…" : "Tambah petugas"}
        </button>
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
      </form>
    </div>
  );
}
