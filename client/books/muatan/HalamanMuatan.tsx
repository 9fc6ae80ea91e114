// The per-load profit page: the period's sales with what each load earned once linked to its purchases.
import { useState } from "react";
import { uuidBaru } from "../../cloud/idPengajuan";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { totals } from "../../measure/garis";
import type { Rekap } from "../../measure/transaksi/rekap";
import type { EntriKas } from "../booking/kas";
import { labelPeriode, rentangPeriode, type KunciPeriode } from "../periode";
import { DialogMuatan, persen } from "./DialogMuatan";
import { ringkasanMuatan } from "./labaMuatan";
import "../buku.css";

export const PERIODE_MUATAN = ["bulan", "bulanLalu", "tahun", "semua"] as const satisfies readonly KunciPeriode[];

type Saring = "semua" | "dihitung" | "belum";

export interface HalamanMuatanProps {
  riwayat: readonly Rekap[];
  kas: readonly EntriKas[];
  desimal: Desimal;
  bolehTautkan: boolean;
  simpanRekap(r: Rekap): Promise<unknown>;
  buatId?: () => string;
  sekarang?: () => Date;
}

export function HalamanMuatan(props: HalamanMuatanProps) {
  const sekarang = props.sekarang ?? (() => new Date());
  const buatId = props.buatId ?? uuidBaru;
  const [periode, setPeriode] = useState<KunciPeriode>("bulan");
  const [saring, setSaring] = useState<Saring>("semua");
  const [buka, setBuka] = useState<string | undefined>(undefined);
  const r = ringkasanMuatan(props.riwayat, props.kas, rentangPeriode(periode, sekarang()));
  const d = props.desimal;
  const baris = r.baris.filter((b) => (saring === "semua" ? true : saring === "dihitung" ? !!b.angka : !b.angka));
  const terbuka = props.riwayat.find((x) => x.id === buka);

  return (
    <section className="buku halaman-muatan">
      <header className="buku-kepala">
        <div>
          <h2>Laba per muatan</h2>
          <p className="buku-petunjuk">Beli, ongkos, dan jual dalam satu pengiriman, lengkap dengan selisih ukur</p>
        </div>
        <select aria-label="Periode" value={periode} onChange={(e) => setPeriode(e.target.value as KunciPeriode)}>
          {PERIODE_MUATAN.map((p) => (
            <option key={p} value={p}>
              {labelPeriode(p)}
            </option>
          ))}
        </select>
      </header>
      <dl className="buku-angka">
        <div>
          <dt>Laba bersih · {r.muatan} muatan</dt>
          <dd data-negatif={r.laba < 0 || undefined}>{formatRupiah(r.laba)}</dd>
        </div>
        <div>
          <dt>Rata-rata per m³</dt>
          <dd>{r.volumeJual > 0 ? formatRupiah(r.laba / r.volumeJual) : "–"}</dd>
        </div>
        <div>
          <dt>Margin</dt>
          <dd>{r.nilaiJual > 0 ? persen((r.laba / r.nilaiJual) * 100) : "–"}</dd>
        </div>
        <div>
          <dt>Susut ukur</dt>
          <dd>{formatVolume(r.selisih, d)} m³</dd>
          {r.selisihNilai !== 0 && <dd>≈ {formatRupiah(r.selisihNilai)}</dd>}
        </div>
        <div>
          <dt>Muatan rugi</dt>
          <dd data-negatif={r.rugi > 0 || undefined}>{r.rugi}</dd>
        </div>
      </dl>
      {r.belumDihubungkan > 0 && saring !== "belum" && (
        <button type="button" data-warna="peringatan" onClick={() => setSaring("belum")}>
          {r.belumDihubungkan} penjualan belum dihubungkan ke pembelian. Klik untuk melengkapi.
        </button>
      )}
      <div className="buku-pilihan">
        <button type="button" aria-pressed={saring === "semua"} onClick={() => setSaring("semua")}>
          Semua
        </button>
        <button type="button" aria-pressed={saring === "dihitung"} onClick={() => setSaring("dihitung")}>
          Sudah dihitung
        </button>
        <button type="button" aria-pressed={saring === "belum"} onClick={() => setSaring("belum")}>
          Belum dihubungkan ({r.belumDihubungkan})
        </button>
      </div>
      {r.baris.length === 0 ? (
        <div>
          <h3>Belum ada penjualan</h3>
          <p className="buku-petunjuk">Simpan penjualan, lalu hubungkan dengan pembelian sumbernya untuk melihat laba per muatan.</p>
        </div>
      ) : (
        <table className="buku-tabel">
          <thead>
            <tr>
              <th>Tanggal</th>
              <th>Buyer · mobil · nota</th>
              <th>Jual (m³)</th>
              <th>Beli (m³)</th>
              <th>Susut</th>
              <th className="uang">Biaya</th>
              <th className="uang">Laba</th>
            </tr>
          </thead>
          <tbody>
            {baris.map(({ sale, angka: a }) => {
              const t = sale.transaksi;
              const biaya = a ? a.biayaMuatan + a.komisi + a.biayaTruk : 0;
              const nama = [t?.pihak || sale.judul || "", t?.noMobil ?? "", t?.noNota ?? ""].filter((x) => x).join(" · ");
              return (
                <tr key={sale.id}>
                  <td>{tanggalPendek(keWaktu(sale.tanggal))}</td>
                  <td>
                    {props.bolehTautkan ? (
                      <button type="button" className="tautan" onClick={() => setBuka(sale.id)}>
                        {nama || "Penjualan"}
                      </button>
                    ) : (
                      nama
                    )}
                  </td>
                  <td>{formatVolume(totals(sale.items ?? []).volume, d)}</td>
                  <td>{a ? `${formatVolume(a.beli.volume, d)} (${a.sumber.length})` : "–"}</td>
                  <td>{a && a.selisih > 0 ? persen(a.selisihPersen) : "–"}</td>
                  <td className="uang">{biaya > 0 ? formatRupiah(biaya) : "–"}</td>
                  <td className="uang">
                    {a ? (
                      <span data-negatif={a.laba < 0 || undefined}>
                        {formatRupiah(a.laba)} <small>{persen(a.margin)}</small>
                      </span>
                    ) : (
                      <span className="lencana">Hubungkan</span>
                    )}
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
      {terbuka && (
        <DialogMuatan
          sale={terbuka}
          riwayat={props.riwayat}
          kas={props.kas}
          desimal={d}
          simpanRekap={props.simpanRekap}
          buatId={buatId}
          tutup={() => setBuka(undefined)}
        />
      )}
    </section>
  );
}
