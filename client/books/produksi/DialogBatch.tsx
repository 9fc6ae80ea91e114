// The batch dialog: logs taken from log stock, the output, waste and a note, with live figures and the
// yield. The sawmill and the veneer peeling share it; a variant brings its own output rows.
import { useState, type ReactNode } from "react";
import { uuidBaru } from "../../cloud/idPengajuan";
import { totals } from "../../measure/garis";
import { formatJumlah } from "../../format/angka";
import type { Desimal } from "../../format/volume";
import type { StokJenis } from "../stok/hitungStok";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import { BagianLog } from "./BagianLog";
import { barisDariLimbah, EditorLimbah, susunLimbah, type BarisLimbah } from "./EditorLimbah";
import { isianDariMasuk, jenisTersedia, stokUntukUbah, susunMasuk, type IsianLog } from "./logBatch";
import { PilihTanggal, tanggalPilihan, type PilihanTanggal } from "./PilihTanggal";
import { formatPersen, jenisLogDiolah, rendemen, warnaRendemen, type RekamanProduksi } from "./rekaman";

export interface HasilVarian {
  volume: number;
  jumlah: number;
  isian: Partial<RekamanProduksi>;
  galat?: string;
}

export interface VarianBatch<B> {
  judulBaru: string;
  judulUbah: string;
  tombol: string;
  labelHasil: string;
  singkat: "btg" | "lbr";
  kata: "batang" | "lembar";
  pakaiUnit: boolean;
  jenisLimbah: readonly string[];
  barisAwal(lama?: RekamanProduksi): B[];
  susun(baris: B[]): HasilVarian;
  editor(p: { baris: B[]; ubah(b: B[]): void }): ReactNode;
  /** Veneer volumes keep more decimals than sawn timber. */
  volume(m3: number, desimal: Desimal): string;
}

export interface SimpanRekaman {
  isian: Partial<RekamanProduksi> & { tanggal: string };
  id(bagian: "produksi" | "kas"): string;
}

export function DialogBatch<B>(props: {
  varian: VarianBatch<B>;
  lama?: RekamanProduksi;
  /** Log stock without the batch being edited. */
  stokLog: readonly StokJenis[];
  unitMaks: number;
  karyawan: readonly string[];
  desimal: Desimal;
  sekarang(): Date;
  simpan(s: SimpanRekaman): Promise<unknown>;
  tutup(): void;
}) {
  const { varian, lama } = props;
  const stokLog = lama?.masuk ? stokUntukUbah(props.stokLog, lama.masuk) : props.stokLog;
  // The stored batch's own species stay on offer when their logs have run out since, so an edit can drop them.
  const milikBatch = lama ? jenisLogDiolah(lama) : [];
  const stok = stokLog.filter((s) => jenisTersedia([s]).length > 0 || milikBatch.includes(s.jenis));
  const [tanggal, setTanggal] = useState<PilihanTanggal>(0);
  const [unit, setUnit] = useState(lama?.unit ?? 1);
  const [operator, setOperator] = useState(lama?.operator ?? "");
  const [dipilih, setDipilih] = useState<string[]>(() => (lama ? milikBatch : stok.slice(0, 1).map((s) => s.jenis)));
  const [isianLog, setIsianLog] = useState<Record<string, IsianLog>>(() => (lama?.masuk ? isianDariMasuk(lama.masuk) : {}));
  const [baris, setBaris] = useState<B[]>(() => varian.barisAwal(lama));
  const [limbah, setLimbah] = useState<BarisLimbah[]>(() => (lama?.limbah ?? []).map(barisDariLimbah));
  const [catatan, setCatatan] = useState(lama?.catatan ?? "");
  const { kirim, sibuk, galat, setGalat } = useKirim();
  const unitMaks = Math.max(props.unitMaks, lama?.unit ?? 0);
  const pakaiUnit = varian.pakaiUnit && unitMaks > 1;

  const masuk = susunMasuk(stokLog, dipilih, isianLog, props.desimal);
  const { volume: logVol, batang: logBtg } = totals(masuk.items, { lewatiVolumeSaja: true });
  const hasil = varian.susun(baris);
  const persen = rendemen(hasil.volume, logVol);
  const v = (m3: number) => varian.volume(m3, props.desimal);

  const simpan = () => {
    const pesan =
      masuk.galat ??
      hasil.galat ??
      (persen > 100 ? `Rendemen di atas 100%: volume hasil lebih besar dari volume log. Periksa kembali ukuran dan jumlah ${varian.kata}.` : undefined);
    if (pesan) return setGalat(pesan);
    const isian: SimpanRekaman["isian"] = {
      tanggal: tanggalPilihan(tanggal, props.sekarang(), lama?.tanggal),
      jenis: "produksi",
      unit: pakaiUnit ? unit : undefined,
      operator: operator.trim(),
      masuk: masuk.items,
      ...hasil.isian,
      limbah: susunLimbah(limbah),
      catatan: catatan.trim(),
    };
    void kirim((id) => props.simpan({ isian, id })).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={lama ? varian.judulUbah : varian.judulBaru} kirim={simpan} tutup={props.tutup}>
      <dl className="buku-angka">
        <div>
          <dt>Log</dt>
          <dd>{v(logVol)} m³</dd>
          <dd>{formatJumlah(logBtg)} btg</dd>
        </div>
        <div>
          <dt>{varian.labelHasil}</dt>
          <dd>{v(hasil.volume)} m³</dd>
          <dd>
            {formatJumlah(hasil.jumlah)} {varian.singkat}
          </dd>
        </div>
        <div>
          <dt>Rendemen</dt>
          <dd data-warna={warnaRendemen(persen)}>{formatPersen(persen)}</dd>
        </div>
      </dl>
      <PilihTanggal nilai={tanggal} ubah={setTanggal} tetap={!!lama} />
      {pakaiUnit && (
        <fieldset className="buku-pilihan">
          <legend>Unit sawmill</legend>
          {Array.from({ length: unitMaks }, (_, i) => i + 1).map((n) => (
            <button key={n} type="button" aria-pressed={unit === n} onClick={() => setUnit(n)}>
              Unit {n}
            </button>
          ))}
        </fieldset>
      )}
      <label>
        Operator / regu
        <input list="daftar-operator-produksi" placeholder="mis. Regu Pak Joko" value={operator} onChange={(e) => setOperator(e.target.value)} />
        <datalist id="daftar-operator-produksi">
          {props.karyawan.map((k) => (
            <option key={k} value={k} />
          ))}
        </datalist>
      </label>
      <BagianLog
        stok={stok}
        dipilih={dipilih}
        isian={isianLog}
        desimal={props.desimal}
        ubahPilihan={setDipilih}
        ubahIsian={(j, isi) => setIsianLog({ ...isianLog, [j]: isi })}
      />
      {varian.editor({ baris, ubah: setBaris })}
      <EditorLimbah baris={limbah} jenis={varian.jenisLimbah} ubah={setLimbah} idBaru={uuidBaru} />
      <label>
        Catatan
        <input placeholder="mis. Mesin sempat mati 1 jam" value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          {varian.tombol}
        </button>
      </div>
    </Dialog>
  );
}
