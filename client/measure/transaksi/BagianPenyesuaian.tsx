// "Potongan & biaya tambahan": the adjustment rows of the transaction form.
import { formatMaks } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import { barisPph } from "./barisAwal";
import { sifatBm, LABEL_BM } from "./biayaVolume";
import { LABEL_POTONG_DP, type BarisIsian } from "./normalisasi";
import { TARIF_PPH_PILIHAN, tarifAwal, taxAmount, type AturanPph } from "./pph";
import type { JenisTransaksi, Penyesuaian } from "./rekap";
import { jumlahPotongDp, type UangMukaTersedia } from "./uangMuka";

export interface BagianPenyesuaianProps {
  jenis: JenisTransaksi;
  baris: readonly BarisIsian[];
  onBaris(baris: BarisIsian[]): void;
  nilaiKayu: number;
  nilaiAkhir: number;
  aturan: AturanPph;
  namaPihak: string;
  /** The party's advances with what each still offers this transaction. */
  uangMuka: readonly UangMukaTersedia[];
  /** Explanations of volume-cost rows by row id ("Meranti 2,5 m³ × 2.000 = 5.000"). */
  rincianBiaya: Readonly<Record<string, string>>;
  /** How automatic tax treats the purchase's supplier. */
  catatanPph?: string | null;
  buatId(): string;
}

function catatanBaris(b: BarisIsian, p: BagianPenyesuaianProps): string[] {
  const catatan: string[] = [];
  if (b.panjarId) {
    const dp = p.uangMuka.find((u) => u.utang.id === b.panjarId);
    catatan.push(
      dp && dp.tersedia > 0
        ? `Sisa uang muka yang bisa dipotong ${formatRupiah(dp.tersedia)}`
        : `Uang muka tidak ditemukan untuk ${p.jenis === "pembelian" ? "supplier" : "buyer"} ini`,
    );
  }
  if (typeof b.pph === "number") {
    catatan.push(
      `${formatMaks(b.pph, 3)}% × nilai kayu ${formatRupiah(p.nilaiKayu)} = ${formatRupiah(taxAmount(p.nilaiKayu, b.pph))} (dibulatkan ke bawah)`,
    );
  }
  if (b.biayaId && p.rincianBiaya[b.id]) catatan.push(p.rincianBiaya[b.id]!);
  if (b.pabrik && b.biayaId) {
    catatan.push(
      `Ditanggung pabrik · tidak mengubah tagihan · otomatis tercatat di kas pengeluaran · ${
        b.tanpaNota ? "tidak dicetak di nota (bisa cetak struk tersendiri)" : "tercetak di nota sebagai info di luar total"
      }`,
    );
  } else if (b.pabrik) {
    catatan.push("Dibayar pabrik · tidak mengurangi / menambah tagihan supplier, tidak dicetak di nota. Bayar lewat Upah BM.");
  } else if (b.tanpaNota) {
    catatan.push("Tidak dicetak di nota · tetap dihitung di total transaksi");
  }
  return catatan;
}

export function BagianPenyesuaian(p: BagianPenyesuaianProps) {
  const ubah = (i: number, isi: Partial<BarisIsian>) => p.onBaris(p.baris.map((b, j) => (j === i ? { ...b, ...isi } : b)));
  const hapus = (i: number) => p.onBaris(p.baris.filter((_, j) => j !== i));
  const tambah = (b: BarisIsian) => p.onBaris([...p.baris, b]);
  const adaPph = p.baris.some((b) => typeof b.pph === "number");
  const dipotong = new Set(p.baris.map((b) => b.panjarId).filter(Boolean));
  const tawaran = p.uangMuka.filter((u) => u.tersedia > 0 && !dipotong.has(u.utang.id));

  return (
    <section className="penyesuaian" aria-label="Potongan & biaya tambahan">
      <h3>Potongan &amp; biaya tambahan</h3>
      {tawaran.map((u) => (
        <p key={u.utang.id} className="tawaran-dp">
          {p.namaPihak} punya uang muka (DP) {formatRupiah(u.tersedia)}{" "}
          <button
            type="button"
            onClick={() =>
              tambah({
                id: p.buatId(),
                label: LABEL_POTONG_DP,
                jenis: "potongan",
                panjarId: u.utang.id,
                jumlah: jumlahPotongDp(u.tersedia, p.nilaiAkhir),
              })
            }
          >
            Potong
          </button>
        </p>
      ))}
      {p.baris.map((b, i) => {
        const pph = typeof b.pph === "number";
        return (
          <div key={b.id} className="baris-penyesuaian" data-jenis={b.jenis}>
            <button
              type="button"
              aria-label={b.jenis === "potongan" ? "Potongan" : "Biaya tambahan"}
              title={b.bm ? "Ketuk: dipotong ke supplier / dibayar pabrik" : "Ketuk: potongan / biaya tambahan"}
              disabled={pph}
              onClick={() => {
                if (b.bm) {
                  const sifat: Partial<Penyesuaian> = sifatBm(b.pabrik ? "potong" : "pabrik");
                  ubah(i, { jenis: sifat.jenis, pabrik: sifat.pabrik });
                } else ubah(i, { jenis: b.jenis === "potongan" ? "tambahan" : "potongan" });
              }}
            >
              {b.jenis === "potongan" ? "−" : "+"}
            </button>
            <input aria-label="Keterangan" value={b.label} maxLength={80} onChange={(e) => ubah(i, { label: e.target.value })} />
            <label>
              {pph ? "%" : "Rp"}
              <input
                aria-label={pph ? "Tarif PPh (%)" : `Jumlah ${b.label || "baris"}`}
                inputMode="decimal"
                value={b.teks ?? (pph ? formatMaks(b.pph!, 3) : String(b.jumlah))}
                onChange={(e) => ubah(i, { teks: e.target.value })}
              />
            </label>
            {pph &&
              TARIF_PPH_PILIHAN.map((t) => (
                <button key={t} type="button" onClick={() => ubah(i, { teks: formatMaks(t, 3) })}>
                  {formatMaks(t, 3)}%
                </button>
              ))}
            {b.pabrik && !b.biayaId ? (
              <span className="lencana">Pabrik</span>
            ) : (
              <button
                type="button"
                aria-pressed={!b.tanpaNota}
                className={b.tanpaNota ? "coret" : undefined}
                onClick={() => ubah(i, { tanpaNota: b.tanpaNota ? undefined : true })}
              >
                Nota
              </button>
            )}
            {b.pabrik && b.biayaId && <span className="lencana">Pabrik</span>}
            <button type="button" aria-label={`Hapus baris ${b.label}`} onClick={() => hapus(i)}>
              ✕
            </button>
            {catatanBaris(b, p).map((c) => (
              <small key={c}>{c}</small>
            ))}
          </div>
        );
      })}
      {p.baris.some((b) => b.bm) && (
        <p className="petunjuk">
          {LABEL_BM} dihitung dari tarif per jenis kayu; ketuk − / + untuk memilih dipotong ke supplier atau dibayar pabrik.
        </p>
      )}
      {p.catatanPph && <p className="petunjuk">{p.catatanPph}</p>}
      <div className="tombol-tambah">
        <button type="button" onClick={() => tambah({ id: p.buatId(), label: "", jumlah: 0, jenis: "potongan", teks: "" })}>
          + Potongan
        </button>
        <button type="button" onClick={() => tambah({ id: p.buatId(), label: "", jumlah: 0, jenis: "tambahan", teks: "" })}>
          + Biaya
        </button>
        {!adaPph && (
          <button type="button" onClick={() => tambah(barisPph(p.buatId(), p.aturan, tarifAwal(p.aturan), p.nilaiKayu))}>
            + Potongan PPh
          </button>
        )}
      </div>
    </section>
  );
}
