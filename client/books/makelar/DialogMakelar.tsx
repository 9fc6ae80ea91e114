// One broker's account: figures, a payment booked as cash out, the payments and the notes that earned.
import { useState } from "react";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { LABEL_CARA } from "../../measure/transaksi/komisi";
import { entriKas, gabungCatatan } from "../booking/kas";
import { jumlahBiaya } from "../armada/catatBiaya";
import { Dialog } from "../Dialog";
import type { PortBuku } from "../port";
import { useKirim } from "../useKirim";
import { deskripsiCara, KATEGORI_KOMISI, type AkunMakelar } from "./akunMakelar";

export function DialogMakelar(props: {
  akun: AkunMakelar;
  desimal: Desimal;
  bolehBayar: boolean;
  bolehHapus: boolean;
  port: PortBuku;
  sekarang(): Date;
  konfirmasi(teks: string): boolean;
  tutup(): void;
}) {
  const a = props.akun;
  const [jumlah, setJumlah] = useState(a.sisa > 0 ? String(a.sisa) : "");
  const [catatan, setCatatan] = useState("");
  const { kirim, jalan, sibuk, galat, setGalat, idUntuk } = useKirim();
  const nilai = jumlahBiaya(jumlah);

  const bayar = () => {
    if (nilai <= 0) return setGalat("Isi jumlah komisi yang dibayar.");
    // A payment whose save went through but reported a failure is already in the account: saving it again
    // is not an overpayment.
    const milikSendiri = a.bayar.find((b) => b.id === idUntuk("kas"));
    const sisa = Math.max(0, a.sisa + (milikSendiri?.jumlah ?? 0));
    if (nilai > sisa && !props.konfirmasi(`Sisa komisi ${a.nama} ${formatRupiah(sisa)}. Tetap catat ${formatRupiah(nilai)} (kelebihan dianggap bayar di muka)?`)) return;
    void kirim((id) => {
      const entri = entriKas({
        id: id("kas"),
        tanggal: props.sekarang().toISOString(),
        jenis: "keluar",
        jumlah: nilai,
        kategori: KATEGORI_KOMISI,
        catatan: gabungCatatan([a.nama, catatan]),
        stempel: props.port.penandaBaru(),
      });
      return props.port.simpan("kas", { ...entri, makelar: a.nama });
    }).then((ok) => {
      if (!ok) return;
      setJumlah("");
      setCatatan("");
    });
  };
  const hapus = (id: string, jml: number) => {
    if (!props.konfirmasi(`Hapus pembayaran komisi ${formatRupiah(jml)}? Catatan kasnya juga dihapus.`)) return;
    // Not a submission of its own: a payment that failed before must keep its ids for its retry.
    void jalan(() => props.port.hapus("kas", id));
  };

  return (
    <Dialog judul={`Komisi ${a.nama}`} tutup={props.tutup}>
      <dl className="buku-angka">
        <div>
          <dt>Komisi · {a.nota.length} nota</dt>
          <dd>{formatRupiah(a.komisi)}</dd>
          <dd>{formatVolume(a.volume, props.desimal)} m³</dd>
        </div>
        <div>
          <dt>Dibayar</dt>
          <dd>{formatRupiah(a.dibayar)}</dd>
        </div>
        <div>
          <dt>{a.sisa < 0 ? "Lebih bayar" : "Sisa"}</dt>
          <dd>{formatRupiah(Math.abs(a.sisa))}</dd>
        </div>
      </dl>
      {props.bolehBayar && (
        <fieldset>
          <legend>Bayar komisi (dicatat sebagai kas keluar "Komisi makelar")</legend>
          <label>
            Jumlah (Rp)
            <input inputMode="numeric" value={jumlah} onChange={(e) => setJumlah(e.target.value)} />
          </label>
          <label>
            Catatan
            <input placeholder="opsional" value={catatan} onChange={(e) => setCatatan(e.target.value)} />
          </label>
          <button type="button" disabled={sibuk || nilai <= 0} onClick={bayar}>
            Catat pembayaran
          </button>
        </fieldset>
      )}
      {galat && <p role="alert">{galat}</p>}
      <h3>Pembayaran ({a.bayar.length})</h3>
      <ul>
        {a.bayar.map((b) => (
          <li key={b.id}>
            {tanggalPendek(keWaktu(b.tanggal))} · {b.catatan} · <span className="uang">{formatRupiah(b.jumlah)}</span>
            {props.bolehHapus && (
              <button type="button" aria-label={`Hapus pembayaran ${formatRupiah(b.jumlah)}`} disabled={sibuk} onClick={() => hapus(b.id, b.jumlah)}>
                ×
              </button>
            )}
          </li>
        ))}
      </ul>
      <h3>Nota ({a.nota.length})</h3>
      <table className="buku-tabel">
        <thead>
          <tr>
            <th>Tanggal</th>
            <th>Nota</th>
            <th>Cara</th>
            <th className="uang">Komisi</th>
          </tr>
        </thead>
        <tbody>
          {a.nota.map((n) => (
            <tr key={n.rekap.id}>
              <td>{tanggalPendek(keWaktu(n.rekap.tanggal))}</td>
              <td>
                {n.rekap.status === "pembelian" ? "Beli" : "Jual"} · {n.rekap.transaksi?.pihak || n.rekap.judul || ""}
                {n.rekap.transaksi?.noNota ? ` · ${n.rekap.transaksi.noNota}` : ""}
              </td>
              <td>
                {LABEL_CARA[n.makelar.cara]} · {deskripsiCara(n.rekap, props.desimal)}
              </td>
              <td className="uang">{formatRupiah(n.komisi)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Tutup
        </button>
      </div>
    </Dialog>
  );
}
