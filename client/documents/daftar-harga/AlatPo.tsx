// "Purchase Order (PO)": supplier, number, deadline and the ordered wood; the A4 page builds as it is typed.
import { useState } from "react";
import { formatTetap } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import type { Desimal } from "../../format/volume";
import { variantLabel, variants, type JenisKayu } from "../../measure/jenisKayu";
import { uuidBaru } from "../../cloud/idPengajuan";
import { purchaseOrderDocument } from "./dokumenPo";
import { barisDariJenis, barisKosong, bacaItem, kelasKolom, MAKS_SPEK, periksaPo, SEMUA_SPEK, type BarisPo } from "./isianPo";
import { nilaiItem, nomorPo, totalPo } from "./nilai";
import { PratinjauA4 } from "./PratinjauA4";
import { tambahHari } from "../../format/tanggal";
import type { Usaha } from "../usaha";

export interface SupplierPo {
  id: string;
  nama: string;
  telepon?: string;
  alamat?: string;
}

export const SYARAT_BAWAAN =
  "Kayu sesuai jenis dan ukuran di atas. Volume dihitung ulang saat bongkar dengan rumus SNI; pembayaran mengikuti volume hasil hitung. Kayu yang tidak sesuai dapat ditolak.";

const BATAS: readonly [number, string][] = [
  [0, "Tanpa"],
  [3, "3 hari"],
  [7, "7 hari"],
  [14, "14 hari"],
  [30, "30 hari"],
];

export interface AlatPoProps {
  jenis: readonly JenisKayu[];
  supplier: readonly SupplierPo[];
  usaha: Usaha;
  pemesan: string;
  desimal: Desimal;
  tanpaWatermark?: boolean;
  cetak?: (html: string) => void;
  sekarang?: () => Date;
}

export function AlatPo(props: AlatPoProps) {
  const { sekarang = () => new Date() } = props;
  const [supplier, setSupplier] = useState("");
  const [nomor, setNomor] = useState(() => nomorPo(sekarang()));
  const [batas, setBatas] = useState(7);
  const [baris, setBaris] = useState<BarisPo[]>([]);
  const [syarat, setSyarat] = useState(SYARAT_BAWAAN);

  const cocok = props.supplier.find((s) => s.nama.trim().toLowerCase() === supplier.trim().toLowerCase() && supplier.trim());
  const jenisDari = (b: BarisPo) => props.jenis.find((j) => j.id === b.jenisId);
  const labelKolom = (b: BarisPo) => {
    const j = jenisDari(b);
    if (!j) return undefined;
    const vs = variants(j);
    return vs.length > 1 && vs[b.kolom] ? variantLabel(vs[b.kolom]!, vs) : undefined;
  };
  const item = baris.map((b) => bacaItem(b, labelKolom(b)));
  const dicetak = item.filter((i) => i.nama);
  const total = totalPo(dicetak);
  const waktu = sekarang();
  const html =
    dicetak.length > 0
      ? purchaseOrderDocument(
          {
            nomor,
            tanggal: waktu,
            supplier,
            telepon: cocok?.telepon ?? "",
            alamat: cocok?.alamat ?? "",
            batas: batas > 0 ? tambahHari(waktu, batas) : undefined,
            item: dicetak,
            syarat,
            pemesan: props.pemesan,
            dicetak: waktu,
            tanpaWatermark: props.tanpaWatermark,
          },
          props.usaha,
          props.desimal,
        )
      : undefined;
  const alasan = html ? periksaPo(supplier, dicetak) : null;
  const saranSpek = [...new Set([...props.jenis.flatMap((j) => variants(j).map((v) => (v.spek ?? "").trim())), SEMUA_SPEK])].filter(Boolean);
  const ubah = (id: string, perubahan: Partial<BarisPo>) => setBaris(baris.map((b) => (b.id === id ? { ...b, ...perubahan } : b)));

  return (
    <div className="alat-dokumen">
      <div className="isian">
        <label>
          Supplier <input list="po-supplier" value={supplier} onChange={(e) => setSupplier(e.target.value)} />
        </label>
        <datalist id="po-supplier">
          {props.supplier.map((s) => (
            <option key={s.id} value={s.nama} />
          ))}
        </datalist>
        {cocok && <p className="catatan">{[cocok.telepon, cocok.alamat].filter(Boolean).join(" · ")}</p>}
        <label>
          No. PO <input value={nomor} onChange={(e) => setNomor(e.target.value)} />
        </label>
        <label>
          Batas pengiriman{" "}
          <select value={batas} onChange={(e) => setBatas(Number(e.target.value))}>
            {BATAS.map(([hari, label]) => (
              <option key={hari} value={hari}>
                {label}
              </option>
            ))}
          </select>
        </label>
        <h3>
          Barang dipesan{" "}
          <small>
            {formatTetap(total.volume, props.desimal)} m³ · {formatRupiah(total.nilai)}
            {total.sebagian ? "*" : ""}
          </small>
        </h3>
        <p className="catatan">Klik jenis kayu untuk menambah baris. Harga (termasuk per kelas diameter) diambil dari pengaturan jenis kayu.</p>
        {props.jenis.map((j) => (
          <button key={j.id} type="button" onClick={() => setBaris([...baris, barisDariJenis(uuidBaru(), j)])}>
            + {j.nama}
          </button>
        ))}
        <button type="button" onClick={() => setBaris([...baris, barisKosong(uuidBaru())])}>
          + Lainnya
        </button>
        <datalist id="po-spek">
          {saranSpek.map((s) => (
            <option key={s} value={s} />
          ))}
        </datalist>
        {baris.map((b, n) => {
          const nilai = nilaiItem(item[n]!).nilai;
          const j = jenisDari(b);
          const vs = j ? variants(j) : [];
          return (
            <fieldset key={b.id} aria-label={`Baris ${n + 1}`}>
              <legend>
                #{n + 1} {nilai === undefined ? "nilai sesuai hasil ukur" : formatRupiah(nilai)}{" "}
                <button type="button" aria-label={`Hapus baris ${n + 1}`} onClick={() => setBaris(baris.filter((x) => x.id !== b.id))}>
                  ×
                </button>
              </legend>
              <label>
                Jenis kayu <input value={b.nama} onChange={(e) => ubah(b.id, { nama: e.target.value })} />
              </label>
              <label>
                Keterangan (opsional) <input value={b.ket} onChange={(e) => ubah(b.id, { ket: e.target.value })} />
              </label>
              <label>
                Spesifikasi (tercetak di PO){" "}
                <input list="po-spek" maxLength={MAKS_SPEK} value={b.spek} onChange={(e) => ubah(b.id, { spek: e.target.value })} />
              </label>
              <div>
                <label>
                  <input type="radio" name={`cara-${b.id}`} checked={!b.perKelas} onChange={() => ubah(b.id, { perKelas: false })} /> Satu harga
                </label>{" "}
                <label>
                  <input type="radio" name={`cara-${b.id}`} checked={b.perKelas} onChange={() => ubah(b.id, { perKelas: true })} /> Per kelas diameter
                </label>
              </div>
              {b.perKelas ? (
                <div>
                  {j &&
                    vs.length > 1 &&
                    vs.map((v, i) => (
                      <button
                        key={v.id}
                        type="button"
                        aria-pressed={b.kolom === i}
                        onClick={() => ubah(b.id, { kolom: i, kelas: kelasKolom(j, i, b.kelas), spek: (v.spek ?? "").slice(0, MAKS_SPEK) })}
                      >
                        {variantLabel(v, vs)}
                      </button>
                    ))}
                  <table>
                    <thead>
                      <tr>
                        <th>Diameter</th>
                        <th>Harga / m³</th>
                        <th>Vol. m³ (opsional)</th>
                        <th />
                      </tr>
                    </thead>
                    <tbody>
                      {b.kelas.map((k, i) => {
                        const ganti = (p: Partial<typeof k>) => ubah(b.id, { kelas: b.kelas.map((x, y) => (y === i ? { ...x, ...p } : x)) });
                        return (
                          <tr key={i}>
                            <td>
                              <input aria-label="Diameter" placeholder="D 10–19" value={k.label} onChange={(e) => ganti({ label: e.target.value })} />
                            </td>
                            <td>
                              <input aria-label="Harga / m³" inputMode="numeric" value={k.harga} onChange={(e) => ganti({ harga: e.target.value })} />
                            </td>
                            <td>
                              <input aria-label="Vol. m³ (opsional)" inputMode="decimal" value={k.volume} onChange={(e) => ganti({ volume: e.target.value })} />
                            </td>
                            <td>
                              <button type="button" aria-label="Hapus kelas" onClick={() => ubah(b.id, { kelas: b.kelas.filter((_x, y) => y !== i) })}>
                                ×
                              </button>
                            </td>
                          </tr>
                        );
                      })}
                    </tbody>
                  </table>
                  <button type="button" onClick={() => ubah(b.id, { kelas: [...b.kelas, { label: "", harga: "", volume: "" }] })}>
                    + Tambah kelas
                  </button>
                  {!item[n]!.kelas?.some((k) => k.volume > 0) && (
                    <label>
                      Perkiraan volume total (opsional, m³) <input inputMode="decimal" value={b.volume} onChange={(e) => ubah(b.id, { volume: e.target.value })} />
                      <small> bila volume per kelas tidak diisi</small>
                    </label>
                  )}
                </div>
              ) : (
                <div>
                  <label>
                    Perkiraan volume (m³) <input inputMode="decimal" value={b.volume} onChange={(e) => ubah(b.id, { volume: e.target.value })} />
                  </label>
                  <label>
                    Harga / m³ (Rp) <input inputMode="numeric" value={b.harga} onChange={(e) => ubah(b.id, { harga: e.target.value })} />
                  </label>
                </div>
              )}
            </fieldset>
          );
        })}
        <label style={{ display: "block" }}>
          Syarat &amp; ketentuan
          <textarea value={syarat} onChange={(e) => setSyarat(e.target.value)} rows={3} style={{ width: "100%" }} />
        </label>
        {alasan && <p role="alert">{alasan}</p>}
      </div>
      <PratinjauA4 html={html} cetak={props.cetak && html && !alasan ? () => props.cetak!(html) : undefined} />
    </div>
  );
}
