// The "Riwayat aktivitas" page for the owner and branch heads: the team's log, newest first, in pages of
// 100, with a search, filter chips and one group per local day.
import { useCallback, useEffect, useRef, useState } from "react";
import { jamMenit, keWaktu } from "../../format/tanggal";
import { bukuJejak, namaBerkasJejak } from "../../books/ekspor/bukuJejak";
import { unduhXlsx } from "../../books/ekspor/unduh";
import { useCloud } from "../CloudProvider";
import {
  CHIP_JEJAK,
  cocokCari,
  cocokSaringanJejak,
  HALAMAN_JEJAK,
  ikonJejak,
  jejakBelumAktif,
  judulHariJejak,
  KOLOM_JEJAK,
  PESAN_JEJAK_BELUM_AKTIF,
  sambung,
  type Jejak,
  type SaringanJejak,
} from "./cariJejak";
import "../notifikasi/notifikasi.css";

interface Isi {
  daftar: Jejak[];
  /** Rows fetched so far, the next page's offset. */
  dari: number;
  lagi: boolean;
  memuat: boolean;
  galat?: string;
}

export function HalamanJejak() {
  const { klien, keanggotaan } = useCloud();
  const pid = keanggotaan?.perusahaan.id;
  const [isi, setIsi] = useState<Isi>({ daftar: [], dari: 0, lagi: false, memuat: true });
  const [cari, setCari] = useState("");
  const [saringan, setSaringan] = useState<SaringanJejak>("semua");
  const generasi = useRef(0);

  const muat = useCallback(
    async (dari: number, lama: Jejak[]) => {
      const ke = ++generasi.current;
      setIsi((s) => ({ ...s, memuat: true }));
      const j = await klien
        .from("jejak")
        .select(KOLOM_JEJAK)
        .eq("perusahaan_id", pid)
        .order("waktu", { ascending: false })
        .order("id", { ascending: false })
        .range(dari, dari + HALAMAN_JEJAK - 1);
      if (ke !== generasi.current) return;
      if (j.error) {
        const galat = jejakBelumAktif(j.error) ? PESAN_JEJAK_BELUM_AKTIF : `Gagal memuat: ${j.error.message}`;
        // A failed older page leaves "Muat lebih lama" in place to be asked for again.
        setIsi({ daftar: lama, dari, lagi: dari > 0, memuat: false, galat });
        return;
      }
      const halaman = (j.data ?? []) as Jejak[];
      setIsi({ daftar: sambung(lama, halaman), dari: dari + halaman.length, lagi: halaman.length === HALAMAN_JEJAK, memuat: false });
    },
    [klien, pid],
  );

  useEffect(() => {
    // Loading is the effect's purpose; the state it sets comes from the backend's answer.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    if (pid) void muat(0, []);
  }, [pid, muat]);

  const tampil = isi.daftar.filter((j) => cocokSaringanJejak(j, saringan) && cocokCari(j, cari));
  const sekarang = new Date();
  const hari = new Map<string, Jejak[]>();
  for (const j of tampil) {
    const judul = judulHariJejak(keWaktu(j.waktu), sekarang);
    hari.set(judul, [...(hari.get(judul) ?? []), j]);
  }

  return (
    <div className="halaman-notifikasi">
      <header className="notif-kepala">
        <h1>Riwayat aktivitas</h1>
        <button type="button" disabled={isi.memuat} onClick={() => void muat(0, [])}>
          {isi.memuat ? "Memuat…" : "Muat ulang"}
        </button>
        <button
          type="button"
          disabled={tampil.length === 0}
          onClick={() => unduhXlsx(bukuJejak(tampil, keanggotaan?.perusahaan.nama ?? ""), namaBerkasJejak(new Date()))}
        >
          Unduh Excel
        </button>
      </header>
      <p>Catatan otomatis setiap data tim ditambah, diubah, atau dihapus (disimpan 1 tahun, tidak bisa diubah).</p>
      <input
        type="search"
        aria-label="Cari aktivitas"
        placeholder="Cari nama anggota, data, jumlah…"
        value={cari}
        onChange={(e) => setCari(e.target.value)}
      />
      <div className="notif-chip" role="group" aria-label="Saring aktivitas">
        {CHIP_JEJAK.map(([id, label]) => (
          <button key={id} type="button" aria-pressed={saringan === id} onClick={() => setSaringan(id)}>
            {label}
          </button>
        ))}
      </div>
      {isi.galat && <p role="alert">{isi.galat}</p>}
      {!isi.memuat && !isi.galat && tampil.length === 0 && (
        <p className="notif-kosong">
          {isi.daftar.length > 0
            ? "Tidak ada yang cocok dengan filter / pencarian."
            : "Belum ada aktivitas. Aktivitas anggota tim muncul di sini setelah datanya tersinkron ke cloud."}
        </p>
      )}
      {[...hari].map(([judul, daftar]) => (
        <section key={judul} aria-label={judul}>
          <h2>{judul}</h2>
          <ul className="notif-daftar">
            {daftar.map((j) => {
              const ikon = ikonJejak(j);
              return (
                <li key={j.id}>
                  <span className={`jejak-ikon ${ikon.warna}`} role="img" aria-label={ikon.arti}>
                    {ikon.ikon}
                  </span>
                  <span className="notif-teks">
                    <strong>{j.judul}</strong>
                    {j.isi && <span>{j.isi}</span>}
                    <small>{[j.pelaku_nama, j.cabang_nama].filter(Boolean).join(" · ")}</small>
                  </span>
                  <small className="jejak-jam">{jamMenit(keWaktu(j.waktu))}</small>
                </li>
              );
            })}
          </ul>
        </section>
      ))}
      {isi.lagi && (
        <button type="button" disabled={isi.memuat} onClick={() => void muat(isi.dari, isi.daftar)}>
          Muat lebih lama
        </button>
      )}
    </div>
  );
}
