// The tally calculator page. The frame passes what it reads from the cloud provider (species, transactions,
// rights) and opens the transaction form through `simpan`, which resolves with the saved record or with
// nothing when the user closed the form.
import { useEffect, useMemo, useState } from "react";
import { useIdRekamanBaru } from "../../cloud/idPengajuan";
import type { Rekaman } from "../../cloud/tabel";
import type { Desimal } from "../../format/volume";
import type { JenisKayu } from "../jenisKayu";
import { jenisTerisi, jumlahBatang, ringkasJenis } from "./isian";
import { bangunRekaman, jenisSimpan, PESAN_KOSONG, type JenisTransaksi, type Serahan } from "./serahan";
import { penyimpanBrowser, type Penyimpan } from "./simpanan";
import { TampilanLebar } from "./TampilanLebar";
import { TampilanSempit } from "./TampilanSempit";
import { JUDUL_KALKULATOR } from "./teks";
import { bagianRekap, isiBannerUbah, judulBannerUbah, TANYA_BATAL_UBAH } from "./ubahHitungan";
import { useKalkulator } from "./useKalkulator";
import "./kalkulator.css";
import { urutanDiubah } from "./urutanTab";
import { kirimTeks } from "./bagikan";
import { shareText, type ProfilBagikan, type RekamanBagikan } from "./teksBagikan";
import { priceParts } from "../harga";
import { totals } from "../garis";

export interface HalamanKalkulatorProps {
  /** Live species of the snapshot (`data.jenis`); hidden ones get no tab. */
  jenis: readonly JenisKayu[];
  /** Transactions the user sees (`data.riwayat`), for edit requests. */
  riwayat: readonly Rekaman[];
  /** The snapshot is fully loaded (not `memuatData`). */
  siap: boolean;
  /** `boleh("transaksi")`: save buttons and, on narrow screens, the value card. */
  bolehTransaksi: boolean;
  /** Role `pemilik`: links to the species page. */
  pemilik: boolean;
  desimal: Desimal;
  /** Per-browser tab order (`urutanTabJenis` of the document settings). */
  urutanTab?: readonly string[];
  /** Stores a new tab order; an empty list restores the snapshot's order. Without it tabs do not move. */
  aturUrutanTab?: (urutan: string[]) => void;
  /** The store's stamp of a new branch record. */
  penandaBaru: () => Record<string, unknown>;
  /** Opens the transaction form; resolves with the saved record, or undefined when it was closed unsaved. */
  simpan: (s: Serahan) => Promise<Rekaman | undefined>;
  /** Opens the print dialog of a saved record. */
  cetak: (r: Rekaman) => void;
  /** Business lines at the top of a share text. */
  profil?: ProfilBagikan;
  /** Sends a share text; by default the system share sheet, else WhatsApp's link. */
  bagikan?: (teks: string) => void;
  cetakLabel?: (r: Rekaman) => void;
  aturJenis?: () => void;
  /** Forces a layout; by default a screen at most 760 px wide is narrow. */
  sempit?: boolean;
  formTerbuka?: boolean;
  penyimpan?: Penyimpan;
  peringatan?: (pesan: string) => void;
  konfirmasi?: (pesan: string) => boolean;
  idBaru?: () => string;
  sekarang?: () => Date;
}

const LEBAR_SEMPIT = "(max-width: 760px)";

function useSempit(paksa?: boolean): boolean {
  const [sempit, setSempit] = useState(() => (typeof window.matchMedia === "function" ? window.matchMedia(LEBAR_SEMPIT).matches : false));
  useEffect(() => {
    if (paksa !== undefined || typeof window.matchMedia !== "function") return;
    const mq = window.matchMedia(LEBAR_SEMPIT);
    const ubah = () => setSempit(mq.matches);
    mq.addEventListener("change", ubah);
    return () => mq.removeEventListener("change", ubah);
  }, [paksa]);
  return paksa ?? sempit;
}

export function HalamanKalkulator(props: HalamanKalkulatorProps) {
  const peringatan = props.peringatan ?? ((p: string) => window.alert(p));
  const konfirmasi = props.konfirmasi ?? ((p: string) => window.confirm(p));
  const [penyimpan] = useState(() => props.penyimpan ?? penyimpanBrowser());
  const [pemberitahuan, setPemberitahuan] = useState("");
  const k = useKalkulator({
    jenis: props.jenis,
    urutanTab: props.urutanTab,
    riwayat: props.riwayat,
    siap: props.siap,
    penyimpan,
    beriTahu: setPemberitahuan,
  });
  const sempit = useSempit(props.sempit);
  const [tersimpan, setTersimpan] = useState<{ rekaman: Rekaman; judul: string; jenis: string } | null>(null);
  const [sibuk, setSibuk] = useState(false);
  // A new tally after a save starts the wide table afresh: filter, jump box and notices.
  const [tabelBaru, setTabelBaru] = useState(0);
  // A save empties the tally, which lets the new record's id go.
  const idBaru = useIdRekamanBaru(jenisTerisi(k.tab, k.isi).length === 0, props.idBaru);

  const semula = useMemo(() => {
    const r = k.rekapUbah;
    if (!r) return null;
    const items = (r.items as Parameters<typeof totals>[0] | undefined) ?? [];
    const t = totals(items, { lewatiVolumeSaja: true });
    const nilai = typeof r.nilai === "number" ? r.nilai : priceParts(props.jenis, bagianRekap(r)).total;
    return { ...t, nilai };
  }, [k.rekapUbah, props.jenis]);

  async function simpan(jenis: JenisTransaksi) {
    if (sibuk) return;
    const ubah = k.rekapUbah;
    const dasar = bangunRekaman({
      tab: k.tab,
      isi: k.isi,
      ubah,
      semula: k.ubah?.semula,
      baru: () => ({
        stempel: props.penandaBaru(),
        id: idBaru.ambil(),
        tanggal: (props.sekarang?.() ?? new Date()).toISOString(),
      }),
    });
    if (!dasar) return peringatan(PESAN_KOSONG);
    const lama = ubah?.status === "pembelian" || ubah?.status === "penjualan";
    setSibuk(true);
    try {
      const hasil = await props.simpan({ jenis, dasar, baru: !lama, hitunganUbah: ubah !== undefined });
      if (!hasil) return;
      if (ubah) k.akhiriUbah();
      else {
        k.kosongkan(jenisTerisi(k.tab, k.isi).map((j) => j.id));
        k.resetRiwayat();
        setTabelBaru((n) => n + 1);
      }
      setTersimpan({ rekaman: hasil, judul: String(hasil.judul || "Transaksi"), jenis });
      props.cetak(hasil);
    } finally {
      setSibuk(false);
    }
  }

  function batalUbah() {
    if (konfirmasi(TANYA_BATAL_UBAH)) k.akhiriUbah();
  }

  function rekamanAktif(): Rekaman | null {
    const j = k.aktif;
    if (!j || jumlahBatang(k.isi[j.id]) === 0) {
      peringatan(PESAN_KOSONG);
      return null;
    }
    const r = ringkasJenis(j, k.isi[j.id]);
    const tanggal = (props.sekarang?.() ?? new Date()).toISOString();
    return { id: j.id, judul: j.nama, tanggal, items: r.lines, nilai: r.nilai, rincian: r.rincian, harga: j.harga ?? 0 };
  }

  const pilihan = jenisSimpan(k.rekapUbah);
  const bersama = {
    k,
    desimal: props.desimal,
    bolehTransaksi: props.bolehTransaksi,
    pemilik: props.pemilik,
    jenisSimpan: pilihan,
    onSimpan: (j: JenisTransaksi) => void simpan(j),
    onBatalUbah: batalUbah,
    konfirmasi,
    formTerbuka: props.formTerbuka,
    onUrutanTab: props.aturUrutanTab,
    urutanDiubah: urutanDiubah(
      k.tab.map((j) => j.id),
      props.jenis.map((j) => j.id),
    ),
  };

  return (
    <section className="halaman-kalkulator" aria-label={JUDUL_KALKULATOR}>
      <h2>{JUDUL_KALKULATOR}</h2>
      {pemberitahuan && <p role="alert">{pemberitahuan}</p>}
      {k.rekapUbah && semula && (
        <div className="banner-ubah" role="region" aria-label="Mengubah hitungan">
          <strong>{judulBannerUbah(k.rekapUbah)}</strong>
          <p>{isiBannerUbah(semula.batang, semula.volume, semula.nilai, props.desimal)}</p>
          <button type="button" onClick={batalUbah}>
            Batal ubah
          </button>
        </div>
      )}
      {sempit ? (
        <TampilanSempit
          {...bersama}
          peringatan={peringatan}
          onAturJenis={props.aturJenis}
          onBagikan={() => {
            const r = rekamanAktif();
            if (!r) return;
            const teks = shareText(r as RekamanBagikan, props.profil ?? {}, props.desimal);
            if (props.bagikan) props.bagikan(teks);
            else void kirimTeks(teks);
          }}
          onCetakLabel={() => {
            const r = rekamanAktif();
            if (r) props.cetakLabel?.(r);
          }}
        />
      ) : (
        <TampilanLebar
          key={tabelBaru}
          {...bersama}
          tersimpan={tersimpan ?? undefined}
          onCetakUlang={() => tersimpan && props.cetak(tersimpan.rekaman)}
        />
      )}
    </section>
  );
}
