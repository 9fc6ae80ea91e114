// Payments to the supplier, or its advances and loans, as a statement with a running balance.
import { useState } from "react";
import { formatRupiah } from "../format/uang";
import { tanggalDokumen } from "../format/tanggal";
import { sisaUtang, type DataPortal, type UtangPortal } from "./data";
import { mutasi } from "./mutasi";

export function BagianUtang(props: { data: DataPortal }) {
  const [arah, setArah] = useState<UtangPortal["arah"]>("utang");
  const daftar = props.data.utang.filter((u) => u.arah === arah);
  const baris = mutasi(props.data.utang, arah);
  return (
    <div>
      <div className="portal-pilihan" role="group">
        <button type="button" aria-pressed={arah === "utang"} onClick={() => setArah("utang")}>Pembayaran kayu ke Anda</button>
        <button type="button" aria-pressed={arah === "piutang"} onClick={() => setArah("piutang")}>Uang muka / pinjaman Anda</button>
      </div>
      <div className="portal-angka">
        <div>
          <span>{arah === "utang" ? "Total tagihan" : "Total diterima"}</span>
          <b>{formatRupiah(daftar.reduce((s, u) => s + u.jumlah, 0))}</b>
          <small>{daftar.length} catatan</small>
        </div>
        <div>
          <span>Sisa</span>
          <b>{formatRupiah(daftar.reduce((s, u) => s + sisaUtang(u), 0))}</b>
        </div>
      </div>
      {baris.length === 0 ? (
        <p className="portal-kosong">Tidak ada catatan.</p>
      ) : (
        <ul className="portal-daftar portal-mutasi">
          {baris.map((b, i) => (
            <li key={i}>
              <span className="portal-tanggal">{tanggalDokumen(b.tanggal)}</span>
              <span className="portal-judul">{b.judul}{b.catatan ? ` · ${b.catatan}` : ""}</span>
              <span className={b.tambah ? "plus" : "minus"}>{b.tambah ? "+" : "−"} {formatRupiah(b.jumlah)}</span>
              <span className="portal-sub">Sisa {formatRupiah(b.saldo)}</span>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
