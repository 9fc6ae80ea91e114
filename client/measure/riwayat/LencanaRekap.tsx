// The badges of a history record: its status, its legality papers and its mill result.
import { daftarHasil } from "./hasilPabrik";
import { legalStatus, type LegalWajib } from "./legal";
import type { Rekap } from "../transaksi/rekap";

const STATUS: Record<string, string> = { draft: "Draft", pembelian: "Pembelian", penjualan: "Penjualan" };

export function LencanaRekap(props: { rekap: Rekap; wajib: LegalWajib }) {
  const r = props.rekap;
  const legal = legalStatus(r, props.wajib);
  const pabrik = r.status === "penjualan" && r.transaksi?.jenisHasil === "pabrik";
  return (
    <>
      <span className="lencana" data-status={r.status}>
        {STATUS[r.status ?? ""] ?? r.status}
      </span>
      {legal && legal.total > 0 && (
        <span className="lencana" data-lengkap={legal.lengkap || undefined}>
          {legal.lengkap ? "✓ Legal" : `Legal ${legal.ada}/${legal.total}`}
        </span>
      )}
      {pabrik && (
        <span className="lencana">{daftarHasil(r).length > 0 ? "Hasil pabrik" : "Menunggu hasil pabrik"}</span>
      )}
    </>
  );
}
