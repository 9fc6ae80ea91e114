// Paying one slip or every draft of the month. The whole run is checked first, each slip against the
// advances as the slips before it leave them; the first failing slip blocks the payment.
import { useState } from "react";
import { teksTanggalLokal } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import type { Utang } from "../booking/utang";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import { jalankanBayar, KATEGORI_GAJI, rencanaBayar } from "./bayar";
import { padaHari, totalSlip } from "./hitung";
import type { SlipGaji } from "./jenis";
import type { PortGaji } from "./port";

export function DialogBayarGaji(props: {
  /** The slips of the run as the snapshot has them now, in paying order. */
  slip: readonly SlipGaji[];
  utang: readonly Utang[];
  port: PortGaji;
  sekarang(): Date;
  tutup(): void;
}) {
  const { kirim, sibuk, galat, idUntuk } = useKirim();
  const [tanggal, setTanggal] = useState(() => teksTanggalLokal(props.sekarang()));
  const [catatKas, setCatatKas] = useState(true);
  const satu = props.slip.length === 1;
  const rencana = (waktu: string) =>
    rencanaBayar({
      slip: props.slip,
      utang: props.utang,
      waktu,
      catatKas,
      idKas: (slipId) => idUntuk(`kas:${slipId}`),
      penandaBaru: props.port.penandaBaru,
    });
  const cek = tanggal ? rencana(padaHari(tanggal, props.sekarang())) : undefined;
  const total = props.slip.reduce((t, s) => t + totalSlip(s).bersih, 0);
  const kasbon = props.slip.reduce((t, s) => t + totalSlip(s).kasbon, 0);

  const bayar = () => {
    if (!tanggal) return;
    const sukses = satu ? `Gaji ${props.slip[0]!.nama} dibayar.` : `Gaji ${props.slip.length} karyawan dibayar.`;
    void kirim(async () => {
      const r = rencana(padaHari(tanggal, props.sekarang()));
      if ("galat" in r) throw r.galat;
      await jalankanBayar(props.port, r.langkah);
    }, sukses).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={satu ? `Bayar gaji ${props.slip[0]!.nama}?` : `Bayar gaji ${props.slip.length} karyawan?`} kirim={bayar} tutup={props.tutup}>
      <ul className="gaji-daftar-bayar">
        {props.slip.map((s) => {
          const t = totalSlip(s);
          return (
            <li key={s.id}>
              {s.nama}: {formatRupiah(t.bersih)}
              {t.kasbon > 0 ? ` · kasbon −${formatRupiah(t.kasbon)}` : ""}
            </li>
          );
        })}
      </ul>
      <p>
        Total dibayar: <strong>{formatRupiah(total)}</strong>
      </p>
      <label>
        Tanggal bayar
        <input type="date" value={tanggal} onChange={(e) => setTanggal(e.target.value)} />
      </label>
      <label className="buku-centang">
        <input type="checkbox" checked={catatKas} onChange={(e) => setCatatKas(e.target.checked)} />
        Catat ke Kas (keluar, {KATEGORI_GAJI}
        {satu ? "" : ", satu catatan per karyawan"})
      </label>
      {kasbon > 0 && (
        <p className="buku-petunjuk">
          Potongan kasbon {formatRupiah(kasbon)} otomatis dicatat sebagai pembayaran kasbon di Utang / Piutang (tanpa kas
          masuk, karena sudah dipotong dari gaji).
        </p>
      )}
      {cek && "galat" in cek && <p role="alert">{cek.galat}</p>}
      {galat && !(cek && "galat" in cek) && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk || !cek || "galat" in cek}>
          Bayar {formatRupiah(total)}
        </button>
      </div>
    </Dialog>
  );
}
