// The start page: the period's figures, two six-month charts, branches, stock, species and the latest
// transactions, all recomputed from the branch-filtered snapshot.
import { useState } from "react";
import { formatJumlah } from "../../format/angka";
import { keWaktu, tanggalJam } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import type { Rekaman } from "../../cloud/tabel";
import type { EntriKas } from "../booking/kas";
import type { Utang } from "../booking/utang";
import { totalKas } from "../kas/total";
import { labelPeriode, rentangPeriode, type KunciPeriode } from "../periode";
import { PilihPeriode } from "../PilihPeriode";
import { hitungStok, TOLERANSI_M3 } from "../stok/hitungStok";
import type { ItemTempo } from "../utang/jatuhTempo";
import { KartuJatuhTempo } from "../utang/KartuJatuhTempo";
import { ringkasanUtang } from "../utang/nilai";
import { seriBulanan, type Bulan } from "./bulanan";
import { berlaku, fakta } from "./fakta";
import { GrafikBulanan } from "./GrafikBulanan";
import { perCabang, type Cabang } from "./perCabang";
import { perJenis } from "./perJenis";
import { totalTransaksi } from "./totalTransaksi";
import { dalam, LABEL_JENIS, pihakTransaksi, teks, type TransaksiLaporan } from "./transaksi";
import "../buku.css";
import "./laporan.css";

export interface HalamanDashboardProps {
  namaPerusahaan: string;
  cabang: readonly Cabang[];
  cabangAktif: string;
  pilihCabang(id: string): void;
  /** Branch-filtered lists. */
  riwayat: readonly TransaksiLaporan[];
  kas: readonly EntriKas[];
  utang: readonly Utang[];
  koreksiStok: readonly Rekaman[];
  produksi: readonly Rekaman[];
  /** Every branch's transactions and cash, for the table of branches. */
  semuaRiwayat: readonly TransaksiLaporan[];
  semuaKas: readonly EntriKas[];
  boleh(kunci: "transaksi" | "kas" | "utang"): boolean;
  jatuhTempo: { daftar: readonly ItemTempo[]; hariDepan: number };
  desimal: Desimal;
  sekarang?: () => Date;
}

const TAMPIL = 8;
const WARNA_BELI = "#ef6c00";
const WARNA_JUAL = "#2e7d32";
const WARNA_MASUK = "#1565c0";
const WARNA_KELUAR = "#c62828";

function bertandaRupiah(n: number): string {
  return `${n < 0 ? "−" : "+"}${formatRupiah(Math.abs(n))}`;
}

/** The chart's sold-minus-bought volume line; the residue of summing the same logs on other notes counts as none. */
function selisihVolume(b: Bulan, v: (m3: number) => string) {
  const beda = b.volumeJual - b.volumeBeli;
  const d = Math.abs(beda) < TOLERANSI_M3 ? 0 : beda;
  return { label: "Selisih volume", teks: `${d < 0 ? "−" : "+"}${v(Math.abs(d))} m³`, negatif: d < 0 };
}

export function subjudulCabang(nama: string, cabang: readonly Cabang[], cabangAktif: string): string {
  if (cabangAktif) return `${nama} · ${cabang.find((c) => c.id === cabangAktif)?.nama ?? ""}`;
  return cabang.length > 1 ? `${nama} · semua cabang` : nama;
}

export function HalamanDashboard(props: HalamanDashboardProps) {
  const kini = (props.sekarang ?? (() => new Date()))();
  const [periode, setPeriode] = useState<KunciPeriode>("bulan");
  const [satuan, setSatuan] = useState<"rp" | "m3">("rp");
  const { desimal } = props;
  const v = (m3: number) => formatVolume(m3, desimal);
  const rentang = rentangPeriode(periode, kini);
  const label = labelPeriode(periode);

  const semua = props.riwayat.map(fakta);
  const diPeriode = semua.filter((f) => berlaku(f) && dalam(f.waktu, rentang));
  const total = totalTransaksi(diPeriode);
  const saldo = totalKas(props.kas).selisih;
  const kasPeriode = totalKas(props.kas.filter((k) => dalam(Date.parse(k.tanggal), rentang)));
  const utang = ringkasanUtang(props.utang);
  const bulan = seriBulanan(semua, props.kas, kini);
  const stok = hitungStok(props.riwayat, props.koreksiStok, props.produksi);
  const jenis = perJenis(diPeriode).slice(0, TAMPIL);
  const terbaru = semua
    .filter(berlaku)
    .sort((a, b) => (b.waktu || 0) - (a.waktu || 0))
    .slice(0, TAMPIL);
  const draftStaf = props.riwayat.filter((t) => t.status === "draft" && t.serahkan === true && !t.dihapus).length;
  const tabelCabang =
    props.cabang.length > 1 && !props.cabangAktif ? perCabang(props.cabang, props.semuaRiwayat.map(fakta), props.semuaKas, rentang) : [];

  return (
    <section className="buku halaman-dashboard">
      <header className="buku-kepala">
        <h2>
          Dashboard <small>{subjudulCabang(props.namaPerusahaan, props.cabang, props.cabangAktif)}</small>
        </h2>
        <PilihPeriode nilai={periode} ubah={setPeriode} />
      </header>
      {draftStaf > 0 && props.boleh("transaksi") && (
        <p className="kartu dasbor-banner">
          Ada {draftStaf} draft Tally dari staf yang menunggu diproses. Buka <a href="#/riwayat">Riwayat</a> → Draft Tally.
        </p>
      )}
      {props.boleh("utang") && props.jatuhTempo.daftar.length > 0 && (
        <KartuJatuhTempo daftar={props.jatuhTempo.daftar} hariDepan={props.jatuhTempo.hariDepan} atur={() => (location.hash = "#/utang")} />
      )}
      <dl className="buku-angka">
        <div>
          <dt>Pembelian</dt>
          <dd>{formatRupiah(total.nilaiBeli)}</dd>
          <dd>
            {formatJumlah(total.jumlahBeli)} transaksi · {v(total.volumeBeli)} m³
          </dd>
        </div>
        <div>
          <dt>Penjualan</dt>
          <dd data-positif>{formatRupiah(total.nilaiJual)}</dd>
          <dd>
            {formatJumlah(total.jumlahJual)} transaksi · {v(total.volumeJual)} m³
          </dd>
        </div>
        <div>
          <dt>Saldo kas</dt>
          <dd data-negatif={saldo < 0 || undefined}>{formatRupiah(saldo)}</dd>
          <dd>
            {label}: {bertandaRupiah(kasPeriode.selisih)}
          </dd>
        </div>
        <div>
          <dt>Sisa utang / piutang</dt>
          <dd data-negatif={utang.sisaUtang > 0 || undefined}>{formatRupiah(utang.sisaUtang)}</dd>
          <dd>Piutang {formatRupiah(utang.sisaPiutang)}</dd>
        </div>
      </dl>
      <div className="dasbor-grafik">
        <GrafikBulanan
          judul="Pembelian vs penjualan"
          bulan={bulan}
          seri={
            satuan === "rp"
              ? [
                  { label: "Pembelian", warna: WARNA_BELI, nilai: (b) => b.nilaiBeli },
                  { label: "Penjualan", warna: WARNA_JUAL, nilai: (b) => b.nilaiJual },
                ]
              : [
                  { label: "Pembelian", warna: WARNA_BELI, nilai: (b) => b.volumeBeli },
                  { label: "Penjualan", warna: WARNA_JUAL, nilai: (b) => b.volumeJual },
                ]
          }
          format={satuan === "rp" ? formatRupiah : (n) => `${v(n)} m³`}
          formatSumbu={satuan === "rp" ? undefined : (n) => v(n)}
          tambahan={(b) =>
            satuan === "rp"
              ? { label: "Selisih jual − beli", teks: bertandaRupiah(b.nilaiJual - b.nilaiBeli), negatif: b.nilaiJual - b.nilaiBeli < 0 }
              : selisihVolume(b, v)
          }
          kosong="Belum ada pembelian / penjualan pada 6 bulan terakhir."
        >
          <fieldset className="buku-pilihan">
            <button type="button" aria-pressed={satuan === "rp"} onClick={() => setSatuan("rp")}>
              Rp
            </button>
            <button type="button" aria-pressed={satuan === "m3"} onClick={() => setSatuan("m3")}>
              m³
            </button>
          </fieldset>
        </GrafikBulanan>
        {props.boleh("kas") && (
          <GrafikBulanan
            judul="Arus kas"
            bulan={bulan}
            seri={[
              { label: "Kas masuk", warna: WARNA_MASUK, nilai: (b) => b.kasMasuk },
              { label: "Kas keluar", warna: WARNA_KELUAR, nilai: (b) => b.kasKeluar },
            ]}
            format={formatRupiah}
            tambahan={(b) => ({ label: "Selisih masuk − keluar", teks: bertandaRupiah(b.kasMasuk - b.kasKeluar), negatif: b.kasMasuk - b.kasKeluar < 0 })}
            kosong="Belum ada catatan kas pada 6 bulan terakhir."
          />
        )}
      </div>
      {tabelCabang.length > 0 && (
        <section className="kartu" aria-label="Per cabang">
          <h3>Per cabang · {label}</h3>
          <table className="buku-tabel">
            <thead>
              <tr>
                <th>Cabang</th>
                <th className="uang">Transaksi</th>
                <th className="uang">Beli (m³)</th>
                <th className="uang">Jual (m³)</th>
                <th className="uang">Pembelian</th>
                <th className="uang">Penjualan</th>
                <th className="uang">Kas masuk</th>
                <th className="uang">Kas keluar</th>
              </tr>
            </thead>
            <tbody>
              {tabelCabang.map((b) => (
                <tr key={b.cabang.id} className="dapat-klik" onClick={() => props.pilihCabang(b.cabang.id)}>
                  <td>{b.cabang.nama}</td>
                  <td className="uang">{formatJumlah(b.transaksi)}</td>
                  <td className="uang">{v(b.volumeBeli)}</td>
                  <td className="uang">{v(b.volumeJual)}</td>
                  <td className="uang">{formatRupiah(b.nilaiBeli)}</td>
                  <td className="uang">{formatRupiah(b.nilaiJual)}</td>
                  <td className="uang">{formatRupiah(b.kasMasuk)}</td>
                  <td className="uang">{formatRupiah(b.kasKeluar)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </section>
      )}
      <section className="kartu" aria-label="Stok kayu">
        <header className="buku-kepala">
          <h3>Stok kayu</h3>
          <a href="#/stok">Detail</a>
        </header>
        {stok.length === 0 ? (
          <p className="buku-petunjuk">Belum ada transaksi.</p>
        ) : (
          <table className="buku-tabel">
            <thead>
              <tr>
                <th>Jenis</th>
                <th className="uang">Masuk (m³)</th>
                <th className="uang">Keluar (m³)</th>
                <th className="uang">Sisa (m³)</th>
                <th className="uang">Sisa btg</th>
              </tr>
            </thead>
            <tbody>
              {stok.map((s) => (
                <tr key={s.jenis}>
                  <td>{s.jenis}</td>
                  <td className="uang">{v(s.masukVol)}</td>
                  <td className="uang">{v(s.keluarVol)}</td>
                  <td className="uang" data-lewat={s.sisaVol < 0 || undefined}>
                    {v(s.sisaVol)}
                  </td>
                  <td className="uang">{formatJumlah(s.sisaBtg)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </section>
      <section className="kartu" aria-label="Per jenis kayu">
        <h3>Per jenis kayu · {label}</h3>
        {jenis.length === 0 ? (
          <p className="buku-petunjuk">Belum ada transaksi pada periode ini.</p>
        ) : (
          <table className="buku-tabel">
            <thead>
              <tr>
                <th>Jenis</th>
                <th className="uang">Batang</th>
                <th className="uang">Volume (m³)</th>
                <th className="uang">Nilai</th>
              </tr>
            </thead>
            <tbody>
              {jenis.map((j) => (
                <tr key={j.jenis}>
                  <td>{j.jenis}</td>
                  <td className="uang">{formatJumlah(j.batang)}</td>
                  <td className="uang">{v(j.volume)}</td>
                  <td className="uang">{j.nilai === 0 ? "-" : formatRupiah(j.nilai)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </section>
      <section className="kartu" aria-label="Transaksi terbaru">
        <header className="buku-kepala">
          <h3>Transaksi terbaru</h3>
          <a href="#/riwayat">Lihat semua</a>
        </header>
        {terbaru.length === 0 ? (
          <p className="buku-petunjuk">Belum ada transaksi. Data dari aplikasi HP akan muncul di sini.</p>
        ) : (
          <table className="buku-tabel">
            <tbody>
              {terbaru.map((f) => (
                <tr key={f.t.id}>
                  <td>{tanggalJam(keWaktu(teks(f.t.tanggal)))}</td>
                  <td>
                    <span className="lencana" data-jenis={f.jenis === "pembelian" ? "keluar" : "masuk"}>
                      {LABEL_JENIS[f.jenis]}
                    </span>
                  </td>
                  <td>{pihakTransaksi(f.t) || teks(f.t.judul)}</td>
                  <td className="uang">{v(f.volume)} m³</td>
                  <td className="uang">{formatRupiah(f.nilai)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </section>
    </section>
  );
}
