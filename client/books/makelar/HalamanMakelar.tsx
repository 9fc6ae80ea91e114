// The broker commission page: what each broker earned from the notes, what was paid, what remains.
import { useState } from "react";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import type { Rekap } from "../../measure/transaksi/rekap";
import type { EntriKas } from "../booking/kas";
import { labelPeriode, rentangPeriode, type KunciPeriode } from "../periode";
import type { PortBuku } from "../port";
import { akunMakelar, ringkasanMakelar, teksSisa } from "./akunMakelar";
import { DialogMakelar } from "./DialogMakelar";
import "../buku.css";

export const PERIODE_MAKELAR = ["bulan", "bulanLalu", "tahun", "semua"] as const satisfies readonly KunciPeriode[];

export interface HalamanMakelarProps {
  riwayat: readonly Rekap[];
  kas: readonly EntriKas[];
  desimal: Desimal;
  bolehBayar: boolean;
  bolehHapus: boolean;
  port: PortBuku;
  sekarang?: () => Date;
  konfirmasi?: (teks: string) => boolean;
}

export function HalamanMakelar(props: HalamanMakelarProps) {
  const sekarang = props.sekarang ?? (() => new Date());
  const konfirmasi = props.konfirmasi ?? ((t: string) => window.confirm(t));
  const [periode, setPeriode] = useState<KunciPeriode>("bulan");
  const [semua, setSemua] = useState(false);
  const [buka, setBuka] = useState<string | undefined>(undefined);
  const akun = akunMakelar(props.riwayat, props.kas);
  const r = ringkasanMakelar(akun, rentangPeriode(periode, sekarang()));
  const tampil = semua ? akun : akun.filter((a) => a.sisa > 0);
  const label = labelPeriode(periode).toLowerCase();
  const terbuka = akun.find((a) => a.kunci === buka);

  return (
    <section className="buku halaman-makelar">
      <header className="buku-kepala">
        <div>
          <h2>Komisi makelar</h2>
          <p className="buku-petunjuk">Fee makelar per m³, per nota, atau persen, dengan rekap sisa yang belum dibayar</p>
        </div>
        <select aria-label="Periode" value={periode} onChange={(e) => setPeriode(e.target.value as KunciPeriode)}>
          {PERIODE_MAKELAR.map((p) => (
            <option key={p} value={p}>
              {labelPeriode(p)}
            </option>
          ))}
        </select>
      </header>
      <dl className="buku-angka">
        <div>
          <dt>Komisi belum dibayar · {r.makelarBelumLunas} makelar</dt>
          <dd data-warna={r.belumDibayar > 0 ? "peringatan" : "aksen"}>{formatRupiah(r.belumDibayar)}</dd>
        </div>
        <div>
          <dt>Komisi dari nota · {label}</dt>
          <dd>{formatRupiah(r.komisiPeriode)}</dd>
        </div>
        <div>
          <dt>Sudah dibayar · {label}</dt>
          <dd>{formatRupiah(r.dibayarPeriode)}</dd>
        </div>
      </dl>
      <div className="buku-pilihan">
        <button type="button" aria-pressed={!semua} onClick={() => setSemua(false)}>
          Belum lunas
        </button>
        <button type="button" aria-pressed={semua} onClick={() => setSemua(true)}>
          Semua makelar ({akun.length})
        </button>
      </div>
      {tampil.length === 0 ? (
        akun.length > 0 ? (
          <div>
            <h3>Semua komisi sudah lunas</h3>
            <p className="buku-petunjuk">Pilih "Semua makelar" untuk melihat riwayatnya.</p>
          </div>
        ) : (
          <div>
            <h3>Belum ada komisi makelar</h3>
            <p className="buku-petunjuk">Isi nama makelar dan tarif komisi di bagian "Komisi makelar" saat menyimpan pembelian atau penjualan.</p>
          </div>
        )
      ) : (
        <table className="buku-tabel">
          <thead>
            <tr>
              <th>Makelar</th>
              <th>Nota</th>
              <th>Volume (m³)</th>
              <th className="uang">Komisi</th>
              <th className="uang">Dibayar</th>
              <th className="uang">Sisa</th>
            </tr>
          </thead>
          <tbody>
            {tampil.map((a) => (
              <tr key={a.kunci}>
                <td>
                  <button type="button" className="tautan" onClick={() => setBuka(a.kunci)}>
                    {a.nama}
                  </button>
                  {a.terakhir && <small>terakhir {tanggalPendek(keWaktu(a.terakhir))}</small>}
                </td>
                <td>{a.nota.length}</td>
                <td>{formatVolume(a.volume, props.desimal)}</td>
                <td className="uang">{formatRupiah(a.komisi)}</td>
                <td className="uang">{formatRupiah(a.dibayar)}</td>
                <td className="uang" data-warna={a.sisa > 0 ? "peringatan" : a.sisa < 0 ? "info" : "aksen"}>
                  {teksSisa(a.sisa)}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {terbuka && (
        <DialogMakelar
          akun={terbuka}
          desimal={props.desimal}
          bolehBayar={props.bolehBayar}
          bolehHapus={props.bolehHapus}
          port={props.port}
          sekarang={sekarang}
          konfirmasi={konfirmasi}
          tutup={() => setBuka(undefined)}
        />
      )}
    </section>
  );
}
