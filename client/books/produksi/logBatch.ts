// The logs a batch takes from log stock: per species either counted per diameter row or as a volume, checked
// against the stock computed without the batch being edited (so an edit offers its own logs again).
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { lineVolume, type GarisUkur } from "../../measure/garis";
import { pecahLabel, stokBaru, TOLERANSI_M3, type StokJenis } from "../stok/hitungStok";
import { bacaBatang, garisDiameter, garisVolumeJenis } from "../stok/koreksi";
import { parseUkuran } from "../../format/masukan";
import { bulat9 } from "./potongan";

export interface IsianLog {
  cara: "diameter" | "volume";
  /** Pieces typed per diameter row key. */
  perDiameter: Record<string, string>;
  volume: string;
  batang: string;
}

export function isianLogKosong(s: StokJenis | undefined): IsianLog {
  return { cara: s && adaBarisDiameter(s) ? "diameter" : "volume", perDiameter: {}, volume: "", batang: "" };
}

/**
 * The stock an edit of a stored batch checks against: every species and diameter row the batch took from is
 * there, with nothing left when its purchase was deleted, recounted or sold since, so the stored counts stay
 * in view and are refused rather than dropped from the batch unseen.
 */
export function stokUntukUbah(stok: readonly StokJenis[], masuk: readonly GarisUkur[]): StokJenis[] {
  const hasil = stok.map((s) => ({ ...s, rows: [...s.rows] }));
  for (const g of masuk) {
    const { jenis, varian } = pecahLabel(g.label);
    let s = hasil.find((x) => x.jenis === jenis);
    if (!s) hasil.push((s = stokBaru(jenis)));
    if (typeof g.tengah !== "number" || !varian) continue;
    const kunci = `${varian}|${g.tengah}`;
    if (!s.rows.some((b) => b.kunci === kunci)) {
      s.rows.push({ kunci, varian, d: g.tengah, masuk: 0, keluar: 0, koreksi: 0, sisa: 0, volSatuan: g.volumeSatuan });
    }
  }
  return hasil;
}

/** Species a batch may take: some volume or pieces remain. */
export function jenisTersedia(stok: readonly StokJenis[]): StokJenis[] {
  return stok.filter((s) => s.sisaVol > TOLERANSI_M3 || s.sisaBtg > 0);
}

/** The per-diameter way is offered only when some row still has pieces. */
export function adaBarisDiameter(s: StokJenis): boolean {
  return s.rows.some((b) => b.sisa > 0);
}

/** Per diameter when chosen and offered, or when counts are stored per diameter whose rows have run out since. */
export function caraDiameter(s: StokJenis, isian: IsianLog): boolean {
  return isian.cara === "diameter" && (adaBarisDiameter(s) || Object.values(isian.perDiameter).some((t) => (bacaBatang(t) ?? 0) > 0));
}

/** The choices of a stored batch, so editing shows what was taken. */
export function isianDariMasuk(masuk: readonly GarisUkur[]): Record<string, IsianLog> {
  const hasil: Record<string, IsianLog> = {};
  for (const g of masuk) {
    const { jenis, varian } = pecahLabel(g.label);
    const isi = (hasil[jenis] ??= { cara: "volume", perDiameter: {}, volume: "", batang: "" });
    if (typeof g.tengah === "number" && varian) {
      isi.cara = "diameter";
      const kunci = `${varian}|${g.tengah}`;
      isi.perDiameter[kunci] = String((Number(isi.perDiameter[kunci]) || 0) + g.jumlah);
    } else {
      // 0,3 × 3 is 0,8999999999999999 in floating point; the field shows what was typed.
      isi.volume = String(bulat9(lineVolume(g))).replace(".", ",");
      isi.batang = g.volumeSaja ? "" : String(g.jumlah);
    }
  }
  return hasil;
}

export interface HasilMasuk {
  /** The lines read so far; shown in the live figures even while a message stops the save. */
  items: GarisUkur[];
  galat?: string;
}

function perDiameter(s: StokJenis, isian: IsianLog): HasilMasuk {
  const items: GarisUkur[] = [];
  let galat: string | undefined;
  for (const b of s.rows) {
    const teks = (isian.perDiameter[b.kunci] ?? "").trim();
    if (!teks) continue;
    const n = bacaBatang(teks);
    if (n === undefined) {
      galat ??= "Jumlah batang harus angka bulat.";
      continue;
    }
    if (n <= 0) continue;
    if (n > b.sisa) galat ??= `Sisa ${s.jenis} D ${b.d} (${b.varian}) hanya ${formatJumlah(b.sisa)} batang.`;
    items.push(garisDiameter(s.jenis, b, n));
  }
  return { items, galat };
}

function perVolume(s: StokJenis, isian: IsianLog, desimal: Desimal): HasilMasuk {
  const teksVolume = isian.volume.trim();
  const volume = parseUkuran(teksVolume);
  // Typed but unreadable is no "nothing taken": skipping it would save the batch without this species.
  if (volume === null) return teksVolume ? { items: [], galat: `Volume ${s.jenis}: isi dengan angka, mis. 1,25.` } : { items: [] };
  if (!(volume > 0)) return { items: [] };
  const teksBatang = isian.batang.trim();
  const batang = teksBatang ? bacaBatang(teksBatang) : 0;
  const items = [garisVolumeJenis(s.jenis, volume, batang ?? 0)];
  if (batang === undefined) return { items, galat: "Jumlah batang harus angka bulat." };
  if (volume > s.sisaVol + TOLERANSI_M3) return { items, galat: `Sisa stok ${s.jenis} hanya ${formatVolume(s.sisaVol, desimal)} m³.` };
  if (batang > s.sisaBtg) return { items, galat: `Sisa stok ${s.jenis} hanya ${formatJumlah(s.sisaBtg)} batang.` };
  return { items };
}

/** The `masuk` lines of the chosen species; a species with nothing typed is skipped silently. */
export function susunMasuk(stok: readonly StokJenis[], dipilih: readonly string[], isian: Record<string, IsianLog>, desimal: Desimal): HasilMasuk {
  const items: GarisUkur[] = [];
  let galat: string | undefined;
  for (const jenis of dipilih) {
    const s = stok.find((x) => x.jenis === jenis);
    if (!s) continue;
    const isi = isian[jenis] ?? isianLogKosong(s);
    const h = caraDiameter(s, isi) ? perDiameter(s, isi) : perVolume(s, isi, desimal);
    items.push(...h.items);
    galat ??= h.galat;
  }
  if (items.length === 0) galat ??= "Isi log yang diolah (per diameter atau volume) minimal satu jenis kayu.";
  return galat ? { items, galat } : { items };
}
