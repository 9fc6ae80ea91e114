// The tables of the "Data master" screen: contacts (with the team under the employees) and vehicles.
import type { KeyboardEvent, ReactNode } from "react";
import type { AnggotaTim, Buyer, Kendaraan, Supplier } from "./rekamanMaster";
import { buyerPrices, contactName, supplierNotes } from "./teksDaftar";

export function cariTim(tim: readonly AnggotaTim[], cari: string): AnggotaTim[] {
  const t = cari.trim().toLowerCase();
  return tim.filter((a) => a.nama && (!t || a.nama.toLowerCase().includes(t) || (a.jabatan ?? "").toLowerCase().includes(t)));
}

interface TabelProps<T> {
  daftar: T[];
  buka: (r: T) => void;
  silang: (r: T) => ReactNode;
  pemilik: boolean;
}

/** A row opens its dialog on a click, or on Enter when it has the focus. */
function bukaBaris(buka: () => void) {
  return {
    tabIndex: 0,
    onClick: buka,
    onKeyDown: (e: KeyboardEvent) => {
      if (e.key === "Enter" && e.target === e.currentTarget) buka();
    },
  };
}

function Kosong(props: { kolom: number }) {
  return (
    <tr>
      <td colSpan={props.kolom}>Belum ada data.</td>
    </tr>
  );
}

export function TabelKontak(props: TabelProps<Supplier & Buyer> & { jenis: "supplier" | "buyer" | "karyawan"; tim: AnggotaTim[] }) {
  const { jenis, daftar, tim } = props;
  const kolom = 4 + (jenis === "supplier" ? 1 : 0) + (jenis === "buyer" ? 1 : 0) + (props.pemilik ? 1 : 0);
  return (
    <table className="tabel-master">
      <thead>
        <tr>
          {jenis === "supplier" && <th>Kode</th>}
          <th>Nama</th>
          <th>Telepon</th>
          <th>Alamat</th>
          <th>{jenis === "karyawan" ? "Jabatan / catatan" : "Catatan"}</th>
          {jenis === "buyer" && <th>Harga khusus</th>}
          {props.pemilik && <th />}
        </tr>
      </thead>
      <tbody>
        {daftar.length === 0 && tim.length === 0 && <Kosong kolom={kolom} />}
        {daftar.map((r) => (
          <tr key={r.id} data-id={r.id} {...bukaBaris(() => props.buka(r))}>
            {jenis === "supplier" && <td>{r.kode || "-"}</td>}
            <td>{contactName(r)}</td>
            <td>{r.telepon}</td>
            <td>{r.alamat}</td>
            <td>{jenis === "supplier" ? supplierNotes(r) : r.catatan}</td>
            {jenis === "buyer" && <td>{buyerPrices(r)}</td>}
            {props.silang(r)}
          </tr>
        ))}
        {tim.map((a, i) => (
          <tr key={`tim-${i}`} className="anggota-tim" title="Anggota tim: diatur di menu Tim">
            <td>{a.nama} · anggota tim</td>
            <td />
            <td />
            <td>{a.jabatan}</td>
            {props.pemilik && <td />}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

export function TabelKendaraan(props: TabelProps<Kendaraan>) {
  return (
    <table className="tabel-master">
      <thead>
        <tr>
          <th>No. mobil</th>
          <th>Sopir</th>
          <th>Catatan</th>
          {props.pemilik && <th />}
        </tr>
      </thead>
      <tbody>
        {props.daftar.length === 0 && <Kosong kolom={props.pemilik ? 4 : 3} />}
        {props.daftar.map((r) => (
          <tr key={r.id} data-id={r.id} {...bukaBaris(() => props.buka(r))}>
            <td>{r.noMobil}</td>
            <td>{r.sopir}</td>
            <td>{r.catatan}</td>
            {props.silang(r)}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
