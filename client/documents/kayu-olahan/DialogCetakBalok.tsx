// "Cetak dokumen balok": settings on the left, the preview on the right; prints the ticked papers from the
// calculator's counts or from a saved sawn-timber transaction.
import { useMemo, useRef, useState } from "react";
import { formatJumlah } from "../../format/angka";
import { teksTanggalLokal } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import type { IsianBalok } from "../../measure/balok/isian";
import type { TabBalok } from "../../measure/balok/tab";
import { totalBagian, totalTab } from "../../measure/balok/volume";
import { print } from "../cetak";
import { KERTAS, kertas as kertasDari } from "../kertas";
import { pengaturanKini, simpanPengaturan } from "../pengaturan";
import { Pratinjau } from "../Pratinjau";
import { PETUNJUK_UBAH } from "../penjualan/pratinjauUbah";
import type { RekapDokumen } from "../rekapDokumen";
import type { Usaha } from "../usaha";
import { totalBalok } from "./barang";
import type { DataBalok, PenerimaBalok } from "./data";
import { halamanBalok } from "./dokumenBalok";
import { dokumenDitawarkan, nomorDasarWaktu, nomorDok, type IdDokBalok } from "./katalog";
import { bacaPilihanBalok } from "./pilihan";
import { dataTransaksi } from "./sumber";

export type SumberCetak = { tab: readonly TabBalok[]; isian: Record<string, IsianBalok>; aktif: string } | { rekap: RekapDokumen };

const LABEL_PENERIMA: readonly (readonly [keyof PenerimaBalok, string, string])[] = [
  ["pembeli", "Kepada / pembeli", "mis. PT Maju Jaya"],
  ["alamat", "Alamat kirim", "Alamat tujuan"],
  ["jenisKayu", "Jenis kayu", "mis. Sengon"],
  ["alatAngkut", "Alat angkut", "mis. Truk engkel"],
  ["noPol", "No. polisi", "mis. Z 1234 AB"],
  ["sopir", "Sopir", ""],
];

export function DialogCetakBalok(props: { sumber: SumberCetak; usaha: Usaha; desimal: Desimal; tutup(): void }) {
  const ingat = useMemo(() => bacaPilihanBalok(pengaturanKini().dokBalok), []);
  const s = props.sumber;
  const dariTransaksi = "rekap" in s ? dataTransaksi(s.rekap, ingat.penerima) : null;
  const pembelian = dariTransaksi?.pembelian ?? false;
  const ditawarkan = dokumenDitawarkan(pembelian);
  const terisi = "tab" in s ? s.tab.filter((t) => totalTab(t, s.isian[t.id] ?? {}).batang > 0) : [];
  const [dok, setDok] = useState<IdDokBalok[]>(dariTransaksi ? (pembelian ? ["invoice"] : ["invoice", "sj"]) : ingat.dok);
  const [idKertas, setIdKertas] = useState(ingat.kertas);
  const [tampilan, setTampilan] = useState(ingat.tampilan);
  const [penerima, setPenerima] = useState<PenerimaBalok>(dariTransaksi?.penerima ?? ingat.penerima);
  const awalTab = "tab" in s ? (terisi.find((t) => t.id === s.aktif) ?? terisi[0]) : undefined;
  const [tabDipilih, setTabDipilih] = useState<Set<string>>(() => new Set(awalTab ? [awalTab.id] : []));
  const [harga, setHarga] = useState<Record<string, string>>(() => Object.fromEntries(terisi.map((t) => [t.id, t.harga ? String(t.harga) : ""])));
  const [ongkos, setOngkos] = useState("");
  const [potongan, setPotongan] = useState("");
  const [nomor, setNomor] = useState(() => dariTransaksi?.nomor ?? nomorDasarWaktu(new Date()));
  const [waktu, setWaktu] = useState(() => {
    const d = dariTransaksi ? new Date(dariTransaksi.tanggal) : new Date();
    return `${teksTanggalLokal(d)}T${String(d.getHours()).padStart(2, "0")}:${String(d.getMinutes()).padStart(2, "0")}`;
  });
  const [catatan, setCatatan] = useState("");

  const k = kertasDari(idKertas);
  const data: DataBalok = dariTransaksi
    ? { ...dariTransaksi, penerima, nomor, tanggal: new Date(waktu), catatan }
    : {
        bagian: terisi.filter((t) => tabDipilih.has(t.id)).map((t) => ({ tab: t, isian: (s as { isian: Record<string, IsianBalok> }).isian[t.id] ?? {}, harga: Number(harga[t.id] || 0) })),
        pembelian: false,
        penerima,
        nomor,
        tanggal: new Date(waktu),
        catatan,
        ongkos: Number(ongkos || 0),
        potongan: Number(potongan || 0),
      };
  const adaIsi = data.bagian.some((b) => totalTab(b.tab, b.isian).batang > 0);
  const isi = totalBagian(data.bagian);
  const tagihan = totalBalok(data).total;
  const html = adaIsi && dok.length ? halamanBalok(dok, data, { kertas: k, desimal: props.desimal, usaha: props.usaha, tampilan }) : "";
  // Reads the preview as edited; a changed choice loads a fresh page, so earlier edits are gone.
  const ubahan = useRef<(() => string) | null>(null);
  const v = (m3: number) => formatVolume(m3, props.desimal);
  const centangDok = (id: IdDokBalok, on: boolean) => {
    const baru = ditawarkan.map((d) => d.id).filter((x) => (x === id ? on : dok.includes(x)));
    if (baru.length) setDok(baru);
  };

  const cetak = async () => {
    try {
      simpanPengaturan({ dokBalok: { dok: dariTransaksi ? ingat.dok : dok, kertas: idKertas, tampilan, penerima: dariTransaksi ? ingat.penerima : penerima } });
    } catch {
      // Choices that cannot be remembered still print.
    }
    await print(ubahan.current?.() ?? html);
  };

  return (
    <div role="dialog" aria-modal="true" aria-label="Cetak dokumen balok" className="dialog dialog-penuh">
      <h2>Cetak dokumen balok</h2>
      <div className="cetak-kiri">
        <fieldset>
          <legend>Dokumen</legend>
          {ditawarkan.map((d) => (
            <label key={d.id}>
              <input type="checkbox" checked={dok.includes(d.id)} onChange={(e) => centangDok(d.id, e.target.checked)} /> {d.label}{" "}
              <span className="kecil">
                {(d.id === "invoice" && dariTransaksi?.noNota) || nomorDok(d.id, nomor)} · {d.keterangan}
              </span>
            </label>
          ))}
        </fieldset>
        {dariTransaksi ? (
          <fieldset>
            <legend>Transaksi</legend>
            <p>
              {dariTransaksi.noNota} · {dariTransaksi.bagian.map((b) => b.tab.nama).join(", ")}
            </p>
            <p>
              {formatJumlah(isi.batang)} btg · {v(isi.volume)} m³ · {formatRupiah(tagihan)}
            </p>
            <p className="kecil">Isi, harga, dan potongan mengikuti transaksi. Ubah lewat Riwayat → Ubah info transaksi.</p>
          </fieldset>
        ) : (
          <fieldset>
            <legend>Isi muatan</legend>
            {terisi.map((t) => {
              const tt = totalTab(t, (s as { isian: Record<string, IsianBalok> }).isian[t.id] ?? {});
              return (
                <label key={t.id}>
                  <input
                    type="checkbox"
                    checked={tabDipilih.has(t.id)}
                    onChange={(e) => {
                      const baru = new Set(tabDipilih);
                      if (e.target.checked) baru.add(t.id);
                      else baru.delete(t.id);
                      setTabDipilih(baru);
                    }}
                  />{" "}
                  {t.nama} — {formatJumlah(tt.batang)} btg · {v(tt.volume)} m³
                </label>
              );
            })}
            <p>
              Total: {formatJumlah(isi.batang)} btg · {v(isi.volume)} m³
            </p>
          </fieldset>
        )}
        <label>
          Kertas
          <select value={idKertas} onChange={(e) => setIdKertas(kertasDari(e.target.value).id)}>
            {KERTAS.map((x) => (
              <option key={x.id} value={x.id}>
                {x.label}
              </option>
            ))}
          </select>
        </label>
        <label>
          Tabel barang
          <select value={tampilan} onChange={(e) => setTampilan(e.target.value === "rinci" ? "rinci" : "ringkas")}>
            <option value="ringkas">Per ukuran</option>
            <option value="rinci">Per lebar</option>
          </select>
        </label>
        <p className="kecil">Rincian Barang &amp; DKO selalu per lebar.</p>
        <fieldset>
          <legend>Nomor &amp; tanggal</legend>
          <label>
            Nomor dasar
            <input value={nomor} maxLength={30} placeholder="mis. 2612-0001" onChange={(e) => setNomor(e.target.value)} />
          </label>
          <label>
            Tanggal
            <input type="datetime-local" value={waktu} onChange={(e) => e.target.value && setWaktu(e.target.value)} />
          </label>
        </fieldset>
        <fieldset>
          <legend>Penerima &amp; pengiriman</legend>
          {LABEL_PENERIMA.map(([kunci, label, contoh]) => (
            <label key={kunci}>
              {label}
              <input value={penerima[kunci]} maxLength={120} placeholder={contoh} onChange={(e) => setPenerima({ ...penerima, [kunci]: e.target.value })} />
            </label>
          ))}
          {dok.includes("dko") && (
            <label>
              Asal kayu (DKO)
              <input value={penerima.asalKayu} maxLength={120} placeholder="Desa / kec. / kab." onChange={(e) => setPenerima({ ...penerima, asalKayu: e.target.value })} />
            </label>
          )}
          <label>
            Catatan
            <textarea value={catatan} maxLength={300} onChange={(e) => setCatatan(e.target.value)} />
          </label>
        </fieldset>
        {!dariTransaksi && dok.includes("invoice") && (
          <fieldset>
            <legend>Harga (invoice)</legend>
            {terisi
              .filter((t) => tabDipilih.has(t.id))
              .map((t) => (
                <label key={t.id}>
                  {t.nama} — Rp per m³
                  <input inputMode="numeric" value={harga[t.id] ?? ""} onChange={(e) => setHarga({ ...harga, [t.id]: e.target.value.replace(/\D/g, "") })} />
                </label>
              ))}
            <label>
              Ongkos kirim (Rp)
              <input inputMode="numeric" value={ongkos} onChange={(e) => setOngkos(e.target.value.replace(/\D/g, ""))} />
            </label>
            <label>
              Potongan (Rp)
              <input inputMode="numeric" value={potongan} onChange={(e) => setPotongan(e.target.value.replace(/\D/g, ""))} />
            </label>
            <p>Total tagihan: {formatRupiah(tagihan)}</p>
            {data.bagian.some((b) => b.harga <= 0) && <p className="kecil">Tab tanpa harga tercetak “-” di invoice.</p>}
          </fieldset>
        )}
      </div>
      <div className="cetak-kanan">
        {html ? (
          <>
            <p className="kecil">{PETUNJUK_UBAH}</p>
            <Pratinjau html={html} kertas={k} dapatDiubah onUbahan={(ambil) => (ubahan.current = ambil)} />
          </>
        ) : (
          <p>Centang minimal satu tab yang sudah diisi jumlah batangnya.</p>
        )}
      </div>
      <div className="tombol">
        <button type="button" onClick={props.tutup}>
          Tutup
        </button>
        <button type="button" disabled={!html} onClick={() => void cetak()}>
          Cetak / simpan PDF
        </button>
      </div>
    </div>
  );
}
