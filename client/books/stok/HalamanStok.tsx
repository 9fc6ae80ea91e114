// The log stock page: remaining volume and pieces per species, the rows per variant and diameter, and the
// history of stock corrections.
import { useState } from "react";
import { formatJumlah } from "../../format/angka";
import { keWaktu, tanggalJam } from "../../format/tanggal";
import { formatVolume, type Desimal } from "../../format/volume";
import type { Rekaman } from "../../cloud/tabel";
import { useJalan } from "../../cloud/useJalan";
import { DialogKoreksi } from "./DialogKoreksi";
import { totalStok, volumeBaris, type StokJenis } from "./hitungStok";
import type { HasilKoreksi } from "./koreksi";
import { bertanda, jenisKoreksi, jumlahKoreksi } from "./tandaStok";
import "../buku.css";
import "./stok.css";

export interface HalamanStokProps {
  stok: readonly StokJenis[];
  /** The branch's corrections. */
  koreksi: readonly Rekaman[];
  subjudul: string;
  desimal: Desimal;
  /** The `transaksi` right: making and deleting corrections. */
  bolehKoreksi: boolean;
  simpanKoreksi(h: Exclude<HasilKoreksi, { galat: string }>, id: string): Promise<unknown>;
  hapusKoreksi(id: string): Promise<void>;
  konfirmasi?: (teks: string) => boolean;
}

const PER_HALAMAN = 5;

function KartuJenis(props: { s: StokJenis; desimal: Desimal; buka: boolean; ketuk(): void }) {
  const { s, desimal } = props;
  const v = (m3: number) => formatVolume(m3, desimal);
  const adaKoreksi = s.koreksiBtg !== 0 || s.koreksiVol !== 0;
  const adaKolomKoreksi = s.rows.some((b) => b.koreksi !== 0);
  return (
    <article className="stok-jenis">
      <button type="button" className="stok-kepala" aria-expanded={props.buka} onClick={props.ketuk}>
        <span>
          <strong>{s.jenis}</strong>
          <small>
            Masuk {v(s.masukVol)} m³ ({formatJumlah(s.masukBtg)} btg) · Keluar {v(s.keluarVol)} m³ ({formatJumlah(s.keluarBtg)} btg)
            {adaKoreksi && (
              <>
                {" · Koreksi "}
                <span data-negatif={s.koreksiVol < 0 || undefined}>
                  {s.koreksiBtg !== 0
                    ? `${bertanda(s.koreksiBtg, `${formatJumlah(Math.abs(s.koreksiBtg))} btg`)} (${v(s.koreksiVol)} m³)`
                    : `${bertanda(s.koreksiVol, v(Math.abs(s.koreksiVol)))} m³`}
                </span>
              </>
            )}
          </small>
        </span>
        <span className="stok-sisa">
          <strong data-negatif={s.sisaVol < 0 || undefined}>{v(s.sisaVol)} m³</strong>
          <small data-negatif={s.sisaBtg < 0 || undefined}>{formatJumlah(s.sisaBtg)} btg</small>
        </span>
      </button>
      {props.buka &&
        (s.rows.length === 0 ? (
          <p className="buku-petunjuk">Tidak ada rincian per diameter (hitungan manual / koreksi volume).</p>
        ) : (
          <table className="buku-tabel">
            <thead>
              <tr>
                <th>Varian</th>
                <th>D (cm)</th>
                <th className="uang">Masuk</th>
                <th className="uang">Keluar</th>
                {adaKolomKoreksi && <th className="uang">Koreksi</th>}
                <th className="uang">Sisa btg</th>
                <th className="uang">Sisa m³</th>
              </tr>
            </thead>
            <tbody>
              {s.rows.map((b) => (
                <tr key={b.kunci}>
                  <td>{b.varian}</td>
                  <td>{b.d}</td>
                  <td className="uang">{formatJumlah(b.masuk)}</td>
                  <td className="uang">{formatJumlah(b.keluar)}</td>
                  {adaKolomKoreksi && <td className="uang">{b.koreksi === 0 ? "–" : bertanda(b.koreksi, formatJumlah(Math.abs(b.koreksi)))}</td>}
                  <td className="uang" data-lewat={b.sisa < 0 || undefined}>
                    {formatJumlah(b.sisa)}
                  </td>
                  <td className="uang">{v(volumeBaris(b))}</td>
                </tr>
              ))}
            </tbody>
          </table>
        ))}
    </article>
  );
}

export function HalamanStok(props: HalamanStokProps) {
  const konfirmasi = props.konfirmasi ?? ((t: string) => window.confirm(t));
  const [buka, setBuka] = useState<string | undefined>(undefined);
  const [dialog, setDialog] = useState(false);
  const [semuaKoreksi, setSemuaKoreksi] = useState(false);
  const { jalan, sibuk, galat } = useJalan();
  const { stok, desimal } = props;
  const { sisaVol, sisaBtg } = totalStok(stok);
  const koreksi = [...props.koreksi].sort((a, b) => keWaktu(b.tanggal as string).getTime() - keWaktu(a.tanggal as string).getTime());
  const tampilKoreksi = semuaKoreksi ? koreksi : koreksi.slice(0, PER_HALAMAN);

  const simpan = async (h: Exclude<HasilKoreksi, { galat: string }>, id: string) => {
    if (await jalan(() => props.simpanKoreksi(h, id))) setDialog(false);
  };
  const hapus = (r: Rekaman) => {
    const alasan = String((r.koreksi as { alasan?: unknown } | undefined)?.alasan ?? "");
    if (!konfirmasi(`Hapus koreksi "${alasan}"? Stok kembali seperti sebelum dikoreksi.`)) return;
    void jalan(() => props.hapusKoreksi(r.id));
  };

  return (
    <section className="buku halaman-stok">
      <header className="buku-kepala">
        <h2>
          Stok kayu <small>{props.subjudul}</small>
        </h2>
        {stok.length > 0 && props.bolehKoreksi && (
          <button type="button" onClick={() => setDialog(true)}>
            Koreksi stok
          </button>
        )}
      </header>
      <dl className="buku-angka">
        <div>
          <dt>Sisa stok</dt>
          <dd data-negatif={sisaVol < 0 || undefined}>{formatVolume(sisaVol, desimal)} m³</dd>
        </div>
        <div>
          <dt>Sisa batang</dt>
          <dd>{formatJumlah(sisaBtg)}</dd>
        </div>
        <div>
          <dt>Jenis kayu</dt>
          <dd>{formatJumlah(stok.length)}</dd>
        </div>
      </dl>
      {stok.length === 0 ? (
        <p className="buku-petunjuk">Belum ada pembelian / penjualan.</p>
      ) : (
        stok.map((s) => (
          <KartuJenis key={s.jenis} s={s} desimal={desimal} buka={buka === s.jenis} ketuk={() => setBuka(buka === s.jenis ? undefined : s.jenis)} />
        ))
      )}
      {koreksi.length > 0 && (
        <section>
          <h3>Riwayat koreksi stok</h3>
          <ul className="stok-koreksi">
            {tampilKoreksi.map((r) => {
              const k = (r.koreksi ?? {}) as { alasan?: string; catatan?: string };
              return (
                <li key={r.id}>
                  <span>
                    <small>{tanggalJam(keWaktu(r.tanggal as string))}</small>
                    <strong>
                      {k.alasan || "Koreksi"} · {jenisKoreksi(r)}
                    </strong>
                    {k.catatan && <small>{k.catatan}</small>}
                  </span>
                  <span className="uang">{jumlahKoreksi(r, desimal)}</span>
                  {props.bolehKoreksi && (
                    <button type="button" aria-label={`Hapus koreksi ${k.alasan ?? ""}`} disabled={sibuk} onClick={() => hapus(r)}>
                      ✕
                    </button>
                  )}
                </li>
              );
            })}
          </ul>
          {koreksi.length > PER_HALAMAN && (
            <button type="button" className="tautan" onClick={() => setSemuaKoreksi(!semuaKoreksi)}>
              {semuaKoreksi ? "Tampilkan lebih sedikit" : `Lihat semua (${koreksi.length})`}
            </button>
          )}
        </section>
      )}
      {galat && !dialog && <p role="alert">{galat}</p>}
      <p className="buku-petunjuk">
        Stok dihitung dari seluruh Pembelian dikurangi Penjualan (Draft tidak dihitung), lalu ditambah / dikurangi koreksi stok untuk kayu susut,
        rusak, hilang, atau selisih saat dihitung ulang (opname).
      </p>
      {dialog && (
        <DialogKoreksi
          stok={stok}
          jenisAwal={buka}
          desimal={desimal}
          galat={galat}
          sibuk={sibuk}
          simpan={(h, id) => void simpan(h, id)}
          tutup={() => setDialog(false)}
        />
      )}
    </section>
  );
}
