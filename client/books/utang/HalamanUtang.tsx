// The debts page: what we owe and what is owed to us, with due dates, payments, WhatsApp reminders and each
// party's history.
import { useState } from "react";
import { hariKalender, keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { useJalan } from "../../cloud/useJalan";
import { sisa, type Arah, type Utang } from "../booking/utang";
import { bukaLuar } from "../bukaLuar";
import { kataCari } from "../cari";
import { KotakCari } from "../KotakCari";
import type { PortBuku } from "../port";
import { DialogBayar } from "./DialogBayar";
import { DialogHistori, type KontakPihak } from "./DialogHistori";
import { DialogPengingat } from "./DialogPengingat";
import { DialogUtangBaru, type KontakMaster, type RagamUtang } from "./DialogUtangBaru";
import { daftarJatuhTempo, labelTempo } from "./jatuhTempo";
import { hariKeJatuhTempo, labelTipe, lewatJatuhTempo, ringkasanUtang } from "./nilai";
import { notifikasiBrowser, type PortNotifikasi } from "./notifikasi";
import { saringUtang, type SaringStatus } from "./saringUtang";
import type { Pengingat } from "./usePengingat";
import { pesanWa, tautanWa, teleponPihak } from "./whatsapp";
import "../buku.css";

type Kontak = Record<string, unknown> & KontakMaster & KontakPihak;

export interface HalamanUtangProps {
  /** The branch-filtered debts. */
  utang: readonly Utang[];
  master: Record<"supplier" | "buyer" | "karyawan", readonly Kontak[]>;
  /** Note numbers of the branch's transactions, by id. */
  nota: ReadonlyMap<string, string>;
  port: PortBuku;
  pengingat: Pengingat;
  namaPerusahaan: string;
  /** Owners and branch heads delete debts. */
  bolehHapus: boolean;
  /** The supplier-advance module is shown for this business. */
  panjar: boolean;
  sekarang?: () => Date;
  konfirmasi?: (teks: string) => boolean;
  buka?: (alamat: string) => Promise<void>;
  notifikasi?: PortNotifikasi;
}

type Dialog =
  | { jenis: "baru"; ragam: RagamUtang }
  | { jenis: "bayar"; id: string }
  | { jenis: "histori"; pihak: string; arah: Arah }
  | { jenis: "pengingat" };

function labelBayar(u: Utang): string {
  if (u.dpBuyer) return "Kembalikan";
  if (u.panjar) return "Pengembalian";
  return u.arah === "utang" ? "Bayar" : "Terima";
}

export function HalamanUtang(props: HalamanUtangProps) {
  const sekarang = props.sekarang ?? (() => new Date());
  const konfirmasi = props.konfirmasi ?? ((t: string) => window.confirm(t));
  const buka = props.buka ?? bukaLuar;
  const [arah, setArah] = useState<Arah>("utang");
  const [status, setStatus] = useState<SaringStatus>("belum");
  const [kueri, setKueri] = useState("");
  const [dialog, setDialog] = useState<Dialog | undefined>(undefined);
  const { jalan } = useJalan();
  const kini = sekarang();
  const { hariDepan } = props.pengingat.setelan;

  const hidup = props.utang.filter((u) => !u.dihapus);
  const r = ringkasanUtang(hidup);
  const hasil = saringUtang(hidup, { arah, status, kata: kataCari(kueri), sekarang: kini, hariDepan });
  const dalamJendela = new Set(daftarJatuhTempo(hidup, kini, hariDepan).map((i) => i.utang.id));
  const tutup = () => setDialog(undefined);

  const kontak = (u: Pick<Utang, "pihak" | "tipePihak">): Kontak | undefined => {
    const daftar = u.tipePihak === "supplier" || u.tipePihak === "buyer" || u.tipePihak === "karyawan" ? props.master[u.tipePihak] : [];
    const nama = u.pihak.trim().toLowerCase();
    return daftar.find((k) => !k.dihapus && String(k.nama ?? "").trim().toLowerCase() === nama);
  };
  const wa = (u: Utang) =>
    void jalan(() => buka(tautanWa(pesanWa(u, props.namaPerusahaan), teleponPihak(u, props.master))));
  const hapus = (u: Utang) => {
    if (!konfirmasi(`Hapus ${u.arah} ${u.pihak} (${formatRupiah(u.jumlah)})?`)) return;
    void jalan(() => props.port.hapus("utang", u.id));
  };
  const dibayar = dialog?.jenis === "bayar" ? hidup.find((u) => u.id === dialog.id) : undefined;

  return (
    <section className="buku halaman-utang">
      <header className="buku-kepala">
        <h2>Utang &amp; piutang</h2>
        <button type="button" onClick={() => setDialog({ jenis: "pengingat" })}>
          🔔 Pengingat
        </button>
        {props.panjar && (
          <button
            type="button"
            title="Uang muka ke supplier, dipotong di nota pembelian"
            onClick={() => setDialog({ jenis: "baru", ragam: "panjar" })}
          >
            + Uang muka (DP)
          </button>
        )}
        <button
          type="button"
          title="Uang muka dari buyer, dipotong di nota penjualan"
          onClick={() => setDialog({ jenis: "baru", ragam: "dpBuyer" })}
        >
          + DP dari buyer
        </button>
        <button type="button" onClick={() => setDialog({ jenis: "baru", ragam: arah })}>
          + Catat {arah}
        </button>
      </header>
      <dl className="buku-angka">
        <div>
          <dt>Sisa utang (kita berutang)</dt>
          <dd>{formatRupiah(r.sisaUtang)}</dd>
          <dd>dari {formatRupiah(r.utang)}</dd>
        </div>
        <div>
          <dt>Sisa piutang (pihak lain berutang)</dt>
          <dd>{formatRupiah(r.sisaPiutang)}</dd>
          <dd>dari {formatRupiah(r.piutang)}</dd>
        </div>
      </dl>
      <div className="buku-saring">
        <KotakCari nilai={kueri} ubah={setKueri} petunjuk="Cari pihak, catatan, jumlah…" />
        <div role="group" aria-label="Arah" className="buku-pilihan">
          <button type="button" aria-pressed={arah === "utang"} onClick={() => setArah("utang")}>
            Utang
          </button>
          <button type="button" aria-pressed={arah === "piutang"} onClick={() => setArah("piutang")}>
            Piutang
          </button>
        </div>
        <select aria-label="Status" value={status} onChange={(e) => setStatus(e.target.value as SaringStatus)}>
          <option value="belum">Belum lunas</option>
          <option value="segera">Segera jatuh tempo ({hasil.jumlahSegera})</option>
          <option value="lewat">Lewat jatuh tempo ({hasil.jumlahLewat})</option>
          <option value="lunas">Lunas</option>
          <option value="semua">Semua</option>
        </select>
      </div>
      <table className="buku-tabel">
        <thead>
          <tr>
            <th>Tanggal</th>
            <th>Pihak</th>
            <th>Catatan</th>
            <th>Jatuh tempo</th>
            <th className="uang">Jumlah</th>
            <th className="uang">Sisa</th>
            <th aria-label="Aksi" />
          </tr>
        </thead>
        <tbody>
          {hasil.baris.length === 0 && (
            <tr>
              <td colSpan={7}>Tidak ada data.</td>
            </tr>
          )}
          {hasil.baris.map((u) => {
            const s = sisa(u);
            const lewat = lewatJatuhTempo(u, kini);
            const hari = hariKeJatuhTempo(u, kini);
            return (
              <tr key={u.id}>
                <td>{tanggalPendek(keWaktu(u.tanggal))}</td>
                <td>
                  <button type="button" className="tautan" onClick={() => setDialog({ jenis: "histori", pihak: u.pihak, arah: u.arah })}>
                    {u.pihak}
                  </button>
                  <small className="lencana">
                    {u.panjar ? "Uang muka (DP)" : u.dpBuyer ? "DP dari buyer" : labelTipe(u.tipePihak)}
                  </small>
                </td>
                <td>
                  {[
                    u.catatan,
                    u.tambahan?.length ? `${u.tambahan.length}× tambahan` : "",
                    u.pembayaran.length ? `${u.pembayaran.length}× pembayaran` : "",
                  ]
                    .filter((b) => b)
                    .join(" · ")}
                </td>
                <td data-lewat={lewat || undefined}>
                  {u.jatuhTempo ? tanggalPendek(hariKalender(u.jatuhTempo)) : "-"}
                  {s > 0 && dalamJendela.has(u.id) && <small className="lencana">{labelTempo(hari)}</small>}
                </td>
                <td className="uang">{formatRupiah(u.jumlah)}</td>
                <td className="uang">{s > 0 ? formatRupiah(s) : <span className="lencana">Lunas</span>}</td>
                <td>
                  {s > 0 && (
                    <>
                      <button type="button" onClick={() => setDialog({ jenis: "bayar", id: u.id })}>
                        {labelBayar(u)}
                      </button>
                      <button
                        type="button"
                        title={u.arah === "piutang" ? "Tagih via WhatsApp" : "Kabari via WhatsApp"}
                        onClick={() => wa(u)}
                      >
                        WA
                      </button>
                    </>
                  )}
                  {props.bolehHapus && (
                    <button type="button" aria-label={`Hapus ${u.arah} ${u.pihak}`} onClick={() => hapus(u)}>
                      ×
                    </button>
                  )}
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
      {dialog?.jenis === "baru" && (
        <DialogUtangBaru ragam={dialog.ragam} utang={hidup} master={props.master} port={props.port} sekarang={sekarang} tutup={tutup} />
      )}
      {dibayar && <DialogBayar utang={dibayar} port={props.port} sekarang={sekarang} tutup={tutup} />}
      {dialog?.jenis === "histori" && (
        <DialogHistori
          pihak={dialog.pihak}
          arahAwal={dialog.arah}
          utang={hidup}
          kontak={kontak({ pihak: dialog.pihak, tipePihak: hidup.find((u) => u.pihak === dialog.pihak)?.tipePihak ?? "lainnya" })}
          nota={props.nota}
          bayar={(u) => setDialog({ jenis: "bayar", id: u.id })}
          wa={wa}
          tutup={tutup}
        />
      )}
      {dialog?.jenis === "pengingat" && (
        <DialogPengingat
          setelan={props.pengingat.setelan}
          ubah={props.pengingat.ubah}
          daftar={props.pengingat.daftar}
          notifikasi={props.notifikasi ?? notifikasiBrowser}
          tutup={tutup}
        />
      )}
    </section>
  );
}
