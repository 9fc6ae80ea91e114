// The month's slips: figures, drafts to create, and one card per slip.
import { keWaktu, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import type { Utang } from "../booking/utang";
import { useJalan } from "../../cloud/useJalan";
import { useKirim } from "../useKirim";
import { aturTanpaSlip, drafBaru } from "./draf";
import { bukuGaji, namaBerkasGaji } from "../ekspor/bukuGaji";
import { unduhXlsx } from "../ekspor/unduh";
import { geserPeriode, namaPeriode, slipBulan, totalBulan, totalSlip } from "./hitung";
import type { AturGaji, SlipGaji } from "./jenis";
import type { PortGaji } from "./port";

export function TabBulanan(props: {
  periode: string;
  perusahaan: string;
  ubahPeriode(p: string): void;
  atur: readonly AturGaji[];
  slip: readonly SlipGaji[];
  utang: readonly Utang[];
  port: PortGaji;
  boleh: boolean;
  keKaryawan(): void;
  bayar(id: string[]): void;
  ubah(s: SlipGaji): void;
  cetak(s: SlipGaji): void;
  wa(s: SlipGaji): void;
  batal(s: SlipGaji): void;
  hapus(s: SlipGaji): void;
}) {
  const { kirim, sibuk } = useKirim();
  const { jalan } = useJalan();
  const bulan = namaPeriode(props.periode);
  const slip = slipBulan(props.slip, props.periode);
  const t = totalBulan(slip);
  const draf = slip.filter((s) => !s.dibayar);
  const kurang = aturTanpaSlip(props.atur, props.slip, props.periode);

  const buatDraf = () =>
    void kirim(async (id) => {
      for (const a of kurang) {
        const s = drafBaru({ atur: a, periode: props.periode, utang: props.utang, id: id(`slip:${a.id}`), stempel: props.port.penandaBaru(a.cabangId) });
        await props.port.simpan("gaji", s);
      }
    }, `Draf gaji ${bulan} dibuat untuk ${kurang.length} karyawan.`);

  return (
    <div className="gaji-bulanan">
      <div className="gaji-bulan">
        <button type="button" aria-label="Bulan sebelumnya" onClick={() => props.ubahPeriode(geserPeriode(props.periode, -1))}>
          ◀
        </button>
        <strong>{bulan}</strong>
        <button type="button" aria-label="Bulan berikutnya" onClick={() => props.ubahPeriode(geserPeriode(props.periode, 1))}>
          ▶
        </button>
        {slip.length > 0 && (
          <button type="button" onClick={() => void jalan(async () => unduhXlsx(bukuGaji({ slip, periode: props.periode, perusahaan: props.perusahaan }), namaBerkasGaji(props.periode)))}>
            Unduh Excel
          </button>
        )}
        {props.boleh && draf.length > 1 && (
          <button type="button" onClick={() => props.bayar(draf.map((s) => s.id))}>
            Bayar semua draf ({draf.length})
          </button>
        )}
      </div>
      <dl className="buku-angka">
        <div>
          <dt>Total gaji bersih</dt>
          <dd>{formatRupiah(t.bersih)}</dd>
          <dd>
            {t.jumlah} karyawan · pendapatan {formatRupiah(t.pendapatan)}
          </dd>
        </div>
        <div>
          <dt>Sudah dibayar</dt>
          <dd>{formatRupiah(t.dibayar)}</dd>
        </div>
        <div>
          <dt>Belum dibayar</dt>
          <dd>{formatRupiah(t.belum)}</dd>
          <dd>{draf.length} draf</dd>
        </div>
        <div>
          <dt>Potongan kasbon</dt>
          <dd>{formatRupiah(t.kasbon)}</dd>
        </div>
      </dl>
      {props.boleh && kurang.length > 0 && (
        <div className="gaji-kurang">
          <p>
            Belum ada gaji {bulan}: {kurang.map((a) => a.nama).join(", ")}
          </p>
          <button type="button" disabled={sibuk} onClick={buatDraf}>
            Buat draf gaji ({kurang.length})
          </button>
          <p className="buku-petunjuk">
            Draf diisi dari susunan gaji tiap karyawan, lengkap dengan potongan kasbon otomatis. Lembur, bonus, atau
            potongan bulan ini bisa ditambah sebelum dibayar.
          </p>
        </div>
      )}
      {props.atur.length === 0 && (
        <div className="gaji-kosong">
          <p>
            <strong>Belum ada karyawan bergaji tetap</strong>
          </p>
          <p>
            Isi dulu susunan gaji tiap karyawan (gaji pokok, tunjangan, potongan tetap, tanggal gajian) di tab Karyawan.
            Setiap bulan tinggal buat draf, sesuaikan, lalu bayar.
          </p>
          <button type="button" onClick={props.keKaryawan}>
            Atur gaji karyawan
          </button>
        </div>
      )}
      {props.atur.length > 0 && slip.length === 0 && <p>Tidak ada gaji di {bulan}.</p>}
      {slip.map((s) => {
        const x = totalSlip(s);
        return (
          <article key={s.id} className="gaji-kartu" aria-label={`Slip ${s.nama}`}>
            <h3>
              {s.nama} <small className="lencana">{s.dibayar ? `Dibayar ${tanggalPendek(keWaktu(s.dibayar.tanggal))}` : "Draf"}</small>
            </h3>
            <p>
              {s.jabatan ? `${s.jabatan} · ` : ""}gajian {tanggalPendek(keWaktu(s.tanggal))}
            </p>
            <p>
              <strong>{formatRupiah(x.bersih)}</strong> gaji bersih
            </p>
            <p>
              Pendapatan {formatRupiah(x.pendapatan)}
              {x.potongan > 0 ? ` · Potongan ${formatRupiah(x.potongan)}` : ""}
              {x.kasbon > 0 ? ` · Potongan kasbon ${formatRupiah(x.kasbon)}` : ""}
            </p>
            <div className="buku-tombol">
              {props.boleh && !s.dibayar && (
                <>
                  <button type="button" onClick={() => props.bayar([s.id])}>
                    Bayar {formatRupiah(x.bersih)}
                  </button>
                  <button type="button" onClick={() => props.ubah(s)}>
                    Ubah
                  </button>
                </>
              )}
              <button type="button" onClick={() => props.cetak(s)}>
                Cetak slip
              </button>
              <button type="button" onClick={() => props.wa(s)}>
                Slip WA
              </button>
              {props.boleh && s.dibayar && (
                <button type="button" onClick={() => props.batal(s)}>
                  Batalkan pembayaran
                </button>
              )}
              {props.boleh && !s.dibayar && (
                <button type="button" onClick={() => props.hapus(s)}>
                  Hapus draf
                </button>
              )}
            </div>
          </article>
        );
      })}
    </div>
  );
}
