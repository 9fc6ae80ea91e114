// The veneer stock lines with sheets left, wet before dry, by grade and size.
import { formatJumlah } from "../../format/angka";
import type { Desimal } from "../../format/volume";
import { formatVolumeVeneer, infoGrade, labelLembar } from "./lembar";
import type { BarisStokVeneer } from "./stokVeneer";

export function TabelStokVeneer(props: { stok: readonly BarisStokVeneer[]; desimal: Desimal }) {
  const { stok } = props;
  const v = (m3: number) => formatVolumeVeneer(m3, props.desimal);
  return stok.length === 0 ? (
    <div>
      <h3>Stok veneer kosong</h3>
      <p className="buku-petunjuk">Hasil kupas &amp; pengeringan otomatis masuk ke sini.</p>
    </div>
  ) : (
    <table className="buku-tabel" aria-label="Stok veneer">
      <thead>
        <tr>
          <th>Veneer</th>
          <th className="uang">Masuk</th>
          <th className="uang">Keluar</th>
          <th className="uang">Sisa</th>
          <th className="uang">Volume (m³)</th>
        </tr>
      </thead>
      <tbody>
        {stok.map((b) => (
          <tr key={b.kunci}>
            <td>
              {b.grade && <span data-warna={infoGrade(b.grade).warna}>● </span>}
              {labelLembar(b)}
            </td>
            <td className="uang">{formatJumlah(b.masuk)}</td>
            <td className="uang">{formatJumlah(b.keluar)}</td>
            <td className="uang" data-negatif={b.sisa < 0 || undefined}>
              {formatJumlah(b.sisa)} lbr
            </td>
            <td className="uang">{v(b.volume)}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
