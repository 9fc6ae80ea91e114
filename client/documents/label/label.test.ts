import { describe, expect, it } from "vitest";
import type { GarisUkur } from "../../measure/garis";
import { tampilanLabel } from "./baris";
import { buatLabel } from "./buatLabel";
import { halamanLabel } from "./halamanLabel";
import { siapkanLabel } from "./jalankan";
import { normalisasiTemplate, nomorLabel, TEMPLATE_LABEL_AWAL } from "./template";
import { ukuranLabel } from "./ukuran";

function garis(label: string | undefined, tengah: number, panjang: number, jumlah: number, volumeSatuan = 0.1): GarisUkur {
  return { id: `${label}-${tengah}-${panjang}`, metode: "brereton", mode: "diameter", tengah, panjang, jumlah, volumeSatuan, label };
}

const template = normalisasiTemplate({});

describe("label template", () => {
  it.each([
    ["width 500 reads back as 200", { lebar: 500 }, { lebar: 200 }],
    ["sizes are rounded and clamped", { lebar: 10.4, tinggi: 70.6 }, { lebar: 20, tinggi: 71 }],
    ["unknown and duplicate fields are dropped", { versi: 2, isi: ["nota", "x", "nota", "jenis"] }, { isi: ["nota", "jenis"] }],
    ["another version takes the default fields and mode but keeps the rest", { versi: 1, isi: ["nomor"], mode: "batang", prefiks: "K-" }, { isi: TEMPLATE_LABEL_AWAL.isi, mode: "transaksi", prefiks: "K-" }],
    ["the company name is never enlarged", { versi: 2, besar: ["usaha", "volume"] }, { besar: ["volume"] }],
    ["the counter is kept within 1..99999999 and digits within 1..8", { nomorBerikut: 1e12, digit: 0 }, { nomorBerikut: 99_999_999, digit: 1 }],
    ["text limits", { prefiks: "P".repeat(20), keterangan: "k".repeat(80) }, { prefiks: "P".repeat(12), keterangan: "k".repeat(60) }],
  ])("%s", (_nama, masuk, harap) => {
    expect(normalisasiTemplate(masuk)).toMatchObject(harap);
  });

  it("keeps only the first eight distinct extra fields and their field ids", () => {
    const kolom = Array.from({ length: 10 }, (_, i) => ({ id: `k${i}`, nama: "N", nilai: "v" }));
    const t = normalisasiTemplate({ versi: 2, kolomCustom: kolom, isi: ["c:k0", "c:k9", "c:k7"] });
    expect(t.kolomCustom.map((k) => k.id)).toEqual(["k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"]);
    expect(t.isi).toEqual(["c:k0", "c:k7"]);
  });

  it.each([
    [{ prefiks: "LOG-", digit: 4 }, 7, "LOG-0007"],
    [{ prefiks: "", digit: 1 }, 12, "12"],
    [{ prefiks: "A", digit: 3 }, 12345, "A12345"],
  ])("number %o %i → %s", (t, n, harap) => expect(nomorLabel(t, n)).toBe(harap));
});

describe("label runs", () => {
  it("per log: three logs, start 7, two copies share each number and the next is 10", () => {
    const h = buatLabel([garis("Meranti", 30, 4, 3)], { mode: "batang", mulai: 7, salinan: 2, template });
    expect(h.label.map((l) => l.nomor)).toEqual(["LOG-0007", "LOG-0007", "LOG-0008", "LOG-0008", "LOG-0009", "LOG-0009"]);
    expect(h.label.every((l) => l.jumlah === 1 && l.volume === 0.1)).toBe(true);
    expect(h.nomorBerikut).toBe(10);
  });

  const muatan = [garis("Meranti", 40, 4, 2), garis(undefined, 25, 2.6, 1), garis("Meranti", 30, 2.6, 3), garis("Meranti", 50, 4, 0)];

  it.each([
    ["transaksi", [{ jenis: "Meranti, Kayu", ukuran: "D 25–40 cm", panjang: "260–400 cm", jumlah: 6 }]],
    [
      "jenis",
      [
        { jenis: "Meranti", ukuran: "D 30–40 cm", panjang: "260–400 cm", jumlah: 5 },
        { jenis: "Kayu", ukuran: "D 25 cm", panjang: "260 cm", jumlah: 1 },
      ],
    ],
    [
      "diameter",
      [
        { jenis: "Meranti", ukuran: "D 30 cm", panjang: "260 cm", jumlah: 3 },
        { jenis: "Meranti", ukuran: "D 40 cm", panjang: "400 cm", jumlah: 2 },
        { jenis: "Kayu", ukuran: "D 25 cm", panjang: "260 cm", jumlah: 1 },
      ],
    ],
  ] as const)("mode %s orders lines by label then diameter and skips empty lines", (mode, harap) => {
    const h = buatLabel(muatan, { mode, mulai: 1, salinan: 1, template });
    expect(h.label).toMatchObject(harap);
    expect(h.nomorBerikut).toBe(harap.length + 1);
  });

  it("one length prints as a single length; volumes are summed", () => {
    const [l] = buatLabel([garis("Jati", 20, 4, 2, 0.125), garis("Jati", 22, 4, 1, 0.15)], { mode: "transaksi", mulai: 1, salinan: 1, template }).label;
    expect(l).toMatchObject({ panjang: "400 cm", ukuran: "D 20–22 cm", jumlah: 3 });
    expect(l!.volume).toBeCloseTo(0.4, 12);
  });
});

describe("label rows", () => {
  const [isi] = buatLabel([garis("Meranti", 30, 4, 3, 0.2827)], { mode: "transaksi", mulai: 5, salinan: 1, template }).label;

  it("prints the fields in order, skips empty ones and names the party by the record kind", () => {
    const t = normalisasiTemplate({ versi: 2, isi: ["usaha", "nota", "tanggal", "pihak", "sopir", "jumlah", "volume", "c:a", "nomor"], kolomCustom: [{ id: "a", nama: "", nilai: "TPK 3" }], besar: ["volume"] });
    const v = tampilanLabel(t, { usaha: "UD Hutan", nota: "RB-P-1", tanggal: "2026-12-14", pihak: "Pak Budi", penjualan: true }, isi!, { keterangan: "", desimal: 3 });
    expect(v.judul).toBe("UD Hutan");
    expect(v.baris.map((b) => [b.nama, b.nilai, b.tebal, b.besar])).toEqual([
      ["No. Trx", "RB-P-1", true, false],
      ["Tanggal", "14/12/2026", false, false],
      ["Buyer", "Pak Budi", false, false],
      ["PCS", "3 btg", true, false],
      ["Volume", "0,848 m³", true, true],
      ["Info", "TPK 3", false, false],
      ["No. Label", "LOG-0005", false, false],
    ]);
  });

  it("a label with no values and no title is empty but still numbered", () => {
    const t = normalisasiTemplate({ versi: 2, isi: ["sopir", "mobil"] });
    const h = buatLabel([], { mode: "transaksi", mulai: 3, salinan: 1, template: t });
    expect(h.label).toHaveLength(1);
    expect(h.nomorBerikut).toBe(4);
    expect(tampilanLabel(t, {}, h.label[0]!, { keterangan: "", desimal: 4 })).toEqual({ judul: "", baris: [] });
  });

  it("escapes typed texts on the page", () => {
    const t = normalisasiTemplate({ versi: 2, isi: ["usaha", "pihak"] });
    const html = halamanLabel(t, [tampilanLabel(t, { usaha: "<b>UD</b>", pihak: `"><script>x()</script>` }, isi!, { keterangan: "", desimal: 4 })]);
    expect(html).not.toContain("<script>x");
    expect(html).toContain("&lt;b&gt;UD&lt;/b&gt;");
  });
});

describe("label sizing", () => {
  const baris = (n: number, besar = 0) =>
    Array.from({ length: n }, (_, i) => ({ id: `r${i}`, nama: "Volume", nilai: "1,2345 m³", tebal: false, besar: i < besar }));

  it.each([
    // 60×40, no title, 7 rows: c = 60/22 ≈ 2.727; u = 36; d = 9.1 → f = c.
    ["roomy label keeps the base size", { lebar: 60, tinggi: 40 }, 7, 0, "", 60 / 22],
    // 50×15: p = 0.75, u = 13.5, d = 7×1.3 + 1.43 = 10.53 → 1.282.
    ["tight label shrinks to fit", { lebar: 50, tinggi: 15 }, 7, 0, "Judul", 13.5 / 10.53],
    // Floor 1.2 when even that cannot fit.
    ["never below 1.2 mm", { lebar: 50, tinggi: 15 }, 20, 0, "", 1.2],
    // 200 wide: c capped at 4.2 × 1.15 for big type.
    ["base size capped at 4.2 mm", { lebar: 200, tinggi: 200, huruf: "besar" }, 2, 0, "", 4.2 * 1.15],
    // kotak: l = 1.45, two enlarged rows ×2.1×1.18 and the kotak title 1.75: d = 1.45 + 4.956 + 1.75.
    ["kotak with enlarged rows", { lebar: 60, tinggi: 20, desain: "kotak" }, 3, 2, "T", 18 / (1.45 + 2 * 2.1 * 1.18 + 1.75)],
  ] as const)("%s", (_n, ubah, jumlah, besar, judul, harap) => {
    const t = normalisasiTemplate({ ...ubah });
    expect(ukuranLabel(t, { judul, baris: baris(jumlah, besar) }).baris).toBeCloseTo(harap, 9);
  });

  it("the title and enlarged values scale from the row size", () => {
    const t = normalisasiTemplate({ lebar: 60, tinggi: 40, desain: "kepala", skalaBesar: "sedang" });
    const u = ukuranLabel(t, { judul: "UD", baris: baris(2, 1) });
    const f = 60 / 22;
    expect(u.judul).toBeCloseTo(f * 1.3, 9);
    // Room: 60 − 4 − 1 − (6 × f × 0.56 + 1.5) over 9 characters × 0.6; f × 1.6 is smaller.
    expect(u.besar.r0).toBeCloseTo(Math.max(f, Math.min(f * 1.6, (55 - (6 * f * 0.56 + 1.5)) / 5.4)), 9);
  });

  it("with no rows and no title the base size is used", () => {
    expect(ukuranLabel(template, { judul: "", baris: [] }).baris).toBeCloseTo(60 / 22, 9);
  });
});

describe("print run", () => {
  it("summarises the run and continues the sequence after printing", () => {
    const t = normalisasiTemplate({ versi: 2, tataLetak: "a4", nomorBerikut: 3 });
    const run = siapkanLabel(t, { nota: "N1" }, [garis("Jati", 20, 4, 2), garis("Jati", 24, 4, 1)], { mode: "diameter", desain: "kotak", mulai: 3, salinan: 2, keterangan: "Gudang B" }, 4);
    expect(run.ringkasan).toBe("4 label · LOG-0003 s/d LOG-0004 · ukuran 60×40 mm (kertas A4)");
    expect(run.sesudah).toMatchObject({ nomorBerikut: 5, mode: "diameter", desain: "kotak", keterangan: "Gudang B" });
    expect(run.label[0]!.baris.find((b) => b.id === "keterangan")?.nilai).toBe("Gudang B");
  });
});
