// The sawmill page: batches with their yields over a period, and the processed-timber stock with the
// latest leaving and correction records.
import type { Rekaman } from "../../cloud/tabel";
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import type { EntriKas } from "../booking/kas";
import { rentangPeriode, saringPeriode } from "../periode";
import { hitungStok } from "../stok/hitungStok";
import { DaftarGerak } from "./DaftarGerak";
import { DialogBatch, type SimpanRekaman } from "./DialogBatch";
import { DialogKeluar, type JenisGerak } from "./DialogKeluar";
import { KerangkaProduksi, useHalamanProduksi } from "./KerangkaProduksi";
import { bacaDaftarPotongan, totalPotongan } from "./potongan";
import { formatPersen, rekamanModul, warnaRendemen, type RekamanProduksi } from "./rekaman";
import { ringkasanProduksi } from "./ringkasan";
import type { PembukuanJual, PortProduksi } from "./simpanProduksi";
import { hitungStokOlahan, tanpaRekaman } from "./stokOlahan";
import { TabelBatch } from "./TabelBatch";
import { TabelStokOlahan } from "./TabelStokOlahan";
import { varianBatchSawmill, varianKeluarSawmill } from "./varianSawmill";
import "../buku.css";
import "./produksi.css";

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

export function HalamanProduksi(props: DataProduksi) {
  const h = useHalamanProduksi<Buka>(props);
  const { sekarang, periode, buka, setBuka, tutup, simpan } = h;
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
  const hapus = (x: RekamanProduksi) =>
    h.hapus(x, (kas) => {
      const teks = x.jenis === "produksi" ? "Produksi ini dihapus; log kembali ke stok dan hasilnya keluar dari stok olahan." : "Catatan ini dihapus dan stok olahan dikembalikan.";
      return `${teks}${kas} Lanjutkan?`;
    });

  return (
    <KerangkaProduksi
      judul="Produksi sawmill"
      petunjuk="Log → balok / papan / reng, rendemen, dan stok kayu olahan"
      labelStok={`Stok olahan (${stok.length})`}
      galat={h.galat}
      periode={periode}
      ubahPeriode={h.setPeriode}
      tombol={
        props.bolehUbah && (
          <button type="button" onClick={() => setBuka({ jenis: "batch" })}>
            + Catat produksi
          </button>
        )
      }
      gerak={props.bolehUbah ? (jenis) => setBuka({ jenis }) : undefined}
      produksi={
        <>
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
      }
      stok={
        <>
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
      }
    >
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
          tutup={tutup}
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
          tutup={tutup}
        />
      )}
    </KerangkaProduksi>
  );
}
