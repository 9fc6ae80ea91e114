// "Biaya bongkar muat (BM)": whether the BM computed from each species' rate is taken off the supplier's
// payment or paid by the company itself. Kept in this browser's document settings.
import { simpanPengaturan } from "../pengaturan";
import { usePengaturanDokumen } from "../usePengaturanDokumen";
import type { AturanBm } from "../../measure/transaksi/biayaVolume";
import "./setelan.css";

const ATURAN: readonly { id: AturanBm; label: string; keterangan: string }[] = [
  {
    id: "potong",
    label: "Dipotong dari pembayaran supplier",
    keterangan: "BM jadi potongan di nota: yang dibayar ke supplier berkurang sebesar BM.",
  },
  {
    id: "pabrik",
    label: "Dibayar pabrik",
    keterangan: "BM tidak mengubah tagihan supplier dan tidak dicetak di nota. Bayar kuli lewat Upah BM.",
  },
];

export function SetelanBm() {
  const { aturanBm } = usePengaturanDokumen();
  const pilihan = ATURAN.find((a) => a.id === aturanBm) ?? ATURAN[0]!;
  return (
    <fieldset className="pengaturan-bm">
      <legend>Biaya bongkar muat (BM)</legend>
      {ATURAN.map((a) => (
        <label key={a.id}>
          <input type="radio" name="aturan-bm" checked={pilihan.id === a.id} onChange={() => simpanPengaturan({ aturanBm: a.id })} />{" "}
          {a.label}
        </label>
      ))}
      <div className="keterangan">{pilihan.keterangan}</div>
      <div className="keterangan">
        Tarif BM per m³ diatur di tiap jenis kayu (menu <a href="#/jenis">Jenis kayu</a>). Saat menyimpan pembelian, BM dihitung otomatis:
        volume tiap jenis × tarifnya. Pengaturan ini disimpan per browser, seperti di HP (per perangkat) — samakan dengan HP.
      </div>
    </fieldset>
  );
}
