// A payment on a debt, with its cash entry when ticked.
import { useState } from "react";
import { parseJumlah } from "../../format/masukan";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { sisa, type Utang } from "../booking/utang";
import { Dialog } from "../Dialog";
import type { PortBuku } from "../port";
import { useKirim } from "../useKirim";
import { bayarUtang, periksaBayar } from "./aksiUtang";

export function judulBayar(u: Utang): string {
  if (u.dpBuyer) return "Kembalikan DP buyer";
  return u.arah === "utang" ? "Bayar utang" : "Terima piutang";
}

/** `utang` is the record as the snapshot has it now, so a retry works on the latest version. */
export function DialogBayar(props: { utang: Utang; port: PortBuku; sekarang(): Date; tutup(): void }) {
  const { kirim, sibuk, galat, setGalat, idUntuk } = useKirim();
  // A retried payment whose first save went through is already in the record; it is not counted twice.
  const milikSendiri = idUntuk("bayar");
  const u = { ...props.utang, pembayaran: (props.utang.pembayaran ?? []).filter((p) => p.id !== milikSendiri) };
  const s = sisa(u);
  const [jumlah, setJumlah] = useState(String(s));
  const [catatan, setCatatan] = useState("");
  const [catatKas, setCatatKas] = useState(true);

  const simpan = () => {
    const nilai = Math.round(parseJumlah(jumlah));
    const pesan = periksaBayar(nilai, s);
    if (pesan) return setGalat(pesan);
    void kirim((id) =>
      bayarUtang(props.port, id, { utang: u, jumlah: nilai, catatan, catatKas, sekarang: props.sekarang() }),
    ).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={`${judulBayar(u)} · ${u.pihak}`} kirim={simpan} tutup={props.tutup}>
      <p>
        Sisa: {formatRupiah(s)} dari {formatRupiah(u.jumlah)}
      </p>
      {u.dpBuyer && (
        <p className="buku-petunjuk">
          Untuk mengembalikan sisa DP yang tidak terpakai. DP yang dipakai untuk penjualan cukup dipotong di nota
          penjualan (tombol "Potong").
        </p>
      )}
      {u.pembayaran.length > 0 && (
        <ul className="buku-riwayat-bayar">
          {u.pembayaran.map((p) => (
            <li key={p.id}>
              {tanggalPendek(keWaktu(p.tanggal))} · {formatRupiah(p.jumlah)}
              {p.catatan ? ` · ${p.catatan}` : ""}
            </li>
          ))}
        </ul>
      )}
      <label>
        Jumlah (Rp)
        <input inputMode="numeric" value={jumlah} onChange={(e) => setJumlah(e.target.value)} />
      </label>
      <label>
        Catatan
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      <label className="buku-centang">
        <input type="checkbox" checked={catatKas} onChange={(e) => setCatatKas(e.target.checked)} />
        Catat ke Kas ({u.arah === "utang" ? "keluar" : "masuk"})
      </label>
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
