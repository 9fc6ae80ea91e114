// "Hasil checker pabrik": the mill's count of a delivered sale, with its earlier results, a preview of what
// changes, and the undo of the last one.
import { useState } from "react";
import type { Utang } from "../../books/booking/utang";
import { sisa } from "../../books/booking/utang";
import { Dialog } from "../../books/Dialog";
import { useKirim } from "../../books/useKirim";
import type { Rekaman } from "../../cloud/tabel";
import { formatJumlah, formatMaks } from "../../format/angka";
import { keWaktu, tanggalJam } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { nilaiTransaksi, type Rekap } from "../transaksi/rekap";
import type { Toko } from "../transaksi/simpan";
import {
  bacaIsian,
  bacaVolume,
  daftarHasil,
  dikirim,
  hargaAcuan,
  isianAwal,
  PESAN_ISIAN_SALAH,
  piutangTertaut,
  rencanaBatal,
  rencanaSimpan,
  tanda,
  tanyaBatal,
  type RencanaHasil,
} from "./hasilPabrik";

const waktu = (iso: string) => tanggalJam(keWaktu(iso));
const m3 = (v: number) => formatMaks(v, 4);

function beda(n: number, teks: (x: number) => string): string {
  return `${tanda(n)}${teks(Math.abs(n))}`;
}

/**
 * Writes a plan onto the records as stored now: the sale's results and value, then the receivable's amount,
 * then the new debt. Plans are made from the records as the dialog opened, so a retry after a half-done
 * save writes the same figures again instead of applying the difference twice.
 */
async function tulis(port: Toko, rencana: RencanaHasil, kini: { rekap: Rekap; utang: readonly Utang[] }): Promise<void> {
  const { revisiHasil } = rencana.rekap.transaksi ?? {};
  const transaksi = { ...kini.rekap.transaksi, revisiHasil };
  if (!revisiHasil) delete transaksi.revisiHasil;
  await port.simpan("rekap", { ...kini.rekap, transaksi, nilaiAkhir: rencana.rekap.nilaiAkhir } as Rekaman);
  const p = rencana.piutang;
  if (p) await port.simpan("utang", { ...(kini.utang.find((u) => u.id === p.id) ?? p), jumlah: p.jumlah } as unknown as Rekaman);
  if (rencana.utang) await port.simpan("utang", rencana.utang as unknown as Rekaman);
}

export function DialogHasilPabrik(props: {
  rekap: Rekap;
  semuaUtang: readonly Utang[];
  port: Toko;
  sekarang?: () => Date;
  konfirmasi?: (teks: string) => boolean;
  tutup(): void;
}) {
  // The records as the dialog opened: every plan is made from them (see tulis).
  const [dasar] = useState(() => ({ rekap: props.rekap, utang: props.semuaUtang }));
  const r = dasar.rekap;
  const kini = { rekap: props.rekap, utang: props.semuaUtang };
  const awal = isianAwal(r);
  const [batang, setBatang] = useState(String(awal.batang));
  const [volume, setVolume] = useState(m3(awal.volume));
  const [nilai, setNilai] = useState(formatJumlah(Math.round(awal.nilai)));
  const [catatan, setCatatan] = useState("");
  const [catatDebt, setCatatDebt] = useState(true);
  const { kirim, sibuk, galat, setGalat, idUntuk } = useKirim();
  const riwayat = daftarHasil(r);
  const kirimanAwal = dikirim(r);
  const acuan = hargaAcuan(r);
  const volumeBaru = bacaVolume(volume);
  const isi = bacaIsian({ batang, volume, nilai });
  const stempel = props.port.penandaBaru(r.cabangId);
  const konteks = { semuaUtang: dasar.utang, sekarang: new Date(), id: idUntuk, stempel };
  const pratinjau = isi ? rencanaSimpan(r, { ...isi, catatan, catatDebt: true }, konteks) : null;
  // Against the shipped value as shown, so an untouched form is no upgrade.
  const bedaNilai = isi ? isi.nilai - Math.round(kirimanAwal.nilai) : 0;
  const piutang = piutangTertaut(r, dasar.utang);
  const judul = `Hasil checker pabrik · ${r.transaksi?.noNota?.trim() || r.judul || ""}`;
  const tanya = props.konfirmasi ?? ((t: string) => window.confirm(t));

  const simpan = () => {
    if (!isi) return setGalat(PESAN_ISIAN_SALAH);
    void kirim((id) => {
      const k = { ...konteks, id, sekarang: (props.sekarang ?? (() => new Date()))() };
      return tulis(props.port, rencanaSimpan(r, { ...isi, catatan, catatDebt }, k), kini);
    }).then((ok) => ok && props.tutup());
  };

  const batal = () => {
    if (!tanya(tanyaBatal(r, dasar.utang, waktu))) return;
    void kirim(() => tulis(props.port, rencanaBatal(r, dasar.utang), kini)).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={judul} kirim={simpan} tutup={props.tutup}>
      <p className="buku-petunjuk">
        Catat hasil dari admin / checker pabrik tujuan. Harga yang ditetapkan tetap jadi acuan di nota; yang direvisi
        hanya total batang, volume, dan nominal.
      </p>
      <table className="buku-tabel">
        <thead>
          <tr>
            <th />
            <th>Batang</th>
            <th>m³</th>
            <th className="uang">Nominal</th>
          </tr>
        </thead>
        <tbody>
          <tr>
            <td>Dikirim (hasil di lokasi kita)</td>
            <td>{formatJumlah(kirimanAwal.batang)}</td>
            <td>{m3(kirimanAwal.volume)}</td>
            <td className="uang">{formatRupiah(kirimanAwal.nilai)}</td>
          </tr>
          {riwayat.map((h, i) => (
            <tr key={h.id || i}>
              <td>
                {i === riwayat.length - 1 ? "Hasil pabrik berlaku" : `Revisi ${i + 1}`} · {waktu(h.tanggal)}
                {h.catatan && <small>{h.catatan}</small>}
              </td>
              <td>{formatJumlah(h.batang)}</td>
              <td>{m3(h.volume)}</td>
              <td className="uang">{formatRupiah(h.nilai)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <h3>{riwayat.length === 0 ? "Hasil pabrik" : "Revisi baru"}</h3>
      <label>
        Total batang
        <input inputMode="numeric" value={batang} onChange={(e) => setBatang(e.target.value)} />
      </label>
      <label>
        Total volume (m³)
        <input inputMode="decimal" value={volume} onChange={(e) => setVolume(e.target.value)} />
      </label>
      <label>
        Nominal / nilai kayu (Rp)
        <input inputMode="numeric" value={nilai} onChange={(e) => setNilai(e.target.value)} />
      </label>
      {acuan !== null && volumeBaru !== null && (
        <p className="buku-petunjuk">
          Harga acuan rata-rata {formatRupiah(acuan)}/m³ × {m3(volumeBaru)} m³ = {formatRupiah(acuan * volumeBaru)}{" "}
          <button type="button" onClick={() => setNilai(formatJumlah(Math.round(acuan * volumeBaru)))}>
            Pakai
          </button>
        </p>
      )}
      <label>
        Catatan
        <input placeholder="mis. downgrade 3 btg D20 → D18" value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      {isi && pratinjau && (
        <div className="buku-petunjuk" data-testid="pratinjau-hasil">
          <p>
            Selisih terhadap kiriman: {beda(isi.batang - kirimanAwal.batang, formatJumlah)} btg ·{" "}
            {beda(isi.volume - kirimanAwal.volume, m3)} m³ · {beda(bedaNilai, formatRupiah)}
            {bedaNilai > 0 ? " (upgrade)" : bedaNilai < 0 ? " (downgrade)" : ""}
          </p>
          <p>
            Total tagihan {formatRupiah(nilaiTransaksi(r))} → {formatRupiah(nilaiTransaksi(pratinjau.rekap))}
            {piutang && pratinjau.piutang
              ? ` · piutang nota ini ikut disesuaikan (sisa sekarang ${formatRupiah(sisa(piutang))} → ${formatRupiah(sisa(pratinjau.piutang))}).`
              : ""}
          </p>
          {piutang && pratinjau.utang && (
            <p>
              Buyer sudah membayar lebih dari total baru: kelebihan {formatRupiah(pratinjau.utang.jumlah)} dicatat sebagai utang
              ke buyer.
            </p>
          )}
          {!piutang && pratinjau.d !== 0 && (
            <label className="buku-centang">
              <input type="checkbox" checked={catatDebt} onChange={(e) => setCatatDebt(e.target.checked)} />
              {pratinjau.d > 0
                ? `Catat kekurangan ${formatRupiah(pratinjau.d)} sebagai piutang buyer`
                : `Catat kelebihan ${formatRupiah(-pratinjau.d)} sebagai utang ke buyer (dikembalikan / dipotong nota berikutnya)`}
            </label>
          )}
        </div>
      )}
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        {riwayat.length > 0 && (
          <button type="button" disabled={sibuk} onClick={batal}>
            Batalkan hasil terakhir
          </button>
        )}
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan hasil pabrik
        </button>
      </div>
    </Dialog>
  );
}
