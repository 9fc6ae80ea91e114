// WhatsApp reminder texts for a debt, and the party's phone number from master data.
import { hariKalender, tanggalBulanTahun } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { dibayar, sisa, type Utang } from "../booking/utang";

/** Digits with the country code 62, or nothing when the number is not 9 to 15 digits long. */
export function normalisasiTelepon(teks: unknown): string | undefined {
  let t = String(teks ?? "").replace(/[^\d+]/g, "");
  if (t.startsWith("+")) t = t.slice(1);
  else if (t.startsWith("00")) t = t.slice(2);
  if (t.startsWith("0")) t = "62" + t.slice(1);
  else if (t.startsWith("8")) t = "62" + t;
  t = t.replace(/\D/g, "");
  return t.length >= 9 && t.length <= 15 ? t : undefined;
}

function namaSama(a: unknown): string {
  return String(a ?? "").trim().toLowerCase().replace(/\s+/g, " ");
}

type Kontak = { nama?: unknown; telepon?: unknown; dihapus?: unknown };

/** The first live master record of the party whose phone normalises, searched by the party's kind. */
export function teleponPihak(
  u: Pick<Utang, "pihak" | "tipePihak">,
  master: { supplier: readonly Kontak[]; buyer: readonly Kontak[]; karyawan: readonly Kontak[] },
): string | undefined {
  const urutan =
    u.tipePihak === "supplier"
      ? [master.supplier]
      : u.tipePihak === "buyer"
        ? [master.buyer]
        : u.tipePihak === "karyawan"
          ? [master.karyawan]
          : [master.buyer, master.supplier, master.karyawan];
  const nama = namaSama(u.pihak);
  for (const daftar of urutan) {
    for (const k of daftar) {
      if (k.dihapus || namaSama(k.nama) !== nama) continue;
      const no = normalisasiTelepon(k.telepon);
      if (no) return no;
    }
  }
  return undefined;
}

/** Keeps single blank lines after text only; never a blank line first or two in a row. */
function rapikan(baris: readonly string[]): string {
  const hasil: string[] = [];
  for (const b of baris) {
    if (b !== "" || (hasil.length > 0 && hasil[hasil.length - 1] !== "")) hasil.push(b);
  }
  return hasil.join("\n").trim();
}

export function pesanWa(u: Utang, perusahaan: string): string {
  const p = dibayar(u);
  const r = sisa(u);
  const tempo = u.jatuhTempo ? tanggalBulanTahun(hariKalender(u.jatuhTempo)) : "";
  const sapa = `Halo ${u.pihak.trim() || "Bapak/Ibu"},`;
  const total = p > 0 ? `(Total ${formatRupiah(u.jumlah)}, sudah dibayar ${formatRupiah(p)}.)` : "";
  const ket = u.catatan.trim() ? `Keterangan: ${u.catatan.trim()}` : "";
  if (u.arah === "piutang") {
    const kami = perusahaan.trim() || "kami";
    const tagih = `Kami dari ${kami} ingin mengingatkan tagihan sebesar *${formatRupiah(r)}*${tempo ? ` yang jatuh tempo ${tempo}` : ""}.`;
    return rapikan([sapa, "", tagih, total, ket, "", "Mohon konfirmasinya. Terima kasih."]);
  }
  const catat = `Kami dari ${perusahaan.trim()} mencatat sisa pembayaran kami sebesar *${formatRupiah(r)}*${tempo ? `, jatuh tempo ${tempo}` : ""}.`;
  return rapikan([sapa, "", catat, total, ket, "", "Terima kasih."]);
}

/** WhatsApp's click-to-chat link, with the number in the path when it is known. */
export function tautanWa(teks: string, telepon?: string): string {
  return `https://wa.me/${telepon ?? ""}?text=${encodeURIComponent(teks)}`;
}
