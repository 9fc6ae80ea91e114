// Figures derived from a debt record; nothing here is stored.
import { hariKalender, selisihHari } from "../../format/tanggal";
import { sisa, type TipePihak, type Utang } from "../booking/utang";

export const LABEL_TIPE: Record<TipePihak, string> = {
  supplier: "Supplier",
  buyer: "Buyer",
  karyawan: "Karyawan",
  lainnya: "Lainnya",
};

export function labelTipe(t: unknown): string {
  return LABEL_TIPE[t as TipePihak] ?? String(t ?? "");
}

/** The amount before any later addition. */
export function jumlahAwal(u: Pick<Utang, "jumlah" | "tambahan">): number {
  return u.jumlah - (u.tambahan ?? []).reduce((t, x) => t + x.jumlah, 0);
}

export type StatusTempo = "lewat" | "hariIni" | "segera";

/** Calendar days from today to the due day; NaN without a readable due date. */
export function hariKeJatuhTempo(u: Pick<Utang, "jatuhTempo">, sekarang: Date): number {
  if (!u.jatuhTempo) return NaN;
  return selisihHari(sekarang, hariKalender(u.jatuhTempo));
}

export function statusTempo(hari: number): StatusTempo {
  return hari < 0 ? "lewat" : hari === 0 ? "hariIni" : "segera";
}

export function lewatJatuhTempo(u: Pick<Utang, "jatuhTempo" | "jumlah" | "pembayaran">, sekarang: Date): boolean {
  return sisa(u) > 0 && hariKeJatuhTempo(u, sekarang) < 0;
}

export interface RingkasanUtang {
  utang: number;
  sisaUtang: number;
  piutang: number;
  sisaPiutang: number;
}

export function ringkasanUtang(daftar: readonly Utang[]): RingkasanUtang {
  const r = { utang: 0, sisaUtang: 0, piutang: 0, sisaPiutang: 0 };
  for (const u of daftar) {
    if (u.arah === "utang") {
      r.utang += u.jumlah;
      r.sisaUtang += sisa(u);
    } else if (u.arah === "piutang") {
      r.piutang += u.jumlah;
      r.sisaPiutang += sisa(u);
    }
  }
  return r;
}
