// "Ukuran baru" / "Ubah ukuran": length, thickness and the widths that become the size's rows.
import { useState } from "react";
import { Dialog } from "../../books/Dialog";
import { bacaTeksLebar, teksKolomLebar, teksUkuran, type UkuranBalok } from "./tab";

export interface IsiUkuran {
  panjang: number;
  tebal: number;
  lebar: number[];
}

function angka(teks: string): number {
  const n = Number(teks.replace(",", "."));
  return Number.isFinite(n) ? n : 0;
}

export function FormUkuran(props: { ukuran?: UkuranBalok; simpan(isi: IsiUkuran): void; hapus?(): void; tutup(): void }) {
  const u = props.ukuran;
  const [panjang, setPanjang] = useState(u ? String(u.panjang) : "");
  const [tebal, setTebal] = useState(u ? String(u.tebal) : "");
  const [lebar, setLebar] = useState(u ? u.lebar.join(", ") : "8, 10, 12, 14, 16");
  const [galat, setGalat] = useState("");
  const hasil = bacaTeksLebar(lebar);
  const kirim = () => {
    const p = angka(panjang);
    const t = angka(tebal);
    if (!(p > 0 && t > 0)) return setGalat("Isi panjang dan tebal (cm) dengan angka lebih dari 0.");
    if ("galat" in hasil) return setGalat(hasil.galat);
    props.simpan({ panjang: p, tebal: t, lebar: hasil.lebar });
  };
  return (
    <Dialog judul={u ? "Ubah ukuran" : "Ukuran baru"} kirim={kirim} tutup={props.tutup}>
      <label>
        Panjang (cm)
        <input value={panjang} inputMode="decimal" placeholder="130" onChange={(e) => setPanjang(e.target.value)} />
      </label>
      <label>
        Tebal (cm)
        <input value={tebal} inputMode="decimal" placeholder="6" onChange={(e) => setTebal(e.target.value)} />
      </label>
      <label>
        Lebar (cm), pisahkan dengan koma
        <input value={lebar} onChange={(e) => setLebar(e.target.value)} />
      </label>
      <p className="kecil">{"lebar" in hasil ? `Kolom lebar: ${teksKolomLebar(hasil.lebar)}` : "Desimal pakai titik, mis. 7.5"}</p>
      {galat && <p role="alert">{galat}</p>}
      <div className="tombol">
        {u && props.hapus && (
          <button type="button" onClick={() => window.confirm(`Hapus ukuran ${teksUkuran(u)} beserta isiannya?`) && props.hapus!()}>
            Hapus
          </button>
        )}
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit">Simpan</button>
      </div>
    </Dialog>
  );
}
