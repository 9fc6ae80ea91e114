// The processed-timber stock lines with pieces left, per product and size.
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { labelUkuran } from "./potongan";
import type { BarisStokOlahan } from "./stokOlahan";

export function TabelStokOlahan(props: { stok: readonly BarisStokOlahan[]; desimal: Desimal }) {
  const { stok } = props;
  const v = (m3: number) => formatVolume(m3, props.desimal);
  return stok.length === 0 ? (
    <div>
      <h3>Stok olahan kosong</h3>
      <p className="buku-petunjuk">Hasil produksi otomatis masuk ke sini.</p>
    </div>
  ) : (
    <table className="buku-tabel" aria-label="Stok olahan">
      <thead>
        <tr>
          <th>Produk</th>
          <th>Ukuran</th>
          <th className="uang" title="Hasil produksi + pembelian balok">
            Masuk
          </th>
          <th className="uang" title="Keluar / dijual + penjualan balok">
            Keluar
          </th>
          <th className="uang">Koreksi</th>
          <th className="uang">Sisa</th>
          <th className="uang">Volume (m³)</th>
        </tr>
      </thead>
      <tbody>
        {stok.map((b) => (
          <tr key={b.kunci}>
            <td>{b.produk}</td>
            <td>{labelUkuran(b)}</td>
            <td className="uang">{formatJumlah(b.masuk)}</td>
            <td className="uang">{formatJumlah(b.keluar)}</td>
            <td className="uang">{formatJumlah(b.koreksi)}</td>
            <td className="uang" data-negatif={b.sisa < 0 || undefined}>
              {formatJumlah(b.sisa)} btg
            </td>
            <td className="uang">{v(b.volume)}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
