// The "Notifikasi" page: filter chips, day groups and relative times. Opening an item marks it read
// and goes to the page of its record.
import { useState } from "react";
import { keWaktu, waktuRelatif } from "../../format/tanggal";
import { bukaHalaman } from "../../frame/useHalaman";
import { useJalan } from "../useJalan";
import { cocokSaringan, kelompokkan, ruteNotifikasi, tandaNotifikasi, type Notifikasi, type Saringan } from "./notifikasi";
import { useNotifikasi } from "./NotifikasiProvider";
import "./notifikasi.css";

export function HalamanNotifikasi() {
  const n = useNotifikasi();
  // Marking all and deleting say when they fail; opening an item marks it read quietly.
  const aksi = useJalan();
  const [saringan, setSaringan] = useState<Saringan>("semua");
  const sekarang = new Date();
  const chip: [Saringan, string][] = [
    ["semua", "Semua"],
    ["belum", `Belum dibaca (${n.belum})`],
    ["transaksi", "Transaksi"],
    ["kas", "Kas"],
    ["utang", "Utang"],
    ["tim", "Tim"],
  ];
  const tampil = n.daftar.filter((x) => cocokSaringan(x, saringan));
  const buka = (x: Notifikasi) => {
    if (x.dibaca === null) void n.baca(x.id).catch(() => undefined);
    const rute = ruteNotifikasi(x);
    if (rute) bukaHalaman(rute);
  };

  return (
    <div className="halaman-notifikasi">
      <header className="notif-kepala">
        <h1>Notifikasi</h1>
        <button type="button" disabled={n.belum === 0 || aksi.sibuk} onClick={() => void aksi.jalan(() => n.baca())}>
          Tandai semua dibaca
        </button>
        <button
          type="button"
          disabled={n.daftar.every((x) => x.dibaca === null)}
          onClick={() => void aksi.jalan(() => n.hapusDibaca())}
        >
          Hapus yang sudah dibaca
        </button>
      </header>
      <div className="notif-chip" role="group" aria-label="Saring notifikasi">
        {chip.map(([id, label]) => (
          <button key={id} type="button" aria-pressed={saringan === id} onClick={() => setSaringan(id)}>
            {label}
          </button>
        ))}
      </div>
      {tampil.length === 0 && <p className="notif-kosong">Belum ada notifikasi.</p>}
      {kelompokkan(tampil, sekarang).map((g) => (
        <section key={g.judul} aria-label={g.judul}>
          <h2>{g.judul}</h2>
          <ul className="notif-daftar">
            {g.isi.map((x) => {
              const t = tandaNotifikasi(x);
              return (
                <li key={x.id} className={x.dibaca === null ? "belum" : undefined}>
                  <button type="button" className="notif-isi" onClick={() => buka(x)}>
                    <span className={`notif-tanda ${t.warna}`} aria-hidden="true">
                      {t.ikon}
                    </span>
                    <span className="notif-teks">
                      <strong>{x.judul}</strong>
                      <span>{x.isi}</span>
                      <small>
                        {[x.pelaku_nama, x.cabang_nama, waktuRelatif(keWaktu(x.dibuat), sekarang)].filter(Boolean).join(" · ")}
                      </small>
                    </span>
                  </button>
                  <button type="button" className="notif-hapus" aria-label="Hapus notifikasi" onClick={() => void aksi.jalan(() => n.hapus(x.id))}>
                    ✕
                  </button>
                </li>
              );
            })}
          </ul>
        </section>
      ))}
    </div>
  );
}
