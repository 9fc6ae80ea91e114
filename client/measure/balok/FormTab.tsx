// "Tab baru" / "Ubah tab": the product name, an optional price per m³, and for a new tab how it starts.
import { useState } from "react";
import { Dialog } from "../../books/Dialog";
import { NAMA_MAKS, type TabBalok } from "./tab";

export interface IsiTab {
  nama: string;
  harga?: number;
  awal: "kosong" | "palet";
}

export function FormTab(props: { tab?: TabBalok; galat?: string; hapus?(): void; simpan(isi: IsiTab): void; tutup(): void }) {
  const [nama, setNama] = useState(props.tab?.nama ?? "");
  const [harga, setHarga] = useState(props.tab?.harga ? String(props.tab.harga) : "");
  const [awal, setAwal] = useState<IsiTab["awal"]>("kosong");
  const [galat, setGalat] = useState("");
  const kirim = () => {
    if (!nama.trim()) return setGalat("Isi nama tab, mis. Palet, Usuk, Reng.");
    const n = Number(harga.replace(/\D/g, ""));
    props.simpan({ nama: nama.trim(), ...(n > 0 ? { harga: n } : {}), awal });
  };
  return (
    <Dialog judul={props.tab ? "Ubah tab" : "Tab baru"} kirim={kirim} tutup={props.tutup}>
      <label>
        Nama tab
        <input value={nama} maxLength={NAMA_MAKS} placeholder="mis. Usuk, Reng, Papan" onChange={(e) => setNama(e.target.value)} />
      </label>
      <label>
        Harga per m³ (opsional)
        <input value={harga} inputMode="numeric" onChange={(e) => setHarga(e.target.value.replace(/\D/g, ""))} />
      </label>
      {!props.tab && (
        <fieldset>
          <legend>Isi awal</legend>
          <label>
            <input type="radio" checked={awal === "kosong"} onChange={() => setAwal("kosong")} /> Kosong
          </label>
          <label>
            <input type="radio" checked={awal === "palet"} onChange={() => setAwal("palet")} /> Contoh ukuran palet
          </label>
        </fieldset>
      )}
      {(galat || props.galat) && <p role="alert">{galat || props.galat}</p>}
      <div className="tombol">
        {props.hapus && (
          <button type="button" onClick={props.hapus}>
            Hapus tab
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
