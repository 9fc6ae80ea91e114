// The sawmill page: batches with their yields over a period, and the processed-timber stock with the
// latest leaving and correction records.
import { useState } from "react";
import type { Rekaman } from "../../cloud/tabel";
import { useJalan } from "../../cloud/useJalan";
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import type { EntriKas } from "../booking/kas";
import { labelPeriode, rentangPeriode, saringPeriode, type KunciPeriode } from "../periode";
import { hitungStok } from "../stok/hitungStok";
import { DaftarGerak } from "./DaftarGerak";
import { DialogBatch, type SimpanRekaman } from "./DialogBatch";
import { DialogKeluar, type JenisGerak } from "./DialogKeluar";
import { bacaDaftarPotongan, totalPotongan } from "./potongan";
import { formatPersen, rekamanModul, warnaRendemen, type RekamanProduksi } from "./rekaman";
import { ringkasanProduksi } from "./ringkasan";
import { hapusProduksi, simpanProduksi, type PembukuanJual, type PortProduksi } from "./simpanProduksi";
import { hitungStokOlahan, tanpaRekaman } from "./stokOlahan";
import { TabelBatch } from "./TabelBatch";
import { TabelStokOlahan } from "./TabelStokOlahan";
import { varianBatchSawmill, varianKeluarSawmill } from "./varianSawmill";
import "../buku.css";
import "./produksi.css";

export const PERIODE_PRODUKSI = ["hari", "minggu", "bulan", "bulanLalu", "semua"] as const satisfies readonly KunciPeriode[];

export interface DataProduksi {
  /** Every production record of the branch, veneer included (log stock counts both). */
  produksi: readonly Rekaman[];
  riwayat: readonly Rekaman[];
  koreksiStok: readonly Rekaman[];
  kas: readonly EntriKas[];
  tabBalok: readonly unknown[];
  karyawan: readonly string[];
  pembeli: readonly string[];
  unitSawmill: number;
  desimal: Desimal;
  /** The `stok` right. */
  bolehUbah: boolean;
  /** Owner or branch head. */
  bolehHapus: boolean;
  port: PortProduksi;
  sekarang?: () => Date;
  konfirmasi?: (teks: string) => boolean;
}

export type PengajuanProduksi = SimpanRekaman & { pembukuan?: PembukuanJual };

type Buka = { jenis: "batch"; lama?: RekamanProduksi } | { jenis: JenisGerak; lama?: RekamanProduksi };

export function PilihPeriodeProduksi(props: { nilai: KunciPeriode; ubah(k: KunciPeriode): void }) {
  return (
    <select aria-label="Periode" value={props.nilai} onChange={(e) => props.ubah(e.target.value as KunciPeriode)}>
      {PERIODE_PRODUKSI.map((p) => (
        <option key={p} value={p}>
          {labelPeriode(p)}
        </option>
      ))}
    </select>
  );
}

export function HalamanProduksi(props: DataProduksi) {
  const sekarang = props.sekarang ?? (() => new Date());
  const konfirmasi = props.konfirmasi ?? ((t: string) => window.confirm(t));
  const [tab, setTab] = useState<"produksi" | "stok">("produksi");
  const [periode, setPeriode] = useState<KunciPeriode>("bulan");
  const [buka, setBuka] = useState<Buka | null>(null);
  const { jalan, galat } = useJalan();
  const v = (m3: number) => formatVolume(m3, props.desimal);

  const rekaman = rekamanModul(props.produksi, false);
  const batch = saringPeriode(
    rekaman.filter((r) => r.jenis === "produksi"),
    rentangPeriode(periode, sekarang()),
  ).sort((a, b) => String(b.tanggal ?? "").localeCompare(String(a.tanggal ?? "")));
  const r = ringkasanProduksi(batch);
  const stok = hitungStokOlahan(rekaman, props.riwayat).filter((b) => b.sisa !== 0);
  const totalStok = stok.reduce((s, b) => ({ batang: s.batang + b.sisa, volume: s.volume + b.volume }), { batang: 0, volume: 0 });
  const sumber = { rekaman, tabBalok: props.tabBalok, desimal: props.desimal };
  const simpan = (lama: RekamanProduksi | undefined) => (s: PengajuanProduksi) => simpanProduksi({ port: props.port, kas: props.kas, lama, ...s });

  const hapus = (x: RekamanProduksi) => {
    const teks = x.jenis === "produksi" ? "Produksi ini dihapus; log kembali ke stok dan hasilnya keluar dari stok olahan." : "Catatan ini dihapus dan stok olahan dikembalikan.";
    const kas = x.kasId && props.kas.some((k) => k.id === x.kasId) ? " Kas masuknya ikut dihapus." : "";
    if (!konfirmasi(`${teks}${kas} Lanjutkan?`)) return;
    void jalan(() => hapusProduksi(props.port, props.kas, x));
  };

  return (
    <section className="buku produksi-halaman">
      <header className="buku-kepala">
        <div>
          <h2>Produksi sawmill</h2>
          <p className="buku-petunjuk">Log → balok / papan / reng, rendemen, dan stok kayu olahan</p>
        </div>
      </header>
      <div role="tablist" className="produksi-tab">
        <button type="button" role="tab" aria-selected={tab === "produksi"} onClick={() => setTab("produksi")}>
          Produksi
        </button>
        <button type="button" role="tab" aria-selected={tab === "stok"} onClick={() => setTab("stok")}>
          Stok olahan ({stok.length})
        </button>
      </div>
      {galat && <p role="alert">{galat}</p>}
      {tab === "produksi" ? (
        <>
          <div className="buku-saring">
            <PilihPeriodeProduksi nilai={periode} ubah={setPeriode} />
            {props.bolehUbah && (
              <button type="button" onClick={() => setBuka({ jenis: "batch" })}>
                + Catat produksi
              </button>
            )}
          </div>
          <dl className="buku-angka">
            <div>
              <dt>Rendemen · {r.batch} produksi</dt>
              <dd data-warna={warnaRendemen(r.rendemen)}>{formatPersen(r.rendemen)}</dd>
            </div>
            <div>
              <dt>Log diolah</dt>
              <dd>{v(r.logVolume)} m³</dd>
              <dd>{formatJumlah(r.logBatang)} btg</dd>
            </div>
            <div>
              <dt>Hasil olahan</dt>
              <dd>{v(r.hasilVolume)} m³</dd>
              <dd>{formatJumlah(r.hasilBatang)} btg</dd>
            </div>
          </dl>
          {r.perProduk.length > 0 && (
            <table className="buku-tabel" aria-label="Hasil per produk">
              <caption>Hasil per produk</caption>
              <tbody>
                {r.perProduk.map((p) => (
                  <tr key={p.produk}>
                    <td>{p.produk}</td>
                    <td className="uang">{formatJumlah(p.batang)} btg</td>
                    <td className="uang">{v(p.volume)} m³</td>
                  </tr>
                ))}
              </tbody>
            </table>
          )}
          {r.perUnit.length > 1 && (
            <table className="buku-tabel" aria-label="Per unit">
              <caption>Per unit</caption>
              <tbody>
                {r.perUnit.map((u) => (
                  <tr key={u.unit}>
                    <td>
                      {u.unit ? `Unit ${u.unit}` : "Tanpa unit"} · {u.batch}×
                    </td>
                    <td className="uang">
                      {v(u.hasilVolume)} / {v(u.logVolume)} m³
                    </td>
                    <td className="uang" data-warna={warnaRendemen(u.rendemen)}>
                      {formatPersen(u.rendemen)}
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          )}
          <TabelBatch
            batch={batch}
            desimal={props.desimal}
            bolehUbah={props.bolehUbah}
            bolehHapus={props.bolehHapus}
            buka={(b) => setBuka({ jenis: "batch", lama: b })}
            hapus={hapus}
          />
        </>
      ) : (
        <>
          {props.bolehUbah && (
            <div className="buku-saring">
              <button type="button" onClick={() => setBuka({ jenis: "koreksi" })}>
                Koreksi
              </button>
              <button type="button" onClick={() => setBuka({ jenis: "keluar" })}>
                Jual / keluarkan
              </button>
            </div>
          )}
          <dl className="buku-angka">
            <div>
              <dt>Stok kayu olahan</dt>
              <dd>{v(totalStok.volume)} m³</dd>
              <dd>
                {formatJumlah(totalStok.batang)} batang · {stok.length} ukuran
              </dd>
            </div>
          </dl>
          <TabelStokOlahan stok={stok} desimal={props.desimal} />
          <DaftarGerak
            rekaman={rekaman}
            jumlah={(x) => {
              const t = totalPotongan(bacaDaftarPotongan(x.hasil, x.id));
              return { jumlah: t.batang, volume: t.volume };
            }}
            singkat="btg"
            bolehUbah={props.bolehUbah}
            bolehHapus={props.bolehHapus}
            buka={(x) => setBuka({ jenis: x.jenis === "koreksi" ? "koreksi" : "keluar", lama: x })}
            hapus={hapus}
          />
        </>
      )}
      {buka?.jenis === "batch" && (
        <DialogBatch
          varian={varianBatchSawmill(sumber)}
          lama={buka.lama}
          stokLog={hitungStok(props.riwayat, props.koreksiStok, tanpaRekaman(props.produksi, buka.lama?.id))}
          unitMaks={props.unitSawmill}
          karyawan={props.karyawan}
          desimal={props.desimal}
          sekarang={sekarang}
          simpan={simpan(buka.lama)}
          tutup={() => setBuka(null)}
        />
      )}
      {buka && buka.jenis !== "batch" && (
        <DialogKeluar
          varian={varianKeluarSawmill({ ...sumber, produksi: rekaman, riwayat: props.riwayat, lama: buka.lama })}
          jenis={buka.jenis}
          lama={buka.lama}
          pembeli={props.pembeli}
          desimal={props.desimal}
          sekarang={sekarang}
          simpan={simpan(buka.lama)}
          tutup={() => setBuka(null)}
        />
      )}
    </section>
  );
}
