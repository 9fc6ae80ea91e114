// One collapsible card per species: the party's own diameter classes and its prices per class and variant,
// with the species' own prices as placeholders.
import { formatJumlah } from "../../format/angka";
import { applySpecialPrices, specialClassKey } from "../../measure/hargaKhusus";
import { classLabel, classPrice, variantLabel, variants, type JenisKayu } from "../../measure/jenisKayu";
import { classesFromText } from "../../measure/teksKelas";
import { classesInForce, classPlaceholder, entryHeader, type FormHarga, type FormHargaJenis } from "./hargaKhususForm";

export interface EditorHargaKhususProps {
  jenis: readonly JenisKayu[];
  form: FormHarga;
  onUbah: (form: FormHarga) => void;
}

function KartuJenis(props: { j: JenisKayu; isian?: FormHargaJenis; onUbah: (isian: FormHargaJenis) => void }) {
  const { j } = props;
  const isian: FormHargaJenis = props.isian ?? { kelas: "", harga: {} };
  const teks = classesFromText(isian.kelas);
  const sendiri = teks.ok ? teks.kelas : [];
  const dasar = applySpecialPrices(j, { jenisId: j.id, batasKelas: sendiri });
  const kelas = classesInForce(j, sendiri);
  const semuaVarian = variants(j);
  const ubahHarga = (kunci: string, nilai: string) => props.onUbah({ ...isian, harga: { ...isian.harga, [kunci]: nilai } });
  const sel = (kunci: string, label: string, contoh: number) => (
    <td key={kunci}>
      <input
        aria-label={label}
        inputMode="numeric"
        placeholder={formatJumlah(contoh)}
        value={isian.harga[kunci] ?? ""}
        onChange={(e) => ubahHarga(kunci, e.target.value)}
      />
    </td>
  );
  return (
    <details className="kartu-harga" data-jenis={j.id}>
      <summary>
        <strong>{j.nama}</strong> <span>{entryHeader(j, props.isian)}</span>
      </summary>
      <label>
        Kelas diameter buyer (kosongkan = sama dengan pembelian)
        <input
          value={isian.kelas}
          placeholder={classPlaceholder(j)}
          onChange={(e) => props.onUbah({ ...isian, kelas: e.target.value })}
        />
      </label>
      {teks.ok ? (
        sendiri.length > 0 && <p className="petunjuk">{sendiri.map(classLabel).join(", ")}</p>
      ) : (
        <p role="alert">{teks.pesan}</p>
      )}
      <table>
        <thead>
          <tr>
            <th />
            {semuaVarian.map((v) => (
              <th key={v.id}>{variantLabel(v, semuaVarian)}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {kelas.map((b, i) => (
            <tr key={`${b.dMin}-${b.dMax}`}>
              <th scope="row">{classLabel(b)}</th>
              {semuaVarian.map((v) =>
                sel(
                  specialClassKey(b, v.id),
                  `${j.nama} ${classLabel(b)} ${variantLabel(v, semuaVarian)}`,
                  classPrice(dasar.hargaKelas![i]!, v.id),
                ),
              )}
            </tr>
          ))}
          <tr>
            <th scope="row">{kelas.length > 0 ? "Di luar kelas" : "Rp / m³"}</th>
            {semuaVarian.map((v) => sel(v.id, `${j.nama} ${variantLabel(v, semuaVarian)}`, v.harga))}
          </tr>
        </tbody>
      </table>
    </details>
  );
}

export function EditorHargaKhusus(props: EditorHargaKhususProps) {
  if (props.jenis.length === 0) return <p>Belum ada jenis kayu.</p>;
  return (
    <div className="editor-harga">
      {props.jenis.map((j) => (
        <KartuJenis key={j.id} j={j} isian={props.form[j.id]} onUbah={(isian) => props.onUbah({ ...props.form, [j.id]: isian })} />
      ))}
    </div>
  );
}
