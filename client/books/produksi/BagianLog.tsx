// "Log yang diolah (dari stok)": the species taken, each per diameter row or as a volume.
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import type { StokJenis } from "../stok/hitungStok";
import { adaBarisDiameter, caraDiameter, isianLogKosong, type IsianLog } from "./logBatch";

export function BagianLog(props: {
  stok: readonly StokJenis[];
  dipilih: readonly string[];
  isian: Record<string, IsianLog>;
  desimal: Desimal;
  ubahPilihan(d: string[]): void;
  ubahIsian(jenis: string, isi: IsianLog): void;
}) {
  const v = (m3: number) => formatVolume(m3, props.desimal);
  return (
    <fieldset>
      <legend>Log yang diolah (dari stok)</legend>
      {props.stok.length === 0 ? (
        <p className="buku-petunjuk">Stok log kosong. Catat pembelian log dulu, atau tambah stok lewat Stok → Koreksi.</p>
      ) : (
        <div className="buku-pilihan produksi-chip">
          {props.stok.map((s) => {
            const ya = props.dipilih.includes(s.jenis);
            return (
              <button
                key={s.jenis}
                type="button"
                aria-pressed={ya}
                onClick={() => props.ubahPilihan(ya ? props.dipilih.filter((j) => j !== s.jenis) : [...props.dipilih, s.jenis])}
              >
                {s.jenis} · {v(s.sisaVol)} m³
              </button>
            );
          })}
        </div>
      )}
      {props.dipilih.map((jenis) => {
        const s = props.stok.find((x) => x.jenis === jenis);
        if (!s) return null;
        const isi = props.isian[jenis] ?? isianLogKosong(s);
        const bolehDiameter = adaBarisDiameter(s);
        const perDiameter = caraDiameter(s, isi);
        const ubah = (x: Partial<IsianLog>) => props.ubahIsian(jenis, { ...isi, ...x });
        return (
          <section key={jenis} aria-label={`Log ${jenis}`} className="produksi-log">
            <h4>
              {jenis}
              <small>
                {" "}
                · sisa {v(s.sisaVol)} m³ · {formatJumlah(s.sisaBtg)} btg
              </small>
            </h4>
            {bolehDiameter && (
              <div className="buku-pilihan">
                <button type="button" aria-pressed={perDiameter} onClick={() => ubah({ cara: "diameter" })}>
                  Per diameter
                </button>
                <button type="button" aria-pressed={!perDiameter} onClick={() => ubah({ cara: "volume" })}>
                  Volume total
                </button>
              </div>
            )}
            {perDiameter ? (
              <table className="buku-tabel">
                <thead>
                  <tr>
                    <th>Diameter</th>
                    <th className="uang">Sisa</th>
                    <th>Diolah (btg)</th>
                    <th />
                  </tr>
                </thead>
                <tbody>
                  {s.rows
                    .filter((b) => b.sisa > 0 || (isi.perDiameter[b.kunci] ?? "") !== "")
                    .map((b) => (
                      <tr key={b.kunci}>
                        <td>
                          D {b.d} · {b.varian}
                        </td>
                        <td className="uang">{formatJumlah(b.sisa)}</td>
                        <td>
                          <input
                            aria-label={`Diolah ${jenis} D ${b.d} ${b.varian}`}
                            inputMode="numeric"
                            value={isi.perDiameter[b.kunci] ?? ""}
                            onChange={(e) => ubah({ perDiameter: { ...isi.perDiameter, [b.kunci]: e.target.value } })}
                          />
                        </td>
                        <td>
                          <button type="button" onClick={() => ubah({ perDiameter: { ...isi.perDiameter, [b.kunci]: String(Math.max(0, b.sisa)) } })}>
                            Semua
                          </button>
                        </td>
                      </tr>
                    ))}
                </tbody>
              </table>
            ) : (
              <div className="produksi-baris">
                <label>
                  Volume (m³)
                  <input inputMode="decimal" value={isi.volume} onChange={(e) => ubah({ volume: e.target.value })} />
                </label>
                <label>
                  Batang
                  <input inputMode="numeric" value={isi.batang} onChange={(e) => ubah({ batang: e.target.value })} />
                </label>
              </div>
            )}
          </section>
        );
      })}
    </fieldset>
  );
}
