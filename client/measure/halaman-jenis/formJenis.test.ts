import { describe, expect, it } from "vitest";
import type { JenisKayu } from "../jenisKayu";
import {
  addClass,
  addGrade,
  addLength,
  buildSpecies,
  classExample,
  defaultClasses,
  formBaru,
  formDariJenis,
  formVariantLabel,
  newVariantId,
  removeVariant,
  rowCount,
  setPerClass,
  type FormJenis,
} from "./formJenis";

const idBaru = () => "baru-1";

function form(isi: Partial<FormJenis>): FormJenis {
  return { ...formBaru(), nama: "Sengon", ...isi };
}

function urutan(...angka: number[]) {
  let i = 0;
  return () => angka[i++ % angka.length]!;
}

describe("variant buttons", () => {
  it("+ Panjang lain takes the first unused usual length, then none", () => {
    let f = formBaru();
    f = addLength(f, urutan(0.1));
    expect(f.varian.map((v) => v.panjang)).toEqual(["130", "100"]);
    f = addLength(f, urutan(0.2));
    expect(f.varian.map((v) => v.panjang)).toEqual(["130", "100", "200"]);
    expect(addLength(f)).toBe(f);
    const pendek = form({ varian: [{ ...f.varian[0]!, panjang: "100" }, { ...f.varian[0]!, id: "v2", panjang: "200" }] });
    expect(addLength(pendek).varian.at(-1)!.panjang).toBe("130");
  });

  it("+ Grade labels Super/Standar on the first length, a third grade unlabelled", () => {
    let f = addGrade(formBaru());
    expect(f.varian.map((v) => [v.label, v.panjang])).toEqual([["Super", "130"], ["Standar", "130"]]);
    f = addGrade(f);
    expect(f.varian.map((v) => v.label)).toEqual(["Super", "Standar", ""]);
    const berlabel = addGrade(form({ varian: [{ ...formBaru().varian[0]!, label: "A" }] }));
    expect(berlabel.varian.map((v) => v.label)).toEqual(["A", "Standar"]);
  });

  it("new variant ids are v + six base-36 characters, drawn again on a clash", () => {
    const id = newVariantId(["v1"], urutan(0.5));
    expect(id).toBe("viiiiii");
    expect(newVariantId(["vaaaaaa"], urutan(10 / 36, 10 / 36, 10 / 36, 10 / 36, 10 / 36, 10 / 36, 11 / 36))).toBe(
      "vbaaaaa",
    );
    expect(newVariantId([])).toMatch(/^v[0-9a-z]{6}$/);
  });

  it("the last variant cannot be removed", () => {
    const f = formBaru();
    expect(removeVariant(f, "v1")).toBe(f);
  });

  it.each<[string[][], string[]]>([
    [[["", "130"], ["", "260"]], ["130 cm", "260 cm"]],
    [[["Super", "130"], ["Standar", "130"]], ["Super", "Standar"]],
    [[["Super", "130"], ["Super", "260"]], ["Super 130", "Super 260"]],
  ])("column labels %j", (isi, label) => {
    const f = form({ varian: isi.map(([l, p], i) => ({ id: `v${i}`, label: l!, panjang: p!, harga: "", spek: "" })) });
    expect(f.varian.map((v) => formVariantLabel(f, v))).toEqual(label);
  });
});

describe("classes in the editor", () => {
  it.each<[number | null, [string, string][]]>([
    [8, [["8", "14"], ["15", "19"], ["20", "24"], ["25", "29"], ["30", "39"], ["40", ""]]],
    [null, [["8", "14"], ["15", "19"], ["20", "24"], ["25", "29"], ["30", "39"], ["40", ""]]],
    [22, [["22", "24"], ["25", "29"], ["30", "39"], ["40", ""]]],
    [15, [["15", "19"], ["20", "24"], ["25", "29"], ["30", "39"], ["40", ""]]],
    [45, [["45", ""]]],
  ])("defaults from dMin %s", (dMin, kelas) => {
    expect(defaultClasses(dMin)).toEqual(kelas.map(([a, b]) => ({ dMin: a, dMax: b })));
  });

  it("switching on proposes defaults only when there are none, and + Kelas continues after the last", () => {
    const on = setPerClass(form({ dMin: "20" }), true);
    expect(on.kelas.map((k) => k.dMin)).toEqual(["20", "25", "30", "40"]);
    expect(classExample(on)).toBe(" Contoh: D 20–24, D 25–29, D 30–39");
    const ditutup = { ...on, kelas: on.kelas.slice(0, 2) };
    expect(addClass(ditutup).kelas.at(-1)).toEqual({ dMin: "30", dMax: "", harga: {} });
    expect(addClass(form({ dMin: "12" })).kelas).toEqual([{ dMin: "12", dMax: "", harga: {} }]);
    const off = setPerClass(on, false);
    expect(setPerClass(off, true).kelas).toBe(on.kelas);
  });

  it("counts the table rows live", () => {
    expect(rowCount(form({ dMin: "8", dMax: "50", langkah: "1" }))).toBe(43);
    expect(rowCount(form({ dMin: "10", dMax: "20", langkah: "2,5" }))).toBe(5);
    expect(rowCount(form({ langkah: "" }))).toBe(0);
  });
});

describe("buildSpecies checks, in order", () => {
  const dua = (a: Partial<FormJenis["varian"][0]>, b: Partial<FormJenis["varian"][0]>) => [
    { id: "v1", label: "", panjang: "130", harga: "", spek: "", ...a },
    { id: "v2", label: "", panjang: "130", harga: "", spek: "", ...b },
  ];
  const kelas = (...k: [string, string][]) => k.map(([dMin, dMax]) => ({ dMin, dMax, harga: {} }));
  it.each<[string, Partial<FormJenis>, string]>([
    ["blank name", { nama: "  ", panjang: "0" } as Partial<FormJenis>, 'Isi nama jenis kayu, misalnya "Log Sengon".'],
    ["zero length", { varian: dua({}, { panjang: "0" }), dMin: "0" }, "Isi panjang setiap input dalam cm."],
    ["empty length", { varian: dua({}, { panjang: "" }) }, "Isi panjang setiap input dalam cm."],
    [
      "same length and label, any case",
      { varian: dua({ label: "Super" }, { label: " super" }), dMin: "0" },
      "Dua input memiliki panjang dan label yang sama. Beri label berbeda, misalnya Super dan Standar.",
    ],
    ["dMin 0", { dMin: "0", langkah: "0" }, "Diameter maksimal harus ≥ minimal."],
    ["dMax below dMin", { dMin: "30", dMax: "20" }, "Diameter maksimal harus ≥ minimal."],
    ["dMax empty", { dMax: "" }, "Diameter maksimal harus ≥ minimal."],
    ["step 0", { langkah: "0", dMax: "9000" }, "Isi langkah diameter, misalnya 1 atau 2 cm."],
    [
      "301 rows",
      { dMin: "1", dMax: "301", langkah: "1" },
      "Terlalu banyak baris: perkecil rentang atau perbesar langkah (maks. 300 baris).",
    ],
    ["per class without classes", { perKelas: true, kelas: [] }, "Tambahkan minimal satu kelas diameter."],
    [
      "class counted in dMin order",
      { perKelas: true, kelas: kelas(["30", ""], ["10", "5"]) },
      "Periksa kelas ke-1: D max harus ≥ D min.",
    ],
    ["class without lower bound", { perKelas: true, kelas: kelas(["10", "14"], ["", "20"]) }, "Periksa kelas ke-1: D max harus ≥ D min."],
    [
      "overlap",
      { perKelas: true, kelas: kelas(["20", ""], ["10", "20"]) },
      "Kelas D 10–20 dan D 20 saling tumpang tindih.",
    ],
    [
      "overlap after an open class",
      { perKelas: true, kelas: kelas(["10", ""], ["500", "600"]) },
      "Kelas D 10–999 dan D 500 saling tumpang tindih.",
    ],
  ])("%s", (_n, isi, pesan) => {
    expect(buildSpecies(form(isi), undefined, idBaru)).toEqual({ ok: false, pesan });
  });

  it("300 rows are allowed", () => {
    expect(buildSpecies(form({ dMin: "1", dMax: "300" }), undefined, idBaru).ok).toBe(true);
  });
});

describe("buildSpecies record", () => {
  it("reads grouped prices with a decimal comma instead of dropping them to 0", () => {
    const hasil = buildSpecies(form({ varian: [{ ...formBaru().varian[0]!, harga: "150.000,5" }] }), undefined, idBaru);
    expect(hasil.ok && hasil.jenis.harga).toBe(150000);
  });

  it("writes a new species", () => {
    const f = setPerClass(
      form({
        nama: " Log Sengon ",
        varian: [
          { id: "v1", label: " Super ", panjang: "130", harga: "900.000", spek: "  rotary   halus " },
          { id: "vx", label: "Standar", panjang: "130", harga: "-5", spek: " " },
        ],
        dMin: "15",
        dMax: "45,5",
        langkah: "0,5",
        biayaBm: "25.000",
        spek: "x".repeat(90),
      }),
      true,
    );
    f.kelas = [
      { dMin: "30", dMax: "", harga: { v1: "1.500.000", vx: "1.000.000" } },
      { dMin: "15", dMax: "29", harga: { v1: "1.000.000" } },
    ];
    expect(buildSpecies(f, undefined, idBaru)).toEqual({
      ok: true,
      jenis: {
        id: "baru-1",
        nama: "Log Sengon",
        varian: [
          { id: "v1", label: "Super", panjang: 130, harga: 900000, spek: "rotary halus" },
          { id: "vx", label: "Standar", panjang: 130, harga: 0 },
        ],
        panjang: 130,
        harga: 900000,
        dMin: 15,
        dMax: 45.5,
        langkah: 0.5,
        hargaKelas: [
          { dMin: 15, dMax: 29, harga: 1000000, hargaVarian: { vx: 0 } },
          { dMin: 30, dMax: 999, harga: 1500000, hargaVarian: { vx: 1000000 } },
        ],
        biayaBm: 25000,
        spek: "x".repeat(80),
      },
    });
  });

  it("keeps fields it does not edit, drops cleared ones, and round-trips through the form", () => {
    const lama: JenisKayu & { urutan: number } = {
      id: "lama",
      nama: "Jati",
      panjang: 200,
      harga: 1250000,
      dMin: 10,
      dMax: 60,
      langkah: 2,
      hargaKelas: [{ dMin: 10, dMax: 999, harga: 2000000 }],
      biayaBm: 15000,
      spek: "lurus",
      tersembunyi: true,
      urutan: 3,
    };
    const sama = buildSpecies(formDariJenis(lama), lama, idBaru);
    expect(sama).toEqual({
      ok: true,
      jenis: { ...lama, varian: [{ id: "v1", label: "", panjang: 200, harga: 1250000 }] },
    });
    const dikosongkan = buildSpecies({ ...formDariJenis(lama), biayaBm: "", spek: "", perKelas: false }, lama, idBaru);
    expect(dikosongkan.ok && dikosongkan.jenis).not.toHaveProperty("biayaBm");
    expect(dikosongkan.ok && dikosongkan.jenis).not.toHaveProperty("spek");
    expect(dikosongkan.ok && dikosongkan.jenis.hargaKelas).toEqual([]);
  });
});
