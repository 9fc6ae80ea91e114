// One truck: its figures, recording a cost, its costs and trips, and releasing it from the fleet.
import { useState } from "react";
import { formatMaks } from "../../format/angka";
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import type { Rekap } from "../../measure/transaksi/rekap";
import { Dialog } from "../Dialog";
import type { PortBuku } from "../port";
import { useKirim } from "../useKirim";
import { JENIS_BIAYA, labelJenisBiaya, ritTruk, type AkunTruk, type JenisBiaya, type KendaraanArmada } from "./akunTruk";
import { entriBiayaTruk, jumlahBiaya } from "./catatBiaya";
import { lepasTruk } from "./tambahTruk";

const TANPA_RIT = "";

function labelRit(r: Rekap): string {
  const nota = r.transaksi?.noNota ? ` · ${r.transaksi.noNota}` : "";
  return `${tanggalPendek(keWaktu(r.tanggal))} · ${r.transaksi?.pihak || r.judul || ""}${nota}`;
}

export function DialogTruk(props: {
  akun: AkunTruk;
  riwayat: readonly Rekap[];
  desimal: Desimal;
  labelPeriode: string;
  bolehKas: boolean;
  bolehKendaraan: boolean;
  bolehHapus: boolean;
  port: PortBuku;
  simpanKendaraan(v: KendaraanArmada): Promise<unknown>;
  sekarang(): Date;
  konfirmasi(teks: string): boolean;
  tutup(): void;
}) {
  const a = props.akun;
  const kendaraan = a.kendaraan;
  const ritTerbaru = ritTruk(a.kunci, props.riwayat).slice(0, 6);
  const [jenis, setJenis] = useState<JenisBiaya>("solar");
  const [jumlah, setJumlah] = useState("");
  const [liter, setLiter] = useState("");
  const [catatan, setCatatan] = useState("");
  const [rekapId, setRekapId] = useState(ritTerbaru[0]?.rekap.id ?? TANPA_RIT);
  const { kirim, jalan, sibuk, galat, setGalat } = useKirim();

  const catat = () => {
    const biaya = { jenis, jumlah, liter, catatan, ...(rekapId ? { rekapId } : {}) };
    const h = entriBiayaTruk({ id: "", tanggal: props.sekarang().toISOString(), noMobil: a.noMobil, biaya, stempel: props.port.penandaBaru() });
    if (!h.ok) return setGalat(h.pesan);
    void kirim((id) => props.port.simpan("kas", { ...h.entri, id: id("kas") })).then((ok) => {
      if (!ok) return;
      setJumlah("");
      setLiter("");
      setCatatan("");
    });
  };
  const hapus = (id: string, jml: number) => {
    if (!props.konfirmasi(`Hapus biaya ${formatRupiah(jml)}? Catatan kasnya juga dihapus.`)) return;
    // Not a submission of its own: a payment that failed before must keep its ids for its retry.
    void jalan(() => props.port.hapus("kas", id));
  };
  const lepas = (v: KendaraanArmada) => {
    if (!props.konfirmasi(`Lepas ${a.noMobil} dari armada? Catatan biaya yang sudah ada tetap tersimpan di Kas.`)) return;
    void kirim(() => props.simpanKendaraan(lepasTruk(v))).then((ok) => ok && props.tutup());
  };
  const tautan = (id?: string) => {
    if (!id) return "Biaya tetap";
    const r = props.riwayat.find((x) => x.id === id);
    return r ? labelRit(r) : "Nota terhapus";
  };

  return (
    <Dialog judul={`Truk ${a.noMobil}`} tutup={props.tutup}>
      <p className="buku-petunjuk">
        {a.sopir ? `Sopir ${a.sopir} · ` : ""}
        {props.labelPeriode}
      </p>
      <dl className="buku-angka">
        <div>
          <dt>Biaya · {a.biaya.length} catatan</dt>
          <dd>{formatRupiah(a.total)}</dd>
          {a.liter > 0 && <dd>{formatMaks(a.liter, 1)} L solar</dd>}
        </div>
        <div>
          <dt>Rit</dt>
          <dd>{a.rit.length}</dd>
          <dd>{formatVolume(a.volume, props.desimal)} m³</dd>
        </div>
        <div>
          <dt>Per rit</dt>
          <dd>{formatRupiah(a.perRit)}</dd>
        </div>
        <div>
          <dt>Per m³</dt>
          <dd>{a.perM3 > 0 ? formatRupiah(a.perM3) : "–"}</dd>
        </div>
      </dl>
      <p>
        {a.perJenis.map((j) => (
          <span key={j.jenis} className="lencana">
            {labelJenisBiaya(j.jenis)} {formatRupiah(j.jumlah)}{" "}
          </span>
        ))}
      </p>
      {props.bolehKas && (
        <fieldset>
          <legend>Catat biaya (kas keluar "Biaya armada")</legend>
          <div className="buku-pilihan">
            {JENIS_BIAYA.map((j) => (
              <button key={j.id} type="button" aria-pressed={jenis === j.id} onClick={() => setJenis(j.id)}>
                {j.label}
              </button>
            ))}
          </div>
          <label>
            Jumlah (Rp)
            <input inputMode="numeric" value={jumlah} onChange={(e) => setJumlah(e.target.value)} />
          </label>
          {jenis === "solar" && (
            <label>
              Liter (opsional)
              <input inputMode="decimal" value={liter} onChange={(e) => setLiter(e.target.value)} />
            </label>
          )}
          <label>
            Catatan
            <input placeholder="opsional" value={catatan} onChange={(e) => setCatatan(e.target.value)} />
          </label>
          {ritTerbaru.length > 0 && (
            <label>
              Hubungkan ke nota (rit)
              <select value={rekapId} onChange={(e) => setRekapId(e.target.value)}>
                {ritTerbaru.map((r) => (
                  <option key={r.rekap.id} value={r.rekap.id}>
                    {labelRit(r.rekap)}
                  </option>
                ))}
                <option value={TANPA_RIT}>Tidak dihubungkan (biaya tetap truk)</option>
              </select>
            </label>
          )}
          <button type="button" disabled={sibuk || jumlahBiaya(jumlah) <= 0} onClick={catat}>
            Catat biaya
          </button>
        </fieldset>
      )}
      {galat && <p role="alert">{galat}</p>}
      <h3>Biaya ({a.biaya.length})</h3>
      <ul>
        {a.biaya.map((b) => (
          <li key={b.entri.id}>
            {tanggalPendek(keWaktu(b.entri.tanggal))} · {labelJenisBiaya(b.jenis)}
            {b.liter ? ` · ${formatMaks(b.liter, 1)} L` : ""} · {tautan(b.rekapId)} ·{" "}
            <span className="uang">{formatRupiah(b.entri.jumlah)}</span>
            {props.bolehHapus && (
              <button type="button" aria-label={`Hapus biaya ${formatRupiah(b.entri.jumlah)}`} disabled={sibuk} onClick={() => hapus(b.entri.id, b.entri.jumlah)}>
                ×
              </button>
            )}
          </li>
        ))}
      </ul>
      <h3>Rit ({a.rit.length})</h3>
      <ul>
        {a.rit.map((r) => (
          <li key={r.rekap.id}>
            {tanggalPendek(keWaktu(r.rekap.tanggal))} · <span className="lencana">{r.rekap.status === "pembelian" ? "Beli" : "Jual"}</span>{" "}
            {r.rekap.transaksi?.pihak || r.rekap.judul || ""} · {formatVolume(r.volume, props.desimal)} m³
          </li>
        ))}
      </ul>
      <div className="buku-tombol">
        {kendaraan && props.bolehKendaraan && (
          <button type="button" disabled={sibuk} onClick={() => lepas(kendaraan)}>
            Lepas dari armada
          </button>
        )}
        <button type="button" onClick={props.tutup}>
          Tutup
        </button>
      </div>
    </Dialog>
  );
}
