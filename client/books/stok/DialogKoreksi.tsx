// The stock-correction dialog: reduce or add, per diameter row or by volume, with a reason.
import { useState } from "react";
import { formatJumlah } from "../../format/angka";
import { parseUkuran } from "../../format/masukan";
import { formatVolume, type Desimal } from "../../format/volume";
import { uuidBaru } from "../../cloud/idPengajuan";
import { Dialog } from "../Dialog";
import type { StokJenis } from "./hitungStok";
import { ALASAN_KOREKSI, bacaBatang, susunKoreksi, type ArahKoreksi, type HasilKoreksi } from "./koreksi";

export function DialogKoreksi(props: {
  stok: readonly StokJenis[];
  jenisAwal?: string;
  desimal: Desimal;
  galat?: string;
  sibuk: boolean;
  /** `id` is made once per dialog, so saving again after a failure cannot book the correction twice. */
  simpan(h: Exclude<HasilKoreksi, { galat: string }>, id: string): void;
  tutup(): void;
}) {
  const [id] = useState(uuidBaru);
  const [arah, setArah] = useState<ArahKoreksi>("kurang");
  const [alasan, setAlasan] = useState(ALASAN_KOREKSI.kurang[0]!);
  const [jenis, setJenis] = useState(props.jenisAwal ?? props.stok[0]?.jenis ?? "");
  const [perDiameter, setPerDiameter] = useState(true);
  const [batangBaris, setBatangBaris] = useState<Record<string, string>>({});
  const [volume, setVolume] = useState("");
  const [batang, setBatang] = useState("");
  const [catatan, setCatatan] = useState("");
  const [galat, setGalat] = useState<string | undefined>(undefined);
  const s = props.stok.find((x) => x.jenis === jenis);
  const adaBaris = (s?.rows.length ?? 0) > 0;
  const caraDiameter = adaBaris && perDiameter;
  const kata = arah === "kurang" ? "dikurangi" : "ditambah";
  const baris = (s?.rows ?? []).filter((b) => arah === "tambah" || b.sisa > 0);

  const gantiArah = (a: ArahKoreksi) => {
    setArah(a);
    setAlasan(ALASAN_KOREKSI[a][0]!);
  };
  const gantiJenis = (j: string) => {
    setJenis(j);
    setBatangBaris({});
    setVolume("");
    setBatang("");
  };

  const kirim = () => {
    if (!s) return;
    const angkaBaris: Record<string, number> = {};
    for (const [k, v] of Object.entries(batangBaris)) {
      if (v.trim() === "") continue;
      const n = bacaBatang(v);
      if (n === undefined) return setGalat("Jumlah batang harus angka bulat.");
      angkaBaris[k] = n;
    }
    const n = batang.trim() === "" ? undefined : bacaBatang(batang);
    if (batang.trim() !== "" && n === undefined) return setGalat("Jumlah batang harus angka bulat.");
    const h = susunKoreksi(
      s,
      { arah, alasan, catatan, cara: caraDiameter ? { perDiameter: angkaBaris } : { volume: parseUkuran(volume) ?? 0, batang: n } },
      props.desimal,
    );
    if ("galat" in h) return setGalat(h.galat);
    setGalat(undefined);
    props.simpan(h, id);
  };

  return (
    <Dialog judul="Koreksi stok" kirim={kirim} tutup={props.tutup}>
      <fieldset className="buku-pilihan">
        <button type="button" aria-pressed={arah === "kurang"} onClick={() => gantiArah("kurang")}>
          Kurangi stok
        </button>
        <button type="button" aria-pressed={arah === "tambah"} onClick={() => gantiArah("tambah")}>
          Tambah stok
        </button>
      </fieldset>
      <label>
        Jenis kayu
        <select value={jenis} onChange={(e) => gantiJenis(e.target.value)}>
          {props.stok.map((x) => (
            <option key={x.jenis}>{x.jenis}</option>
          ))}
        </select>
      </label>
      {adaBaris && (
        <fieldset className="buku-pilihan">
          <button type="button" aria-pressed={perDiameter} onClick={() => setPerDiameter(true)}>
            Per diameter (batang)
          </button>
          <button type="button" aria-pressed={!perDiameter} onClick={() => setPerDiameter(false)}>
            Volume total (m³)
          </button>
        </fieldset>
      )}
      {caraDiameter ? (
        <fieldset>
          <legend>Jumlah batang {kata}</legend>
          {baris.length === 0 && <p className="buku-petunjuk">Tidak ada diameter dengan sisa stok.</p>}
          {baris.map((b) => (
            <label key={b.kunci}>
              <span>
                D {b.d} · {b.varian} <small>sisa {formatJumlah(b.sisa)}</small>
              </span>
              <input
                inputMode="numeric"
                value={batangBaris[b.kunci] ?? ""}
                onChange={(e) => setBatangBaris({ ...batangBaris, [b.kunci]: e.target.value })}
              />
            </label>
          ))}
        </fieldset>
      ) : (
        <>
          <label>
            Volume {kata} (m³)
            <input inputMode="decimal" value={volume} onChange={(e) => setVolume(e.target.value)} />
          </label>
          <label>
            Jumlah batang (opsional)
            <input inputMode="numeric" placeholder="Kosongkan bila batang tetap" value={batang} onChange={(e) => setBatang(e.target.value)} />
          </label>
          {s && (
            <p className="buku-petunjuk">
              Sisa {formatVolume(s.sisaVol, props.desimal)} m³ · {formatJumlah(s.sisaBtg)} btg. Koreksi volume mengubah total jenis kayu, bukan
              baris per diameter. Cocok untuk susut kadar air atau selisih ukur.
            </p>
          )}
        </>
      )}
      <label>
        Alasan
        <select value={alasan} onChange={(e) => setAlasan(e.target.value)}>
          {ALASAN_KOREKSI[arah].map((a) => (
            <option key={a}>{a}</option>
          ))}
        </select>
      </label>
      <label>
        Catatan (opsional)
        <input placeholder="mis. Opname akhir bulan, kayu lapuk di gudang B" value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      {(galat ?? props.galat) && <p role="alert">{galat ?? props.galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={props.sibuk}>
          Simpan koreksi
        </button>
      </div>
    </Dialog>
  );
}
