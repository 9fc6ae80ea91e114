// The salary setups, active first, then by name.
import { formatRupiah } from "../../format/uang";
import { samaPihak } from "../booking/utang";
import { bersihAtur } from "./hitung";
import type { AturGaji } from "./jenis";
import { sisaKasbon, type Kasbon } from "./kasbon";

export function TabKaryawan(props: { atur: readonly AturGaji[]; utang: readonly Kasbon[]; boleh: boolean; buka(id?: string): void }) {
  const urut = [...props.atur].sort((a, b) => Number(b.aktif) - Number(a.aktif) || a.nama.localeCompare(b.nama, "id"));
  return (
    <div className="gaji-karyawan">
      {props.boleh && (
        <button type="button" onClick={() => props.buka()}>
          + Tambah karyawan
        </button>
      )}
      {urut.length === 0 && (
        <>
          <p>
            <strong>Belum ada susunan gaji</strong>
          </p>
          <p>
            Untuk karyawan tetap yang gajinya sudah ditentukan: gaji pokok, tunjangan, potongan tetap (mis. BPJS), dan
            tanggal gajian. Buruh harian / borongan tetap dicatat di menu Upah pekerja.
          </p>
        </>
      )}
      {urut.map((a) => {
        const sisa = props.utang.filter((u) => samaPihak(u.pihak, a.nama)).reduce((t, u) => t + sisaKasbon(u), 0);
        return (
          <button
            key={a.id}
            type="button"
            className="gaji-kartu"
            data-nonaktif={!a.aktif || undefined}
            disabled={!props.boleh}
            onClick={() => props.buka(a.id)}
          >
            <strong>{a.nama}</strong>
            {!a.aktif && <small className="lencana">Nonaktif</small>}
            <span>
              {[a.jabatan, `gajian tgl ${a.tanggalGajian}`, `${a.tunjangan.length} tunjangan`, `${a.potongan.length} potongan`]
                .filter(Boolean)
                .join(" · ")}
            </span>
            {sisa > 0 && <span>Sisa kasbon {formatRupiah(sisa)}</span>}
            <span>
              {formatRupiah(bersihAtur(a))} bersih / bulan
            </span>
          </button>
        );
      })}
    </div>
  );
}
