// The wages page: unpaid wages per worker with their payment and slips, and the history.
import { useState } from "react";
import type { IdKertas } from "../../documents/kertas";
import type { Usaha } from "../../documents/usaha";
import { useJalan } from "../../cloud/useJalan";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { bukaLuar } from "../bukaLuar";
import { DialogCetakSlip } from "../DialogCetakSlip";
import { kataCari } from "../cari";
import { KotakCari } from "../KotakCari";
import { labelPeriode } from "../periode";
import { tautanWa, teleponPihak } from "../utang/whatsapp";
import type { PortUpah } from "./bayarUpah";
import { DialogBayarUpah } from "./DialogBayarUpah";
import { DialogDetailUpah } from "./DialogDetailUpah";
import { DialogUpahBaru } from "./DialogUpahBaru";
import { namaTransaksi, type RekapUpah } from "./kandidat";
import { PERIODE_UPAH, riwayatUpah, ringkasanUpah, type PeriodeUpah } from "./riwayat";
import { hariPendek, slipWa } from "./slip";
import { judulSlip, KERTAS_SLIP, kertasSlipAwal, slipCetak } from "./slipCetak";
import { deskripsiUpah, kelompokBelumDibayar, skema, type KelompokPekerja, type Upah } from "./upah";
import "../buku.css";
import "./upah.css";

type Kontak = Record<string, unknown> & { nama?: unknown; telepon?: unknown; dihapus?: unknown };

export interface HalamanUpahProps {
  /** The branch-filtered wages. */
  upah: readonly Upah[];
  kas: readonly { id: string }[];
  karyawan: readonly Kontak[];
  transaksi: readonly RekapUpah[];
  aturanBm: "potong" | "pabrik";
  desimal: Desimal;
  kertasNota: IdKertas;
  namaPerusahaan: string;
  usaha(cabangId?: string): Usaha;
  /** The branch new wages are recorded in. */
  cabangId?: string;
  port: PortUpah;
  sekarang?: () => Date;
  konfirmasi?: (teks: string) => boolean;
  buka?: (alamat: string) => Promise<void>;
  cetak?: (html: string) => Promise<void>;
}

type Dialog =
  | { jenis: "baru" }
  | { jenis: "bayar"; kelompok: KelompokPekerja }
  | { jenis: "detail"; upah: Upah }
  | { jenis: "slip"; pekerja: string; upah: readonly Upah[] };

function BarisUpah(props: { u: Upah; desimal: Desimal }) {
  const { u, desimal } = props;
  return (
    <>
      <span>
        {hariPendek(u.tanggal)} · {skema(u.skema).label} · {deskripsiUpah(u, desimal)}
        {u.catatan ? ` · ${u.catatan}` : ""}
      </span>
      {(u.rincianBm ?? []).map((r) => (
        <small key={r.rekapId}>
          • {namaTransaksi(r)} · {formatVolume(r.volume, desimal)} m³ · BM {formatRupiah(r.bm)}
        </small>
      ))}
    </>
  );
}

export function HalamanUpah(props: HalamanUpahProps) {
  const sekarang = props.sekarang ?? (() => new Date());
  const konfirmasi = props.konfirmasi ?? ((t: string) => window.confirm(t));
  const buka = props.buka ?? bukaLuar;
  const [tab, setTab] = useState<"belum" | "riwayat">("belum");
  const [kueri, setKueri] = useState("");
  const [periode, setPeriode] = useState<PeriodeUpah>("bulan");
  const [dialog, setDialog] = useState<Dialog | undefined>(undefined);
  const { jalan } = useJalan();
  const kini = sekarang();
  const hidup = props.upah.filter((u) => !u.dihapus);
  const r = ringkasanUpah(hidup, kini);
  const kelompok = kelompokBelumDibayar(hidup);
  const riwayat = riwayatUpah(hidup, { kata: kataCari(kueri), periode, sekarang: kini });
  const tutup = () => setDialog(undefined);
  const kasAda = (id: string) => props.kas.some((k) => k.id === id);

  const slip = (pekerja: string, upah: readonly Upah[], cara: "wa" | "cetak") => {
    if (cara === "cetak") return setDialog({ jenis: "slip", pekerja, upah });
    const teks = slipWa({ pekerja, upah, perusahaan: props.namaPerusahaan, desimal: props.desimal });
    const telepon = teleponPihak({ pihak: pekerja, tipePihak: "karyawan" }, { supplier: [], buyer: [], karyawan: props.karyawan });
    void jalan(() => buka(tautanWa(teks, telepon)));
  };
  const hapus = (u: Upah) => {
    const teks = `Hapus catatan upah ${u.pekerja} ${formatRupiah(u.jumlah)} (${tanggalPendek(keWaktu(u.tanggal))})?`;
    if (!konfirmasi(teks + (u.dibayar ? " Kas keluar pembayarannya tidak ikut terhapus." : ""))) return;
    void jalan(() => props.port.hapus("upah", u.id));
  };

  return (
    <section className="buku halaman-upah">
      <header className="buku-kepala">
        <div>
          <h2>Upah pekerja</h2>
          <p className="buku-petunjuk">Harian, per m³, per mobil, BM, atau manual</p>
        </div>
        <button type="button" onClick={() => setDialog({ jenis: "baru" })}>
          + Catat upah
        </button>
      </header>
      <dl className="buku-angka">
        <div>
          <dt>Upah belum dibayar</dt>
          <dd data-negatif={r.belum > 0 || undefined}>{formatRupiah(r.belum)}</dd>
          <dd>{r.belum > 0 ? `${r.pekerja} pekerja · ${r.catatan} catatan` : "Semua upah sudah dibayar"}</dd>
        </div>
        <div>
          <dt>Dibayar bulan ini</dt>
          <dd>{formatRupiah(r.bulanIni)}</dd>
        </div>
      </dl>
      <div role="tablist" className="buku-pilihan">
        <button type="button" role="tab" aria-selected={tab === "belum"} aria-pressed={tab === "belum"} onClick={() => setTab("belum")}>
          Belum dibayar ({kelompok.length})
        </button>
        <button type="button" role="tab" aria-selected={tab === "riwayat"} aria-pressed={tab === "riwayat"} onClick={() => setTab("riwayat")}>
          Riwayat
        </button>
      </div>
      {tab === "belum" && kelompok.length === 0 && (
        <div className="upah-kosong">
          <h3>{hidup.length ? "Tidak ada upah tertunda" : "Belum ada catatan upah"}</h3>
          <p className="buku-petunjuk">
            Catat upah kuli bongkar, sopir, atau pekerja borongan: per hari, per m³ kayu, per mobil, atau jumlah manual.
            Bayar sekaligus per pekerja dan kirim slipnya ke WhatsApp.
          </p>
        </div>
      )}
      {tab === "belum" &&
        kelompok.map((k) => (
          <article key={k.kunci} className="upah-kartu" aria-label={k.nama}>
            <header>
              <h3>{k.nama}</h3>
              <small>{k.upah.length} catatan belum dibayar</small>
              <strong>{formatRupiah(k.total)}</strong>
            </header>
            <ul>
              {k.upah.map((u) => (
                <li key={u.id}>
                  <BarisUpah u={u} desimal={props.desimal} /> <span className="uang">{formatRupiah(u.jumlah)}</span>
                </li>
              ))}
            </ul>
            <div className="buku-tombol">
              <button type="button" onClick={() => setDialog({ jenis: "bayar", kelompok: k })}>
                Bayar {formatRupiah(k.total)}
              </button>
              <button type="button" onClick={() => slip(k.nama, k.upah, "wa")}>
                Slip WA
              </button>
              <button type="button" onClick={() => slip(k.nama, k.upah, "cetak")}>
                Cetak slip
              </button>
            </div>
          </article>
        ))}
      {tab === "riwayat" && (
        <>
          <div className="buku-saring">
            <KotakCari nilai={kueri} ubah={setKueri} petunjuk="Cari nama pekerja, catatan, jumlah…" />
            <select aria-label="Periode" value={periode} onChange={(e) => setPeriode(e.target.value as PeriodeUpah)}>
              {PERIODE_UPAH.map((p) => (
                <option key={p} value={p}>
                  {labelPeriode(p)}
                </option>
              ))}
            </select>
          </div>
          <p>
            {riwayat.jumlah} catatan · {formatRupiah(riwayat.total)} · belum {formatRupiah(riwayat.belum)}
          </p>
          {riwayat.jumlah === 0 && <p>Tidak ada catatan upah.</p>}
          {riwayat.hari.map((h) => (
            <section key={h.judul} aria-label={h.judul}>
              <h4>{h.judul}</h4>
              <ul className="upah-riwayat">
                {h.upah.map((u) => (
                  <li key={u.id}>
                    <button type="button" className="tautan" onClick={() => setDialog({ jenis: "detail", upah: u })}>
                      {u.pekerja} · {formatRupiah(u.jumlah)}
                      {u.dibayar ? " · dibayar" : " · belum dibayar"}
                    </button>
                    <small>{deskripsiUpah(u, props.desimal)}{u.catatan ? ` · ${u.catatan}` : ""}</small>
                    <button type="button" aria-label={`Hapus upah ${u.pekerja}`} onClick={() => hapus(u)}>
                      ×
                    </button>
                  </li>
                ))}
              </ul>
            </section>
          ))}
        </>
      )}
      {dialog?.jenis === "baru" && (
        <DialogUpahBaru
          upah={hidup}
          karyawan={props.karyawan}
          transaksi={props.transaksi}
          aturanBm={props.aturanBm}
          desimal={props.desimal}
          cabangId={props.cabangId}
          port={props.port}
          sekarang={sekarang}
          tutup={tutup}
        />
      )}
      {dialog?.jenis === "bayar" && <DialogBayarUpah kelompok={dialog.kelompok} port={props.port} sekarang={sekarang} tutup={tutup} />}
      {dialog?.jenis === "detail" && (
        <DialogDetailUpah
          upah={dialog.upah}
          semua={hidup}
          kasAda={kasAda}
          port={props.port}
          konfirmasi={konfirmasi}
          slip={slip}
          tutup={tutup}
        />
      )}
      {dialog?.jenis === "slip" && (
        <DialogCetakSlip
          judul={judulSlip(dialog.pekerja)}
          pilihan={KERTAS_SLIP}
          kertasAwal={kertasSlipAwal(props.kertasNota)}
          dokumen={(k) =>
            slipCetak({ pekerja: dialog.pekerja, upah: dialog.upah, usaha: props.usaha(dialog.upah[0]?.cabangId), kertas: k, desimal: props.desimal })
          }
          cetak={props.cetak}
          tutup={tutup}
        />
      )}
    </section>
  );
}
