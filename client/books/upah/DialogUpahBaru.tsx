// "Catat upah": the working day, one or more workers, a scheme and its quantity and rate (or quantities and
// BM taken from the week's transactions), and team splitting.
import { useState } from "react";
import { parseJumlah, parseUkuran } from "../../format/masukan";
import { tambahHari, teksTanggalLokal, tengahMalam } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import type { PortUpah } from "./bayarUpah";
import {
  dariTerpilih,
  kandidatTransaksi,
  namaTransaksi,
  rincianBm,
  sudahDiupah,
  tolakCampurSumber,
  type Kandidat,
  type RekapUpah,
} from "./kandidat";
import { simpanUpah } from "./simpanUpah";
import { dibagi, hitungUpah, labelSumber, namaKunci, periksaUpah, saranTarif, SKEMA, skema, tanggalKerja, type Skema, type SumberBm, type Upah } from "./upah";

export interface PropsDialogUpahBaru {
  upah: readonly Upah[];
  karyawan: readonly { nama?: unknown; dihapus?: unknown }[];
  transaksi: readonly RekapUpah[];
  aturanBm: "potong" | "pabrik";
  desimal: Desimal;
  cabangId?: string;
  port: PortUpah;
  sekarang(): Date;
  tutup(): void;
}

function dariTeksTanggal(teks: string): Date | undefined {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(teks);
  return m ? new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3])) : undefined;
}

export function DialogUpahBaru(props: PropsDialogUpahBaru) {
  const { kirim, sibuk, galat, setGalat } = useKirim();
  const hariIni = tengahMalam(props.sekarang());
  const [hari, setHari] = useState(teksTanggalLokal(hariIni));
  const [dipilih, setDipilih] = useState<string[]>([]);
  const [diketik, setDiketik] = useState<string[]>([]);
  const [namaBaru, setNamaBaru] = useState("");
  const [kunci, setKunci] = useState<Skema>("harian");
  const [banyak, setBanyak] = useState("1");
  const [tarif, setTarif] = useState("");
  const [tarifDiketik, setTarifDiketik] = useState(false);
  const [manual, setManual] = useState("");
  const [bagi, setBagi] = useState(false);
  const [sumber, setSumber] = useState<SumberBm>(props.aturanBm === "pabrik" ? "pabrik" : "supplier");
  const [terpilih, setTerpilih] = useState<Kandidat[]>([]);
  const [daftarTerbuka, setDaftarTerbuka] = useState(false);
  const [catatan, setCatatan] = useState("");

  const s = skema(kunci);
  const hariKerja = dariTeksTanggal(hari) ?? hariIni;
  const karyawan = props.karyawan.filter((k) => !k.dihapus).map((k) => String(k.nama ?? "").trim()).filter(Boolean);
  const semuaNama = [...karyawan, ...diketik.filter((n) => !karyawan.some((k) => namaKunci(k) === namaKunci(n)))];
  const calon = kunci === "bm" || daftarTerbuka ? kandidatTransaksi(props.transaksi, kunci, hariKerja) : [];
  const sudah = sudahDiupah(props.upah);
  const n = dipilih.length;

  const sarankan = (k: Skema, pekerja: string | undefined, diketik = tarifDiketik) => {
    if (diketik || k === "bm" || k === "manual") return;
    const t = saranTarif(props.upah, k, pekerja);
    setTarif(t === undefined ? "" : String(t));
  };
  const pilihPekerja = (nama: string) => {
    const ada = dipilih.some((d) => namaKunci(d) === namaKunci(nama));
    const baru = ada ? dipilih.filter((d) => namaKunci(d) !== namaKunci(nama)) : [...dipilih, nama];
    setDipilih(baru);
    if (!ada && dipilih.length === 0) sarankan(kunci, nama);
  };
  const tambahNama = () => {
    const nama = namaBaru.trim();
    if (!nama) return;
    if (!semuaNama.some((k) => namaKunci(k) === namaKunci(nama))) setDiketik([...diketik, nama]);
    if (!dipilih.some((d) => namaKunci(d) === namaKunci(nama))) {
      setDipilih([...dipilih, nama]);
      if (dipilih.length === 0) sarankan(kunci, nama);
    }
    setNamaBaru("");
  };
  const pilihSkema = (k: Skema) => {
    setKunci(k);
    setTerpilih([]);
    setDaftarTerbuka(false);
    setBanyak(k === "harian" ? "1" : "");
    if (k === "bm") setBagi(true);
    // The BM total shares the rate field; a day rate is no BM total and a BM total no rate.
    const dariBm = k === "bm" || kunci === "bm";
    if (dariBm) {
      setTarif("");
      setTarifDiketik(false);
    }
    sarankan(k, dipilih[0], dariBm ? false : tarifDiketik);
  };
  const centang = (k: Kandidat) => {
    const ada = terpilih.some((t) => t.rekap.id === k.rekap.id);
    if (!ada && kunci === "bm") {
      const tolak = tolakCampurSumber(terpilih, k);
      if (tolak) return setGalat(tolak);
    }
    setGalat(undefined);
    const baru = ada ? terpilih.filter((t) => t.rekap.id !== k.rekap.id) : [...terpilih, k];
    setTerpilih(baru);
    const isi = dariTerpilih(kunci, baru);
    if (isi.banyak !== undefined) setBanyak(String(isi.banyak).replace(".", ","));
    if (isi.tarif !== undefined) setTarif(String(isi.tarif));
    if (isi.sumberBm) setSumber(isi.sumberBm);
  };

  const nilaiBanyak = kunci === "bm" ? 1 : kunci === "manual" ? 1 : (parseUkuran(banyak) ?? 0);
  const nilaiTarif = kunci === "manual" ? Math.round(parseJumlah(manual)) : Math.round(parseJumlah(tarif));
  const regu = dibagi(kunci, n, bagi) ? n : undefined;
  const jumlah = hitungUpah({ skema: kunci, banyak: nilaiBanyak, tarif: nilaiTarif, manual: nilaiTarif, pekerja: n, bagi });

  const simpan = () => {
    const pesan = periksaUpah({ pekerja: dipilih, skema: kunci, banyak: nilaiBanyak, tarif: nilaiTarif, jumlah });
    if (pesan) return setGalat(pesan);
    const isi = {
      tanggal: tanggalKerja(hariKerja, props.sekarang()),
      pekerja: dipilih,
      skema: kunci,
      banyak: nilaiBanyak,
      tarif: nilaiTarif,
      regu,
      jumlah,
      catatan,
      rekapIds: terpilih.map((t) => t.rekap.id),
      sumberBm: kunci === "bm" ? sumber : undefined,
      rincianBm: kunci === "bm" ? terpilih.map(rincianBm) : [],
      cabangId: props.cabangId,
    };
    void kirim((id) => simpanUpah(props.port, id, isi, props.karyawan)).then((ok) => ok && props.tutup());
  };

  const daftarCalon = (
    <ul className="upah-calon">
      {calon.map((k) => {
        const r = rincianBm(k);
        return (
          <li key={k.rekap.id}>
            <label className="buku-centang">
              <input type="checkbox" checked={terpilih.some((t) => t.rekap.id === k.rekap.id)} onChange={() => centang(k)} />
              <span>
                {r.nota || "-"} · {namaTransaksi(r)} · {formatVolume(k.volume, props.desimal)} m³
                {kunci === "bm" ? ` · ${labelSumber(k.sumber)} · BM ${formatRupiah(k.bm)}` : ` · ${k.rekap.status}`}
                {kunci === "bm" && sudah.has(k.rekap.id) ? " · upah sudah dicatat" : ""}
              </span>
            </label>
          </li>
        );
      })}
    </ul>
  );

  return (
    <Dialog judul="Catat upah" kirim={simpan} tutup={props.tutup}>
      <fieldset className="buku-pilihan">
        <legend>Tanggal kerja</legend>
        <button type="button" aria-pressed={hari === teksTanggalLokal(hariIni)} onClick={() => setHari(teksTanggalLokal(hariIni))}>
          Hari ini
        </button>
        <button
          type="button"
          aria-pressed={hari === teksTanggalLokal(tambahHari(hariIni, -1))}
          onClick={() => setHari(teksTanggalLokal(tambahHari(hariIni, -1)))}
        >
          Kemarin
        </button>
        <input type="date" aria-label="Tanggal kerja" value={hari} onChange={(e) => setHari(e.target.value)} />
      </fieldset>
      <fieldset className="buku-pilihan">
        <legend>Pekerja{n > 1 ? ` (${n} orang)` : ""}</legend>
        {semuaNama.map((nama) => (
          <button key={nama} type="button" aria-pressed={dipilih.some((d) => namaKunci(d) === namaKunci(nama))} onClick={() => pilihPekerja(nama)}>
            {nama}
          </button>
        ))}
        <input
          aria-label="Nama pekerja"
          placeholder={karyawan.length ? "Nama pekerja lain…" : "Ketik nama pekerja…"}
          value={namaBaru}
          onChange={(e) => setNamaBaru(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              tambahNama();
            }
          }}
        />
        <button type="button" onClick={tambahNama}>
          + Tambah
        </button>
      </fieldset>
      <fieldset className="buku-pilihan">
        <legend>Cara hitung</legend>
        {SKEMA.map((x) => (
          <button key={x.kunci} type="button" aria-pressed={kunci === x.kunci} onClick={() => pilihSkema(x.kunci)}>
            {x.label}
          </button>
        ))}
      </fieldset>
      <p className="buku-petunjuk">{s.penjelasan}</p>
      {kunci === "bm" && (
        <>
          <div>
            Transaksi pembelian dengan BM (7 hari)
            {calon.length ? (
              daftarCalon
            ) : (
              <p className="buku-petunjuk">
                Tidak ada pembelian ber-BM dalam 7 hari sampai tanggal kerja. Isi total BM secara manual di bawah.
              </p>
            )}
          </div>
          <label>
            {regu ? "Total BM (dibagi rata, Rp)" : "Total BM (Rp)"}
            <input inputMode="numeric" value={tarif} onChange={(e) => setTarif(e.target.value)} />
          </label>
          <fieldset className="buku-pilihan" disabled={terpilih.length > 0}>
            <legend>Biaya BM</legend>
            <button type="button" aria-pressed={sumber === "supplier"} onClick={() => setSumber("supplier")}>
              Dipotong ke supplier
            </button>
            <button type="button" aria-pressed={sumber === "pabrik"} onClick={() => setSumber("pabrik")}>
              Dibayar pabrik
            </button>
          </fieldset>
          <p className="buku-petunjuk">
            {sumber === "pabrik"
              ? 'Saat dibayar, dicatat sebagai kas keluar "Upah karyawan" (pengeluaran pabrik).'
              : "Uangnya dari potongan nota supplier: saat dibayar tidak dicatat sebagai kas pengeluaran pabrik."}
            {terpilih.length ? " Mengikuti transaksi yang dipilih." : ""}
          </p>
        </>
      )}
      {kunci === "manual" && (
        <label>
          {n > 1 ? "Upah per orang (Rp)" : "Jumlah upah (Rp)"}
          <input inputMode="numeric" value={manual} onChange={(e) => setManual(e.target.value)} />
        </label>
      )}
      {kunci !== "bm" && kunci !== "manual" && (
        <>
          <label>
            Jumlah {s.satuan}
            <input inputMode="decimal" value={banyak} onChange={(e) => setBanyak(e.target.value)} />
          </label>
          <label>
            Tarif per {s.satuan} (Rp)
            <input
              inputMode="numeric"
              value={tarif}
              onChange={(e) => {
                setTarif(e.target.value);
                setTarifDiketik(true);
              }}
            />
          </label>
          {kunci !== "harian" && (
            <button type="button" onClick={() => setDaftarTerbuka(!daftarTerbuka)}>
              {terpilih.length ? `${terpilih.length} transaksi dipilih` : `Ambil ${kunci === "m3" ? "volume" : "jumlah mobil"} dari transaksi`}
            </button>
          )}
          {daftarTerbuka &&
            (calon.length ? daftarCalon : <p className="buku-petunjuk">Tidak ada pembelian / penjualan dalam 7 hari sampai tanggal kerja.</p>)}
        </>
      )}
      {n > 1 && kunci !== "manual" && (
        <label className="buku-centang">
          <input type="checkbox" checked={bagi} onChange={(e) => setBagi(e.target.checked)} />
          {kunci === "bm"
            ? bagi
              ? `Total BM dibagi rata ${n} orang`
              : "Bagi rata ke regu (tiap orang mendapat total penuh bila tidak dicentang)"
            : bagi
              ? `Tarif untuk satu regu, dibagi rata ${n} orang`
              : "Tarif untuk satu regu (dibagi rata)"}
        </label>
      )}
      <label>
        Catatan (opsional)
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      <p>{n > 1 ? `${n} pekerja × ${formatRupiah(jumlah)} = ${formatRupiah(jumlah * n)}` : `Upah: ${formatRupiah(jumlah)}`}</p>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan upah
        </button>
      </div>
    </Dialog>
  );
}
