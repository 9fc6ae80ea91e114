// The detail dialog of one history record: what it holds, and every action on it.
import { useState } from "react";
import type { Utang } from "../../books/booking/utang";
import { bukaLuar } from "../../books/bukaLuar";
import { usePortBuku } from "../../books/kas/HalamanKasAplikasi";
import { TombolCatatKeKas } from "../../books/kas/TombolCatatKeKas";
import { tautanWa } from "../../books/utang/whatsapp";
import { useCloud } from "../../cloud/CloudProvider";
import { useJalan } from "../../cloud/useJalan";
import type { Rekaman } from "../../cloud/tabel";
import { DialogLabel } from "../../documents/label/DialogLabel";
import { useUsaha } from "../../documents/useUsaha";
import { formatJumlah, formatMaks } from "../../format/angka";
import { keWaktu, tanggalJam } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import type { Desimal } from "../../format/volume";
import { lineVolume, sizeText } from "../garis";
import type { JenisKayu } from "../jenisKayu";
import { KUNCI_MINTA_UBAH } from "../kalkulator/simpanan";
import { isiUntukUbah } from "../kalkulator/ubahHitungan";
import { nilaiTransaksi, type Rekap } from "../transaksi/rekap";
import { lunasiSetelahHapus } from "../transaksi/simpan";
import { bukaHalaman } from "../../frame/useHalaman";
import { KUNCI_MINTA_LAPORAN } from "../../photos/laporan/minta";
import { lampiranDari } from "../../photos/lampiran";
import { StripLampiran } from "../../photos/StripLampiran";
import { useHapusLampiran } from "../../photos/usePortFoto";
import { labelBagikan, masterKontak, teksBagikanRiwayat, teleponTransaksi, type Kontak } from "./bagikan";
import { DialogHasilPabrik } from "./DialogHasilPabrik";
import { DialogLegal } from "./DialogLegal";
import { daftarHasil, dikirim, tanda } from "./hasilPabrik";
import { legalStatus, type LegalWajib } from "./legal";
import { LencanaRekap } from "./LencanaRekap";
import { ukuranRekap } from "../ukuranRekap";

const m3 = (v: number) => formatMaks(v, 4);

function barisDetail(r: Rekap): [string, string][] {
  const t = r.transaksi ?? {};
  const baris: [string, string | undefined][] = [
    [r.status === "penjualan" ? "Buyer" : "Supplier", t.pihak],
    ["No. nota", t.noNota],
    ["No. mobil", t.noMobil],
    ["Sopir", t.sopir],
    ["Petugas tally", t.petugasTally],
    ["Petugas BM", t.petugasBm && `${t.petugasBm}${t.petugasBmNota === false ? " (tidak di nota)" : ""}`],
    ["Tujuan", t.tujuan],
    ["Catatan", t.catatan],
    ...(t.infoLain ?? []).map((i): [string, string] => [i.label, i.nilai]),
    ...(t.isianKustom ?? []).map((i): [string, string] => [
      i.label,
      i.nilai && `${i.format === "rupiah" ? formatRupiah(Number(i.nilai)) : i.nilai}${i.satuan ? ` ${i.satuan}` : ""}${i.nota === false ? " (tidak di nota)" : ""}`,
    ]),
  ];
  return baris.filter((b): b is [string, string] => typeof b[1] === "string" && b[1].trim() !== "");
}

export function DetailRiwayat(props: {
  rekap: Rekap;
  wajib: LegalWajib;
  desimal: Desimal;
  cetak(r: Rekap): void;
  ubahInfo(r: Rekap, jenis: "pembelian" | "penjualan", baru: boolean): void;
  tutup(): void;
}) {
  const cloud = useCloud();
  const port = usePortBuku();
  const usaha = useUsaha(props.rekap.cabangId);
  const { jalan, sibuk, galat } = useJalan();
  const hapusLampiran = useHapusLampiran();
  const [dialog, setDialog] = useState<"pabrik" | "legal" | "label" | null>(null);
  // The dialog follows the stored record, so a saved mill result or paper shows at once.
  const r = (cloud.semua.riwayat.find((x) => x.id === props.rekap.id) as Rekap | undefined) ?? props.rekap;
  const k = cloud.keanggotaan;
  const bolehHapus = k?.peran === "pemilik" || k?.kepala === true;
  const bolehTransaksi = cloud.boleh("transaksi");
  const dagang = r.status === "pembelian" || r.status === "penjualan";
  const pabrik = r.status === "penjualan" && r.transaksi?.jenisHasil === "pabrik";
  const hasil = daftarHasil(r);
  const berlaku = hasil.at(-1);
  const kirim = dikirim(r);
  const ukuran = ukuranRekap(r);
  const legal = legalStatus(r, props.wajib);
  const telepon = teleponTransaksi(r, masterKontak(cloud.semua.master as unknown as Record<string, Kontak[]>));
  const bisaUbahHitungan = isiUntukUbah(r as Rekaman, cloud.data.jenis as unknown as JenisKayu[]) !== null;
  const cabang = cloud.cabang.length > 1 ? cloud.cabang.find((c) => c.id === r.cabangId)?.nama : undefined;

  const hapus = () => {
    if (!window.confirm(`Hapus "${r.judul ?? ""}"? Data ikut terhapus di semua HP tim.`)) return;
    const semua = cloud.semua;
    void jalan(async () => {
      await cloud.hapus("rekap", r.id);
      await lunasiSetelahHapus(semua, r.id, cloud);
      await hapusLampiran(r);
    }).then((ok) => ok && props.tutup());
  };

  const bagikan = () => {
    const teks = teksBagikanRiwayat(r, { namaUsaha: usaha.nama, telepon: usaha.telepon, lokasi: usaha.lokasi }, props.desimal);
    void jalan(() => bukaLuar(tautanWa(teks, telepon)));
  };

  const ubahHitungan = () => {
    window.sessionStorage.setItem(KUNCI_MINTA_UBAH, r.id);
    props.tutup();
    bukaHalaman("kalkulator");
  };

  const fotoLaporan = () => {
    window.sessionStorage.setItem(KUNCI_MINTA_LAPORAN, r.id);
    props.tutup();
    bukaHalaman("foto");
  };

  // Photos are written onto the record as stored now, so an edit elsewhere in between is kept.
  const simpanLampiran = async (lampiran: unknown[]) => {
    const kini = (cloud.semua.riwayat.find((x) => x.id === r.id) as Rekap | undefined) ?? r;
    await cloud.simpan("rekap", { ...kini, lampiran } as Rekaman);
  };

  const baris = r.transaksi?.penyesuaian ?? [];
  const garis = r.items ?? [];

  return (
    <div className="buku-latar">
      <div
        role="dialog"
        aria-modal="true"
        aria-label={r.judul || "Transaksi"}
        className="dialog buku-dialog riwayat-detail"
        onKeyDown={(e) => e.key === "Escape" && props.tutup()}
      >
        <h2>{r.judul || "Transaksi"}</h2>
        <p className="riwayat-lencana">
          <LencanaRekap rekap={r} wajib={props.wajib} />
          {r.status === "draft" && r.diserahkan ? <span className="lencana">Diserahkan ke cabang</span> : null}
          <span>{tanggalJam(keWaktu(r.tanggal))}</span>
          {cabang && <span className="lencana">{cabang}</span>}
        </p>
        <dl className="riwayat-info">
          {barisDetail(r).map(([label, nilai]) => (
            <div key={label}>
              <dt>{label}</dt>
              <dd>{nilai}</dd>
            </div>
          ))}
        </dl>
        <StripLampiran
          judul="Foto nota / truk / kayu / dokumen"
          lampiran={lampiranDari(r)}
          bolehUbah={r.status === "draft" || bolehTransaksi}
          onSimpan={simpanLampiran}
        />
        <table className="buku-tabel">
          <thead>
            <tr>
              <th>Kayu</th>
              <th>Ukuran</th>
              <th className="uang">Batang</th>
              <th className="uang">m³</th>
            </tr>
          </thead>
          <tbody>
            {garis.map((g, i) => {
              // A group's title shows on its first line only.
              const label = g.label ?? "Kayu";
              const tampil = i === 0 || (garis[i - 1]!.label ?? "Kayu") !== label ? label : "";
              return (
                <tr key={g.id}>
                  <td>{tampil}</td>
                  <td>{sizeText(g)}</td>
                  <td className="uang">{formatJumlah(g.jumlah)}</td>
                  <td className="uang">{m3(lineVolume(g))}</td>
                </tr>
              );
            })}
          </tbody>
          <tfoot>
            <tr>
              <th colSpan={2}>Jumlah</th>
              <td className="uang">{formatJumlah(ukuran.batang)}</td>
              <td className="uang">{m3(ukuran.volume)}</td>
            </tr>
          </tfoot>
        </table>
        {(r.rincian ?? []).length > 0 && (
          <table className="buku-ringkas">
            <caption>Rincian harga</caption>
            <tbody>
              {(r.rincian ?? []).map((b, i) => (
                <tr key={i}>
                  <th>
                    {b.label} · {m3(b.volume)} m³ × {formatRupiah(b.harga)}
                  </th>
                  <td>{formatRupiah(b.nilai)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
        <table className="buku-ringkas riwayat-nilai">
          <tbody>
            <tr>
              <th>
                {berlaku
                  ? "Nilai kayu dikirim (harga acuan)"
                  : pabrik
                    ? "Nilai kayu (sementara, menunggu pabrik)"
                    : "Nilai kayu"}
              </th>
              <td>{formatRupiah(kirim.nilai)}</td>
            </tr>
            {berlaku && (
              <tr>
                <th>
                  Nilai kayu hasil pabrik · {m3(berlaku.volume)} m³ · {formatJumlah(berlaku.batang)} btg
                  <small>
                    Selisih {tanda(berlaku.nilai - Math.round(kirim.nilai))}
                    {formatRupiah(Math.abs(berlaku.nilai - Math.round(kirim.nilai)))}
                    {berlaku.catatan ? ` · ${berlaku.catatan}` : ""}
                  </small>
                </th>
                <td>{formatRupiah(berlaku.nilai)}</td>
              </tr>
            )}
            {baris.map((b) => (
              <tr key={b.id}>
                <th>
                  {b.label}
                  {b.pabrik ? " · dibayar pabrik (di luar tagihan)" : ""}
                  {b.tanpaNota ? " · tidak dicetak" : ""}
                </th>
                <td>
                  {b.pabrik ? "" : b.jenis === "potongan" ? "−" : "+"}
                  {formatRupiah(b.jumlah)}
                </td>
              </tr>
            ))}
            <tr>
              <th>Total</th>
              <td data-testid="total-detail">{formatRupiah(nilaiTransaksi(r))}</td>
            </tr>
          </tbody>
        </table>
        {dagang && legal && (
          <button type="button" className="riwayat-legal" onClick={() => setDialog("legal")}>
            {legal.total === 0 ? (
              <>
                <strong>Dokumen legalitas</strong>
                <small>Klik untuk mencatat dokumen (SKSHHK, Nota Angkutan, DKB, …)</small>
              </>
            ) : (
              <>
                <strong>{legal.lengkap ? "Legalitas lengkap" : `Legalitas ${legal.ada}/${legal.total}`}</strong>
                <small>{legal.lengkap ? "Semua dokumen yang diperlukan sudah ada" : `Belum: ${legal.kurang.join(", ")}`}</small>
              </>
            )}
          </button>
        )}
        {galat && <p role="alert">{galat}</p>}
        <div className="buku-tombol riwayat-aksi">
          {bolehHapus && (
            <button type="button" disabled={sibuk} onClick={hapus}>
              Hapus
            </button>
          )}
          <TombolCatatKeKas
            transaksi={{ ...r, nilaiAkhir: nilaiTransaksi(r) }}
            kas={cloud.semua.kas as { rekapId?: unknown }[]}
            utang={cloud.semua.utang as { rekapId?: unknown }[]}
            hakKas={cloud.boleh("kas")}
            batang={ukuran.batang}
            volume={ukuran.volume}
            desimal={props.desimal}
            port={port}
          />
          {(r.items ?? []).some((g) => g.jumlah > 0) && (
            <>
              <button type="button" onClick={() => setDialog("label")}>
                Label kayu
              </button>
              <button type="button" onClick={fotoLaporan}>
                Foto laporan
              </button>
            </>
          )}
          <button type="button" onClick={bagikan}>
            {labelBagikan(r, telepon)}
          </button>
          {pabrik && bolehTransaksi && (
            <button type="button" onClick={() => setDialog("pabrik")}>
              {berlaku ? "Revisi hasil pabrik" : "Hasil pabrik"}
            </button>
          )}
          {dagang && (
            <button type="button" onClick={() => props.cetak(r)}>
              Cetak nota
            </button>
          )}
          {bolehTransaksi && r.status === "draft" && (
            <>
              <button type="button" onClick={() => props.ubahInfo(r, "pembelian", true)}>
                Jadikan pembelian
              </button>
              <button type="button" onClick={() => props.ubahInfo(r, "penjualan", true)}>
                Jadikan penjualan
              </button>
            </>
          )}
          {bolehTransaksi && dagang && (
            <button type="button" onClick={() => props.ubahInfo(r, r.status as "pembelian" | "penjualan", false)}>
              Ubah info transaksi
            </button>
          )}
          {bisaUbahHitungan && (
            <button
              type="button"
              title="Buka hitungan ini di Kalkulator untuk memperbaiki jumlah batang / diameter. Transaksinya tetap sama (nomor nota tidak berubah)."
              onClick={ubahHitungan}
            >
              Ubah hitungan
            </button>
          )}
          <button type="button" onClick={props.tutup}>
            Tutup
          </button>
        </div>
      </div>
      {dialog === "pabrik" && (
        <DialogHasilPabrik
          rekap={r}
          semuaUtang={cloud.semua.utang as unknown as Utang[]}
          port={cloud}
          tutup={() => setDialog(null)}
        />
      )}
      {dialog === "label" && (
        <DialogLabel rekaman={r as unknown as Rekaman} usaha={usaha.nama} desimal={props.desimal} onTutup={() => setDialog(null)} />
      )}
      {dialog === "legal" && (
        <DialogLegal
          rekap={r}
          terbaru={() => (cloud.semua.riwayat.find((x) => x.id === r.id) as Rekap | undefined) ?? r}
          wajib={props.wajib}
          bolehUbah={bolehTransaksi}
          toko={cloud}
          tutup={() => setDialog(null)}
        />
      )}
    </div>
  );
}
