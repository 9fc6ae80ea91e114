// Everything with one party: the debts in each direction, the net position, and the ledger newest first.
import { useState } from "react";
import { hariKalender, keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { dibayar, samaPihak, sisa, type Arah, type Utang } from "../booking/utang";
import { Dialog } from "../Dialog";
import { historiPihak } from "./histori";
import { jumlahAwal, labelTipe } from "./nilai";

export interface KontakPihak {
  kode?: unknown;
  telepon?: unknown;
  alamat?: unknown;
}

function teks(n: unknown): string {
  return typeof n === "string" ? n : "";
}

export function DialogHistori(props: {
  pihak: string;
  arahAwal: Arah;
  utang: readonly Utang[];
  kontak?: KontakPihak;
  /** Note numbers of the transactions in the list, by id. */
  nota: ReadonlyMap<string, string>;
  bayar(u: Utang): void;
  wa(u: Utang): void;
  tutup(): void;
}) {
  const milik = props.utang.filter((u) => !u.dihapus && samaPihak(u.pihak, props.pihak));
  const punya = (a: Arah) => milik.some((u) => u.arah === a);
  const [arah, setArah] = useState<Arah>(punya(props.arahAwal) ? props.arahAwal : props.arahAwal === "utang" ? "piutang" : "utang");
  const searah = milik.filter((u) => u.arah === arah);
  const sisaArah = (a: Arah) => milik.filter((u) => u.arah === a).reduce((t, u) => t + sisa(u), 0);
  const total = searah.reduce((t, u) => t + u.jumlah, 0);
  const sudah = searah.reduce((t, u) => t + dibayar(u), 0);
  const sisaIni = sisaArah(arah);
  const bayarTerakhir = searah
    .flatMap((u) => u.pembayaran ?? [])
    .map((p) => keWaktu(p.tanggal))
    .filter((d) => !Number.isNaN(d.getTime()))
    .sort((a, b) => b.getTime() - a.getTime())[0];
  const baris = historiPihak(searah).reverse();
  const utangKita = arah === "utang";
  const bersih = sisaArah("piutang") - sisaArah("utang");
  const tipe = milik[0]?.tipePihak;

  return (
    <Dialog judul={props.pihak} tutup={props.tutup}>
      <p>
        {[labelTipe(tipe), teks(props.kontak?.kode), teks(props.kontak?.telepon), teks(props.kontak?.alamat)]
          .filter((b) => b)
          .join(" · ")}
      </p>
      {punya("utang") && punya("piutang") && (
        <>
          <div role="group" aria-label="Arah" className="buku-pilihan">
            <button type="button" aria-pressed={arah === "utang"} onClick={() => setArah("utang")}>
              Utang (sisa {formatRupiah(sisaArah("utang"))})
            </button>
            <button type="button" aria-pressed={arah === "piutang"} onClick={() => setArah("piutang")}>
              Piutang (sisa {formatRupiah(sisaArah("piutang"))})
            </button>
          </div>
          <p>
            Posisi bersih:{" "}
            {bersih >= 0
              ? `pihak ini berutang ${formatRupiah(bersih)} ke kita`
              : `kita berutang ${formatRupiah(-bersih)} ke pihak ini`}
          </p>
        </>
      )}
      <dl className="buku-angka">
        <div>
          <dt>{utangKita ? "Total utang ke pihak ini" : "Total piutang pihak ini"}</dt>
          <dd>{formatRupiah(total)}</dd>
          <dd>{searah.length} catatan</dd>
        </div>
        <div>
          <dt>{utangKita ? "Sudah dibayar" : "Sudah diterima"}</dt>
          <dd>{formatRupiah(sudah)}</dd>
          <dd>{bayarTerakhir ? `terakhir ${tanggalPendek(bayarTerakhir)}` : "belum ada pembayaran"}</dd>
        </div>
        <div>
          <dt>Sisa</dt>
          <dd>{formatRupiah(sisaIni)}</dd>
          {sisaIni === 0 && <dd>lunas semua</dd>}
        </div>
      </dl>
      <h3>Rincian {arah}</h3>
      <table className="buku-tabel">
        <tbody>
          {[...searah]
            .sort((a, b) => keWaktu(b.tanggal).getTime() - keWaktu(a.tanggal).getTime())
            .map((u) => {
              const nota = u.rekapId ? props.nota.get(u.rekapId) : undefined;
              const tambah = u.tambahan?.length ?? 0;
              return (
                <tr key={u.id}>
                  <td>
                    {[
                      u.catatan,
                      nota ? `Nota ${nota}` : "",
                      tambah > 0 ? `awal ${formatRupiah(jumlahAwal(u))} + ${tambah}× tambahan` : "",
                      u.pembayaran.length > 0 ? `${u.pembayaran.length}× pembayaran` : "",
                    ]
                      .filter((b) => b)
                      .join(" · ")}
                  </td>
                  <td>{u.jatuhTempo ? tanggalPendek(hariKalender(u.jatuhTempo)) : "-"}</td>
                  <td className="uang">{formatRupiah(u.jumlah)}</td>
                  <td className="uang">{formatRupiah(sisa(u))}</td>
                  <td>
                    {sisa(u) > 0 && (
                      <>
                        <button type="button" onClick={() => props.bayar(u)}>
                          {utangKita ? "Bayar" : "Terima"}
                        </button>
                        <button type="button" onClick={() => props.wa(u)}>
                          WA
                        </button>
                      </>
                    )}
                  </td>
                </tr>
              );
            })}
        </tbody>
      </table>
      <h3>Histori transaksi</h3>
      <table className="buku-tabel" aria-label="Histori transaksi">
        <thead>
          <tr>
            <th>Tanggal</th>
            <th>Keterangan</th>
            <th>{utangKita ? "Utang +" : "Piutang +"}</th>
            <th>{utangKita ? "Dibayar −" : "Diterima −"}</th>
            <th>Saldo</th>
          </tr>
        </thead>
        <tbody>
          {baris.map((b, i) => (
            <tr key={i}>
              <td>{tanggalPendek(keWaktu(b.waktu))}</td>
              <td>
                {b.keterangan}
                {b.catatan && <small> · {b.catatan}</small>}
              </td>
              <td className="uang">{b.tambah > 0 ? formatRupiah(b.tambah) : ""}</td>
              <td className="uang">{b.kurang > 0 ? formatRupiah(b.kurang) : ""}</td>
              <td className="uang">{formatRupiah(b.saldo)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <p className="buku-petunjuk">Histori terbaru di atas. Saldo = sisa {arah} setelah baris itu.</p>
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Tutup
        </button>
      </div>
    </Dialog>
  );
}
