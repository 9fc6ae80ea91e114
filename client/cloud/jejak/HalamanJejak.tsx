// The "Riwayat aktivitas" page for the owner and branch heads: the team's log, newest first, in pages of
// 100, with a search, filter chips and one group per local day.
import { useCallback, useEffect, useRef, useState } from "react";
import { hariKalender, jamMenit, keWaktu, tanggalPanjang } from "../../format/tanggal";
import { useCloud } from "../CloudProvider";
import { GalatBackend, tabelTidakAda } from "../galat";
import { cocokSaringan, type Saringan } from "../notifikasi/notifikasi";
import { bukuJejak, namaBerkasJejak } from "../../books/ekspor/bukuJejak";
import { unduhXlsx } from "../../books/ekspor/unduh";
import { cocokCari, HALAMAN_JEJAK, KOLOM_JEJAK, sambung, type Jejak } from "./cariJejak";
import "../notifikasi/notifikasi.css";

const IKON: Record<string, string> = { tambah: "+", ubah: "✎", hapus: "✕", bayar: "¤", draft: "…", keluar: "☺" };
const CHIP: [Saringan, string][] = [
  ["semua", "Semua"],
  ["transaksi", "Transaksi"],
  ["kas", "Kas"],
  ["utang", "Utang"],
  ["tim", "Tim"],
];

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
  const [saringan, setSaringan] = useState<Saringan>("semua");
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
        const g = new GalatBackend(j.error, j.status);
        const galat = tabelTidakAda(g) ? "Riwayat aktivitas belum tersedia di server: jalankan migrasi 0800_jejak_notifikasi.sql." : g.message;
        setIsi({ daftar: lama, dari, lagi: false, memuat: false, galat });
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

  const tampil = isi.daftar.filter((j) => cocokSaringan({ tabel: j.tabel, dibaca: null }, saringan) && cocokCari(j, cari));
  const hari = new Map<string, Jejak[]>();
  for (const j of tampil) {
    const judul = tanggalPanjang(hariKalender(j.waktu));
    hari.set(judul, [...(hari.get(judul) ?? []), j]);
  }

  return (
    <div className="halaman-notifikasi">
      <header className="notif-kepala">
        <h1>Riwayat aktivitas</h1>
        <button
          type="button"
          disabled={tampil.length === 0}
          onClick={() => unduhXlsx(bukuJejak(tampil, keanggotaan?.perusahaan.nama ?? ""), namaBerkasJejak(new Date()))}
        >
          Unduh Excel
        </button>
      </header>
      <input type="search" aria-label="Cari aktivitas" placeholder="Cari nama, nota, jumlah…" value={cari} onChange={(e) => setCari(e.target.value)} />
      <div className="notif-chip" role="group" aria-label="Saring aktivitas">
        {CHIP.map(([id, label]) => (
          <button key={id} type="button" aria-pressed={saringan === id} onClick={() => setSaringan(id)}>
            {label}
          </button>
        ))}
      </div>
      {isi.galat && <p role="alert">{isi.galat}</p>}
      {!isi.memuat && !isi.galat && tampil.length === 0 && <p className="notif-kosong">Belum ada aktivitas.</p>}
      {[...hari].map(([judul, daftar]) => (
        <section key={judul} aria-label={judul}>
          <h2>{judul}</h2>
          <ul className="notif-daftar">
            {daftar.map((j) => (
              <li key={j.id}>
                <span className="notif-tanda" aria-hidden="true">
                  {IKON[j.aksi] ?? "•"}
                </span>
                <span className="notif-teks">
                  <strong>{j.judul}</strong>
                  <span>{j.isi}</span>
                  <small>{[jamMenit(keWaktu(j.waktu)), j.pelaku_nama, j.cabang_nama].filter(Boolean).join(" · ")}</small>
                </span>
              </li>
            ))}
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
