// The preview of a price change: each chosen species' table after the change, old prices struck through.
import { formatRupiah } from "../../format/uang";
import type { JenisKayu } from "../jenisKayu";
import { terapkanPada, type PerubahanHarga } from "./perubahan";
import { priceTable } from "./tabelHarga";

const MAKS = 8;

function Harga(props: { lama?: number; baru: number }) {
  const baru = props.baru === 0 ? "–" : formatRupiah(props.baru);
  if (props.lama === undefined || props.lama === props.baru) return <>{baru}</>;
  return (
    <>
      <s>{props.lama === 0 ? "–" : formatRupiah(props.lama)}</s> <strong>{baru}</strong>
    </>
  );
}

function TabelBaru(props: { jenis: JenisKayu; hasil: PerubahanHarga | null }) {
  const lama = priceTable(props.jenis);
  const baru = props.hasil ? priceTable(terapkanPada(props.jenis, props.hasil)) : lama;
  return (
    <div className="pratinjau-jenis" data-jenis={props.jenis.id}>
      <h4>{props.jenis.nama}</h4>
      <table>
        <thead>
          <tr>
            <th>Diameter (cm)</th>
            {baru.kolom.map((k, i) => (
              <th key={i}>{k}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {baru.baris.map((b) => {
            const sebelum = lama.baris.find((x) => x.label === b.label);
            return (
              <tr key={b.label}>
                <td>
                  {b.label}
                  {!sebelum && <span className="lencana"> baru</span>}
                </td>
                {b.harga.map((p, i) => (
                  <td key={i}>
                    <Harga lama={sebelum?.harga[i]} baru={p} />
                  </td>
                ))}
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}

export function PratinjauPerubahan(props: { daftar: readonly { jenis: JenisKayu; hasil: PerubahanHarga | null }[] }) {
  if (props.daftar.length === 0) return <p>Pilih jenis kayu untuk melihat perubahan harga.</p>;
  const lain = props.daftar.length - MAKS;
  return (
    <section aria-label="Pratinjau">
      <h3>Pratinjau</h3>
      {props.daftar.slice(0, MAKS).map((d) => (
        <TabelBaru key={d.jenis.id} jenis={d.jenis} hasil={d.hasil} />
      ))}
      {lain > 0 && <p>+{lain} jenis lain</p>}
    </section>
  );
}
