// "Gaji & kasbon": monthly salary slips, the salary setups, and employee advances.
import { useState } from "react";
import type { IdKertas } from "../../documents/kertas";
import type { Usaha } from "../../documents/usaha";
import { useJalan } from "../../cloud/useJalan";
import type { Utang } from "../booking/utang";
import { bukaLuar } from "../bukaLuar";
import { DialogCetakSlip } from "../DialogCetakSlip";
import { teleponPihak, tautanWa } from "../utang/whatsapp";
import { batalBayar } from "./bayar";
import { DialogAtur, type CalonKaryawan } from "./DialogAtur";
import { DialogBayarGaji } from "./DialogBayarGaji";
import { DialogDraf } from "./DialogDraf";
import { DialogBeriKasbon, DialogCicilan, DialogTerimaTunai } from "./DialogKasbon";
import { TabKasbon } from "./TabKasbon";
import { TabKaryawan } from "./TabKaryawan";
import { TabBulanan } from "./TabBulanan";
import { namaPeriode, periodeDari } from "./hitung";
import { pisahGaji, type SlipGaji } from "./jenis";
import { adalahKasbon, sisaKasbon, sisaSetelahGajian, type Kasbon } from "./kasbon";
import type { PortGaji } from "./port";
import { dokumenSlip, KERTAS_SLIP, kertasSlipAwal } from "./slipCetak";
import { teksWaSlip } from "./slipWa";
import "../buku.css";
import "./gaji.css";

export interface HalamanGajiProps {
  /** The branch-filtered salary rows. */
  gaji: readonly Record<string, unknown>[];
  utang: readonly Utang[];
  kas: readonly { id: string }[];
  calon: readonly CalonKaryawan[];
  /** Employees of master data, for the WhatsApp number. */
  karyawan: readonly Record<string, unknown>[];
  namaPerusahaan: string;
  usaha(cabangId?: string): Usaha;
  kertasNota: IdKertas;
  port: PortGaji;
  /** The backend has no salary table yet. */
  belumAda: boolean;
  pemilik: boolean;
  sekarang?: () => Date;
  konfirmasi?: (teks: string) => boolean;
  buka?: (alamat: string) => Promise<void>;
  cetak?: (html: string) => Promise<void>;
}

type Tab = "bulanan" | "karyawan" | "kasbon";

type Dialog =
  | { jenis: "atur"; id?: string }
  | { jenis: "draf"; id: string }
  | { jenis: "bayar"; id: string[] }
  | { jenis: "cetak"; id: string }
  | { jenis: "beriKasbon" }
  | { jenis: "cicilan"; id: string }
  | { jenis: "tunai"; id: string };

export function HalamanGaji(props: HalamanGajiProps) {
  const sekarang = props.sekarang ?? (() => new Date());
  const konfirmasi = props.konfirmasi ?? ((t: string) => window.confirm(t));
  const buka = props.buka ?? bukaLuar;
  const [tab, setTab] = useState<Tab>("bulanan");
  const [periode, setPeriode] = useState(() => periodeDari(sekarang()));
  const [dialog, setDialog] = useState<Dialog | undefined>(undefined);
  const { jalan } = useJalan();
  const { atur, slip } = pisahGaji(props.gaji);
  const kasbon = (props.utang as Kasbon[]).filter((u) => !u.dihapus && adalahKasbon(u));
  const aturAktif = atur.filter((a) => a.aktif);
  const terbuka = kasbon.filter((u) => sisaKasbon(u) > 0);
  const boleh = !props.belumAda;
  const tutup = () => setDialog(undefined);
  const cariSlip = (id: string) => slip.find((s) => s.id === id);
  const cariKasbon = (id: string) => kasbon.find((u) => u.id === id);

  const batal = (s: SlipGaji) => {
    const tanya = `Batalkan pembayaran gaji ${s.nama} ${namaPeriode(s.periode)}? Slip kembali menjadi draf, kas keluarnya dihapus, dan potongan kasbonnya dikembalikan.`;
    if (!konfirmasi(tanya)) return;
    void jalan(() => batalBayar(props.port, s, props.utang, props.kas), { sukses: "Pembayaran gaji dibatalkan." });
  };
  const hapusDraf = (s: SlipGaji) => {
    if (!konfirmasi(`Hapus draf gaji ${s.nama} ${namaPeriode(s.periode)}?`)) return;
    void jalan(() => props.port.hapus("gaji", s.id));
  };
  const wa = (s: SlipGaji) =>
    void jalan(() =>
      buka(tautanWa(teksWaSlip(s, props.namaPerusahaan), teleponPihak({ pihak: s.nama, tipePihak: "karyawan" }, { supplier: [], buyer: [], karyawan: props.karyawan }))),
    );

  const d = dialog;
  const slipBayar = d?.jenis === "bayar" ? d.id.map(cariSlip).filter((s) => s !== undefined) : [];
  const slipDialog = d?.jenis === "draf" || d?.jenis === "cetak" ? cariSlip(d.id) : undefined;
  const kasbonDialog = d?.jenis === "cicilan" || d?.jenis === "tunai" ? cariKasbon(d.id) : undefined;

  return (
    <section className="buku halaman-gaji">
      <header className="buku-kepala">
        <h2>Gaji &amp; kasbon</h2>
        <p className="buku-petunjuk">Gaji bulanan karyawan tetap, slip gaji, dan potongan kasbon otomatis</p>
      </header>
      {props.belumAda && (
        <p role="alert" className="gaji-belum-ada">
          {props.pemilik
            ? "Tabel gaji belum dibuat di server. Jalankan file supabase/gaji-1.0.96.sql di Supabase → SQL Editor, lalu muat ulang halaman ini."
            : "Fitur gaji belum diaktifkan di server. Minta pemilik usaha menyiapkannya."}
        </p>
      )}
      <div role="tablist" className="buku-pilihan">
        <button type="button" role="tab" aria-selected={tab === "bulanan"} onClick={() => setTab("bulanan")}>
          Gaji bulanan
        </button>
        <button type="button" role="tab" aria-selected={tab === "karyawan"} onClick={() => setTab("karyawan")}>
          Karyawan ({aturAktif.length})
        </button>
        <button type="button" role="tab" aria-selected={tab === "kasbon"} onClick={() => setTab("kasbon")}>
          Kasbon ({terbuka.length})
        </button>
      </div>
      {tab === "bulanan" && (
        <TabBulanan
          periode={periode}
          perusahaan={props.namaPerusahaan}
          ubahPeriode={setPeriode}
          atur={atur}
          slip={slip}
          utang={props.utang}
          port={props.port}
          boleh={boleh}
          keKaryawan={() => setTab("karyawan")}
          bayar={(id) => setDialog({ jenis: "bayar", id })}
          ubah={(s) => setDialog({ jenis: "draf", id: s.id })}
          cetak={(s) => setDialog({ jenis: "cetak", id: s.id })}
          wa={wa}
          batal={batal}
          hapus={hapusDraf}
        />
      )}
      {tab === "karyawan" && (
        <TabKaryawan atur={atur} utang={kasbon} boleh={boleh} buka={(id) => setDialog({ jenis: "atur", id })} />
      )}
      {tab === "kasbon" && (
        <TabKasbon
          kasbon={kasbon}
          aturAktif={aturAktif}
          boleh={boleh}
          beri={() => setDialog({ jenis: "beriKasbon" })}
          cicilan={(u) => setDialog({ jenis: "cicilan", id: u.id })}
          tunai={(u) => setDialog({ jenis: "tunai", id: u.id })}
        />
      )}
      {d?.jenis === "atur" && (
        <DialogAtur
          atur={d.id ? atur.find((a) => a.id === d.id) : undefined}
          semuaAtur={atur}
          calon={props.calon}
          port={props.port}
          sekarang={sekarang}
          konfirmasi={konfirmasi}
          tutup={tutup}
        />
      )}
      {d?.jenis === "draf" && slipDialog && <DialogDraf slip={slipDialog} utang={props.utang} port={props.port} tutup={tutup} />}
      {d?.jenis === "bayar" && slipBayar.length > 0 && (
        <DialogBayarGaji slip={slipBayar} utang={props.utang} port={props.port} sekarang={sekarang} tutup={tutup} />
      )}
      {d?.jenis === "cetak" && slipDialog && (
        <DialogCetakSlip
          judul={`Slip gaji · ${slipDialog.nama}`}
          pilihan={KERTAS_SLIP}
          kertasAwal={kertasSlipAwal(props.kertasNota)}
          dokumen={(k) =>
            dokumenSlip(slipDialog, { usaha: props.usaha(slipDialog.cabangId), kertas: k, sisaKasbon: sisaSetelahGajian(slipDialog, props.utang) })
          }
          cetak={props.cetak}
          tutup={tutup}
        />
      )}
      {d?.jenis === "beriKasbon" && (
        <DialogBeriKasbon aturAktif={aturAktif} calon={props.calon} port={props.port} sekarang={sekarang} tutup={tutup} />
      )}
      {d?.jenis === "cicilan" && kasbonDialog && <DialogCicilan kasbon={kasbonDialog} port={props.port} tutup={tutup} />}
      {d?.jenis === "tunai" && kasbonDialog && (
        <DialogTerimaTunai kasbon={kasbonDialog} port={props.port} sekarang={sekarang} tutup={tutup} />
      )}
    </section>
  );
}

