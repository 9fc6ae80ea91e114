// The body of a printed report: title, period line and the tables of the chosen report.
import type { ReactNode } from "react";
import { formatJumlah } from "../../format/angka";
import { hariKalender, keWaktu, tanggalPendek } from "../../format/tanggal";
import { bulatkanRupiah, formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { infoLaporan, type KunciLaporan } from "./jenisLaporan";
import type { JumlahJenis } from "./perJenis";
import { persenVolume } from "./perJenis";
import { persenNilai, type PeringkatPihak } from "./peringkat";
import type { BarisUtang, DaftarJenis, Laporan } from "./susunLaporan";
import { noNotaTransaksi, pihakTransaksi, teks } from "./transaksi";

export interface IsiDokumen {
  jenis: KunciLaporan;
  laporan: Laporan;
  periode: string;
  /** "Semua cabang" or the branch name when the company has several; absent otherwise. */
  cabang?: string;
  desimal: Desimal;
}

function duaDigit(n: number): string {
  return String(n).padStart(2, "0");
}

/** dd/mm/yyyy in local time. */
export function tanggalAngka(iso: unknown): string {
  const d = keWaktu(teks(iso));
  return Number.isNaN(d.getTime()) ? "" : `${duaDigit(d.getDate())}/${duaDigit(d.getMonth() + 1)}/${d.getFullYear()}`;
}

function rupiahAtauStrip(n: number): string {
  return n === 0 ? "-" : formatRupiah(n);
}

/** Negative figures in brackets, rounded first as every other figure is, so what rounds to 0 is not negative. */
export function rupiahKurung(n: number): string {
  const r = bulatkanRupiah(n);
  return r < 0 ? `(${formatRupiah(-r)})` : formatRupiah(r);
}

function Tabel(props: { kepala: readonly string[]; kanan?: readonly number[]; children: ReactNode; kaki?: ReactNode }) {
  return (
    <table className="dok-tabel">
      <thead>
        <tr>
          {props.kepala.map((k, i) => (
            <th key={k} className={props.kanan?.includes(i) ? "kanan" : undefined}>
              {k}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>{props.children}</tbody>
      {props.kaki && <tfoot>{props.kaki}</tfoot>}
    </table>
  );
}

function TabelJenis(props: { daftar: readonly JumlahJenis[]; desimal: Desimal }) {
  const v = (m3: number) => formatVolume(m3, props.desimal);
  if (props.daftar.length === 0) return <p>Belum ada rekap pada periode ini.</p>;
  const total = props.daftar.reduce(
    (t, j) => ({ rekap: t.rekap + j.rekap, batang: t.batang + j.batang, volume: t.volume + j.volume, nilai: t.nilai + j.nilai }),
    { rekap: 0, batang: 0, volume: 0, nilai: 0 },
  );
  return (
    <Tabel
      kepala={["No", "Jenis kayu", "Rekap", "Batang", "Volume (m³)", "%", "Nilai"]}
      kanan={[2, 3, 4, 5, 6]}
      kaki={
        <tr>
          <td colSpan={2}>Jumlah</td>
          <td className="kanan">{formatJumlah(total.rekap)}</td>
          <td className="kanan">{formatJumlah(total.batang)}</td>
          <td className="kanan">{v(total.volume)}</td>
          <td className="kanan">{total.volume > 0 ? "100%" : "-"}</td>
          <td className="kanan">{rupiahAtauStrip(total.nilai)}</td>
        </tr>
      }
    >
      {props.daftar.map((j, i) => (
        <tr key={j.jenis}>
          <td>{i + 1}</td>
          <td>{j.jenis}</td>
          <td className="kanan">{formatJumlah(j.rekap)}</td>
          <td className="kanan">{formatJumlah(j.batang)}</td>
          <td className="kanan">{v(j.volume)}</td>
          <td className="kanan">{persenVolume(j.volume, total.volume)}%</td>
          <td className="kanan">{rupiahAtauStrip(j.nilai)}</td>
        </tr>
      ))}
    </Tabel>
  );
}

function Uraian(props: { baris: readonly [string, string, boolean?][] }) {
  return (
    <Tabel kepala={["Uraian", "Nilai"]} kanan={[1]}>
      {props.baris.map(([u, n, total]) => (
        <tr key={u} className={total ? "dok-total" : undefined}>
          <td>{u}</td>
          <td className="kanan">{n}</td>
        </tr>
      ))}
    </Tabel>
  );
}

function ringkasJenis(d: DaftarJenis, desimal: Desimal): string {
  return `${formatJumlah(d.total.jumlahBeli + d.total.jumlahJual)} transaksi · ${formatVolume(d.total.volume, desimal)} m³ · ${formatRupiah(d.total.nilai)}`;
}

function LaporanRingkasan({ laporan: l, desimal }: IsiDokumen) {
  return (
    <>
      <Uraian
        baris={[
          ["Jumlah rekap", formatJumlah(l.transaksi.length)],
          ["Total batang", formatJumlah(l.total.batang)],
          ["Total volume", `${formatVolume(l.total.volume, desimal)} m³`],
          ["Penjualan", ringkasJenis(l.penjualan, desimal)],
          ["Pembelian", ringkasJenis(l.pembelian, desimal)],
          ["Selisih penjualan − pembelian", rupiahKurung(l.total.nilaiJual - l.total.nilaiBeli)],
          ["Kas masuk", formatRupiah(l.kas.masuk)],
          ["Kas keluar", formatRupiah(l.kas.keluar)],
          ["Selisih kas", rupiahKurung(l.kas.selisih)],
          ["Sisa utang", formatRupiah(l.sisaUtang)],
          ["Sisa piutang", formatRupiah(l.sisaPiutang)],
        ]}
      />
      <h3>Per jenis kayu</h3>
      <TabelJenis daftar={l.perJenis} desimal={desimal} />
    </>
  );
}

function PerPihak(props: { daftar: readonly PeringkatPihak[]; desimal: Desimal }) {
  return (
    <Tabel kepala={["Nama", "Transaksi", "Volume (m³)", "Nilai"]} kanan={[1, 2, 3]}>
      {props.daftar.map((p) => (
        <tr key={p.nama}>
          <td>{p.nama}</td>
          <td className="kanan">{formatJumlah(p.transaksi)}</td>
          <td className="kanan">{formatVolume(p.volume, props.desimal)}</td>
          <td className="kanan">{formatRupiah(p.nilai)}</td>
        </tr>
      ))}
    </Tabel>
  );
}

function LaporanDaftar(props: IsiDokumen & { arah: "penjualan" | "pembelian" }) {
  const d = props.laporan[props.arah];
  const v = (m3: number) => formatVolume(m3, props.desimal);
  const pihak = props.arah === "penjualan" ? "Buyer" : "Supplier";
  return (
    <>
      <Uraian
        baris={[
          ["Jumlah transaksi", formatJumlah(d.daftar.length)],
          ["Total volume", `${v(d.total.volume)} m³`],
          ["Total batang", formatJumlah(d.total.batang)],
          ["Total nilai", formatRupiah(d.total.nilai)],
        ]}
      />
      <h3>Daftar {props.arah}</h3>
      {d.daftar.length === 0 ? (
        <p>Tidak ada {props.arah} pada periode ini.</p>
      ) : (
        <Tabel
          kepala={["No", "Tanggal", "No. nota", pihak, "Jenis kayu", "Btg", "m³", "Nilai"]}
          kanan={[5, 6, 7]}
          kaki={
            <tr>
              <td colSpan={5}>Jumlah</td>
              <td className="kanan">{formatJumlah(d.total.batang)}</td>
              <td className="kanan">{v(d.total.volume)}</td>
              <td className="kanan">{formatRupiah(d.total.nilai)}</td>
            </tr>
          }
        >
          {d.daftar.map((f, i) => (
            <tr key={f.t.id}>
              <td>{i + 1}</td>
              <td>{tanggalAngka(f.t.tanggal)}</td>
              <td>{noNotaTransaksi(f.t)}</td>
              <td>{pihakTransaksi(f.t)}</td>
              <td>{f.bagian.map((b) => b.jenis).join(", ")}</td>
              <td className="kanan">{formatJumlah(f.batang)}</td>
              <td className="kanan">{v(f.volume)}</td>
              <td className="kanan">{formatRupiah(f.nilai)}</td>
            </tr>
          ))}
        </Tabel>
      )}
      <h3>Per {pihak.toLowerCase()}</h3>
      <PerPihak daftar={d.perPihak} desimal={props.desimal} />
      <h3>Per jenis kayu</h3>
      <TabelJenis daftar={d.perJenis} desimal={props.desimal} />
    </>
  );
}

function LaporanKas({ laporan: l }: IsiDokumen) {
  return (
    <>
      <Uraian
        baris={[
          ["Kas masuk", formatRupiah(l.kas.masuk)],
          ["Kas keluar", formatRupiah(l.kas.keluar)],
          ["Selisih", rupiahKurung(l.kas.selisih)],
        ]}
      />
      <h3>Mutasi kas</h3>
      {l.mutasiKas.length === 0 ? (
        <p>Tidak ada catatan kas pada periode ini.</p>
      ) : (
        <Tabel
          kepala={["No", "Tanggal", "Kategori", "Keterangan", "Masuk", "Keluar", "Saldo"]}
          kanan={[4, 5, 6]}
          kaki={
            <tr>
              <td colSpan={4}>Jumlah</td>
              <td className="kanan">{formatRupiah(l.kas.masuk)}</td>
              <td className="kanan">{formatRupiah(l.kas.keluar)}</td>
              <td className="kanan">{rupiahKurung(l.kas.selisih)}</td>
            </tr>
          }
        >
          {l.mutasiKas.map((m, i) => (
            <tr key={m.kas.id}>
              <td>{i + 1}</td>
              <td>{tanggalAngka(m.kas.tanggal)}</td>
              <td>{m.kas.kategori}</td>
              <td>{m.kas.catatan}</td>
              <td className="kanan">{m.kas.jenis === "masuk" ? formatRupiah(m.kas.jumlah) : ""}</td>
              <td className="kanan">{m.kas.jenis === "keluar" ? formatRupiah(m.kas.jumlah) : ""}</td>
              <td className="kanan">{rupiahKurung(m.saldo)}</td>
            </tr>
          ))}
        </Tabel>
      )}
      <h3>Per kategori</h3>
      <Tabel kepala={["Kategori", "Masuk", "Keluar"]} kanan={[1, 2]}>
        {l.perKategori.map((k) => (
          <tr key={k.kategori}>
            <td>{k.kategori}</td>
            <td className="kanan">{rupiahAtauStrip(k.masuk)}</td>
            <td className="kanan">{rupiahAtauStrip(k.keluar)}</td>
          </tr>
        ))}
      </Tabel>
    </>
  );
}

function BagianUtang(props: { judul: string; daftar: readonly BarisUtang[] }) {
  const total = props.daftar.reduce((t, b) => ({ jumlah: t.jumlah + b.utang.jumlah, dibayar: t.dibayar + b.dibayar, sisa: t.sisa + b.sisa }), {
    jumlah: 0,
    dibayar: 0,
    sisa: 0,
  });
  return (
    <>
      <h3>{props.judul}</h3>
      {props.daftar.length === 0 ? (
        <p>Tidak ada.</p>
      ) : (
        <Tabel
          kepala={["No", "Tanggal", "Pihak", "Jatuh tempo", "Jumlah", "Dibayar", "Sisa", "Status"]}
          kanan={[4, 5, 6]}
          kaki={
            <tr>
              <td colSpan={4}>Jumlah</td>
              <td className="kanan">{formatRupiah(total.jumlah)}</td>
              <td className="kanan">{formatRupiah(total.dibayar)}</td>
              <td className="kanan">{formatRupiah(total.sisa)}</td>
              <td />
            </tr>
          }
        >
          {props.daftar.map((b, i) => (
            <tr key={b.utang.id}>
              <td>{i + 1}</td>
              <td>{tanggalAngka(b.utang.tanggal)}</td>
              <td>
                {b.utang.pihak}
                {b.utang.catatan && <small>{b.utang.catatan}</small>}
              </td>
              <td>{b.utang.jatuhTempo ? tanggalPendek(hariKalender(b.utang.jatuhTempo)) : "-"}</td>
              <td className="kanan">{formatRupiah(b.utang.jumlah)}</td>
              <td className="kanan">{formatRupiah(b.dibayar)}</td>
              <td className="kanan">{formatRupiah(b.sisa)}</td>
              <td>{b.sisa > 0 ? "Belum lunas" : "Lunas"}</td>
            </tr>
          ))}
        </Tabel>
      )}
    </>
  );
}

function LaporanUtang({ laporan: l }: IsiDokumen) {
  return (
    <>
      <Uraian
        baris={[
          ["Sisa utang (kita bayar)", formatRupiah(l.sisaUtang)],
          ["Sisa piutang (kita terima)", formatRupiah(l.sisaPiutang)],
        ]}
      />
      <BagianUtang judul="Utang — kita berutang" daftar={l.utang} />
      <BagianUtang judul="Piutang — pihak lain berutang ke kita" daftar={l.piutang} />
      <p className="dok-catatan">Berisi utang &amp; piutang yang dicatat pada periode ini, dengan pembayaran sampai hari ini.</p>
    </>
  );
}

function Peringkat(props: { judul: string; daftar: readonly PeringkatPihak[]; desimal: Desimal }) {
  const total = props.daftar.reduce((t, p) => t + p.nilai, 0);
  return (
    <>
      <h3>{props.judul}</h3>
      {props.daftar.length === 0 ? (
        <p>Tidak ada.</p>
      ) : (
        <Tabel kepala={["No", "Nama", "Transaksi", "Volume (m³)", "Nilai", "%", "Terakhir"]} kanan={[2, 3, 4, 5]}>
          {props.daftar.map((p, i) => (
            <tr key={p.nama}>
              <td>{i + 1}</td>
              <td>{p.nama}</td>
              <td className="kanan">{formatJumlah(p.transaksi)}</td>
              <td className="kanan">{formatVolume(p.volume, props.desimal)}</td>
              <td className="kanan">{formatRupiah(p.nilai)}</td>
              <td className="kanan">{persenNilai(p.nilai, total)}%</td>
              <td>{Number.isNaN(p.terakhir) ? "-" : tanggalPendek(new Date(p.terakhir))}</td>
            </tr>
          ))}
        </Tabel>
      )}
    </>
  );
}

function LaporanLaba({ laporan: { laba }, desimal }: IsiDokumen) {
  const v = (m3: number) => formatVolume(m3, desimal);
  return (
    <>
      <Uraian
        baris={[
          ["Penjualan kayu", rupiahKurung(laba.penjualan)],
          ["Harga pokok kayu terjual (HPP)", rupiahKurung(laba.hpp)],
          ["Laba kotor", rupiahKurung(laba.labaKotor), true],
          ...laba.biaya.map((b): [string, string] => [`Biaya: ${b.kategori}`, rupiahKurung(b.jumlah)]),
          ["Laba bersih (estimasi)", rupiahKurung(laba.labaBersih), true],
        ]}
      />
      <h3>Margin per jenis kayu</h3>
      {laba.jenis.length === 0 ? (
        <p>Tidak ada transaksi pada periode ini.</p>
      ) : (
        <Tabel kepala={["Jenis kayu", "Beli (m³)", "Harga beli/m³", "Jual (m³)", "Harga jual/m³", "HPP", "Laba kotor"]} kanan={[1, 2, 3, 4, 5, 6]}>
          {laba.jenis.map((j) => (
            <tr key={j.jenis}>
              <td>{j.jenis}</td>
              <td className="kanan">{v(j.volumeBeli)}</td>
              <td className="kanan">{j.hargaBeli === 0 ? "-" : `${formatRupiah(j.hargaBeli)}${j.hargaLuarPeriode ? "*" : ""}`}</td>
              <td className="kanan">{v(j.volumeJual)}</td>
              <td className="kanan">{rupiahAtauStrip(j.hargaJual)}</td>
              <td className="kanan">{rupiahKurung(j.hpp)}</td>
              <td className="kanan">{rupiahKurung(j.labaKotor)}</td>
            </tr>
          ))}
        </Tabel>
      )}
      <Peringkat judul="Ranking buyer (penjualan)" daftar={laba.peringkatBuyer} desimal={desimal} />
      <Peringkat judul="Ranking supplier (pembelian)" daftar={laba.peringkatSupplier} desimal={desimal} />
      <p className="dok-catatan">{catatanLaba(laba.adaHargaLuarPeriode, laba.hppKosong)}</p>
    </>
  );
}

export function catatanLaba(luarPeriode: boolean, hppKosong: boolean): string {
  return (
    "Estimasi: HPP = volume terjual × harga beli rata-rata per m³ jenis yang sama pada periode ini" +
    (luarPeriode ? " (* harga beli rata-rata seluruh data karena tidak ada pembelian pada periode ini)" : "") +
    ". Biaya = kas keluar selain pembelian kayu & pembayaran utang." +
    (hppKosong ? " Sebagian jenis kayu belum punya data pembelian sehingga HPP-nya dianggap 0." : "")
  );
}

export function DokumenLaporan(props: IsiDokumen) {
  const info = infoLaporan(props.jenis);
  return (
    <div className="dok-isi" data-judul={info.judul}>
      <p>
        Periode: {props.periode}
        {props.cabang && ` · Cabang: ${props.cabang}`}
      </p>
      {props.jenis === "ringkasan" && <LaporanRingkasan {...props} />}
      {props.jenis === "laba" && <LaporanLaba {...props} />}
      {props.jenis === "penjualan" && <LaporanDaftar {...props} arah="penjualan" />}
      {props.jenis === "pembelian" && <LaporanDaftar {...props} arah="pembelian" />}
      {props.jenis === "kas" && <LaporanKas {...props} />}
      {props.jenis === "utang" && <LaporanUtang {...props} />}
      {props.jenis === "jenis" && <TabelJenis daftar={props.laporan.perJenis} desimal={props.desimal} />}
    </div>
  );
}
