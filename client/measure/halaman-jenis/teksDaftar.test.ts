import { describe, expect, it } from "vitest";
import type { JenisKayu } from "../jenisKayu";
import { classCountText, diameterText, inputTexts } from "./teksDaftar";

describe("species list texts", () => {
  const polos: JenisKayu = { id: "a", nama: "Akasia", panjang: 130, harga: 0, dMin: 8, dMax: 50, langkah: 1 };
  const berkelas: JenisKayu = {
    id: "m",
    nama: "Meranti",
    varian: [
      { id: "v1", label: "Super", panjang: 130, harga: 900000, spek: "rotary" },
      { id: "v2", label: "", panjang: 260, harga: 0 },
    ],
    dMin: 10.5,
    dMax: 60,
    langkah: 0.5,
    hargaKelas: [{ dMin: 10, dMax: 999, harga: 1 }],
  };

  it.each<[JenisKayu, string[], string, string]>([
    [polos, ["130 cm · tanpa harga"], "8–50 cm, langkah 1", "-"],
    [{ ...polos, harga: 1250000 }, ["130 cm · Rp 1.250.000/m³"], "8–50 cm, langkah 1", "-"],
    [
      berkelas,
      ["Super 130 (rotary) · harga per kelas, di luar kelas Rp 900.000/m³", "260 cm · harga per kelas"],
      "10,5–60 cm, langkah 0,5",
      "1 kelas",
    ],
  ])("%#", (j, input, diameter, kelas) => {
    expect([inputTexts(j), diameterText(j), classCountText(j)]).toEqual([input, diameter, kelas]);
  });
});
