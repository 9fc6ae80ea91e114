// The dialog that completes a tally into a purchase or sale and saves it with what it books.
import { Fragment, useMemo, useState, type ReactNode } from "react";
import type { Semua } from "../../cloud/snapshot";
import type { Rekaman } from "../../cloud/tabel";
import { IdPengajuan, uuidBaru } from "../../cloud/idPengajuan";
import { useJalan } from "../../cloud/useJalan";
import { usePemberitahuan } from "../../cloud/PemberitahuanProvider";
import { kasTertaut, type EntriKas } from "../../books/booking/kas";
import type { Utang } from "../../books/booking/utang";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { formatJumlah } from "../../format/angka";
import { parseHarga } from "../../format/masukan";
import { bagianRekaman } from "../balok/bagianRekaman";
import { ukuranRekap } from "../ukuranRekap";
import type { JenisKayu } from "../jenisKayu";
import type { Serahan } from "../kalkulator/serahan";
import { BagianPenyesuaian } from "./BagianPenyesuaian";
import { barisBawaanBuyer, initialRows, pphIkutSupplier } from "./barisAwal";
import { costAmount, type BiayaVolume } from "./biayaVolume";
import { DialogTinjauan } from "./DialogTinjauan";
import { MAKS_TEKS_KUSTOM, normaliseKolom, normaliseKustom, type FieldKustom, type IdKolom } from "./formPembelian";
import { keteranganHasilPabrik } from "./keteranganHasil";
import { ikutTotalTeks } from "./ikutTotalTeks";
import {
  bacaTarifKomisi,
  caraKomisiTeks,
  commission,
  LABEL_CARA,
  makelarBerlaku,
  namaMakelar,
  saranMakelar,
  SATUAN_CARA,
  syaratTerakhir,
} from "./komisi";
import type { TanyaNomor } from "./nomorBackend";
import { nextNoteNumber, periodeNota } from "./nomorNota";
import { normaliseRows, type BarisIsian } from "./normalisasi";
import { ingatKasOtomatis, type PengaturanTransaksi } from "./pengaturan";
import { catatanPphSupplier } from "./pph";
import { cariBuyer, cariKendaraan, gantiNamaPenjual, keteranganSupplier, resolveSupplier, teksSupplierTersimpan } from "./pihak";
import { activeSuppliers, displayName } from "../../cloud/master/kodeSupplier";
import type { Buyer, Supplier } from "../../cloud/master/rekamanMaster";
import { pisahNama, PilihPetugas, type KandidatPetugas } from "./PilihPetugas";
import { finalValue, nilaiHasilPabrik, type CaraKomisi, type IsianKustom, type Rekap, type SumberHarga } from "./rekap";
import { simpanTransaksi, type Toko } from "./simpan";
import {
  catatanHargaKhusus,
  entriBerlaku,
  nilaiMenurutSumber,
  pilihanHarga,
  pricingContext,
  sumberAwal,
  sumberBerlaku,
} from "./sumberHarga";
import { kartuTinjauan } from "./tinjauan";
import { downPaymentsOf } from "./uangMuka";
import { validasiTransaksi } from "./validasi";
import { lampiranDari, type Lampiran } from "../../photos/lampiran";
import { StripLampiran } from "../../photos/StripLampiran";
import type { PortFoto } from "../../photos/usePortFoto";
import "./transaksi.css";

export interface FormTransaksiProps {
  serahan: Serahan;
  /** The whole company snapshot; links and numbers are looked up across every branch. */
  semua: Semua;
  /** The branch view: the down payments offered. */
  data: Semua;
  toko: Toko;
  pengaturan: PengaturanTransaksi;
  kasOtomatis: boolean;
  tim?: readonly { nama: string }[];
  tanyaNomor?: TanyaNomor;
  desimal: Desimal;
  /** Where the field documents' photos are stored. */
  portFoto: PortFoto;
  onSelesai(r?: Rekaman): void;
  sekarang?: () => Date;
  idBaru?: () => string;
}

const ISIAN_PENJUALAN: readonly IdKolom[] = ["supplier", "noNota", "judul", "noMobil", "sopir"];

function setelan(semua: Semua, id: string): Record<string, unknown> | undefined {
  return semua.master.setelan.find((s) => s.id === id);
}

function teks(n: unknown): string {
  return typeof n === "string" ? n : "";
}

function nilaiKustomAwal(f: FieldKustom, tersimpan: IsianKustom | undefined): string {
  if (!tersimpan) return "";
  if (f.format === "rupiah" && /^\d+$/.test(tersimpan.nilai)) return formatJumlah(Number(tersimpan.nilai));
  return tersimpan.nilai;
}

export function FormTransaksi(props: FormTransaksiProps) {
  const { serahan, semua, pengaturan } = props;
  const { jenis, baru } = serahan;
  const dasar = serahan.dasar as Rekap;
  const t0 = dasar.transaksi ?? {};
  const sekarang = props.sekarang ?? (() => new Date());
  const pembelian = jenis === "pembelian";
  const { sibuk, galat, jalan } = useJalan();
  const pemberitahuan = usePemberitahuan();
  const [pengajuan] = useState(() => new IdPengajuan(props.idBaru ?? uuidBaru));
  const [buatId] = useState(() => props.idBaru ?? uuidBaru);

  const suppliers = semua.master.supplier as unknown as Supplier[];
  const buyers = semua.master.buyer as unknown as Buyer[];
  const kendaraan = semua.master.kendaraan;
  const kolom = useMemo(() => normaliseKolom(setelan(semua, "form-pembelian")?.kolom), [semua]);
  const tambahan = setelan(semua, "form-pembelian-tambahan");
  const kustom = useMemo(() => normaliseKustom(tambahan?.kustom).filter((f) => !f.sembunyi), [tambahan]);
  const biayaVolume = (setelan(semua, "biaya-volume")?.daftar ?? []) as BiayaVolume[];
  const kolomTampil = (id: IdKolom) => !pembelian || kolom.some((k) => k.id === id && k.tampil);
  const kolomWajib = (id: IdKolom) => pembelian && kolom.some((k) => k.id === id && k.tampil && k.wajib);

  const lines = dasar.items ?? [];
  const jumlah = ukuranRekap(dasar);
  const konteks = useMemo(() => pricingContext(dasar, semua.jenis as unknown as JenisKayu[]), [dasar, semua.jenis]);
  const jenisKayu = konteks?.jenis ?? [];

  const [pihakTeks, setPihakTeks] = useState(() => (pembelian ? teksSupplierTersimpan(suppliers, t0) : teks(t0.pihak)));
  const [judul, setJudul] = useState(() => teks(dasar.judul));
  const [sopir, setSopir] = useState(() => teks(t0.sopir));
  const [noMobil, setNoMobil] = useState(() => teks(t0.noMobil));
  const [catatan, setCatatan] = useState(() => teks(t0.catatan));
  const [tujuan, setTujuan] = useState(() => teks(t0.tujuan));
  const [jenisHasil, setJenisHasil] = useState<"lokasi" | "pabrik">(() => (t0.jenisHasil === "pabrik" ? "pabrik" : "lokasi"));
  const [petugasTally, setPetugasTally] = useState(() => pisahNama(t0.petugasTally));
  const [petugasBm, setPetugasBm] = useState(() => pisahNama(t0.petugasBm));
  const [isiKustom, setIsiKustom] = useState<Record<string, string>>(() =>
    Object.fromEntries(kustom.map((f) => [f.id, nilaiKustomAwal(f, t0.isianKustom?.find((i) => i.id === f.id))])),
  );
  const [sumber, setSumber] = useState<SumberHarga>(() => sumberAwal(jenis, dasar, baru));
  const [manual, setManual] = useState<Record<string, string>>(() =>
    Object.fromEntries(Object.entries(t0.hargaManual ?? {}).map(([k, v]) => [k, String(v)])),
  );
  const [makelar, setMakelar] = useState(() => ({
    nama: t0.makelar?.nama ?? "",
    cara: (t0.makelar?.cara ?? "persen") as CaraKomisi,
    tarifTeks: t0.makelar ? String(t0.makelar.tarif).replace(".", ",") : "",
  }));
  const [lunas, setLunas] = useState(true);
  const [dpTeks, setDpTeks] = useState("");
  const [hariTeks, setHariTeks] = useState("30");
  const [kasOtomatis, setKasOtomatis] = useState(props.kasOtomatis);
  const [pesan, setPesan] = useState<string | null>(null);
  const [tinjau, setTinjau] = useState(false);
  const [lampiran, setLampiran] = useState<Lampiran[]>(() => lampiranDari(dasar));
  // A record already stored takes its new photo list at once, so a photo removed here is never still
  // referenced by it once its file is gone, even when the form is then cancelled.
  const simpanLampiran = async (baru: Lampiran[]) => {
    const kini = semua.riwayat.find((x) => x.id === dasar.id);
    if (kini) await props.toko.simpan("rekap", { ...kini, lampiran: baru });
    setLampiran(baru);
  };

  const pihakBeli = pembelian ? resolveSupplier(suppliers, pihakTeks) : undefined;
  const supplier = pihakBeli?.supplier;
  const buyer = pembelian ? undefined : cariBuyer(buyers as unknown as Record<string, unknown>[], pihakTeks) as Buyer | undefined;
  const namaPihak = pembelian ? pihakBeli!.pihak : pihakTeks.trim();
  const entri = entriBerlaku(pembelian ? (supplier?.hargaKhusus ? supplier.harga : undefined) : buyer?.harga, jenisKayu);
  const pilihan = pilihanHarga(jenis, entri.length > 0);
  const sumberPakai = sumberBerlaku(sumber, pilihan);
  const hargaManual = Object.fromEntries(Object.entries(manual).map(([k, v]) => [k, parseHarga(v)]));
  const nilaiHarga = konteks
    ? nilaiMenurutSumber(konteks, sumberPakai, { manual: hargaManual, entri })
    : { total: typeof dasar.nilai === "number" ? dasar.nilai : 0, rincian: dasar.rincian ?? [] };
  const nilaiKayu = (pembelian ? undefined : nilaiHasilPabrik(dasar)) ?? nilaiHarga.total;

  const [baris, setBaris] = useState<BarisIsian[]>(() =>
    initialRows({
      jenis,
      tersimpan: t0.penyesuaian,
      baru,
      hitunganUbah: serahan.hitunganUbah,
      lines,
      jenisKayu,
      nilaiKayu,
      pengaturan,
      biayaVolume,
      supplier,
      buatId: buatId,
    }),
  );
  const rows = normaliseRows(baris, nilaiKayu, pengaturan);
  const nilaiAkhir = finalValue(nilaiKayu, rows);

  const idUtangSendiri = pengajuan.untuk("utang");
  const idKasSendiri = pengajuan.untuk("kas");
  const utangTertaut = (semua.utang as Utang[]).some((u) => u.rekapId === dasar.id && !u.dihapus && u.id !== idUtangSendiri);
  const kasAda = kasTertaut(semua.kas as EntriKas[], dasar.id).some((k) => k.id !== idKasSendiri);
  const uangMuka = downPaymentsOf(props.data.utang as Utang[], { nama: namaPihak, terdaftar: !!supplier }, jenis, dasar.id);
  const peringatanTotal = baru ? null : ikutTotalTeks(jenis, dasar, nilaiAkhir, semua);
  const rincianBiaya = Object.fromEntries(
    rows.flatMap((b) => {
      const c = biayaVolume.find((x) => x.id === b.biayaId);
      if (!c) return [];
      const hasil = costAmount(lines, jenisKayu, c);
      const teksRincian = hasil.rincian
        .map((r) => `${r.nama} ${formatVolume(r.volume, props.desimal)} m³ × ${formatJumlah(r.tarif)}`)
        .join(" + ");
      return [[b.id, `${teksRincian} = ${formatJumlah(b.jumlah)}${b.jumlah !== hasil.jumlah ? " (diubah manual)" : ""}`]];
    }),
  );

  const periode = () => periodeNota(jenis, pembelian ? pengaturan.prefiksPembelian : pengaturan.prefiksPenjualan, sekarang());
  const noNotaTampil = teks(t0.noNota) || nextNoteNumber(semua.riwayat, periode());
  const judulAwal = `${pembelian ? "Pembelian" : "Penjualan"} ${pihakBeli?.namaPenjual ?? namaPihak}`.trim();
  const dp = lunas ? 0 : Math.floor(parseHarga(dpTeks));
  const kandidat: KandidatPetugas[] = [
    ...(props.tim ?? []).map((a) => ({ nama: a.nama, sumber: "tim" as const })),
    ...semua.master.karyawan.map((k) => ({ nama: teks(k.nama), sumber: "karyawan" as const })),
  ].filter((k, i, semuaK) => k.nama && semuaK.findIndex((x) => x.nama.toLowerCase() === k.nama.toLowerCase()) === i);
  const bmDipakai = [...new Set(semua.riwayat.flatMap((r) => pisahNama(teks((r.transaksi as { petugasBm?: unknown })?.petugasBm))))]
    .slice(0, 40)
    .filter((n) => !kandidat.some((k) => k.nama.toLowerCase() === n.toLowerCase()))
    .map((nama) => ({ nama, sumber: "riwayat" as const }));

  function gantiPihak(teksBaru: string) {
    setPihakTeks(teksBaru);
    if (pembelian) {
      const lama = pihakBeli?.supplier?.id;
      const baruS = resolveSupplier(suppliers, teksBaru).supplier;
      if (baruS?.id === lama) return;
      setBaris((b) => pphIkutSupplier(b, pengaturan, baruS, nilaiKayu, buatId));
      if (baruS?.hargaKhusus && entriBerlaku(baruS.harga, jenisKayu).length > 0) setSumber("supplier");
    } else {
      const lama = buyer?.id;
      const baruB = cariBuyer(buyers as unknown as Record<string, unknown>[], teksBaru) as Buyer | undefined;
      if (baruB?.id !== lama) setBaris((b) => barisBawaanBuyer(b, baruB?.penyesuaian ?? [], jumlah.volume));
    }
  }

  function gantiMakelar(nama: string) {
    const dikenal = saranMakelar(semua.riwayat as Rekap[], semua.kas).find((n) => n.toLowerCase() === namaMakelar(nama).toLowerCase());
    const syarat = dikenal ? syaratTerakhir(semua.riwayat as Rekap[], dikenal, jenis) : undefined;
    setMakelar((m) =>
      syarat && namaMakelar(m.nama).toLowerCase() !== dikenal!.toLowerCase()
        ? { nama, cara: syarat.cara, tarifTeks: String(syarat.tarif).replace(".", ",") }
        : { ...m, nama },
    );
  }

  function gantiPlat(plat: string) {
    setNoMobil(plat);
    const k = cariKendaraan(kendaraan, plat);
    if (k && !sopir.trim()) setSopir(teks(k.sopir));
  }

  function isianKustom(): IsianKustom[] {
    const dikonfigurasi = new Set(kustom.map((f) => f.id));
    const lama = (t0.isianKustom ?? []).filter((i) => !dikonfigurasi.has(i.id));
    const baruK = kustom.flatMap((f): IsianKustom[] => {
      const v = (isiKustom[f.id] ?? "").trim();
      if (!v) return [];
      const i: IsianKustom = { id: f.id, label: f.label, format: f.format, nilai: f.format === "rupiah" ? v.replace(/\D/g, "") : v };
      if (f.satuan) i.satuan = f.satuan;
      if (!f.nota) i.nota = false;
      return [i];
    });
    return [...lama, ...baruK];
  }

  function periksa(): string | null {
    const dikenal = new Set([...kandidat.map((k) => k.nama.toLowerCase()), ...pisahNama(t0.petugasTally).map((n) => n.toLowerCase())]);
    return validasiTransaksi({
      jenis,
      pihakTeks,
      namaPihak,
      supplierTerdaftar: !!supplier,
      kolom,
      nilai: {
        judul,
        sopir,
        noMobil,
        petugas: petugasTally.join(", "),
        petugasBm: petugasBm.join(", "),
        catatan,
        dokumen: lampiran.length,
      },
      kustom: kustom.map((f) => ({ field: f, teks: isiKustom[f.id] ?? "", tersimpan: t0.isianKustom?.find((i) => i.id === f.id)?.nilai })),
      petugasTally: pembelian ? petugasTally : [],
      petugasDikenal: dikenal,
      lunas: lunas || utangTertaut,
      adaUtangTertaut: utangTertaut,
      dp,
      nilaiAkhir,
      baris: rows,
      dpTersedia: new Map(uangMuka.map((u) => [u.utang.id, u.tersedia])),
      makelar,
    });
  }

  function mintaSimpan() {
    const p = periksa();
    setPesan(p);
    if (p) return;
    if (pengaturan.crossCheck) setTinjau(true);
    else void simpan();
  }

  async function simpan() {
    const tarif = bacaTarifKomisi(makelar.cara, makelar.tarifTeks) ?? 0;
    const terms = { nama: namaMakelar(makelar.nama), cara: makelar.cara, tarif };
    const ok = await jalan(async () => {
      const hasil = await pengajuan.jalankan((id) =>
        simpanTransaksi(
          {
            jenis,
            dasar,
            baru,
            judul: judul.trim() || judulAwal,
            nilai: nilaiHarga.total,
            rincian: nilaiHarga.rincian.filter((r) => r.batang > 0),
            nilaiAkhir,
            lampiran,
            transaksi: {
              pihak: namaPihak,
              ...(pembelian ? { kodePihak: pihakBeli!.kodePihak, infoLain: gantiNamaPenjual(t0.infoLain, pihakBeli!.namaPenjual) } : {}),
              sopir: sopir.trim(),
              noMobil: noMobil.trim().toUpperCase(),
              ...(pembelian
                ? {
                    petugasTally: petugasTally.join(", "),
                    petugasBm: petugasBm.join(", "),
                    isianKustom: isianKustom(),
                    ...(tambahan?.petugasBmNota === false ? { petugasBmNota: false as const } : {}),
                  }
                : { tujuan: tujuan.trim(), jenisHasil }),
              catatan: catatan.trim(),
              penyesuaian: rows,
              sumberHarga: sumberPakai,
              ...(sumberPakai === "manual" ? { hargaManual } : {}),
              makelar: makelarBerlaku(terms) ? terms : undefined,
            },
            bayar: { lunas: lunas || utangTertaut, dp, hariTempo: Math.max(0, Math.floor(parseHarga(hariTeks))) },
            kasOtomatis: kasOtomatis && !kasAda,
          },
          {
            semua,
            toko: props.toko,
            id,
            sekarang: sekarang(),
            nomorNota: async () => nextNoteNumber(semua.riwayat, periode(), (await props.tanyaNomor?.(periode())) ?? 0),
          },
        ),
      );
      for (const p of hasil.peringatan) pemberitahuan.tambah("galat", p);
      ingatKasOtomatis(kasOtomatis);
      props.onSelesai(hasil.rekap as Rekaman);
    });
    if (!ok) setTinjau(false);
  }

  const labelPihak = pembelian ? "Supplier" : "Buyer";
  const judulDialog = baru ? `Simpan ${jenis}` : `Ubah ${jenis}`;
  const komisiTampil = pengaturan.komisiMakelar || !!t0.makelar;
  const tarifKomisi = bacaTarifKomisi(makelar.cara, makelar.tarifTeks);
  const termsBerlaku = { nama: namaMakelar(makelar.nama), cara: makelar.cara, tarif: tarifKomisi ?? 0 };

  const isianKolom: Partial<Record<IdKolom, ReactNode>> = {
    supplier: (
      <label>
        {labelPihak}
        {kolomWajib("supplier") || !pembelian ? " *" : ""}
        <input list="daftar-pihak-transaksi" value={pihakTeks} onChange={(e) => gantiPihak(e.target.value)} />
        <datalist id="daftar-pihak-transaksi">
          {(pembelian ? activeSuppliers(suppliers).map(displayName) : buyers.map((b) => teks(b.nama))).map((n) => (
            <option key={n} value={n} />
          ))}
        </datalist>
        {pihakBeli && <small>{keteranganSupplier(pihakBeli, kolomWajib("supplier"))}</small>}
      </label>
    ),
    noNota: (
      <label>
        {pembelian ? "No. nota (otomatis)" : "No. invoice (otomatis)"}
        <input readOnly value={noNotaTampil} />
        <small>Nomor nota dibuat otomatis</small>
      </label>
    ),
    judul: (
      <label>
        Nama nota{kolomWajib("judul") ? " *" : ""}
        <input value={judul} placeholder={judulAwal} maxLength={120} onChange={(e) => setJudul(e.target.value)} />
      </label>
    ),
    noMobil: (
      <label>
        No. mobil{kolomWajib("noMobil") ? " *" : ""}
        <input list="daftar-kendaraan-transaksi" value={noMobil} onChange={(e) => gantiPlat(e.target.value.toUpperCase())} />
        <datalist id="daftar-kendaraan-transaksi">
          {kendaraan.map((k) => (
            <option key={k.id} value={teks(k.noMobil)} />
          ))}
        </datalist>
      </label>
    ),
    sopir: (
      <label>
        Sopir{kolomWajib("sopir") ? " *" : ""}
        <input value={sopir} onChange={(e) => setSopir(e.target.value)} />
      </label>
    ),
    petugas: (
      <PilihPetugas label="Petugas tally" wajib={kolomWajib("petugas")} dipilih={petugasTally} onUbah={setPetugasTally} kandidat={kandidat} />
    ),
    petugasBm: (
      <PilihPetugas
        label="Petugas BM"
        wajib={kolomWajib("petugasBm")}
        dipilih={petugasBm}
        onUbah={setPetugasBm}
        kandidat={[...kandidat, ...bmDipakai]}
        bolehBaru
      />
    ),
    catatan: (
      <label>
        Catatan{kolomWajib("catatan") ? " *" : ""}
        <textarea value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
    ),
    dokumen: (
      <StripLampiran
        judul={`Dokumen lapangan (foto)${kolomWajib("dokumen") ? " *" : ""}`}
        lampiran={lampiran}
        bolehUbah
        onSimpan={simpanLampiran}
        port={props.portFoto}
      />
    ),
  };
  // A purchase follows the owner's layout; a sale has its fixed order, its note and documents after its own fields.
  const urutanIsian: readonly IdKolom[] = pembelian ? kolom.map((k) => k.id) : ISIAN_PENJUALAN;

  return (
    <div role="dialog" aria-modal="true" aria-labelledby="judul-form-transaksi" className="dialog form-transaksi">
      <h2 id="judul-form-transaksi">{judulDialog.charAt(0).toUpperCase() + judulDialog.slice(1)}</h2>
      <p className="ringkasan">
        {formatJumlah(jumlah.batang)} batang · {formatVolume(jumlah.volume, props.desimal)} m³ · <strong>{formatRupiah(nilaiAkhir)}</strong>
      </p>

      {urutanIsian.map((id) => kolomTampil(id) && <Fragment key={id}>{isianKolom[id]}</Fragment>)}
      {pembelian &&
        kustom.map((f) => (
          <FieldKustomInput key={f.id} field={f} nilai={isiKustom[f.id] ?? ""} tersimpan={t0.isianKustom?.find((i) => i.id === f.id)?.nilai}
            onUbah={(v) => setIsiKustom((s) => ({ ...s, [f.id]: v }))} />
        ))}
      {!pembelian && (
        <>
          <label>
            Tujuan / alamat kirim
            <input value={tujuan} onChange={(e) => setTujuan(e.target.value)} />
          </label>
          <fieldset>
            <legend>Hasil penjualan</legend>
            <label>
              <input type="radio" checked={jenisHasil === "lokasi"} onChange={() => setJenisHasil("lokasi")} />
              Sesuai hasil di lokasi kita
            </label>
            <label>
              <input
                type="radio"
                checked={jenisHasil === "pabrik"}
                onChange={() => {
                  setJenisHasil("pabrik");
                  setLunas(false);
                }}
              />
              Menunggu hasil checker pabrik
            </label>
            {(jenisHasil === "pabrik" || nilaiHasilPabrik(dasar) !== undefined) && <small>{keteranganHasilPabrik(dasar)}</small>}
          </fieldset>
        </>
      )}
      {!pembelian && isianKolom.catatan}
      {!pembelian && isianKolom.dokumen}

      <section aria-label="Sumber harga" className="sumber-harga">
        {pilihan.map((p) => (
          <label key={p.sumber}>
            <input type="radio" name="sumber-harga" checked={sumberPakai === p.sumber} onChange={() => setSumber(p.sumber)} />
            {p.label}
          </label>
        ))}
        {(sumberPakai === "supplier" || sumberPakai === "buyer") && (
          <small>{catatanHargaKhusus(namaPihak, jenis, jenisKayu, entri)}</small>
        )}
        {pembelian && supplier && sumber === "supplier" && entri.length === 0 && (
          <small>{catatanHargaKhusus(supplier.nama, jenis, jenisKayu, entri)}</small>
        )}
        {sumberPakai === "manual" &&
          konteks?.varian.map((v) => (
            <label key={v.kunci}>
              {v.nama} (Rp/m³)
              <input inputMode="numeric" value={manual[v.kunci] ?? ""} onChange={(e) => setManual((m) => ({ ...m, [v.kunci]: e.target.value }))} />
            </label>
          ))}
        {nilaiHarga.rincian.some((r) => r.batang > 0) && (
          <table>
            <thead>
              <tr>
                <th>Kelas</th>
                <th>Batang</th>
                <th>m³</th>
                <th>Harga</th>
                <th>Nilai</th>
              </tr>
            </thead>
            <tbody>
              {nilaiHarga.rincian
                .filter((r) => r.batang > 0)
                .map((r) => (
                  <tr key={r.label}>
                    <td>{r.label}</td>
                    <td>{formatJumlah(r.batang)}</td>
                    <td>{formatVolume(r.volume, props.desimal)}</td>
                    <td>{formatRupiah(r.harga)}</td>
                    <td>{formatRupiah(r.nilai)}</td>
                  </tr>
                ))}
            </tbody>
          </table>
        )}
      </section>

      <BagianPenyesuaian
        jenis={jenis}
        baris={baris}
        onBaris={setBaris}
        nilaiKayu={nilaiKayu}
        nilaiAkhir={nilaiAkhir}
        aturan={pengaturan}
        namaPihak={namaPihak}
        uangMuka={uangMuka}
        rincianBiaya={rincianBiaya}
        catatanPph={pembelian ? catatanPphSupplier(pengaturan, supplier) : null}
        buatId={buatId}
      />

      {komisiTampil && (
        <section aria-label="Komisi makelar" className="komisi">
          <label>
            Nama makelar / agen
            <input list="daftar-makelar-transaksi" value={makelar.nama} onChange={(e) => gantiMakelar(e.target.value)} />
            <datalist id="daftar-makelar-transaksi">
              {saranMakelar(semua.riwayat as Rekap[], semua.kas).map((n) => (
                <option key={n} value={n} />
              ))}
            </datalist>
          </label>
          {(Object.keys(LABEL_CARA) as CaraKomisi[]).map((c) => (
            <label key={c}>
              <input type="radio" name="cara-komisi" checked={makelar.cara === c} onChange={() => setMakelar((m) => ({ ...m, cara: c, tarifTeks: "" }))} />
              {LABEL_CARA[c]}
            </label>
          ))}
          <label>
            Tarif komisi ({SATUAN_CARA[makelar.cara]})
            <input inputMode="decimal" value={makelar.tarifTeks} onChange={(e) => setMakelar((m) => ({ ...m, tarifTeks: e.target.value }))} />
          </label>
          {makelarBerlaku(termsBerlaku) && (
            <small>
              Komisi {formatRupiah(commission(termsBerlaku, jumlah.volume, nilaiHarga.total))} ({caraKomisiTeks(termsBerlaku)}). Komisi tidak dicetak di nota
              dan tidak mengubah total {pembelian ? "yang dibayar ke supplier" : "tagihan ke buyer"}. Bayar komisi lewat menu Komisi makelar.
            </small>
          )}
        </section>
      )}

      <dl className="total-transaksi">
        <dt>Nilai kayu</dt>
        <dd>{formatRupiah(nilaiKayu)}</dd>
        <dt>Potongan</dt>
        <dd>− {formatRupiah(rows.filter((r) => !r.pabrik && r.jenis === "potongan").reduce((s, r) => s + r.jumlah, 0))}</dd>
        <dt>Biaya tambahan</dt>
        <dd>+ {formatRupiah(rows.filter((r) => !r.pabrik && r.jenis === "tambahan").reduce((s, r) => s + r.jumlah, 0))}</dd>
        {rows.some((r) => r.pabrik) && (
          <>
            <dt>Dibayar pabrik (di luar tagihan)</dt>
            <dd>{formatRupiah(rows.filter((r) => r.pabrik).reduce((s, r) => s + r.jumlah, 0))}</dd>
          </>
        )}
        <dt>Total akhir</dt>
        <dd>
          <strong>{formatRupiah(nilaiAkhir)}</strong>
        </dd>
      </dl>

      {!utangTertaut && (
        <fieldset className="pembayaran">
          <label>
            <input type="radio" name="bayar" checked={lunas} onChange={() => setLunas(true)} />
            Lunas
          </label>
          <label>
            <input type="radio" name="bayar" checked={!lunas} onChange={() => setLunas(false)} />
            Belum lunas ({pembelian ? "utang" : "piutang"})
          </label>
          {!lunas && (
            <>
              <label>
                DP / bayar sekarang (Rp)
                <input inputMode="numeric" value={dpTeks} onChange={(e) => setDpTeks(e.target.value)} />
              </label>
              <label>
                Jatuh tempo (hari)
                <input inputMode="numeric" value={hariTeks} onChange={(e) => setHariTeks(e.target.value)} />
              </label>
            </>
          )}
        </fieldset>
      )}
      {!kasAda && (
        <label>
          <input type="checkbox" checked={kasOtomatis} onChange={(e) => setKasOtomatis(e.target.checked)} />
          Catat otomatis ke Kas ({pembelian ? "keluar" : "masuk"})
        </label>
      )}
      {peringatanTotal && <p className="peringatan">{peringatanTotal}</p>}
      {(pesan ?? galat) && (
        <p role="alert" className="galat">
          {pesan ?? galat}
        </p>
      )}
      <div className="tombol-dialog">
        <button type="button" onClick={() => props.onSelesai(undefined)} disabled={sibuk}>
          Batal
        </button>
        <button type="button" className="utama" onClick={mintaSimpan} disabled={sibuk}>
          {sibuk ? "Menyimpan…" : "Simpan"}
        </button>
      </div>
      {tinjau && (
        <DialogTinjauan
          jenis={jenis}
          sibuk={sibuk}
          kartu={kartuTinjauan({
            jenis,
            lines,
            bagian: bagianRekaman(dasar),
            jenisKayu,
            rincian: nilaiHarga.rincian,
            pihak: namaPihak,
            kodePihak: pihakBeli?.kodePihak ?? "",
            supplierUmum: pembelian && !supplier,
            noMobil,
            sopir,
            nilaiAkhir,
            noNota: noNotaTampil,
            desimal: props.desimal,
          })}
          onSimpan={() => void simpan()}
          onTutup={() => setTinjau(false)}
        />
      )}
    </div>
  );
}

function FieldKustomInput(props: { field: FieldKustom; nilai: string; tersimpan?: string; onUbah(v: string): void }) {
  const { field: f } = props;
  const label = `${f.label}${f.satuan ? ` (${f.satuan})` : ""}${f.wajib ? " *" : ""}`;
  const title = f.nota ? undefined : "Tidak dicetak di nota";
  if (f.format === "pilihan") {
    const pilihan = [...(f.pilihan ?? [])];
    if (props.tersimpan && !pilihan.includes(props.tersimpan)) pilihan.push(props.tersimpan);
    return (
      <label title={title}>
        {label}
        <select value={props.nilai} onChange={(e) => props.onUbah(e.target.value)}>
          <option value="">{f.wajib ? "— pilih —" : "— kosong —"}</option>
          {pilihan.map((p) => (
            <option key={p} value={p}>
              {p}
            </option>
          ))}
        </select>
      </label>
    );
  }
  return (
    <label title={title}>
      {label}
      <input
        type={f.format === "tanggal" ? "date" : "text"}
        inputMode={f.format === "rupiah" || f.format === "angka" ? "decimal" : undefined}
        placeholder={f.format === "rupiah" ? "Rp 0" : f.format === "angka" ? "mis. 12,5" : undefined}
        maxLength={MAKS_TEKS_KUSTOM}
        value={props.nilai}
        onChange={(e) => {
          const v = e.target.value;
          props.onUbah(f.format === "rupiah" && /^[\d.]*$/.test(v) && v ? formatJumlah(Number(v.replace(/\D/g, ""))) : v);
        }}
      />
    </label>
  );
}
