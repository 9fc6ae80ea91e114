// The fleet page: the company's own trucks with their costs per truck, per trip and per m³.
import { useState } from "react";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import type { Rekap } from "../../measure/transaksi/rekap";
import type { EntriKas } from "../booking/kas";
import { labelPeriode, rentangPeriode, type KunciPeriode } from "../periode";
import type { PortBuku } from "../port";
import { akunTruk, totalArmada, type KendaraanArmada } from "./akunTruk";
import { DialogTambahTruk } from "./DialogTambahTruk";
import { DialogTruk } from "./DialogTruk";
import "../buku.css";

export const PERIODE_ARMADA = ["minggu", "bulan", "bulanLalu", "tahun", "semua"] as const satisfies readonly KunciPeriode[];

export interface HalamanArmadaProps {
  kendaraan: readonly KendaraanArmada[];
  riwayat: readonly Rekap[];
  kas: readonly EntriKas[];
  desimal: Desimal;
  bolehKas: boolean;
  bolehKendaraan: boolean;
  bolehHapus: boolean;
  port: PortBuku;
  simpanKendaraan(v: KendaraanArmada): Promise<unknown>;
  sekarang?: () => Date;
  konfirmasi?: (teks: string) => boolean;
}

const atauStrip = (n: number) => (n > 0 ? formatRupiah(n) : "–");

export function HalamanArmada(props: HalamanArmadaProps) {
  const sekarang = props.sekarang ?? (() => new Date());
  const konfirmasi = props.konfirmasi ?? ((t: string) => window.confirm(t));
  const [periode, setPeriode] = useState<KunciPeriode>("bulan");
  const [buka, setBuka] = useState<string | undefined>(undefined);
  const [tambah, setTambah] = useState(false);
  const akun = akunTruk(props.kendaraan, props.riwayat, props.kas, rentangPeriode(periode, sekarang()));
  const t = totalArmada(akun);
  const terbuka = akun.find((a) => a.kunci === buka);

  return (
    <section className="buku halaman-armada">
      <header className="buku-kepala">
        <div>
          <h2>Armada</h2>
          <p className="buku-petunjuk">Truk sendiri: biaya per truk, per rit, dan per m³</p>
        </div>
        <select aria-label="Periode" value={periode} onChange={(e) => setPeriode(e.target.value as KunciPeriode)}>
          {PERIODE_ARMADA.map((p) => (
            <option key={p} value={p}>
              {labelPeriode(p)}
            </option>
          ))}
        </select>
        {props.bolehKendaraan && (
          <button type="button" onClick={() => setTambah(true)}>
            + Tambah truk
          </button>
        )}
      </header>
      <dl className="buku-angka">
        <div>
          <dt>Biaya armada · {t.truk} truk</dt>
          <dd>{formatRupiah(t.biaya)}</dd>
        </div>
        <div>
          <dt>Rit</dt>
          <dd>{t.rit}</dd>
          <dd>{formatVolume(t.volume, props.desimal)} m³ diangkut</dd>
        </div>
        <div>
          <dt>Biaya per rit</dt>
          <dd>{formatRupiah(t.perRit)}</dd>
        </div>
        <div>
          <dt>Biaya per m³</dt>
          <dd>{atauStrip(t.perM3)}</dd>
        </div>
      </dl>
      {akun.length === 0 ? (
        <div>
          <h3>Belum ada truk armada</h3>
          <p className="buku-petunjuk">
            Tambahkan truk milik sendiri, lalu catat solar, uang jalan, upah sopir, servis, dan biaya lain. Rit dihitung dari nota yang
            memakai no. mobil truk itu.
          </p>
        </div>
      ) : (
        <table className="buku-tabel">
          <thead>
            <tr>
              <th>Truk</th>
              <th>Rit</th>
              <th>Volume (m³)</th>
              <th className="uang">Biaya</th>
              <th className="uang">Per rit</th>
              <th className="uang">Per m³</th>
            </tr>
          </thead>
          <tbody>
            {akun.map((a) => (
              <tr key={a.kunci}>
                <td>
                  <button type="button" className="tautan" onClick={() => setBuka(a.kunci)}>
                    {a.noMobil}
                  </button>
                  {!a.terdaftar && <span className="lencana"> bukan armada</span>}
                  <small>
                    {a.sopir}
                    {a.sopir && a.terakhir ? " · " : ""}
                    {a.terakhir ? `terakhir ${tanggalPendek(keWaktu(a.terakhir))}` : ""}
                  </small>
                </td>
                <td>{a.rit.length}</td>
                <td>{formatVolume(a.volume, props.desimal)}</td>
                <td className="uang">{formatRupiah(a.total)}</td>
                <td className="uang">{formatRupiah(a.perRit)}</td>
                <td className="uang">{atauStrip(a.perM3)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {tambah && <DialogTambahTruk kendaraan={props.kendaraan} simpanKendaraan={props.simpanKendaraan} tutup={() => setTambah(false)} />}
      {terbuka && (
        <DialogTruk
          akun={terbuka}
          riwayat={props.riwayat}
          desimal={props.desimal}
          labelPeriode={labelPeriode(periode)}
          bolehKas={props.bolehKas}
          bolehKendaraan={props.bolehKendaraan}
          bolehHapus={props.bolehHapus}
          port={props.port}
          simpanKendaraan={props.simpanKendaraan}
          sekarang={sekarang}
          konfirmasi={konfirmasi}
          tutup={() => setBuka(undefined)}
        />
      )}
    </section>
  );
}
