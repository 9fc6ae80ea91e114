// Putting a truck in the fleet: one of master data's vehicles, or a new number.
import { useState } from "react";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import type { KendaraanArmada } from "./akunTruk";
import { tambahTruk } from "./tambahTruk";

export function DialogTambahTruk(props: {
  kendaraan: readonly KendaraanArmada[];
  simpanKendaraan(v: KendaraanArmada): Promise<unknown>;
  tutup(): void;
}) {
  const [noMobil, setNoMobil] = useState("");
  const [sopir, setSopir] = useState("");
  const { kirim, idUntuk, sibuk, galat, setGalat } = useKirim();
  const bukanArmada = props.kendaraan.filter((v) => v.armada !== true && (v.noMobil ?? "").trim() !== "");
  const simpan = (v: KendaraanArmada) => void kirim(() => props.simpanKendaraan(v)).then((ok) => ok && props.tutup());
  const simpanBaru = () => {
    const h = tambahTruk({ noMobil, sopir, idBaru: idUntuk("kendaraan") }, props.kendaraan);
    if (!h.ok) return setGalat(h.pesan);
    simpan(h.kendaraan);
  };
  return (
    <Dialog judul="Tambah truk armada" kirim={simpanBaru} tutup={props.tutup}>
      {bukanArmada.length > 0 && (
        <>
          <p>Pilih dari data kendaraan</p>
          <div className="buku-pilihan">
            {bukanArmada.map((v) => (
              <button key={v.id} type="button" disabled={sibuk} onClick={() => simpan({ ...v, armada: true })}>
                {v.noMobil}
                {v.sopir ? ` · ${v.sopir}` : ""}
              </button>
            ))}
          </div>
          <p>atau tambah truk baru</p>
        </>
      )}
      <label>
        No. mobil
        <input placeholder="K 1234 AB" value={noMobil} onChange={(e) => setNoMobil(e.target.value)} />
      </label>
      <label>
        Sopir (opsional)
        <input value={sopir} onChange={(e) => setSopir(e.target.value)} />
      </label>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan truk
        </button>
      </div>
    </Dialog>
  );
}
