// Employee advances: receivables of kind `karyawan`, paid back by salary deductions that carry the slip's id.
import { keWaktu, NAMA_BULAN, sah, tanggalPendek } from "../../format/tanggal";
import { samaPihak, type Pembayaran, type Utang } from "../booking/utang";
import { namaPeriode, rupiah } from "./hitung";
import type { KasbonSlip, SlipGaji } from "./jenis";

export type Kasbon = Utang & { cicilanGaji?: number };

export function adalahKasbon(u: Pick<Utang, "arah" | "tipePihak">): boolean {
  return u.arah === "piutang" && u.tipePihak === "karyawan";
}

export function sisaKasbon(u: Pick<Utang, "jumlah" | "pembayaran">): number {
  const bayar = (u.pembayaran ?? []).reduce((t, p) => t + rupiah(p.jumlah), 0);
  return Math.max(0, rupiah(u.jumlah) - bayar);
}

function urutTanggal(a: Kasbon, b: Kasbon): number {
  return keWaktu(a.tanggal).getTime() - keWaktu(b.tanggal).getTime();
}

export function kasbonPihak(utang: readonly Utang[], nama: string): Kasbon[] {
  return (utang as Kasbon[]).filter((u) => adalahKasbon(u) && samaPihak(u.pihak, nama)).sort(urutTanggal);
}

/** An employee's advances still owed, oldest first. */
export function kasbonTerbuka(utang: readonly Utang[], nama: string): Kasbon[] {
  return kasbonPihak(utang, nama).filter((u) => sisaKasbon(u) > 0);
}

function catatanKurung(u: Pick<Utang, "catatan">): string {
  const c = (u.catatan ?? "").trim();
  return c ? ` (${c})` : "";
}

/** "Kasbon 5 Jan 2026 (beli obat)": the label of an automatic deduction. */
export function labelKasbon(u: Pick<Utang, "tanggal" | "catatan">): string {
  return `Kasbon ${tanggalPendek(keWaktu(u.tanggal))}${catatanKurung(u)}`;
}

/** "Kasbon 05 Jan 2026 (beli obat)": the label a row typed in the draft editor gets. */
export function labelKasbonEditor(u: Pick<Utang, "tanggal" | "catatan">): string {
  const d = keWaktu(u.tanggal);
  if (!sah(d)) return `Kasbon${catatanKurung(u)}`;
  const hari = String(d.getDate()).padStart(2, "0");
  return `Kasbon ${hari} ${NAMA_BULAN[d.getMonth()]!.slice(0, 3)} ${d.getFullYear()}${catatanKurung(u)}`;
}

/** Deductions from the advances, oldest first, by instalment or in one go, never beyond `tersedia`. */
export function potongOtomatis(kasbon: readonly Kasbon[], tersedia: number): KasbonSlip[] {
  let sisaUang = Math.max(0, Math.round(Number.isFinite(tersedia) ? tersedia : 0));
  const hasil: KasbonSlip[] = [];
  for (const u of kasbon) {
    if (sisaUang <= 0) break;
    const s = sisaKasbon(u);
    const cicilan = rupiah(u.cicilanGaji) > 0 ? rupiah(u.cicilanGaji) : s;
    const ambil = Math.min(s, cicilan, sisaUang);
    if (ambil <= 0) continue;
    hasil.push({ utangId: u.id, jumlah: ambil, keterangan: labelKasbon(u) });
    sisaUang -= ambil;
  }
  return hasil;
}

/** Rows deducting the same advance become one: their payment would share one id. */
export function gabungKasbon(baris: readonly KasbonSlip[]): KasbonSlip[] {
  const per = new Map<string, KasbonSlip>();
  for (const b of baris) {
    const ada = per.get(b.utangId);
    if (ada) ada.jumlah += rupiah(b.jumlah);
    else per.set(b.utangId, { ...b, jumlah: rupiah(b.jumlah) });
  }
  return [...per.values()];
}

/** What the advance would still owe without this slip: its ceiling for the slip's deduction. */
export function sisaTanpaSlip(u: Pick<Utang, "jumlah" | "pembayaran">, slipId: string): number {
  return sisaKasbon({ jumlah: u.jumlah, pembayaran: (u.pembayaran ?? []).filter((p) => p.slipId !== slipId) });
}

export function idBayarSlip(slipId: string, utangId: string): string {
  return `gaji-${slipId}-${utangId}`;
}

/**
 * The advances after paying (or cancelling) a slip: this slip's payments are replaced by one per advance it
 * deducts. Only the changed advances are returned.
 */
export function terapkanSlip(
  slip: Pick<SlipGaji, "id" | "periode" | "kasbon">,
  utang: readonly Utang[],
  tanggal: string,
  batal: boolean,
): Utang[] {
  const potong = new Map(gabungKasbon(slip.kasbon ?? []).map((k) => [k.utangId, k.jumlah]));
  const tersentuh = utang.filter(
    (u) => potong.has(u.id) || (u.pembayaran ?? []).some((p) => p.slipId === slip.id),
  );
  return tersentuh.map((u) => {
    const pembayaran: Pembayaran[] = (u.pembayaran ?? []).filter((p) => p.slipId !== slip.id);
    const jumlah = potong.get(u.id) ?? 0;
    if (!batal && jumlah > 0) {
      pembayaran.push({
        id: idBayarSlip(slip.id, u.id),
        tanggal,
        jumlah,
        catatan: `Potong gaji ${namaPeriode(slip.periode)}`,
        slipId: slip.id,
      });
    }
    return { ...u, pembayaran };
  });
}

/** The employee's advances left after this payday, as the printed slip shows it. */
export function sisaSetelahGajian(slip: Pick<SlipGaji, "nama" | "kasbon" | "dibayar">, utang: readonly Utang[]): number {
  const sisa = kasbonPihak(utang, slip.nama).reduce((t, u) => t + sisaKasbon(u), 0);
  const potong = slip.dibayar ? 0 : gabungKasbon(slip.kasbon ?? []).reduce((t, k) => t + k.jumlah, 0);
  return Math.max(0, sisa - potong);
}

/** How many paydays an advance takes at its instalment. */
export function kaliGajian(jumlah: number, cicilan: number): number {
  return Math.ceil(jumlah / cicilan);
}
