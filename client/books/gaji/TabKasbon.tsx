// Employee advances, newest first, with their payments.
import { useState } from "react";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { samaPihak } from "../booking/utang";
import { rupiah } from "./hitung";
import type { AturGaji } from "./jenis";
import { sisaKasbon, type Kasbon } from "./kasbon";

export function TabKasbon(props: {
  kasbon: readonly Kasbon[];
  aturAktif: readonly AturGaji[];
  boleh: boolean;
  beri(): void;
  cicilan(u: Kasbon): void;
  tunai(u: Kasbon): void;
}) {
  const [semua, setSemua] = useState(false);
  const terbuka = props.kasbon.filter((u) => sisaKasbon(u) > 0);
  const total = terbuka.reduce((t, u) => t + sisaKasbon(u), 0);
  const orang = new Set(terbuka.map((u) => u.pihak.trim().toLowerCase())).size;
  const tampil = (semua ? [...props.kasbon] : terbuka).sort(
    (a, b) => keWaktu(b.tanggal).getTime() - keWaktu(a.tanggal).getTime(),
  );
  return (
    <div className="gaji-kasbon">
      <dl className="buku-angka">
        <div>
          <dt>Sisa kasbon</dt>
          <dd>{formatRupiah(total)}</dd>
          <dd>{terbuka.length ? `${orang} karyawan · ${terbuka.length} kasbon` : "Tidak ada kasbon berjalan"}</dd>
        </div>
      </dl>
      <div className="buku-saring">
        <div role="group" aria-label="Saring kasbon" className="buku-pilihan">
          <button type="button" aria-pressed={!semua} onClick={() => setSemua(false)}>
            Belum lunas ({terbuka.length})
          </button>
          <button type="button" aria-pressed={semua} onClick={() => setSemua(true)}>
            Semua
          </button>
        </div>
        {props.boleh && (
          <button type="button" onClick={props.beri}>
            + Beri kasbon
          </button>
        )}
      </div>
      <p className="buku-petunjuk">
        Kasbon tersimpan sebagai piutang karyawan (juga tampil di Utang / Piutang). Saat gaji dibayar, kasbon dipotong
        otomatis sebesar cicilannya; tanpa cicilan = dipotong sekaligus.
      </p>
      {tampil.length === 0 && <p>{semua ? "Belum ada kasbon." : "Tidak ada kasbon yang belum lunas."}</p>}
      {tampil.map((u) => {
        const s = sisaKasbon(u);
        const bergaji = props.aturAktif.some((a) => samaPihak(a.nama, u.pihak));
        return (
          <article key={u.id} className="gaji-kartu" aria-label={`Kasbon ${u.pihak}`}>
            <h3>
              {u.pihak} {s === 0 && <small className="lencana">Lunas</small>}
            </h3>
            <p>
              {tanggalPendek(keWaktu(u.tanggal))}
              {u.catatan ? ` · ${u.catatan}` : ""} · kasbon {formatRupiah(rupiah(u.jumlah))}
            </p>
            {s > 0 && (
              <p>
                {rupiah(u.cicilanGaji) > 0
                  ? `Dipotong ${formatRupiah(rupiah(u.cicilanGaji))} tiap gajian`
                  : "Dipotong sekaligus di gajian berikutnya"}
                {bergaji ? "" : " · belum punya susunan gaji aktif, jadi tidak terpotong otomatis"}
              </p>
            )}
            <p>
              <strong>{formatRupiah(s)}</strong> sisa
            </p>
            {(u.pembayaran ?? []).length > 0 && (
              <ul>
                {u.pembayaran.map((p) => (
                  <li key={p.id}>
                    {tanggalPendek(keWaktu(p.tanggal))} · {p.catatan || "Pembayaran"} {formatRupiah(rupiah(p.jumlah))}
                  </li>
                ))}
              </ul>
            )}
            {props.boleh && s > 0 && (
              <div className="buku-tombol">
                <button type="button" onClick={() => props.cicilan(u)}>
                  Ubah cicilan
                </button>
                <button type="button" onClick={() => props.tunai(u)}>
                  Terima bayar tunai
                </button>
              </div>
            )}
          </article>
        );
      })}
    </div>
  );
}
