// Linking one sale to its source purchases and load costs, with the load's statement recomputed live.
import { useState } from "react";
import { formatJumlah, formatTetap } from "../../format/angka";
import { parseHarga } from "../../format/masukan";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { totals } from "../../measure/garis";
import type { Rekap } from "../../measure/transaksi/rekap";
import type { EntriKas } from "../booking/kas";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import { angkaMuatan, kandidatSumber, nilaiMuatan } from "./labaMuatan";
import { denganTautan, JENIS_BIAYA_MUATAN, MAKS_SUMBER, tautanRekap, type BiayaMuatan } from "./tautanMuatan";

const MAKS_KANDIDAT = 40;

export const persen = (n: number) => `${formatTetap(n, 1)}%`;

interface BarisBiaya {
  id: string;
  label: string;
  jumlah: string;
}

function labelRekap(r: Rekap): string {
  const t = r.transaksi;
  return [tanggalPendek(keWaktu(r.tanggal)), t?.pihak || r.judul || "", t?.noNota ?? "", t?.noMobil ?? ""].filter((x) => x).join(" · ");
}

function cocok(r: Rekap, kata: string): boolean {
  const t = r.transaksi;
  return [r.judul, t?.pihak, t?.noNota, t?.noMobil, t?.sopir].some((x) => typeof x === "string" && x.toLowerCase().includes(kata));
}

export function DialogMuatan(props: {
  sale: Rekap;
  riwayat: readonly Rekap[];
  kas: readonly EntriKas[];
  desimal: Desimal;
  simpanRekap(r: Rekap): Promise<unknown>;
  buatId(): string;
  tutup(): void;
}) {
  const awal = tautanRekap(props.sale);
  const [sumber, setSumber] = useState<string[]>(awal?.sumber ?? []);
  const [biaya, setBiaya] = useState<BarisBiaya[]>((awal?.biaya ?? []).map((b) => ({ ...b, jumlah: String(b.jumlah) })));
  const [cari, setCari] = useState("");
  const [semua, setSemua] = useState(false);
  const { kirim, sibuk, galat, setGalat } = useKirim();
  const biayaBersih: BiayaMuatan[] = biaya.map((b) => ({ id: b.id, label: b.label, jumlah: parseHarga(b.jumlah) }));
  const tautan = { sumber, biaya: biayaBersih };
  const a = angkaMuatan(props.sale, props.riwayat, tautan, props.kas);
  const d = props.desimal;
  const rugi = a.laba < 0;

  const kata = cari.trim().toLowerCase();
  const kandidat = kandidatSumber(props.sale, props.riwayat).filter((k) => !sumber.includes(k.rekap.id));
  const tampil = (kata ? kandidat.filter((k) => cocok(k.rekap, kata)) : semua ? kandidat : kandidat.filter((k) => k.disarankan)).slice(0, MAKS_KANDIDAT);
  const kosong = kata
    ? "Tidak ada pembelian yang cocok."
    : semua
      ? "Tidak ada pembelian lain yang tersedia."
      : 'Tidak ada pembelian 3 hari sebelum penjualan dengan jenis kayu yang sama. Centang "Tampilkan semua" atau cari.';
  const dipakai = new Set(biaya.map((b) => b.label));

  const simpan = () => {
    const terkini = props.riwayat.find((r) => r.id === props.sale.id);
    if (!terkini?.transaksi) return setGalat("Penjualan ini tidak punya data transaksi.");
    void kirim(() => props.simpanRekap(denganTautan(terkini, tautan))).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul="Laba muatan" kirim={simpan} tutup={props.tutup}>
      <div className="buku-tutup" data-warna={rugi ? "peringatan" : "aksen"}>
        <div>
          <p>
            {tanggalPendek(keWaktu(props.sale.tanggal))} · {props.sale.transaksi?.pihak || "Buyer"}
            {props.sale.transaksi?.noMobil ? ` · ${props.sale.transaksi.noMobil}` : ""}
          </p>
          <h3>{rugi ? "Rugi muatan" : "Laba muatan"}</h3>
          <strong data-negatif={rugi || undefined}>{formatRupiah(a.laba)}</strong>
          <p>
            Margin {persen(a.margin)} · {formatRupiah(a.perM3)} per m³
          </p>
        </div>
      </div>
      <table className="buku-ringkas" aria-label="Perhitungan">
        <tbody>
          <tr>
            <th>Penjualan · {formatVolume(a.jual.volume, d)} m³ · {formatJumlah(a.jual.batang)} btg</th>
            <td>{formatRupiah(nilaiMuatan(props.sale))}</td>
          </tr>
          <tr>
            <th>
              Pembelian ({a.sumber.length}) · {formatVolume(a.beli.volume, d)} m³ · {formatJumlah(a.beli.batang)} btg
            </th>
            <td>− {formatRupiah(a.beli.nilai)}</td>
          </tr>
          {a.bebanPabrik > 0 && (
            <tr>
              <th>BM ditanggung pabrik</th>
              <td>− {formatRupiah(a.bebanPabrik)}</td>
            </tr>
          )}
          <tr>
            <th>Biaya muatan</th>
            <td>− {formatRupiah(a.biayaMuatan)}</td>
          </tr>
          {a.komisi > 0 && (
            <tr>
              <th>Komisi makelar</th>
              <td>− {formatRupiah(a.komisi)}</td>
            </tr>
          )}
          {a.biayaTruk > 0 && (
            <tr>
              <th>Biaya armada sendiri</th>
              <td>− {formatRupiah(a.biayaTruk)}</td>
            </tr>
          )}
        </tbody>
        <tfoot>
          <tr>
            <th>{rugi ? "Rugi" : "Laba"}</th>
            <td>{formatRupiah(a.laba)}</td>
          </tr>
          {a.sumber.length > 0 && (
            <tr>
              <th>Selisih ukur (beli − jual)</th>
              <td>
                {formatVolume(a.selisih, d)} m³ · {persen(a.selisihPersen)}
                {a.selisihNilai !== 0 ? ` ≈ ${formatRupiah(a.selisihNilai)}` : ""}
              </td>
            </tr>
          )}
        </tfoot>
      </table>
      <h3>Pembelian sumber ({sumber.length})</h3>
      {a.ganda.length > 0 && (
        <p role="status" data-warna="peringatan">
          Pembelian yang juga menjadi sumber penjualan lain ikut terhitung dua kali. Lepaskan dari salah satu penjualan.
        </p>
      )}
      <ul>
        {a.sumber.map((s) => (
          <li key={s.id}>
            <button type="button" className="tautan" aria-label={`Lepas ${labelRekap(s)}`} onClick={() => setSumber(sumber.filter((x) => x !== s.id))}>
              ☑ {labelRekap(s)} · {formatVolume(totals(s.items ?? []).volume, d)} m³ ·{" "}
              {formatRupiah(nilaiMuatan(s))}
            </button>
            {a.ganda.includes(s.id) && <span className="lencana"> juga sumber penjualan lain</span>}
          </li>
        ))}
      </ul>
      <input type="search" aria-label="Cari pembelian" placeholder="Cari supplier, nota, no. mobil…" value={cari} onChange={(e) => setCari(e.target.value)} />
      {!kata && (
        <label className="buku-centang">
          <input type="checkbox" checked={semua} onChange={(e) => setSemua(e.target.checked)} />
          Tampilkan semua pembelian
        </label>
      )}
      {tampil.length === 0 ? (
        <p className="buku-petunjuk">{kosong}</p>
      ) : (
        <ul>
          {tampil.map((k) => (
            <li key={k.rekap.id}>
              <button
                type="button"
                className="tautan"
                disabled={sumber.length >= MAKS_SUMBER}
                onClick={() => setSumber([...sumber, k.rekap.id].slice(0, MAKS_SUMBER))}
              >
                ☐ {labelRekap(k.rekap)}
                {k.disarankan ? " · disarankan" : ""}
              </button>
            </li>
          ))}
        </ul>
      )}
      <h3>Biaya muatan</h3>
      {biaya.map((b, i) => (
        <div key={b.id} className="buku-saring">
          <input aria-label="Jenis biaya" value={b.label} onChange={(e) => setBiaya(biaya.map((x, j) => (j === i ? { ...x, label: e.target.value } : x)))} />
          <input
            aria-label={`Jumlah ${b.label || "biaya"}`}
            inputMode="numeric"
            placeholder="Rp 0"
            value={b.jumlah}
            onChange={(e) => setBiaya(biaya.map((x, j) => (j === i ? { ...x, jumlah: e.target.value.replace(/\D/g, "") } : x)))}
          />
          <button type="button" aria-label={`Hapus ${b.label || "biaya"}`} onClick={() => setBiaya(biaya.filter((x) => x.id !== b.id))}>
            ✕
          </button>
        </div>
      ))}
      <div className="buku-pilihan">
        {JENIS_BIAYA_MUATAN.filter((j) => !dipakai.has(j)).map((j) => (
          <button key={j} type="button" onClick={() => setBiaya([...biaya, { id: props.buatId(), label: j, jumlah: "" }])}>
            + {j}
          </button>
        ))}
        <button type="button" onClick={() => setBiaya([...biaya, { id: props.buatId(), label: "", jumlah: "" }])}>
          + Lainnya
        </button>
      </div>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan laba muatan
        </button>
      </div>
    </Dialog>
  );
}
