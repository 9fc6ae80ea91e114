// Deleting a branch: the backend refuses while transactions, cash or debt rows still point at it, and
// removes nothing for the main branch. Both outcomes get a text that says what to do.
import type { Cabang } from "./cabangAktif";
import type { PortOrganisasi } from "./port";

export function pesanCabangDipakai(nama: string, jumlah: { rekap: number; kas: number; utang: number } | undefined): string {
  const bagian = jumlah
    ? [
        jumlah.rekap > 0 && `${jumlah.rekap} transaksi`,
        jumlah.kas > 0 && `${jumlah.kas} catatan kas`,
        jumlah.utang > 0 && `${jumlah.utang} utang/piutang`,
      ].filter((b): b is string => typeof b === "string")
    : [];
  if (bagian.length > 0) {
    return `Cabang ${nama} tidak bisa dihapus karena masih punya ${bagian.join(", ")}. Hapus atau pindahkan data tersebut lebih dulu.`;
  }
  return (
    `Cabang ${nama} tidak bisa dihapus karena pernah dipakai mencatat transaksi, kas, atau utang ` +
    `(termasuk yang sudah dihapus, tetap tersimpan sebagai riwayat). Cabang tanpa anggota boleh dibiarkan, ` +
    `atau ganti namanya lewat "Ubah".`
  );
}

function kunciAsing(galat: unknown): boolean {
  if (typeof galat !== "object" || galat === null) return false;
  const g = galat as { code?: unknown; message?: unknown };
  return g.code === "23503" || String(g.message ?? "").toLowerCase().includes("foreign key");
}

export const KONFIRMASI_HAPUS_CABANG = (nama: string) =>
  `Hapus cabang ${nama}? Hanya bisa bila belum punya transaksi, kas, atau utang. Anggotanya pindah ke cabang utama.`;

export async function hapusCabang(port: PortOrganisasi, cabang: Cabang): Promise<void> {
  let terhapus: string[];
  try {
    terhapus = await port.hapusCabang(cabang.id);
  } catch (galat) {
    if (!kunciAsing(galat)) throw galat;
    let jumlah: { rekap: number; kas: number; utang: number } | undefined;
    try {
      const [rekap, kas, utang] = await Promise.all(
        (["rekap", "kas", "utang"] as const).map((t) => port.hitungPemakaian(t, cabang.id)),
      );
      jumlah = { rekap: rekap!, kas: kas!, utang: utang! };
    } catch {
      jumlah = undefined;
    }
    throw new Error(pesanCabangDipakai(cabang.nama, jumlah), { cause: galat });
  }
  if (terhapus.length === 0) throw new Error("Cabang utama tidak bisa dihapus.");
}
