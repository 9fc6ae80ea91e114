// Four selectors from province down to village. Choosing a level clears those below it; choosing a
// village reports the place text and the village code.
import { useEffect, useRef, useState } from "react";
import { namaDesa, pemuatWilayah, teksTempat, type Entri, type PemuatWilayah } from "./wilayah";

const TINGKAT = ["Provinsi", "Kabupaten / kota", "Kecamatan", "Desa / kelurahan"] as const;

interface Props {
  kode?: string;
  wajib: boolean;
  onPilih(tempat: string, kode: string | undefined): void;
  pemuat?: PemuatWilayah;
}

const pesan = (g: unknown) => (g instanceof Error ? g.message : String(g));

export function PilihWilayah({ kode, wajib, onPilih, pemuat = pemuatWilayah }: Props) {
  const [daftar, setDaftar] = useState<Entri[][]>([[], [], [], []]);
  const [pilihan, setPilihan] = useState<string[]>(["", "", "", ""]);
  const [memuat, setMemuat] = useState<boolean[]>([true, false, false, false]);
  const [galat, setGalat] = useState("");
  // Each choice is numbered: a list that arrives after a newer choice belongs to an entry no longer chosen.
  const pilihanKe = useRef(0);

  useEffect(() => {
    let hidup = true;
    pemuat.provinsi().then(
      (p) => hidup && (setDaftar((d) => [p, ...d.slice(1)]), setMemuat((m) => [false, ...m.slice(1)])),
      (g) => hidup && (setGalat(pesan(g)), setMemuat([false, false, false, false])),
    );
    const bagian = kode?.split(".") ?? [];
    if (bagian.length === 4) {
      const induk = [bagian[0]!, bagian.slice(0, 2).join("."), bagian.slice(0, 3).join("."), kode!];
      // A stored code opens its lists together; when any fails the lower levels simply stay empty.
      Promise.all([pemuat.kabupaten(induk[0]!), pemuat.kecamatan(induk[1]!), pemuat.desa(induk[2]!)]).then(
        ([kab, kec, desa]) => hidup && pilihanKe.current === 0 && (setDaftar((d) => [d[0]!, kab, kec, desa]), setPilihan(induk)),
        () => undefined,
      );
    }
    return () => {
      hidup = false;
    };
    // Only the code the picker opened with is read; later choices are the picker's own.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  function pilih(tingkat: number, nilai: string) {
    const ke = ++pilihanKe.current;
    const baru = [...pilihan.slice(0, tingkat), nilai, ...Array(3 - tingkat).fill("")];
    setPilihan(baru);
    setGalat("");
    if (tingkat === 3) {
      const cari = (t: number) => daftar[t]!.find(([k]) => k === baru[t])?.[1] ?? "";
      const desa = daftar[3]!.find(([k]) => k === nilai);
      onPilih(desa ? teksTempat(desa, cari(2), cari(1), cari(0)) : "", desa?.[0]);
      return;
    }
    onPilih("", undefined);
    setDaftar((d) => [...d.slice(0, tingkat + 1), ...Array(3 - tingkat).fill([])]);
    setMemuat((m) => m.map((x, i) => (i > tingkat ? i === tingkat + 1 && !!nilai : x)));
    if (!nilai) return;
    const muat = [pemuat.kabupaten, pemuat.kecamatan, pemuat.desa][tingkat]!;
    const terkini = () => ke === pilihanKe.current;
    muat(nilai).then(
      (isi) => terkini() && setDaftar((d) => d.map((x, i) => (i === tingkat + 1 ? isi : x))),
      (g) => terkini() && setGalat(pesan(g)),
    ).finally(() => terkini() && setMemuat((m) => m.map((x, i) => (i === tingkat + 1 ? false : x))));
  }

  const kurang = wajib && pilihan[2] && !pilihan[3];
  return (
    <div className="pilih-wilayah">
      {TINGKAT.map((nama, t) => (
        <select key={nama} aria-label={nama} value={pilihan[t]} disabled={t > 0 && !pilihan[t - 1]} onChange={(e) => pilih(t, e.target.value)}>
          <option value="">{memuat[t] ? "Memuat…" : nama}</option>
          {daftar[t]!.map((e) => (
            <option key={e[0]} value={e[0]}>
              {t === 3 ? namaDesa(e) : e[1]}
            </option>
          ))}
        </select>
      ))}
      {galat && <p className="galat">{galat}</p>}
      {kurang && <p className="galat">Pilih sampai desa / kelurahan.</p>}
    </div>
  );
}
