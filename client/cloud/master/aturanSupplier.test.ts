import { describe, expect, it } from "vitest";
import { normaliseSupplier, parsePercent, taxLabel, validateSupplier, type DraftSupplier } from "./aturanSupplier";
import type { AnggotaTim, Supplier } from "./rekamanMaster";

const ada: Supplier[] = [
  { id: "a", nama: "Budi Santoso", kode: "SUP-0001", email: "budi@kayu.id", nik: "3201123456789012", noRekening: "12345" },
  {
    id: "b",
    nama: "CV Jati",
    kode: "SUP-0002",
    bentuk: "badan",
    nib: "1234567890123",
    npwp: "01.234.567.8-901.000",
    noRekening: "123-456-789",
    nonaktif: true,
  },
];
const tim: AnggotaTim[] = [{ nama: "Sari", email: "Sari@Usaha.id" }];

function cek(isi: Partial<DraftSupplier>, lama?: Supplier) {
  return validateSupplier({ id: "baru", nama: "Agus", ...isi }, { suppliers: ada, lama, tim });
}

describe("validateSupplier", () => {
  it.each<[string, Partial<DraftSupplier>, string | null]>([
    ["a plain new supplier", {}, null],
    ["an empty name", { nama: "  " }, "Isi nama supplier."],
    ["an own tax rate left empty", { pph: "khusus", tarifPph: "" }, "Isi tarif PPh khusus (0–100%)."],
    ["an own tax rate above 100", { pph: "khusus", tarifPph: "101" }, "Isi tarif PPh khusus (0–100%)."],
    ["an own tax rate typed with comma and percent", { pph: "khusus", tarifPph: "2,5%" }, null],
    ["the placeholder name in any case", { nama: " umum " }, '"UMUM" dipakai untuk supplier tidak terdaftar. Pakai nama lain.'],
    ["the rate is checked before the name", { nama: "UMUM", pph: "khusus" }, "Isi tarif PPh khusus (0–100%)."],
    ["a registered name", { nama: "budi santoso " }, 'Supplier "budi santoso" sudah terdaftar.'],
    ["a code in use", { kode: " sup-0002" }, "Kode SUP-0002 sudah dipakai supplier lain."],
    ["an ID card number of 15 digits", { nik: "320112345678901" }, "NIK harus 16 angka."],
    ["an ID card number with blanks", { nik: "3201 1234 5678 9099" }, null],
    ["a tax number of 14 digits", { npwp: "12345678901234" }, "NPWP harus 15 atau 16 angka."],
    ["a tax number of 16 digits", { npwp: "1234567890123456" }, null],
    ["an e-mail without a dot in the domain", { email: "agus@kayu" }, "Format email tidak valid."],
    ["an e-mail with a blank", { email: "agus s@kayu.id" }, "Format email tidak valid."],
    ["an account number with letters", { noRekening: "BCA 123" }, "Nomor rekening hanya angka."],
    ["a business number of 12 digits", { bentuk: "badan", nib: "123456789012" }, "NIB harus 13 angka."],
    ["a business number left on an individual", { bentuk: "perorangan", nib: "12" }, null],
    ["portal access without e-mail", { portal: true }, "Isi email supplier untuk memberi akses portal supplier."],
    ["someone else's e-mail", { email: " BUDI@kayu.id " }, 'Email ini sudah dipakai supplier "SUP-0001 · Budi Santoso".'],
    ["someone else's ID card", { nik: "3201-1234-5678-9012" }, 'NIK ini sudah dipakai supplier "SUP-0001 · Budi Santoso".'],
    [
      "an inactive supplier's tax number",
      { npwp: "012345678901000" },
      'NPWP ini sudah dipakai supplier "SUP-0002 · CV Jati" (nonaktif — aktifkan lagi supplier itu bila orangnya sama).',
    ],
    [
      "an inactive supplier's business number",
      { bentuk: "badan", nib: "1234567890123" },
      'NIB ini sudah dipakai supplier "SUP-0002 · CV Jati" (nonaktif — aktifkan lagi supplier itu bila orangnya sama).',
    ],
    [
      "an account number in other punctuation",
      { noRekening: "123.456.789" },
      'Nomor rekening ini sudah dipakai supplier "SUP-0002 · CV Jati" (nonaktif — aktifkan lagi supplier itu bila orangnya sama).',
    ],
    ["an account number shorter than 6 digits never clashes", { noRekening: "12345" }, null],
    [
      "an active supplier with a staff e-mail",
      { email: "sari@usaha.id" },
      "Email ini dipakai akun staf usaha ini. Staf tidak bisa sekaligus menjadi supplier aktif — pakai email lain, atau nonaktifkan supplier ini.",
    ],
    ["an inactive supplier with a staff e-mail", { email: "sari@usaha.id", nonaktif: true }, null],
  ])("%s", (_nama, isi, pesan) => {
    expect(cek(isi)).toBe(pesan);
  });

  it("lets a supplier keep its own values and a clash it already had", () => {
    expect(cek({ id: "a", nama: "Budi Santoso", kode: "SUP-0001", email: "budi@kayu.id" })).toBeNull();
    const lama: Supplier = { id: "c", nama: "Citra", noRekening: "123456789" };
    expect(validateSupplier({ ...lama, telepon: "0812" }, { suppliers: [...ada, lama], lama, tim })).toBeNull();
  });
});

describe("normaliseSupplier", () => {
  it("trims, drops empty texts and off flags, upper-cases the code", () => {
    const hasil = normaliseSupplier(
      {
        id: "x",
        nama: " Agus ",
        kode: " sup-0009 ",
        email: " ",
        telepon: " 0812 ",
        nonaktif: false,
        hargaKhusus: false,
        portal: false,
        bentuk: undefined,
        nib: "1234567890123",
      },
      undefined,
      "SUP-0010",
    );
    expect(hasil).toEqual({ id: "x", nama: "Agus", kode: "SUP-0009", telepon: "0812", bentuk: "perorangan" });
  });

  it("gives the new code only to a supplier without one, and none when no code may be given", () => {
    expect(normaliseSupplier({ id: "x", nama: "A" }, undefined, "SUP-0010").kode).toBe("SUP-0010");
    expect(normaliseSupplier({ id: "x", nama: "A" }, undefined).kode).toBeUndefined();
  });

  it.each<[Partial<DraftSupplier>, Partial<Supplier>]>([
    [{ pph: "tidak", tarifPph: "5" }, { pph: "tidak" }],
    [{ pph: "khusus", tarifPph: "2,5 %" }, { pph: "khusus", tarifPph: 2.5 }],
    [{ pph: "khusus", tarifPph: "abc" }, {}],
    [{ pph: "lain" as "tidak" }, {}],
  ])("tax choice %j is stored as %j", (isi, pajak) => {
    const hasil = normaliseSupplier({ id: "x", nama: "A", ...isi }, undefined);
    expect({ pph: hasil.pph, tarifPph: hasil.tarifPph }).toEqual({ pph: undefined, tarifPph: undefined, ...pajak });
  });

  it("keeps the business number for a business only", () => {
    expect(normaliseSupplier({ id: "x", nama: "A", bentuk: "badan", nib: " 1234567890123 " }, undefined).nib).toBe("1234567890123");
  });

  it("keeps the region code only while the place text is the one it came with", () => {
    const lama: Supplier = { id: "x", nama: "A", wilayah: "Desa Jati, Kudus", kodeWilayah: "33.19.01.2001", pendaftaranId: "p" };
    expect(normaliseSupplier({ ...lama, wilayah: " Desa Jati, Kudus " }, lama).kodeWilayah).toBe("33.19.01.2001");
    expect(normaliseSupplier({ ...lama, wilayah: "" }, lama).kodeWilayah).toBeUndefined();
    expect(normaliseSupplier({ ...lama, wilayah: "Desa Lain" }, lama).kodeWilayah).toBeUndefined();
    // A new supplier from a registration brings both.
    expect(normaliseSupplier({ ...lama, id: "y" }, undefined).kodeWilayah).toBe("33.19.01.2001");
  });
});

describe("tax rate text", () => {
  it.each([
    ["2,5%", 2.5],
    [" 100 ", 100],
    ["0", 0],
    ["100,01", null],
    ["-1", null],
    ["", null],
    ["1e1", null],
  ])("%j → %s", (teks, n) => {
    expect(parsePercent(teks)).toBe(n);
  });

  it("labels the tax choice", () => {
    expect(taxLabel({ id: "x", nama: "A", pph: "khusus", tarifPph: 2.5 })).toBe("PPh 2,5%");
    expect(taxLabel({ id: "x", nama: "A", pph: "tidak" })).toBe("Tanpa PPh");
    expect(taxLabel({ id: "x", nama: "A" })).toBe("");
  });
});
