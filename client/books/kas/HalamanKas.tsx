// The cash page: the all-time balance, the period's totals, today's close, and the entries newest first.
import { useState } from "react";
import { keWaktu, tanggalJam } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { useJalan } from "../../cloud/useJalan";
import { DialogLampiran } from "../../photos/DialogLampiran";
import { lampiranDari } from "../../photos/lampiran";
import type { JenisKas } from "../booking/kas";
import { kataCari } from "../cari";
import { KotakCari } from "../KotakCari";
import { labelPeriode, rentangPeriode, saringPeriode, type KunciPeriode } from "../periode";
import { PilihPeriode } from "../PilihPeriode";
import type { CabangBuku, PortBuku } from "../port";
import { cocokKas } from "./cariKas";
import { DialogKas } from "./DialogKas";
import { DialogTutupKas } from "./DialogTutupKas";
import { KartuTutupKas } from "./KartuTutupKas";
import { totalKas } from "./total";
import { ringkasanTutup, type EntriTutup } from "./tutupKas";
import "../buku.css";

export interface HalamanKasProps {
  /** The branch-filtered cash entries. */
  kas: readonly EntriTutup[];
  port: PortBuku;
  /** Owners and branch heads delete entries. */
  bolehHapus: boolean;
  cabang: readonly CabangBuku[];
  /** The selected branch; empty means all. */
  cabangAktif: string;
  sekarang?: () => Date;
  konfirmasi?: (teks: string) => boolean;
  /** Removes a deleted entry's stored photos. */
  hapusLampiran?: (entri: EntriTutup) => Promise<void>;
}

type Saring = "semua" | JenisKas;

function waktu(e: EntriTutup): number {
  return keWaktu(e.tanggal).getTime();
}

export function HalamanKas(props: HalamanKasProps) {
  const sekarang = props.sekarang ?? (() => new Date());
  const konfirmasi = props.konfirmasi ?? ((t: string) => window.confirm(t));
  const [dialog, setDialog] = useState<JenisKas | "tutup" | undefined>(undefined);
  const [fotoDari, setFotoDari] = useState<string | undefined>(undefined);
  const [kueri, setKueri] = useState("");
  const [jenis, setJenis] = useState<Saring>("semua");
  const [periode, setPeriode] = useState<KunciPeriode>("bulan");
  const { jalan } = useJalan();
  const kini = sekarang();

  const saldo = totalKas(props.kas).selisih;
  const diPeriode = saringPeriode(props.kas, rentangPeriode(periode, kini));
  const total = totalKas(diPeriode);
  const kata = kataCari(kueri);
  const tampil = diPeriode
    .filter((e) => (jenis === "semua" || e.jenis === jenis) && cocokKas(e, kata))
    .sort((a, b) => waktu(b) - waktu(a));
  const cocok = totalKas(tampil);
  const pilihCabangDulu = props.cabang.length > 1 && !props.cabangAktif;
  const label = labelPeriode(periode);
  const entriFoto = fotoDari === undefined ? undefined : props.kas.find((e) => e.id === fotoDari);

  const hapus = (e: EntriTutup) => {
    if (!konfirmasi(`Hapus kas ${e.kategori} ${formatRupiah(e.jumlah)}?`)) return;
    void jalan(async () => {
      await props.port.hapus("kas", e.id);
      await props.hapusLampiran?.(e);
    });
  };

  return (
    <section className="buku halaman-kas">
      <header className="buku-kepala">
        <h2>Kas</h2>
        <button type="button" onClick={() => setDialog("masuk")}>
          + Kas masuk
        </button>
        <button type="button" onClick={() => setDialog("keluar")}>
          + Kas keluar
        </button>
      </header>
      <dl className="buku-angka">
        <div>
          <dt>Saldo kas (semua waktu)</dt>
          <dd data-negatif={saldo < 0 || undefined}>{formatRupiah(saldo)}</dd>
        </div>
        <div>
          <dt>Masuk · {label}</dt>
          <dd>{formatRupiah(total.masuk)}</dd>
        </div>
        <div>
          <dt>Keluar · {label}</dt>
          <dd>{formatRupiah(total.keluar)}</dd>
        </div>
        <div>
          <dt>Selisih · {label}</dt>
          <dd>{formatRupiah(total.selisih)}</dd>
        </div>
      </dl>
      <KartuTutupKas kas={props.kas} pilihCabangDulu={pilihCabangDulu} sekarang={kini} buka={() => setDialog("tutup")} />
      <div className="buku-saring">
        <KotakCari nilai={kueri} ubah={setKueri} petunjuk="Cari kategori, catatan, jumlah…" />
        <select aria-label="Jenis" value={jenis} onChange={(e) => setJenis(e.target.value as Saring)}>
          <option value="semua">Semua</option>
          <option value="masuk">Masuk</option>
          <option value="keluar">Keluar</option>
        </select>
        <PilihPeriode nilai={periode} ubah={setPeriode} />
      </div>
      {kata.length > 0 && (
        <p className="buku-hasil-cari">
          {tampil.length} transaksi · masuk {formatRupiah(cocok.masuk)} · keluar {formatRupiah(cocok.keluar)}
        </p>
      )}
      <table className="buku-tabel">
        <thead>
          <tr>
            <th>Tanggal</th>
            <th>Jenis</th>
            <th>Kategori</th>
            <th>Catatan</th>
            <th className="uang">Jumlah</th>
            <th>Foto</th>
            {props.bolehHapus && <th aria-label="Hapus" />}
          </tr>
        </thead>
        <tbody>
          {tampil.length === 0 && (
            <tr>
              <td colSpan={7}>
                {kata.length > 0
                  ? "Tidak ada yang cocok. Ubah kata pencarian atau pilihan tanggal / jenis."
                  : "Belum ada catatan kas pada periode ini."}
              </td>
            </tr>
          )}
          {tampil.map((e) => (
            <tr key={e.id}>
              <td>{tanggalJam(keWaktu(e.tanggal))}</td>
              <td>
                <span className="lencana" data-jenis={e.jenis}>
                  {e.jenis === "masuk" ? "Masuk" : "Keluar"}
                </span>
              </td>
              <td>{e.kategori}</td>
              <td>{[e.tutup ? ringkasanTutup(e.tutup) : "", e.catatan].filter((b) => b).join(" · ")}</td>
              <td className="uang">
                {e.jenis === "keluar" ? "− " : ""}
                {formatRupiah(e.jumlah)}
              </td>
              <td>
                <button type="button" aria-label={`Foto kas ${e.kategori}`} onClick={() => setFotoDari(e.id)}>
                  {lampiranDari(e).length > 0 ? `📷 ${lampiranDari(e).length}` : "+"}
                </button>
              </td>
              {props.bolehHapus && (
                <td>
                  <button type="button" aria-label={`Hapus kas ${e.kategori}`} onClick={() => hapus(e)}>
                    ×
                  </button>
                </td>
              )}
            </tr>
          ))}
        </tbody>
      </table>
      {(dialog === "masuk" || dialog === "keluar") && (
        <DialogKas
          jenis={dialog}
          port={props.port}
          cabang={props.cabang}
          cabangAktif={props.cabangAktif}
          sekarang={sekarang}
          tutup={() => setDialog(undefined)}
        />
      )}
      {entriFoto && (
        <DialogLampiran
          judul={`Foto · ${entriFoto.kategori} ${formatRupiah(entriFoto.jumlah)}`}
          lampiran={lampiranDari(entriFoto)}
          onSimpan={async (lampiran) => void (await props.port.simpan("kas", { ...entriFoto, lampiran }))}
          bolehUbah
          tutup={() => setFotoDari(undefined)}
        />
      )}
      {dialog === "tutup" && (
        <DialogTutupKas
          kas={props.kas}
          cabangId={props.cabangAktif || props.cabang[0]?.id}
          port={props.port}
          sekarang={sekarang}
          tutup={() => setDialog(undefined)}
        />
      )}
    </section>
  );
}
