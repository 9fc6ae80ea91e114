import { describe, expect, it } from "vitest";
import type { JenisKayu } from "../measure/jenisKayu";
import { tabelHarga } from "./gridHarga";

const meranti: JenisKayu = {
  id: "m", nama: "Meranti",
  varian: [{ id: "v1", label: "Super", panjang: 130, harga: 900 }, { id: "v2", label: "", panjang: 260, harga: 0 }],
  hargaKelas: [{ dMin: 20, dMax: 29, harga: 1000, hargaVarian: { v2: 1100 } }, { dMin: 30, dMax: 999, harga: 1500 }],
};
const jati: JenisKayu = { id: "j", nama: "Jati", harga: 2000, panjang: 100 };
const kosong: JenisKayu = { id: "k", nama: "Kosong", harga: 0 };
const khusus = [{ jenisId: "m", kelas: { "20-29|v1": 1200 } }, { jenisId: "j", varian: { v1: 2500 } }];

const sel = (t: ReturnType<typeof tabelHarga>[number]) =>
  t.baris.map((b) => [b.label, ...b.sel.map((s) => (s.khusus ? `★${s.harga}` : s.harga))]);

describe("buying-price tables", () => {
  it("puts special prices over the company's and drops species without any price", () => {
    const [m, j] = tabelHarga([meranti, jati, kosong], khusus, true);
    expect(m!.kolom).toEqual(["Super", "260 cm"]);
    expect(sel(m!)).toEqual([["D 20–29", "★1200", 1100], ["D ≥ 30", 1500, 1500], ["Di luar kelas", 900, 0]]);
    expect([j!.kolom, sel(j!), j!.adaKhusus]).toEqual([["100 cm"], [["Semua diameter", "★2500"]], true]);
  });

  it("shows only the company's prices while the supplier's special prices are off", () => {
    const tabel = tabelHarga([meranti, jati], khusus, false);
    expect(tabel.map((t) => t.adaKhusus)).toEqual([false, false]);
    expect(sel(tabel[1]!)).toEqual([["Semua diameter", 2000]]);
  });

  it("leaves out the out-of-class row when no variant has a price", () => {
    const t = tabelHarga([{ ...meranti, varian: meranti.varian!.map((v) => ({ ...v, harga: 0 })) }], [], false);
    expect(t[0]!.baris.map((b) => b.label)).toEqual(["D 20–29", "D ≥ 30"]);
  });
});
