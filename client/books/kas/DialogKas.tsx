// A cash entry typed by hand. Photos of the receipt are attached once attachments exist; the entry keeps
// `lampiran` only when some were added.
import { useState } from "react";
import { parseJumlah } from "../../format/masukan";
import type { JenisKas } from "../booking/kas";
import { Dialog } from "../Dialog";
import type { CabangBuku, PortBuku } from "../port";
import { useKirim } from "../useKirim";
import { KATEGORI_KAS } from "./kategori";

export function DialogKas(props: {
  jenis: JenisKas;
  port: PortBuku;
  cabang: readonly CabangBuku[];
  cabangAktif: string;
  sekarang(): Date;
  tutup(): void;
}) {
  const daftar = KATEGORI_KAS[props.jenis];
  const [kategori, setKategori] = useState(daftar[0]!);
  const [jumlah, setJumlah] = useState("");
  const [catatan, setCatatan] = useState("");
  const { kirim, sibuk, galat, setGalat } = useKirim();
  const judul = props.jenis === "masuk" ? "Kas masuk" : "Kas keluar";
  const cabang = props.cabang.find((c) => c.id === props.cabangAktif) ?? props.cabang[0];

  const simpan = () => {
    const nilai = Math.round(parseJumlah(jumlah));
    if (!(nilai > 0)) return setGalat("Isi jumlah lebih dari 0.");
    void kirim((id) =>
      props.port.simpan("kas", {
        ...props.port.penandaBaru(cabang?.id),
        id: id("kas"),
        tanggal: props.sekarang().toISOString(),
        jenis: props.jenis,
        jumlah: nilai,
        kategori,
        catatan: catatan.trim(),
      }),
    ).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={judul} kirim={simpan} tutup={props.tutup}>
      <label>
        Kategori
        <select value={kategori} onChange={(e) => setKategori(e.target.value)}>
          {daftar.map((k) => (
            <option key={k}>{k}</option>
          ))}
        </select>
      </label>
      <label>
        Jumlah (Rp)
        <input inputMode="numeric" value={jumlah} onChange={(e) => setJumlah(e.target.value)} />
      </label>
      <label>
        Catatan
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      {props.cabang.length > 1 && cabang && <p>Dicatat di cabang: {cabang.nama}</p>}
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan
        </button>
      </div>
    </Dialog>
  );
}
