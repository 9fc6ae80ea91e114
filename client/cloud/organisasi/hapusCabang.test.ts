import { describe, expect, it } from "vitest";
import { GalatBackend } from "../galat";
import { hapusCabang } from "./hapusCabang";
import { OrganisasiPalsu } from "./uji/organisasiPalsu";

const CABANG = { id: "c2", nama: "Kudus", alamat: "" };
const fk = new GalatBackend({ code: "23503", message: 'update or delete on table "cabang" violates foreign key constraint' }, 409);

function port(hapus: () => Promise<string[]>, hitung: (t: string) => Promise<number>) {
  const p = new OrganisasiPalsu();
  p.hapusCabang = hapus;
  p.hitungPemakaian = (t: "rekap" | "kas" | "utang") => hitung(t);
  return p;
}

describe("deleting a branch", () => {
  it.each<[string, (t: string) => Promise<number>, string]>([
    [
      "names the live rows that hold it",
      async (t) => ({ rekap: 3, kas: 0, utang: 1 })[t] ?? 0,
      "Cabang Kudus tidak bisa dihapus karena masih punya 3 transaksi, 1 utang/piutang. Hapus atau pindahkan data tersebut lebih dulu.",
    ],
    [
      "only deleted records: the history text",
      async () => 0,
      'Cabang Kudus tidak bisa dihapus karena pernah dipakai mencatat transaksi, kas, atau utang (termasuk yang sudah dihapus, tetap tersimpan sebagai riwayat). Cabang tanpa anggota boleh dibiarkan, atau ganti namanya lewat "Ubah".',
    ],
    [
      "counting failed: the history text",
      async () => {
        throw new TypeError("Failed to fetch");
      },
      "Cabang Kudus tidak bisa dihapus karena pernah dipakai",
    ],
  ])("a foreign-key refusal %s", async (_n, hitung, pesan) => {
    await expect(hapusCabang(port(async () => Promise.reject(fk), hitung), CABANG)).rejects.toThrow(pesan);
  });

  it("a delete that removed nothing is the main branch; other errors pass unchanged", async () => {
    await expect(hapusCabang(port(async () => [], async () => 0), CABANG)).rejects.toThrow("Cabang utama tidak bisa dihapus.");
    const lain = new GalatBackend({ code: "42501", message: "permission denied" }, 403);
    await expect(hapusCabang(port(async () => Promise.reject(lain), async () => 0), CABANG)).rejects.toBe(lain);
    await expect(hapusCabang(port(async () => ["c2"], async () => 0), CABANG)).resolves.toBeUndefined();
  });
});
