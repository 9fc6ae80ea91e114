// "Daftar harga": choose kind, prices, species and look; the A4 page builds as the choices change.
import { useState } from "react";
import { applySpecialPrices, entryCounts, type HargaKhusus } from "../../measure/hargaKhusus";
import { priceTable } from "../../measure/harga/tabelHarga";
import type { JenisKayu } from "../../measure/jenisKayu";
import { priceListDocument, type JenisDaftar } from "./dokumenDaftarHarga";
import { PratinjauA4 } from "./PratinjauA4";
import { DESAIN, WARNA, type SetelanDaftarHarga, type Tampil } from "./setelan";
import { tambahHari } from "../../format/tanggal";
import type { Usaha } from "../usaha";

export interface BuyerHarga {
  id: string;
  nama: string;
  harga?: HargaKhusus[];
}

export const CATATAN_BAWAAN: Record<JenisDaftar, string> = {
  beli: "Harga per m³ dihitung dengan rumus volume SNI. Diameter diukur pada bagian tengah log tanpa kulit. Harga dapat berubah sewaktu-waktu tanpa pemberitahuan.",
  jual: "Harga per m³ belum termasuk ongkos kirim kecuali disebutkan lain. Harga dapat berubah sewaktu-waktu.",
};

const BERLAKU: readonly [number, string][] = [
  [0, "Tanpa batas"],
  [7, "7 hari"],
  [14, "14 hari"],
  [30, "30 hari"],
];

const SAKLAR: readonly [keyof Tampil, string][] = [
  ["logo", "Logo"],
  ["kontak", "Alamat & kontak"],
  ["tanggal", "Tanggal"],
  ["berlaku", "Masa berlaku"],
  ["untuk", "Nama buyer"],
  ["catatan", "Catatan"],
  ["ttd", "Tanda tangan"],
  ["ribuan", "Harga dalam ribuan"],
  ["kaki", 'Tulisan "Dicetak dengan Rimbawan"'],
];

export interface AlatDaftarHargaProps {
  jenis: readonly JenisKayu[];
  buyer: readonly BuyerHarga[];
  usaha: Usaha;
  penandatangan: string;
  setelan: SetelanDaftarHarga;
  ubahSetelan: (s: SetelanDaftarHarga) => void;
  tanpaWatermark?: boolean;
  cetak?: (html: string) => void;
  sekarang?: () => Date;
}

export function AlatDaftarHarga(props: AlatDaftarHargaProps) {
  const { setelan, sekarang = () => new Date() } = props;
  const [jenisDok, setJenisDok] = useState<JenisDaftar>("beli");
  const [buyerId, setBuyerId] = useState("");
  const [dipilih, setDipilih] = useState<Set<string>>(
    () => new Set(props.jenis.filter((j) => !j.tersembunyi && !priceTable(j).kosong).map((j) => j.id)),
  );
  const [berlaku, setBerlaku] = useState(14);
  const [catatan, setCatatan] = useState(CATATAN_BAWAAN.beli);

  const buyerKhusus = props.buyer.filter((b) => (b.harga ?? []).some(entryCounts));
  const buyer = jenisDok === "jual" ? buyerKhusus.find((b) => b.id === buyerId) : undefined;

  function gantiJenis(baru: JenisDaftar) {
    setJenisDok(baru);
    const t = catatan.trim();
    if (!t || Object.values(CATATAN_BAWAAN).includes(t)) setCatatan(CATATAN_BAWAAN[baru]);
  }

  const tabel = props.jenis
    .filter((j) => dipilih.has(j.id))
    .map((j) => {
      const entri = buyer?.harga?.find((e) => e.jenisId === j.id && entryCounts(e));
      return priceTable(entri ? applySpecialPrices(j, entri) : j);
    });
  const dicetak = tabel.filter((t) => !t.kosong);
  const tanpaHarga = tabel.filter((t) => t.kosong).map((t) => t.jenis);
  const waktu = sekarang();
  const html =
    dicetak.length > 0
      ? priceListDocument(dicetak, {
          jenis: jenisDok,
          setelan,
          usaha: props.usaha,
          tanggal: waktu,
          berlakuSampai: berlaku > 0 ? tambahHari(waktu, berlaku) : undefined,
          untuk: buyer?.nama,
          catatan,
          penandatangan: props.penandatangan,
          dicetak: waktu,
          tanpaWatermark: props.tanpaWatermark,
        })
      : undefined;
  const ubahTampil = (k: keyof Tampil, nilai: boolean) => props.ubahSetelan({ ...setelan, tampil: { ...setelan.tampil, [k]: nilai } });

  return (
    <div className="alat-dokumen">
      <div className="isian">
        <label>
          Jenis dokumen{" "}
          <select value={jenisDok} onChange={(e) => gantiJenis(e.target.value as JenisDaftar)}>
            <option value="beli">Harga beli (untuk supplier)</option>
            <option value="jual">Harga jual (untuk buyer)</option>
          </select>
        </label>
        {jenisDok === "jual" && (
          <div>
            <label>
              Harga{" "}
              <select aria-label="Harga" value={buyerId} onChange={(e) => setBuyerId(e.target.value)}>
                <option value="">Harga umum</option>
                {buyerKhusus.map((b) => (
                  <option key={b.id} value={b.id}>
                    Khusus {b.nama}
                  </option>
                ))}
              </select>
            </label>
            {buyerKhusus.length === 0 && <p className="catatan">Harga khusus buyer diatur di Data master → Buyer.</p>}
          </div>
        )}
        <fieldset>
          <legend>Jenis kayu</legend>
          {props.jenis.map((j) => (
            <label key={j.id} style={{ display: "block" }}>
              <input
                type="checkbox"
                checked={dipilih.has(j.id)}
                onChange={(e) => {
                  const baru = new Set(dipilih);
                  if (e.target.checked) baru.add(j.id);
                  else baru.delete(j.id);
                  setDipilih(baru);
                }}
              />{" "}
              {j.nama}
            </label>
          ))}
          {tanpaHarga.length > 0 && <p className="catatan">Tanpa harga, tidak dicetak: {tanpaHarga.join(", ")}</p>}
        </fieldset>
        <label>
          Berlaku{" "}
          <select value={berlaku} onChange={(e) => setBerlaku(Number(e.target.value))}>
            {BERLAKU.map(([hari, label]) => (
              <option key={hari} value={hari}>
                {label}
              </option>
            ))}
          </select>
        </label>
        {setelan.tampil.catatan && (
          <label style={{ display: "block" }}>
            Catatan / syarat
            <textarea value={catatan} onChange={(e) => setCatatan(e.target.value)} rows={3} style={{ width: "100%" }} />
          </label>
        )}
        <fieldset>
          <legend>Desain dokumen</legend>
          {DESAIN.map((d) => (
            <label key={d.id} style={{ display: "block" }}>
              <input type="radio" name="desain" checked={setelan.desain === d.id} onChange={() => props.ubahSetelan({ ...setelan, desain: d.id })} />{" "}
              {d.label} <small>{d.keterangan}</small>
            </label>
          ))}
        </fieldset>
        <fieldset>
          <legend>Warna</legend>
          {WARNA.map((w) => (
            <button
              key={w}
              type="button"
              aria-label={`Warna ${w}`}
              aria-pressed={setelan.warna === w}
              onClick={() => props.ubahSetelan({ ...setelan, warna: w })}
              style={{ background: w, width: 24, height: 24, border: setelan.warna === w ? "2px solid #000" : "1px solid #ccc" }}
            />
          ))}
        </fieldset>
        <fieldset>
          <legend>Yang ditampilkan</legend>
          {SAKLAR.filter(([k]) => k !== "untuk" || jenisDok === "jual").map(([k, label]) => (
            <label key={k} style={{ display: "block" }}>
              <input type="checkbox" checked={setelan.tampil[k]} onChange={(e) => ubahTampil(k, e.target.checked)} /> {label}
              {k === "logo" && !props.usaha.logo && <small> (belum ada logo — atur di Pengaturan → Nota)</small>}
            </label>
          ))}
        </fieldset>
      </div>
      <PratinjauA4 html={html} cetak={props.cetak && html ? () => props.cetak!(html) : undefined} />
    </div>
  );
}
