// The print dialog of a transaction: paper, style or template, which adjustments go on paper, receipts for
// costs left off the note, and the live preview.
import { useMemo, useRef, useState } from "react";
import { formatRupiah } from "../format/uang";
import { nomorAntrian } from "./antrian";
import { print } from "./cetak";
import { halamanTransaksi } from "./dokumenTransaksi";
import { pasangWatermark, wrap } from "./halaman";
import { KERTAS, kertas as kertasDari, type IdKertas } from "./kertas";
import type { OpsiDokumen } from "./opsi";
import { salesDocuments, dokumenTercetak } from "./penjualan/dokumenPenjualan";
import { PilihanPenjualan, pilihanAwal } from "./penjualan/PilihanPenjualan";
import { PETUNJUK_UBAH } from "./penjualan/pratinjauUbah";
import { rekapSetelahCetak } from "./penjualan/setelahCetak";
import { simpanPengaturan, type GayaNota } from "./pengaturan";
import { barisPilihan, centangAwal, centangBerubah, terapkanCentang } from "./pilihanCetak";
import { PESAN_MELEBIHI, Pratinjau } from "./Pratinjau";
import type { PenyesuaianDokumen, RekapDokumen } from "./rekapDokumen";
import { kertasStruk, strukBiaya } from "./strukBiaya";
import type { TemplatePembelian } from "./template";
import { biayaTanpaNota } from "./totalCetak";
import { usePengaturanDokumen } from "./usePengaturanDokumen";
import type { Usaha } from "./usaha";

const TEMPLATE: readonly { id: TemplatePembelian; label: string; keterangan: string }[] = [
  { id: "turus", label: "Dengan turus", keterangan: "Rincian per diameter lengkap dengan tally / turus tulisan tangan." },
  { id: "tanpaTurus", label: "Tanpa turus", keterangan: "Sama seperti template 1, tanpa kolom turus." },
  { id: "samping", label: "Rincian & harga berdampingan", keterangan: "Rincian kayu dan akumulasi harga disatukan kiri-kanan, lebih hemat kertas." },
];

export function judulDialog(r: RekapDokumen): string {
  return "Cetak " + (r.status === "pembelian" ? "nota pembelian" : r.status === "penjualan" ? "dokumen penjualan" : "rekap");
}

function tandaBaris(p: PenyesuaianDokumen): string {
  return p.pabrik ? "pabrik" : p.jenis === "potongan" ? "−" : "+";
}

export interface PropsDialogCetak {
  rekap: RekapDokumen;
  usaha: Usaha;
  /** The company's transactions, for the queue number. */
  semua: readonly RekapDokumen[];
  /** Writes the record with the new print choices; absent when this user may not change it. */
  simpanRekap?: (r: RekapDokumen) => Promise<unknown>;
  onTutup: () => void;
  /** Clock for the printed footer. */
  sekarang?: () => Date;
}

export function DialogCetak(props: PropsDialogCetak) {
  const { rekap, usaha, semua, simpanRekap, onTutup, sekarang = () => new Date() } = props;
  const p = usePengaturanDokumen();
  const [idKertas, setIdKertas] = useState<IdKertas>(p.kertasNota);
  const [gaya, setGaya] = useState<GayaNota>(p.gayaNota);
  const [template, setTemplate] = useState<TemplatePembelian>(p.templatePembelian);
  const [sertakan, setSertakan] = useState(p.notaPenyesuaian);
  const [dicentang, setDicentang] = useState(() => centangAwal(rekap));
  const [melebihi, setMelebihi] = useState(false);
  const [sibuk, setSibuk] = useState(false);
  const [galat, setGalat] = useState("");
  const [jual, setJual] = useState(() => pilihanAwal(rekap, p));
  const ubahan = useRef<(() => string) | null>(null);
  const k = kertasDari(idKertas);
  const beli = rekap.status === "pembelian";
  const penjualan = rekap.status === "penjualan";
  const pilihan = barisPilihan(rekap);
  const dicetak = useMemo(() => terapkanCentang(rekap, dicentang), [rekap, dicentang]);

  const opsi = (kertas = k): OpsiDokumen => ({
    kertas,
    gaya,
    sertakanPenyesuaian: sertakan,
    desimal: p.desimal,
    usaha,
    antrian: beli ? nomorAntrian(rekap, semua) : undefined,
    dicetak: sekarang(),
  });
  // The footer's time is taken when printing; the preview (and so an edited sale print) shows the time it
  // was drawn.
  const halaman = () =>
    penjualan
      ? salesDocuments(dicetak, jual.dok, { ...opsi(), data: jual.data, custom: jual.custom, versi: jual.versi }, p.tanpaWatermark)
      : halamanTransaksi(dicetak, opsi(), template, p.tanpaWatermark);
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const html = useMemo(() => halaman(), [dicetak, idKertas, gaya, template, sertakan, p, usaha, semua, jual]);

  const cetak = async () => {
    setSibuk(true);
    try {
      simpanPengaturan({ kertasNota: idKertas, gayaNota: gaya, templatePembelian: template, notaPenyesuaian: sertakan });
      // The edited preview is printed as edited; its footer keeps the time it was drawn.
      const isi = (penjualan && ubahan.current?.()) || halaman();
      let tulis = centangBerubah(rekap, dicentang) ? dicetak : null;
      if (penjualan) {
        simpanPengaturan({ dokumenPenjualan: jual.dok, versiDokumen: { ...p.versiDokumen, ...jual.versi } });
        tulis = rekapSetelahCetak(tulis ?? dicetak, jual.data, dokumenTercetak(jual.dok, jual), jual.custom) ?? tulis;
      }
      if (simpanRekap && tulis) {
        // A refused write must not stop the print: the choices then hold for this print only.
        await simpanRekap(tulis).catch((galat: unknown) => console.error("simpan pilihan cetak", galat));
      }
      await print(isi);
      setGalat("");
    } catch (e) {
      setGalat(e instanceof Error ? e.message : String(e));
    } finally {
      setSibuk(false);
    }
  };

  const cetakStruk = (baris: PenyesuaianDokumen) => {
    const kr = kertasStruk(k);
    const html = wrap(baris.label, [strukBiaya(rekap, baris, opsi(kr))], kr);
    print(p.tanpaWatermark === false ? pasangWatermark(html, kr) : html).then(
      () => setGalat(""),
      (e: unknown) => setGalat(e instanceof Error ? e.message : String(e)),
    );
  };

  const ubahCentang = (id: string, nyala: boolean) => {
    const baru = new Set(dicentang);
    if (nyala) baru.add(id);
    else baru.delete(id);
    setDicentang(baru);
  };

  return (
    <div className="dialog-cetak" role="dialog" aria-modal="true" aria-label={judulDialog(rekap)}>
      <header>
        <h2>{judulDialog(rekap)}</h2>
      </header>
      <div className="setelan-cetak">
        <fieldset>
          <legend>Kertas</legend>
          {KERTAS.map((x) => (
            <label key={x.id}>
              <input type="radio" name="kertas" checked={idKertas === x.id} onChange={() => setIdKertas(x.id)} /> {x.label}{" "}
              <span className="keterangan">{x.catatan}</span>
            </label>
          ))}
        </fieldset>
        {!beli && (
          <fieldset>
            <legend>Tampilan</legend>
            {(["lengkap", "ringkas"] as const).map((g) => (
              <label key={g}>
                <input type="radio" name="gaya" checked={gaya === g} onChange={() => setGaya(g)} /> {g === "lengkap" ? "Lengkap" : "Ringkas"}
              </label>
            ))}
          </fieldset>
        )}
        {beli && (
          <fieldset>
            <legend>Template</legend>
            {TEMPLATE.map((t) => (
              <label key={t.id}>
                <input type="radio" name="template" checked={template === t.id} onChange={() => setTemplate(t.id)} /> {t.label}
                <div className="keterangan">{t.keterangan}</div>
              </label>
            ))}
          </fieldset>
        )}
        {pilihan.length > 0 && (
          <fieldset>
            <label>
              <input type="checkbox" checked={sertakan} onChange={(e) => setSertakan(e.target.checked)} /> Tampilkan potongan &amp; biaya di nota
            </label>
            {sertakan &&
              pilihan.map((b) => (
                <label key={b.id}>
                  <input type="checkbox" checked={dicentang.has(b.id)} onChange={(e) => ubahCentang(b.id, e.target.checked)} /> {tandaBaris(b)} {b.label}{" "}
                  {formatRupiah(b.jumlah)}
                </label>
              ))}
            <div className="keterangan">Baris yang tidak dicentang tetap dihitung di total transaksi, kas, dan utang.</div>
          </fieldset>
        )}
        {biayaTanpaNota(dicetak, sertakan).length > 0 && (
          <div>
            <div>Biaya yang tidak tercetak di nota bisa dicetak struk thermal tersendiri:</div>
            {biayaTanpaNota(dicetak, sertakan).map((b) => (
              <button key={b.id} type="button" onClick={() => cetakStruk(b)}>
                Cetak struk {b.label} ({formatRupiah(b.jumlah)})
              </button>
            ))}
          </div>
        )}
        {penjualan && <PilihanPenjualan rekap={rekap} kertas={k} pilihan={jual} ubah={setJual} />}
        {penjualan && <div className="keterangan">{PETUNJUK_UBAH}</div>}
        {melebihi && <div className="peringatan">{PESAN_MELEBIHI}</div>}
        {galat && (
          <div role="alert" className="peringatan">
            {galat}
          </div>
        )}
        <div className="tombol">
          <button type="button" onClick={onTutup}>
            Tutup
          </button>
          <button type="button" disabled={sibuk} onClick={() => void cetak()}>
            Cetak / simpan PDF
          </button>
        </div>
      </div>
      <Pratinjau html={html} kertas={k} onMelebihi={setMelebihi} dapatDiubah={penjualan} onUbahan={(ambil) => (ubahan.current = ambil)} />
    </div>
  );
}
