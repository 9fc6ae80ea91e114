// "Atur harga": bulk change, class formula or copy over the chosen species, previewed, applied, undoable once.
import { useState } from "react";
import { parseAngka, parseJumlah } from "../../format/masukan";
import { variants, type JenisKayu } from "../jenisKayu";
import { PEMBULATAN_BAWAAN, PILIHAN_PEMBULATAN } from "./pembulatan";
import type { PerubahanHarga } from "./perubahan";
import { PilihJenis } from "./PilihJenis";
import { PratinjauPerubahan } from "./PratinjauPerubahan";
import { LEBAR_KELAS, classFormula } from "./rumusKelas";
import { copyPrices } from "./salinHarga";
import { tulisPerubahan, urungkan, type Cadangan } from "./terapkan";
import { bulkChange, type Arah, type ModeUbah } from "./ubahMassal";

type Alat = "massal" | "rumus" | "salin";

export interface AturHargaProps {
  jenis: readonly JenisKayu[];
  simpan: (j: JenisKayu) => Promise<void>;
  /** Shows a store failure in Indonesian. */
  pesanGalat: (galat: unknown) => string;
  konfirmasi?: (pesan: string) => boolean;
}

function Pembulatan(props: { nilai: number; ubah: (n: number) => void }) {
  return (
    <label>
      Pembulatan{" "}
      <select value={props.nilai} onChange={(e) => props.ubah(Number(e.target.value))}>
        {PILIHAN_PEMBULATAN.map((p) => (
          <option key={p.langkah} value={p.langkah}>
            {p.label}
          </option>
        ))}
      </select>
    </label>
  );
}

export function AturHarga(props: AturHargaProps) {
  const { konfirmasi = (p) => window.confirm(p) } = props;
  const [alat, setAlat] = useState<Alat>("massal");
  const [dipilih, setDipilih] = useState<Set<string>>(() => new Set(props.jenis.filter((j) => !j.tersembunyi).map((j) => j.id)));
  const [langkah, setLangkah] = useState(PEMBULATAN_BAWAAN);
  const [arah, setArah] = useState<Arah>("naik");
  const [mode, setMode] = useState<ModeUbah>("persen");
  const [besar, setBesar] = useState("");
  const [dasar, setDasar] = useState("");
  const [naik, setNaik] = useState("");
  const [lebar, setLebar] = useState(10);
  const [mulai, setMulai] = useState("");
  const [selisih, setSelisih] = useState<string[]>([]);
  const [sumberId, setSumberId] = useState("");
  const [urungan, setUrungan] = useState<Cadangan[]>([]);
  const [galat, setGalat] = useState("");
  const [sibuk, setSibuk] = useState(false);

  const terpilih = props.jenis.filter((j) => dipilih.has(j.id) && !(alat === "salin" && j.id === sumberId));
  const sumber = props.jenis.find((j) => j.id === sumberId);
  const varianTerbanyak = Math.max(1, ...terpilih.map((j) => variants(j).length));

  const hitung = (j: JenisKayu): PerubahanHarga | null => {
    if (alat === "massal") return bulkChange(j, { arah, mode, besar: (mode === "persen" ? parseAngka(besar) : parseJumlah(besar)) ?? 0, langkah });
    if (alat === "rumus") {
      const m = parseAngka(mulai);
      return classFormula(j, {
        dasar: parseJumlah(dasar),
        naik: parseJumlah(naik),
        lebar,
        mulai: m === null ? undefined : m,
        selisih: selisih.map(parseJumlah),
        langkah,
      });
    }
    return sumber ? copyPrices(sumber, j) : null;
  };
  const daftar = terpilih.map((j) => ({ jenis: j, hasil: hitung(j) }));

  const bisa = daftar.length > 0 && daftar.every((d) => d.hasil !== null);

  async function terapkan() {
    const nama = daftar.map((d) => d.jenis.nama).join(", ");
    if (!konfirmasi(`Terapkan ke ${daftar.length} jenis kayu?\n${nama}\nHarga lama diganti; Anda masih bisa mengurungkan perubahan ini.`)) return;
    setSibuk(true);
    setGalat("");
    const hasil = await tulisPerubahan(
      daftar.map((d) => ({ jenis: d.jenis, hasil: d.hasil! })),
      props.simpan,
    );
    setUrungan(hasil.urungan);
    if (hasil.galat !== undefined) setGalat(props.pesanGalat(hasil.galat));
    setSibuk(false);
  }

  async function urungkanSekarang() {
    setSibuk(true);
    setGalat("");
    const hasil = await urungkan(urungan, props.jenis, props.simpan);
    setUrungan(hasil.urungan);
    if (hasil.galat !== undefined) setGalat(props.pesanGalat(hasil.galat));
    setSibuk(false);
  }

  return (
    <div className="atur-harga">
      <div className="isian">
        <div role="tablist" aria-label="Cara mengubah harga">
          {(
            [
              ["massal", "Naik / turun massal"],
              ["rumus", "Rumus per kelas"],
              ["salin", "Salin harga"],
            ] as const
          ).map(([id, label]) => (
            <button key={id} type="button" role="tab" aria-selected={alat === id} onClick={() => setAlat(id)}>
              {label}
            </button>
          ))}
        </div>

        {alat === "massal" && (
          <div>
            <p>Ubah semua harga jenis terpilih sekaligus (Rp atau persen).</p>
            <label>
              <input type="radio" name="arah" checked={arah === "naik"} onChange={() => setArah("naik")} /> Naikkan
            </label>{" "}
            <label>
              <input type="radio" name="arah" checked={arah === "turun"} onChange={() => setArah("turun")} /> Turunkan
            </label>
            <br />
            <label>
              <input type="radio" name="mode" checked={mode === "persen"} onChange={() => setMode("persen")} /> Persen (%)
            </label>{" "}
            <label>
              <input type="radio" name="mode" checked={mode === "rupiah"} onChange={() => setMode("rupiah")} /> Rupiah / m³
            </label>
            <br />
            <label>
              {mode === "persen" ? "Besar perubahan (%)" : "Besar perubahan (Rp per m³)"}{" "}
              <input inputMode="decimal" value={besar} onChange={(e) => setBesar(e.target.value)} />
            </label>
          </div>
        )}

        {alat === "rumus" && (
          <div>
            <p>Buat kelas harga otomatis: harga dasar + kenaikan tiap kelas diameter.</p>
            <label>
              Harga kelas pertama (Rp) <input inputMode="numeric" value={dasar} onChange={(e) => setDasar(e.target.value)} />
            </label>
            <br />
            <label>
              Naik tiap kelas (Rp) <input inputMode="numeric" value={naik} onChange={(e) => setNaik(e.target.value)} />
            </label>
            <br />
            <label>
              Lebar kelas diameter{" "}
              <select value={lebar} onChange={(e) => setLebar(Number(e.target.value))}>
                {LEBAR_KELAS.map((w) => (
                  <option key={w} value={w}>
                    {w} cm
                  </option>
                ))}
              </select>
            </label>
            <br />
            <label>
              Mulai dari diameter (opsional) <input inputMode="numeric" value={mulai} onChange={(e) => setMulai(e.target.value)} />
            </label>
            {Array.from({ length: varianTerbanyak - 1 }, (_x, i) => (
              <div key={i}>
                <label>
                  Selisih varian panjang ke-{i + 2} vs varian pertama (Rp){" "}
                  <input
                    inputMode="numeric"
                    value={selisih[i] ?? ""}
                    onChange={(e) => {
                      const baru = [...selisih];
                      baru[i] = e.target.value;
                      setSelisih(baru);
                    }}
                  />
                </label>
              </div>
            ))}
            <p className="catatan">Kelas terakhir berlaku untuk diameter ke atas (D ≥ …). Harga di luar kelas tidak diubah.</p>
          </div>
        )}

        {alat === "salin" && (
          <div>
            <p>Salin seluruh tabel harga dari satu jenis ke jenis lain.</p>
            <label>
              Salin dari{" "}
              <select value={sumberId} onChange={(e) => setSumberId(e.target.value)}>
                <option value="">—</option>
                {props.jenis.map((j) => (
                  <option key={j.id} value={j.id}>
                    {j.nama}
                  </option>
                ))}
              </select>
            </label>
          </div>
        )}

        {alat !== "salin" && <Pembulatan nilai={langkah} ubah={setLangkah} />}

        <PilihJenis jenis={props.jenis} dipilih={dipilih} ubah={setDipilih} kecuali={alat === "salin" ? sumberId : undefined} />
        {alat === "salin" && <p>Ke jenis kayu</p>}

        <button type="button" disabled={!bisa || sibuk} onClick={() => void terapkan()}>
          {daftar.length === 0 ? "Pilih jenis kayu" : `Terapkan ke ${daftar.length} jenis`}
        </button>
        {daftar.length > 0 && !bisa && alat === "massal" && (
          <p className="catatan">Ada jenis terpilih tanpa harga sama sekali; harganya tidak bisa dinaikkan atau diturunkan.</p>
        )}
        {galat && <p role="alert">{galat}</p>}
        {urungan.length > 0 && (
          <p role="status">
            Harga {urungan.length} jenis kayu baru diubah.{" "}
            <button type="button" disabled={sibuk} onClick={() => void urungkanSekarang()}>
              Urungkan
            </button>
          </p>
        )}
      </div>
      <PratinjauPerubahan daftar={daftar} />
    </div>
  );
}
