// A signed-in user without a company creates one or joins one with an invitation code. Supplier portal
// accounts are sent to the portal instead.
import { useState, type FormEvent } from "react";
import { Kolom } from "../akun/Kolom";
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import { PROVINSI } from "./provinsi";

function Keluar() {
  const cloud = useCloud();
  const { jalan } = useJalan();
  return (
    <button type="button" onClick={() => void jalan(() => cloud.keluar())}>
      Keluar
    </button>
  );
}

function teks(nilai: unknown): string {
  return typeof nilai === "string" ? nilai : "";
}

export function LayarTanpaUsaha() {
  const cloud = useCloud();
  const meta = cloud.sesi?.user.user_metadata ?? {};
  const { jalan, sibuk, galat } = useJalan();
  const [cara, setCara] = useState<"buat" | "gabung">("buat");
  const [nama, setNama] = useState(() => teks(meta.nama_usaha));
  const [namaSaya, setNamaSaya] = useState(() => teks(meta.nama));
  const [provinsi, setProvinsi] = useState("");
  const [kabupaten, setKabupaten] = useState("");
  const [alamat, setAlamat] = useState("");
  const [kode, setKode] = useState("");

  if (meta.peran === "supplier") {
    return (
      <div className="akun-layar">
        <div className="akun-kartu">
          <h1>Ini akun supplier</h1>
          <p>Akun ini dibuat di portal supplier. Data kiriman, pembayaran, dan profil Anda ada di sana.</p>
          <a className="tombol" href="/supplier/">
            Buka portal supplier
          </a>
          <Keluar />
        </div>
      </div>
    );
  }

  const kirim = (e: FormEvent) => {
    e.preventDefault();
    void jalan(() =>
      cara === "buat" ? cloud.buatPerusahaan({ nama, namaSaya, provinsi, kabupaten, alamat }) : cloud.gabung(kode, namaSaya),
    );
  };

  return (
    <div className="akun-layar">
      <form className="akun-kartu" onSubmit={kirim}>
        <h1>Siapkan usaha Anda</h1>
        <p>Akun {cloud.sesi?.user.email} belum tergabung di usaha mana pun.</p>
        <div className="akun-pilihan" role="group">
          <button type="button" aria-pressed={cara === "buat"} onClick={() => setCara("buat")}>
            Buat usaha baru
          </button>
          <button type="button" aria-pressed={cara === "gabung"} onClick={() => setCara("gabung")}>
            Gabung dengan kode
          </button>
        </div>
        {cara === "buat" ? (
          <>
            <Kolom label="Nama usaha" required maxLength={80} placeholder="mis. UD Kayu Makmur" value={nama} onChange={(e) => setNama(e.target.value)} />
            <Kolom label="Nama Anda" maxLength={60} placeholder="Ditampilkan ke anggota tim" value={namaSaya} onChange={(e) => setNamaSaya(e.target.value)} />
            <label className="akun-kolom">
              <span>Provinsi</span>
              <select required value={provinsi} onChange={(e) => setProvinsi(e.target.value)}>
                <option value="">Pilih provinsi…</option>
                {PROVINSI.map((p) => (
                  <option key={p}>{p}</option>
                ))}
              </select>
            </label>
            <Kolom label="Kabupaten / kota" required maxLength={60} value={kabupaten} onChange={(e) => setKabupaten(e.target.value)} />
            <Kolom label="Alamat (opsional)" maxLength={160} value={alamat} onChange={(e) => setAlamat(e.target.value)} />
          </>
        ) : (
          <>
            <p>Minta kode undangan ke pemilik usaha (menu Tim di aplikasi atau versi web).</p>
            <Kolom label="Kode undangan" required value={kode} onChange={(e) => setKode(e.target.value.toUpperCase())} autoCapitalize="characters" />
            <Kolom label="Nama Anda" required maxLength={60} value={namaSaya} onChange={(e) => setNamaSaya(e.target.value)} />
          </>
        )}
        {galat && <p role="alert">{galat}</p>}
        <button type="submit" disabled={sibuk}>
          {sibuk ? "Memproses…" : cara === "buat" ? "Buat usaha" : "Gabung"}
        </button>
        <Keluar />
      </form>
    </div>
  );
}
