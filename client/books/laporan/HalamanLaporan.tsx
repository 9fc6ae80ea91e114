// The reports page: a date range, its four figures, and a live preview of the chosen printable report.
import { useRef, useState } from "react";
import { teksTanggalLokal } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { formatJumlah } from "../../format/angka";
import { useJalan } from "../../cloud/useJalan";
import { kepala } from "../../documents/blok";
import { kertas } from "../../documents/kertas";
import type { Usaha } from "../../documents/usaha";
import { cetakLaporan, GAYA_DOKUMEN } from "./cetakLaporan";
import { DokumenLaporan } from "./DokumenLaporan";
import { infoLaporan, JENIS_LAPORAN, type KunciLaporan } from "./jenisLaporan";
import type { Cabang } from "./perCabang";
import { rentangLaporan, teksPeriodeLaporan } from "./periodeLaporan";
import { susunLaporan, type SumberLaporan } from "./susunLaporan";
import { bukuLaporan, namaBerkasLaporan } from "../ekspor/bukuLaporan";
import { unduhXlsx } from "../ekspor/unduh";
import type { Upah } from "../upah/upah";
import "../buku.css";
import "./laporan.css";

export interface HalamanLaporanProps {
  sumber: SumberLaporan;
  /** Wages, for the workbook's wage sheet. */
  upah: readonly Upah[];
  cabang: readonly Cabang[];
  cabangAktif: string;
  /** The company block: the selected branch's, else the first branch's. */
  usaha: Usaha;
  desimal: Desimal;
  /** The snapshot is still loading: a workbook or print made now would miss records. */
  memuat?: boolean;
  sekarang?: () => Date;
}

type Cepat = "hari" | "bulan" | "bulanLalu" | "tahun";

export function rentangCepat(c: Cepat, kini: Date): [string, string] {
  const y = kini.getFullYear();
  const m = kini.getMonth();
  const hari = teksTanggalLokal(kini);
  switch (c) {
    case "hari":
      return [hari, hari];
    case "bulan":
      return [teksTanggalLokal(new Date(y, m, 1)), hari];
    case "bulanLalu":
      return [teksTanggalLokal(new Date(y, m - 1, 1)), teksTanggalLokal(new Date(y, m, 0))];
    case "tahun":
      return [teksTanggalLokal(new Date(y, 0, 1)), hari];
  }
}

const CEPAT: [Cepat, string][] = [
  ["hari", "Hari ini"],
  ["bulan", "Bulan ini"],
  ["bulanLalu", "Bulan lalu"],
  ["tahun", "Tahun ini"],
];

export function HalamanLaporan(props: HalamanLaporanProps) {
  const kini = (props.sekarang ?? (() => new Date()))();
  const [jenis, setJenis] = useState<KunciLaporan>("ringkasan");
  const awal = rentangCepat("bulan", kini);
  const [dari, setDari] = useState(awal[0]);
  const [sampai, setSampai] = useState(awal[1]);
  const pratinjau = useRef<HTMLDivElement>(null);
  const { desimal } = props;
  const rentang = rentangLaporan(dari, sampai);
  const laporan = susunLaporan(props.sumber, rentang);
  const [galatExcel, setGalatExcel] = useState<string>();
  const periode = teksPeriodeLaporan(dari, sampai);
  const banyakCabang = props.cabang.length > 1;
  const cabangPilih = props.cabang.find((c) => c.id === props.cabangAktif);
  const info = infoLaporan(jenis);
  const namaCabang = banyakCabang ? (cabangPilih?.nama ?? "Semua cabang") : undefined;
  const { jalan } = useJalan();

  const pakai = (c: Cepat) => {
    const [a, b] = rentangCepat(c, kini);
    setDari(a);
    setSampai(b);
  };
  const unduh = () => {
    try {
      const buku = bukuLaporan({ laporan, upah: props.upah, rentang, periode, perusahaan: props.usaha.nama, cabang: namaCabang, desimal, sekarang: kini });
      unduhXlsx(buku, namaBerkasLaporan(rentang));
      setGalatExcel(undefined);
    } catch (g) {
      setGalatExcel(`Gagal membuat Excel: ${g instanceof Error ? g.message : String(g)}`);
    }
  };
  const cetak = () => {
    const isi = pratinjau.current?.querySelector(".dok-isi");
    if (isi instanceof HTMLElement) void jalan(() => cetakLaporan(props.usaha, info.judul, `${info.label} ${periode}`, isi));
  };

  return (
    <section className="buku halaman-laporan">
      <header className="buku-kepala">
        <h2>
          Laporan{" "}
          <small>
            {periode}
            {banyakCabang && ` · ${cabangPilih?.nama ?? "semua cabang"}`}
          </small>
        </h2>
        <button
          type="button"
          disabled={props.memuat}
          onClick={unduh}
          title="Satu file berisi lembar Ringkasan, Pembelian, Penjualan, Kas, Utang & Piutang, Upah, Per Jenis Kayu, dan Mitra"
        >
          Unduh Excel
        </button>
        <button type="button" disabled={props.memuat} onClick={cetak}>
          Cetak / simpan PDF
        </button>
      </header>
      {galatExcel && <p role="alert">{galatExcel}</p>}
      <div className="buku-saring">
        <select aria-label="Laporan" value={jenis} onChange={(e) => setJenis(e.target.value as KunciLaporan)}>
          {JENIS_LAPORAN.map((j) => (
            <option key={j.kunci} value={j.kunci}>
              {j.label}
            </option>
          ))}
        </select>
        <label>
          Dari tanggal <input type="date" value={dari} onChange={(e) => setDari(e.target.value)} />
        </label>
        <label>
          Sampai tanggal <input type="date" value={sampai} onChange={(e) => setSampai(e.target.value)} />
        </label>
        <span className="buku-pilihan">
          {CEPAT.map(([c, label]) => (
            <button key={c} type="button" onClick={() => pakai(c)}>
              {label}
            </button>
          ))}
        </span>
      </div>
      <dl className="buku-angka">
        <div>
          <dt>Pembelian</dt>
          <dd>{formatRupiah(laporan.total.nilaiBeli)}</dd>
          <dd>
            {formatJumlah(laporan.total.jumlahBeli)} transaksi · {formatVolume(laporan.total.volumeBeli, desimal)} m³
          </dd>
        </div>
        <div>
          <dt>Penjualan</dt>
          <dd>{formatRupiah(laporan.total.nilaiJual)}</dd>
          <dd>
            {formatJumlah(laporan.total.jumlahJual)} transaksi · {formatVolume(laporan.total.volumeJual, desimal)} m³
          </dd>
        </div>
        <div>
          <dt>Kas (masuk − keluar)</dt>
          <dd data-negatif={laporan.kas.selisih < 0 || undefined}>{formatRupiah(laporan.kas.selisih)}</dd>
          <dd>
            Masuk {formatRupiah(laporan.kas.masuk)} · Keluar {formatRupiah(laporan.kas.keluar)}
          </dd>
        </div>
        <div>
          <dt>Sisa utang / piutang</dt>
          <dd>
            {formatRupiah(laporan.sisaUtang)} / {formatRupiah(laporan.sisaPiutang)}
          </dd>
        </div>
      </dl>
      <style>{GAYA_DOKUMEN}</style>
      <div className="laporan-pratinjau" ref={pratinjau} aria-label="Pratinjau laporan">
        {/* The same header every printed document carries; built from escaped texts. */}
        <div dangerouslySetInnerHTML={{ __html: kepala(props.usaha, info.judul, kertas("a4")) }} />
        <DokumenLaporan
          jenis={jenis}
          laporan={laporan}
          periode={periode}
          cabang={namaCabang}
          desimal={desimal}
        />
      </div>
    </section>
  );
}
