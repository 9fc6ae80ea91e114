// "Profil usaha" on the settings page: what the business does decides which optional book pages the menu
// offers. Kept in this browser's document settings; a profile without any activity is stored as none, so
// every page shows.
import { useState } from "react";
import { simpanPengaturan } from "../../documents/pengaturan";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import { parseAngka } from "../../format/masukan";
import { KEGIATAN, modulTampil, NAMA_MODUL, profilSah, type Modul, type ProfilUsaha } from "./modul";
import "../../documents/setelan/setelan.css";

type Kegiatan = (typeof KEGIATAN)[number];
type Skala = NonNullable<ProfilUsaha["skala"]>;
type Tanda = "pekerja" | "panjar" | "makelar" | "armada";

const LABEL_KEGIATAN: Record<Kegiatan, string> = {
  beli_log: "Beli kayu log",
  jual_log: "Jual kayu log",
  dagang_olahan: "Jual beli kayu olahan",
  sawmill: "Sawmill (gergaji)",
  veneer: "Veneer (kupas)",
};

const SKALA: readonly { id: Skala; label: string }[] = [
  { id: "pemula", label: "Pemula" },
  { id: "kecil", label: "Kecil" },
  { id: "menengah", label: "Menengah" },
  { id: "besar", label: "Besar" },
];

const LABEL_TANDA: Record<Tanda, string> = {
  pekerja: "Punya pekerja harian / borongan",
  panjar: "Memberi uang muka (DP) ke supplier",
  makelar: "Memakai makelar / agen",
  armada: "Punya truk sendiri",
};

const UNIT_MAKS = 99;
const PESAN_SEMUA = "Profil dihapus: semua menu tampil.";
export const PESAN_UNIT = `Jumlah unit sawmill harus angka bulat 1 sampai ${UNIT_MAKS}.`;

/** What the form edits: the stored profile with every field filled, the unit count as typed. */
interface Isian {
  kegiatan: Kegiatan[];
  skala: Skala;
  unit: string;
  tanda: Record<Tanda, boolean>;
}

function isianDari(profil: ProfilUsaha | undefined): Isian {
  const unit = profil?.unitSawmill;
  return {
    kegiatan: KEGIATAN.filter((k) => profil?.kegiatan.includes(k)),
    skala: SKALA.find((s) => s.id === profil?.skala)?.id ?? "kecil",
    unit: typeof unit === "number" && Number.isInteger(unit) && unit >= 1 && unit <= UNIT_MAKS ? String(unit) : "1",
    tanda: { pekerja: profil?.pekerja === true, panjar: profil?.panjar === true, makelar: profil?.makelar === true, armada: profil?.armada === true },
  };
}

/** The profile to store (none without an activity), the unit count brought into range, or why it cannot be read. */
function profilDari(isian: Isian): { profil?: ProfilUsaha; dibatasi?: number } | { galat: string } {
  if (isian.kegiatan.length === 0) return {};
  let unitSawmill = 0;
  let dibatasi: number | undefined;
  if (isian.kegiatan.includes("sawmill")) {
    const n = parseAngka(isian.unit);
    if (n === null || !Number.isInteger(n)) return { galat: PESAN_UNIT };
    unitSawmill = Math.min(UNIT_MAKS, Math.max(1, n));
    if (unitSawmill !== n) dibatasi = unitSawmill;
  }
  return { profil: { kegiatan: isian.kegiatan, skala: isian.skala, unitSawmill, ...isian.tanda }, dibatasi };
}

/** The profile the form shows right now, for the live module line; an unreadable unit count does not matter there. */
function pratinjau(isian: Isian): ProfilUsaha | undefined {
  return isian.kegiatan.length > 0 ? { kegiatan: isian.kegiatan, ...isian.tanda } : undefined;
}

function teksModul(profil: ProfilUsaha | undefined): string {
  if (!profil) return "Belum ada kegiatan dipilih: semua menu tampil.";
  const tampil = (Object.keys(NAMA_MODUL) as Modul[]).filter((m) => modulTampil(profil, m)).map((m) => NAMA_MODUL[m]);
  return tampil.length > 0 ? `Menu tambahan yang tampil: ${tampil.join(", ")}.` : "Tidak ada menu tambahan yang tampil.";
}

function FormProfil(props: { tersimpan: ProfilUsaha | undefined; kabar(teks: string): void }) {
  const [isian, setIsian] = useState(() => isianDari(props.tersimpan));
  const [galat, setGalat] = useState("");
  const ubah = (baru: Partial<Isian>) => {
    setIsian({ ...isian, ...baru });
    setGalat("");
    props.kabar("");
  };
  const pilihKegiatan = (k: Kegiatan, aktif: boolean) =>
    ubah({ kegiatan: KEGIATAN.filter((x) => (x === k ? aktif : isian.kegiatan.includes(x))) });
  const hapus = () => {
    simpanPengaturan({ profilUsaha: undefined });
    setIsian(isianDari(undefined));
    setGalat("");
    props.kabar(PESAN_SEMUA);
  };
  const simpan = () => {
    const hasil = profilDari(isian);
    if ("galat" in hasil) {
      setGalat(hasil.galat);
      return;
    }
    if (!hasil.profil) return hapus();
    simpanPengaturan({ profilUsaha: hasil.profil });
    props.kabar(hasil.dibatasi === undefined ? "Profil disimpan." : `Profil disimpan. Unit sawmill dibatasi 1–${UNIT_MAKS}: disimpan ${hasil.dibatasi}.`);
  };
  const sawmill = isian.kegiatan.includes("sawmill");
  return (
    <>
      <fieldset>
        <legend>Kegiatan usaha</legend>
        {KEGIATAN.map((k) => (
          <label key={k}>
            <input type="checkbox" checked={isian.kegiatan.includes(k)} onChange={(e) => pilihKegiatan(k, e.target.checked)} /> {LABEL_KEGIATAN[k]}
          </label>
        ))}
      </fieldset>
      {sawmill && (
        <label>
          Jumlah unit sawmill
          <input inputMode="numeric" size={4} value={isian.unit} onChange={(e) => ubah({ unit: e.target.value })} />
        </label>
      )}
      <label>
        Skala usaha
        <select value={isian.skala} onChange={(e) => ubah({ skala: SKALA.find((s) => s.id === e.target.value)?.id ?? "kecil" })}>
          {SKALA.map((s) => (
            <option key={s.id} value={s.id}>
              {s.label}
            </option>
          ))}
        </select>
      </label>
      <div>
        {(Object.keys(LABEL_TANDA) as Tanda[]).map((t) => (
          <label key={t}>
            <input type="checkbox" checked={isian.tanda[t]} onChange={(e) => ubah({ tanda: { ...isian.tanda, [t]: e.target.checked } })} /> {LABEL_TANDA[t]}
          </label>
        ))}
      </div>
      <div className="keterangan" role="status" aria-label="Menu yang tampil">
        {teksModul(pratinjau(isian))}
      </div>
      <div className="keterangan">Tanpa kegiatan dipilih, semua menu tampil. Upah pekerja tetap tampil bila sudah ada catatan upah.</div>
      {galat && <div role="alert">{galat}</div>}
      <button type="button" onClick={simpan}>
        Simpan profil
      </button>{" "}
      <button type="button" onClick={hapus}>
        Tampilkan semua menu
      </button>
    </>
  );
}

export function SetelanProfilUsaha() {
  const tersimpan = profilSah(usePengaturanDokumen().profilUsaha);
  const [kabar, setKabar] = useState("");
  // The form starts again from whatever is stored whenever that changes: after a save, another tab or an account switch.
  return (
    <fieldset className="pengaturan-profil">
      <legend>Profil usaha</legend>
      <FormProfil key={JSON.stringify(tersimpan ?? null)} tersimpan={tersimpan} kabar={setKabar} />
      {kabar && <div className="keterangan">{kabar}</div>}
    </fieldset>
  );
}
