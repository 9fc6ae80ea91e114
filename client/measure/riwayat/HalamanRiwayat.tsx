// "Riwayat transaksi": the company's purchases, sales and drafts with filters, search and totals.
import { useMemo, useState } from "react";
import { KotakCari } from "../../books/KotakCari";
import { PilihPeriode } from "../../books/PilihPeriode";
import { rentangPeriode, type KunciPeriode } from "../../books/periode";
import { useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { CetakTransaksi } from "../../documents/CetakTransaksi";
import type { RekapDokumen } from "../../documents/rekapDokumen";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import { formatJumlah, formatMaks } from "../../format/angka";
import { keWaktu, tanggalJam } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { bacaDesimal } from "../../format/volume";
import { lampiranDari } from "../../photos/lampiran";
import { nilaiTransaksi, type Rekap } from "../transaksi/rekap";
import { useFormTransaksi } from "../transaksi/useFormTransaksi";
import { DetailRiwayat } from "./DetailRiwayat";
import { bacaLegalWajib } from "./legal";
import { LencanaRekap } from "./LencanaRekap";
import { ukuranRekap } from "../ukuranRekap";
import { JENIS_SARING, saringRiwayat, totalRiwayat, type JenisSaring } from "./saring";
import "../../books/buku.css";
import "./riwayat.css";

const m3 = (v: number) => formatMaks(v, 4);

export function HalamanRiwayat() {
  const cloud = useCloud();
  const pengaturan = usePengaturanDokumen();
  const wajib = bacaLegalWajib(pengaturan.legalWajib);
  const desimal = bacaDesimal(pengaturan.desimal);
  const form = useFormTransaksi();
  const [jenis, setJenis] = useState<JenisSaring>("semua");
  const [periode, setPeriode] = useState<KunciPeriode>("bulan");
  const [cari, setCari] = useState("");
  const [buka, setBuka] = useState<Rekap | null>(null);
  const [cetak, setCetak] = useState<Rekap | null>(null);
  const semua = cloud.data.riwayat as Rekap[];
  const tampil = useMemo(
    () => saringRiwayat(semua, { jenis, rentang: rentangPeriode(periode, new Date()), cari, wajib }),
    [semua, jenis, periode, cari, wajib],
  );
  const total = totalRiwayat(tampil);
  const kolomCabang = cloud.cabang.length > 1 && !cloud.cabangAktif;
  const namaCabang = (id?: string) => cloud.cabang.find((c) => c.id === id)?.nama ?? "";

  const ubahInfo = (r: Rekap, j: "pembelian" | "penjualan", baru: boolean) => {
    setBuka(null);
    void form.buka({ jenis: j, dasar: r as Rekaman, baru, hitunganUbah: false }).then((tersimpan) => {
      if (tersimpan) setCetak(tersimpan as Rekap);
    });
  };

  return (
    <section className="buku riwayat">
      <header className="buku-kepala">
        <h2>Riwayat transaksi</h2>
      </header>
      <div className="buku-saring">
        <KotakCari nilai={cari} ubah={setCari} petunjuk="Cari judul, pihak, nota, no. mobil…" />
        <select aria-label="Jenis" value={jenis} onChange={(e) => setJenis(e.target.value as JenisSaring)}>
          {JENIS_SARING.map((j) => (
            <option key={j.kunci} value={j.kunci}>
              {j.label}
            </option>
          ))}
        </select>
        <PilihPeriode nilai={periode} ubah={setPeriode} />
      </div>
      {cloud.memuatData ? (
        <p role="status" className="memuat">
          Memuat…
        </p>
      ) : tampil.length === 0 ? (
        <p>Tidak ada transaksi pada filter ini.</p>
      ) : (
        <table className="buku-tabel riwayat-tabel">
          <thead>
            <tr>
              <th>Tanggal</th>
              <th>Status</th>
              <th>Judul / pihak</th>
              <th>No. nota</th>
              {kolomCabang && <th>Cabang</th>}
              <th className="uang">Batang</th>
              <th className="uang">Volume (m³)</th>
              <th className="uang">Nilai</th>
            </tr>
          </thead>
          <tbody>
            {tampil.map((r) => {
              const u = ukuranRekap(r);
              const nilai = nilaiTransaksi(r);
              const lampiran = lampiranDari(r).length;
              return (
                <tr key={r.id} onClick={() => setBuka(r)} className="riwayat-baris">
                  <td data-label="Tanggal">{tanggalJam(keWaktu(r.tanggal))}</td>
                  <td data-label="Status">
                    <LencanaRekap rekap={r} wajib={wajib} />
                  </td>
                  <td data-label="Judul / pihak">
                    <button type="button" className="tautan" onClick={() => setBuka(r)}>
                      {r.judul || "Tanpa judul"}
                    </button>
                    {lampiran > 0 && ` 📎 ${lampiran}`}
                    <small>{r.transaksi?.pihak ?? ""}</small>
                  </td>
                  <td data-label="No. nota">{r.transaksi?.noNota ?? ""}</td>
                  {kolomCabang && <td data-label="Cabang">{namaCabang(r.cabangId)}</td>}
                  <td data-label="Batang" className="uang">
                    {formatJumlah(u.batang)}
                  </td>
                  <td data-label="Volume (m³)" className="uang">
                    {m3(u.volume)}
                  </td>
                  <td data-label="Nilai" className="uang">
                    {nilai === 0 ? "-" : formatRupiah(nilai)}
                  </td>
                </tr>
              );
            })}
          </tbody>
          <tfoot>
            <tr>
              <th colSpan={kolomCabang ? 5 : 4}>{tampil.length} rekap</th>
              <td className="uang">{formatJumlah(total.batang)}</td>
              <td className="uang">{m3(total.volume)}</td>
              <td className="uang">{formatRupiah(total.nilai)}</td>
            </tr>
          </tfoot>
        </table>
      )}
      {buka && (
        <DetailRiwayat
          rekap={buka}
          wajib={wajib}
          desimal={desimal}
          cetak={(r) => {
            setBuka(null);
            setCetak(r);
          }}
          ubahInfo={ubahInfo}
          tutup={() => setBuka(null)}
        />
      )}
      {cetak && <CetakTransaksi rekap={cetak as unknown as RekapDokumen} onTutup={() => setCetak(null)} />}
      {form.form}
    </section>
  );
}
