// "Ukur per batang": measures single logs by one of the four methods, in a list that lives while the screen is open.
import { useRef, useState } from "react";
import { formatMaks } from "../../format/angka";
import { parseUkuran } from "../../format/masukan";
import { formatDiameter } from "../../format/ukuran";
import { formatVolume, formatVolumeBatang, type Desimal } from "../../format/volume";
import { infoMetode, METODE, METODE_AWAL, type TitikUkur } from "../metode";
import { jumlahBatangIsian, volumeIsian, type EntriBatang, type IsianBatang } from "./perBatang";

const NAMA_TITIK: Record<TitikUkur, string> = { pangkal: "pangkal", tengah: "tengah", ujung: "ujung" };
const ISIAN_AWAL: IsianBatang = { metode: METODE_AWAL, mode: "diameter", pangkal: "", tengah: "", ujung: "", panjang: "", jumlah: "1" };

export function UkurPerBatang(props: { desimal: Desimal }) {
  const [isian, setIsian] = useState<IsianBatang>(ISIAN_AWAL);
  const [daftar, setDaftar] = useState<EntriBatang[]>([]);
  const nomor = useRef(0);
  const info = infoMetode(isian.metode);
  const hasil = volumeIsian(isian);
  const jumlah = jumlahBatangIsian(isian.jumlah);
  const namaUkur = isian.mode === "keliling" ? "Keliling" : "Diameter";

  function tambah() {
    if (!hasil.ok) return;
    const ukur = (t: TitikUkur) => (info.butuh.includes(t) ? (parseUkuran(isian[t]) ?? undefined) : undefined);
    nomor.current += 1;
    const entri: EntriBatang = {
      id: nomor.current,
      metode: isian.metode,
      mode: isian.mode,
      pangkal: ukur("pangkal"),
      tengah: ukur("tengah"),
      ujung: ukur("ujung"),
      panjang: parseUkuran(isian.panjang) ?? 0,
      jumlah,
      volumeSatuan: hasil.volume,
    };
    setDaftar((d) => [entri, ...d]);
  }

  const totalBatang = daftar.reduce((t, e) => t + e.jumlah, 0);
  const totalVolume = daftar.reduce((t, e) => t + e.volumeSatuan * e.jumlah, 0);

  return (
    <section className="ukur-per-batang">
      <label>
        Metode
        <select value={isian.metode} onChange={(e) => setIsian({ ...isian, metode: infoMetode(e.target.value as typeof isian.metode).id })}>
          {METODE.map((m) => (
            <option key={m.id} value={m.id}>
              {m.nama}
            </option>
          ))}
        </select>
      </label>
      <span role="group" aria-label="Ukuran">
        <button type="button" aria-pressed={isian.mode === "diameter"} onClick={() => setIsian({ ...isian, mode: "diameter" })}>
          Diameter
        </button>
        <button type="button" aria-pressed={isian.mode === "keliling"} onClick={() => setIsian({ ...isian, mode: "keliling" })}>
          Keliling
        </button>
      </span>
      <p>
        <code>{info.rumus}</code> {info.keterangan}
      </p>
      {info.butuh.map((t) => (
        <label key={t}>
          {`${namaUkur} ${NAMA_TITIK[t]} (cm)`}
          <input inputMode="decimal" value={isian[t]} onChange={(e) => setIsian({ ...isian, [t]: e.target.value })} />
        </label>
      ))}
      <label>
        Panjang (m)
        <input inputMode="decimal" value={isian.panjang} onChange={(e) => setIsian({ ...isian, panjang: e.target.value })} />
      </label>
      <label>
        Jumlah batang
        <input inputMode="numeric" value={isian.jumlah} onChange={(e) => setIsian({ ...isian, jumlah: e.target.value })} />
      </label>
      <p role="status">{hasil.ok ? `Volume per batang: ${formatVolumeBatang(hasil.volume, props.desimal)} m³` : hasil.pesan}</p>
      <button type="button" onClick={tambah} disabled={!hasil.ok}>
        + Tambah ke daftar
      </button>

      <h3>Daftar ukur</h3>
      {daftar.length > 0 && (
        <button type="button" onClick={() => setDaftar([])}>
          Kosongkan
        </button>
      )}
      <dl>
        <dt>Batang</dt>
        <dd data-nilai="batang">{totalBatang}</dd>
        <dt>Volume</dt>
        <dd data-nilai="volume">{formatVolume(totalVolume, props.desimal)} m³</dd>
      </dl>
      <ul aria-label="Daftar ukur">
        {daftar.map((e) => (
          <li key={e.id}>
            {infoMetode(e.metode).nama} · {[e.pangkal, e.tengah, e.ujung].filter((n): n is number => n !== undefined).map(formatDiameter).join("/")} cm
            {e.mode === "keliling" ? " (kll)" : ""} × {formatMaks(e.panjang, 2)} m × {e.jumlah}{" "}
            <span>{formatVolume(e.volumeSatuan * e.jumlah, props.desimal)} m³</span>
            <button type="button" aria-label="Hapus" onClick={() => setDaftar((d) => d.filter((x) => x.id !== e.id))}>
              ×
            </button>
          </li>
        ))}
      </ul>
      <p>Ukur per batang hanya untuk menghitung (tidak disimpan ke cloud).</p>
    </section>
  );
}
