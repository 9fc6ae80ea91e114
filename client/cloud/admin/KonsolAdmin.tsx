// The platform operator's console: totals across all companies and one row per company. Read-only. Shown
// by the start-up gate to an operator without a company (no frame around it, so it brings its own
// "Keluar") and as the frame's "Admin Platform" page.
import { useCallback, useEffect, useState } from "react";
import { formatJumlah } from "../../format/angka";
import { keWaktu, tanggalJam, waktuRelatif } from "../../format/tanggal";
import { useCloud } from "../CloudProvider";
import { GalatBackend } from "../galat";
import { pesanUntukPengguna, useJalan } from "../useJalan";
import { muatRingkasanPlatform, urutkanUsaha, type ArahUrut, type RingkasanPlatform } from "./ringkasanPlatform";
import "../../books/buku.css";
import "./admin.css";

type Keadaan = { jenis: "memuat" } | { jenis: "galat"; pesan: string } | { jenis: "siap"; ringkasan: RingkasanPlatform };

function pesanGagal(galat: unknown): string {
  // Only the operator list decides; an operator taken off it meanwhile reads why, not a generic refusal.
  if (galat instanceof GalatBackend && galat.code === "42501") return "Akun ini tidak terdaftar sebagai admin platform.";
  return pesanUntukPengguna(galat);
}

function TabelUsaha(props: { ringkasan: RingkasanPlatform }) {
  const [arah, setArah] = useState<ArahUrut>("terbaru");
  const sekarang = new Date();
  if (props.ringkasan.daftar.length === 0) {
    return <p className="kartu konsol-kosong">Belum ada usaha yang terdaftar di platform.</p>;
  }
  return (
    <div className="konsol-gulir">
      <table className="buku-tabel konsol-tabel" aria-label="Daftar usaha">
        <thead>
          <tr>
            <th scope="col">Usaha</th>
            <th scope="col" className="angka">Anggota</th>
            <th scope="col" className="angka">Cabang</th>
            <th scope="col" className="angka">Transaksi</th>
            <th scope="col" className="angka">30 hari terakhir</th>
            <th scope="col" aria-sort={arah === "terbaru" ? "descending" : "ascending"}>
              <button
                type="button"
                className="tautan"
                title={arah === "terbaru" ? "Urutkan dari yang terlama" : "Urutkan dari yang terbaru"}
                onClick={() => setArah(arah === "terbaru" ? "terlama" : "terbaru")}
              >
                Terakhir diubah {arah === "terbaru" ? "↓" : "↑"}
              </button>
            </th>
          </tr>
        </thead>
        <tbody>
          {urutkanUsaha(props.ringkasan.daftar, arah).map((u, i) => {
            const waktu = keWaktu(u.diubah);
            return (
              <tr key={`${u.nama}-${u.diubah}-${i}`}>
                <td>{u.nama}</td>
                <td className="angka">{formatJumlah(u.anggota)}</td>
                <td className="angka">{formatJumlah(u.cabang)}</td>
                <td className="angka">{formatJumlah(u.transaksi)}</td>
                <td className="angka">{formatJumlah(u.transaksi30Hari)}</td>
                <td title={tanggalJam(waktu)}>{waktuRelatif(waktu, sekarang)}</td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}

export function KonsolAdmin(props: { dariGerbang?: boolean }) {
  const cloud = useCloud();
  const { klien } = cloud;
  const keluar = useJalan();
  const [keadaan, setKeadaan] = useState<Keadaan>({ jenis: "memuat" });

  const muat = useCallback(async () => {
    setKeadaan({ jenis: "memuat" });
    try {
      setKeadaan({ jenis: "siap", ringkasan: await muatRingkasanPlatform(klien) });
    } catch (galat) {
      setKeadaan({ jenis: "galat", pesan: pesanGagal(galat) });
    }
  }, [klien]);

  useEffect(() => {
    // Loading is the effect's purpose; the state it sets comes from the backend's answer.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    void muat();
  }, [muat]);

  const isi = (
    <section className="buku konsol-admin" aria-label="Admin Platform">
      <header className="buku-kepala">
        <h2>
          Admin Platform <small>Ringkasan semua usaha</small>
        </h2>
        {props.dariGerbang && (
          <>
            <span className="buku-petunjuk">{cloud.sesi?.user.email}</span>
            <button type="button" disabled={keluar.sibuk} onClick={() => void keluar.jalan(() => cloud.keluar())}>
              Keluar
            </button>
          </>
        )}
      </header>
      {keadaan.jenis === "memuat" && (
        <p role="status" aria-busy="true">
          Memuat ringkasan platform…
        </p>
      )}
      {keadaan.jenis === "galat" && (
        <div className="kartu kartu-galat" role="alert">
          <p>Ringkasan platform gagal dimuat. {keadaan.pesan}</p>
          <button type="button" onClick={() => void muat()}>
            Coba lagi
          </button>
        </div>
      )}
      {keadaan.jenis === "siap" && (
        <>
          <dl className="buku-angka" aria-label="Jumlah di platform">
            <div>
              <dt>Usaha</dt>
              <dd>{formatJumlah(keadaan.ringkasan.perusahaan)}</dd>
            </div>
            <div>
              <dt>Anggota tim</dt>
              <dd>{formatJumlah(keadaan.ringkasan.anggota)}</dd>
            </div>
            <div>
              <dt>Akun terdaftar</dt>
              <dd>{formatJumlah(keadaan.ringkasan.akun)}</dd>
            </div>
          </dl>
          <TabelUsaha ringkasan={keadaan.ringkasan} />
        </>
      )}
    </section>
  );
  return props.dariGerbang ? <main className="konsol-layar">{isi}</main> : isi;
}
