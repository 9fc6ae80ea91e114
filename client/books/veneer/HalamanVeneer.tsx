// The veneer page: peeling and drying runs with their yields, shrinkage and grading over a period, and the
// veneer stock per stage, grade and size with the latest leaving and correction records.
import { formatJumlah } from "../../format/angka";
import { DaftarGerak } from "../produksi/DaftarGerak";
import { DialogBatch } from "../produksi/DialogBatch";
import { DialogKeluar, type JenisGerak } from "../produksi/DialogKeluar";
import type { DataProduksi } from "../produksi/HalamanProduksi";
import { KerangkaProduksi, useHalamanProduksi } from "../produksi/KerangkaProduksi";
import { formatPersen, rekamanModul, warnaRendemen, type RekamanProduksi } from "../produksi/rekaman";
import { tanpaRekaman } from "../produksi/stokOlahan";
import { hitungStok } from "../stok/hitungStok";
import { rentangPeriode, saringPeriode } from "../periode";
import { angkaVeneer, warnaSusut } from "./angkaVeneer";
import { DialogKering } from "./DialogKering";
import { bacaDaftarLembar, formatVolumeVeneer, infoGrade, totalLembar } from "./lembar";
import { TabelProsesVeneer } from "./TabelProsesVeneer";
import { TabelStokVeneer } from "./TabelStokVeneer";
import { hitungStokVeneer } from "./stokVeneer";
import { varianKeluarVeneer, varianKupas } from "./varianVeneer";
import "../buku.css";
import "../produksi/produksi.css";

type Buka = { jenis: "produksi" | "kering" | JenisGerak; lama?: RekamanProduksi };

function teksHapus(r: RekamanProduksi): string {
  if (r.jenis === "produksi") return "Log kembali ke stok log dan veneer basahnya keluar dari stok.";
  if (r.jenis === "kering") return "Veneer basah dikembalikan dan veneer keringnya keluar dari stok.";
  return "Catatan ini dihapus dan stok veneer dikembalikan.";
}

export function HalamanVeneer(props: DataProduksi) {
  const h = useHalamanProduksi<Buka>(props);
  const { sekarang, periode, buka, setBuka, tutup, simpan } = h;
  const v = (m3: number) => formatVolumeVeneer(m3, props.desimal);

  const rekaman = rekamanModul(props.produksi, true);
  const proses = saringPeriode(
    rekaman.filter((r) => r.jenis === "produksi" || r.jenis === "kering"),
    rentangPeriode(periode, sekarang()),
  ).sort((a, b) => String(b.tanggal ?? "").localeCompare(String(a.tanggal ?? "")));
  const a = angkaVeneer(proses);
  const stok = hitungStokVeneer(rekaman).filter((b) => b.sisa !== 0);
  const perTahap = (tahap: "basah" | "kering") => {
    const baris = stok.filter((b) => b.tahap === tahap);
    return { lembar: baris.reduce((s, b) => s + b.sisa, 0), volume: baris.reduce((s, b) => s + b.volume, 0), ukuran: baris.length };
  };
  const hapus = (r: RekamanProduksi) => h.hapus(r, (kas) => `Hapus catatan? ${teksHapus(r)}${kas}`);

  return (
    <KerangkaProduksi
      judul="Produksi veneer"
      petunjuk={<>Kupas log, pengeringan &amp; grading, stok veneer basah / kering</>}
      labelStok={`Stok veneer (${stok.length})`}
      galat={h.galat}
      periode={periode}
      ubahPeriode={h.setPeriode}
      tombol={
        props.bolehUbah && (
          <>
            <button type="button" onClick={() => setBuka({ jenis: "kering" })}>
              Kering &amp; grading
            </button>
            <button type="button" onClick={() => setBuka({ jenis: "produksi" })}>
              + Kupas log
            </button>
          </>
        )
      }
      gerak={props.bolehUbah ? (jenis) => setBuka({ jenis }) : undefined}
      produksi={
        <>
          <dl className="buku-angka">
            <div>
              <dt>Rendemen akhir (kering non-reject ÷ log)</dt>
              <dd data-warna={warnaRendemen(a.rendemenAkhir)}>{formatPersen(a.rendemenAkhir)}</dd>
            </div>
            <div>
              <dt>Rendemen kupas · {a.kupas}×</dt>
              <dd data-warna={warnaRendemen(a.rendemenKupas)}>{formatPersen(a.rendemenKupas)}</dd>
              <dd>
                {v(a.logVolume)} m³ log → {v(a.basahVolume)} m³ basah
              </dd>
            </div>
            <div>
              <dt>Susut pengeringan · {a.kering}×</dt>
              <dd data-warna={warnaSusut(a.susut)}>{formatPersen(a.susut)}</dd>
              <dd>{formatJumlah(a.keringLembar)} lbr kering</dd>
            </div>
          </dl>
          {a.perGrade.length > 0 && (
            <table className="buku-tabel" aria-label="Hasil grading">
              <caption>Hasil grading</caption>
              <tbody>
                {a.perGrade.map((g) => {
                  const info = infoGrade(g.grade);
                  return (
                    <tr key={g.grade}>
                      <td>
                        <span data-warna={info.warna}>●</span> Grade {info.teks} · {info.keterangan}
                      </td>
                      <td className="uang">{formatJumlah(g.lembar)} lbr</td>
                      <td className="uang">{v(g.volume)} m³</td>
                      <td className="uang">{formatPersen(g.persen)}</td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          )}
          <TabelProsesVeneer
            proses={proses}
            desimal={props.desimal}
            bolehUbah={props.bolehUbah}
            bolehHapus={props.bolehHapus}
            buka={(r) => setBuka({ jenis: r.jenis === "produksi" ? "produksi" : "kering", lama: r })}
            hapus={hapus}
          />
        </>
      }
      stok={
        <>
          <dl className="buku-angka">
            {(["basah", "kering"] as const).map((t) => {
              const x = perTahap(t);
              return (
                <div key={t}>
                  <dt>Veneer {t}</dt>
                  <dd>{v(x.volume)} m³</dd>
                  <dd>
                    {formatJumlah(x.lembar)} lembar · {x.ukuran} ukuran
                  </dd>
                </div>
              );
            })}
          </dl>
          <TabelStokVeneer stok={stok} desimal={props.desimal} />
          <DaftarGerak
            rekaman={rekaman}
            jumlah={(r) => {
              const t = totalLembar(bacaDaftarLembar(r, "lembar"));
              return { jumlah: t.lembar, volume: t.volume };
            }}
            singkat="lbr"
            bolehUbah={props.bolehUbah}
            bolehHapus={props.bolehHapus}
            buka={(r) => setBuka({ jenis: r.jenis === "koreksi" ? "koreksi" : "keluar", lama: r })}
            hapus={hapus}
          />
        </>
      }
    >
      {buka?.jenis === "produksi" && (
        <DialogBatch
          varian={varianKupas({ rekaman, desimal: props.desimal })}
          lama={buka.lama}
          stokLog={hitungStok(props.riwayat, props.koreksiStok, tanpaRekaman(props.produksi, buka.lama?.id))}
          unitMaks={0}
          karyawan={props.karyawan}
          desimal={props.desimal}
          sekarang={sekarang}
          simpan={simpan(buka.lama)}
          tutup={tutup}
        />
      )}
      {buka?.jenis === "kering" && (
        <DialogKering
          lama={buka.lama}
          stok={hitungStokVeneer(tanpaRekaman(rekaman, buka.lama?.id))}
          karyawan={props.karyawan}
          desimal={props.desimal}
          sekarang={sekarang}
          simpan={simpan(buka.lama)}
          tutup={tutup}
        />
      )}
      {(buka?.jenis === "keluar" || buka?.jenis === "koreksi") && (
        <DialogKeluar
          varian={varianKeluarVeneer({ rekaman, desimal: props.desimal, lama: buka.lama })}
          jenis={buka.jenis}
          lama={buka.lama}
          pembeli={props.pembeli}
          desimal={props.desimal}
          sekarang={sekarang}
          simpan={simpan(buka.lama)}
          tutup={tutup}
        />
      )}
    </KerangkaProduksi>
  );
}
