// The deliveries: one row each with its payment badge, opening to the lines, adjustments and status.
import { useState } from "react";
import { formatRupiah } from "../format/uang";
import { formatVolume, type Desimal } from "../format/volume";
import { tanggalDokumen } from "../format/tanggal";
import { batangKiriman, nilaiKiriman, sisaUtang, utangKiriman, volumeKiriman, type DataPortal, type Kiriman } from "./data";

function Lencana(props: { data: DataPortal; kiriman: Kiriman }) {
  const u = utangKiriman(props.data, props.kiriman);
  if (!u) return null;
  const sisa = sisaUtang(u);
  return <span className={sisa > 0 ? "portal-lencana sisa" : "portal-lencana lunas"}>{sisa > 0 ? `Sisa ${formatRupiah(sisa)}` : "Lunas"}</span>;
}

function Rincian(props: { data: DataPortal; kiriman: Kiriman; desimal: Desimal }) {
  const k = props.kiriman;
  const u = utangKiriman(props.data, k);
  return (
    <div className="portal-rincian">
      <table>
        <thead>
          <tr><th>Kelas</th><th>Batang</th><th>Volume</th><th>Harga/m³</th><th>Nilai</th></tr>
        </thead>
        <tbody>
          {k.rincian.map((b, i) => (
            <tr key={i}>
              <td>{b.varian ? `${b.label} · ${b.varian}` : b.label}</td>
              <td>{b.batang}</td>
              <td>{formatVolume(b.volume, props.desimal)}</td>
              <td>{formatRupiah(b.harga)}</td>
              <td>{formatRupiah(b.nilai)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <dl>
        <dt>Nilai kayu</dt>
        <dd>{formatRupiah(k.nilai ?? 0)}</dd>
        {k.penyesuaian.map((p, i) => (
          <div key={i}>
            <dt>{p.label}</dt>
            <dd>{p.jenis === "potongan" ? "−" : "+"} {formatRupiah(p.jumlah)}</dd>
          </div>
        ))}
        <dt>Total</dt>
        <dd><b>{formatRupiah(nilaiKiriman(k))}</b></dd>
        {u && (
          <>
            <dt>Status pembayaran</dt>
            <dd>{sisaUtang(u) > 0 ? `Sisa ${formatRupiah(sisaUtang(u))} dari ${formatRupiah(u.jumlah)}` : "Lunas"}</dd>
          </>
        )}
      </dl>
      {k.sopir && <p>Sopir: {k.sopir}</p>}
    </div>
  );
}

export function BarisKiriman(props: { data: DataPortal; kiriman: Kiriman; desimal: Desimal }) {
  const [buka, setBuka] = useState(false);
  const k = props.kiriman;
  const judul = [k.noNota && `Nota ${k.noNota}`, k.jenis, k.noMobil].filter(Boolean).join(" · ");
  return (
    <li className="portal-kiriman">
      <button type="button" className="portal-baris" aria-expanded={buka} onClick={() => setBuka(!buka)}>
        <span className="portal-tanggal">{tanggalDokumen(k.tanggal)}</span>
        <span className="portal-judul">{judul}</span>
        <span className="portal-nilai">{formatRupiah(nilaiKiriman(k))}</span>
        <span className="portal-sub">
          {formatVolume(volumeKiriman(k), props.desimal)} m³ · {batangKiriman(k)} btg
        </span>
        <Lencana data={props.data} kiriman={k} />
      </button>
      {buka && <Rincian {...props} />}
    </li>
  );
}

export function DaftarKiriman(props: { data: DataPortal; kiriman: readonly Kiriman[]; desimal: Desimal }) {
  if (props.kiriman.length === 0) return <p className="portal-kosong">Belum ada kiriman tercatat.</p>;
  return (
    <ul className="portal-daftar">
      {props.kiriman.map((k) => <BarisKiriman key={k.id} data={props.data} kiriman={k} desimal={props.desimal} />)}
    </ul>
  );
}
