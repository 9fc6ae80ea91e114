import { describe, expect, it } from "vitest";
import { pesanGalatFungsi } from "../akun/loginQr";
import { BELUM_DIPASANG, bisaKirimEmailPortal, pesanEmailTerkirim } from "./emailPortal";

describe("the supplier dialog's portal e-mail", () => {
  const tersimpan = { id: "s1", nama: "Pak Darto", email: "Darto@Pemasok.test", portal: true };
  it.each([
    ["stored with access and the same e-mail", tersimpan, { portal: true, email: " darto@pemasok.test " }, true],
    ["e-mail changed in the form", tersimpan, { portal: true, email: "baru@pemasok.test" }, false],
    ["access only just switched on", { ...tersimpan, portal: false }, { portal: true, email: "darto@pemasok.test" }, false],
    ["access switched off in the form", tersimpan, { portal: false, email: "darto@pemasok.test" }, false],
    ["a new supplier", undefined, { portal: true, email: "darto@pemasok.test" }, false],
  ])("%s", (_kasus, simpanan, draft, boleh) => {
    expect(bisaKirimEmailPortal(simpanan, draft)).toBe(boleh);
  });

  it("words answers and failures", () => {
    expect(pesanEmailTerkirim({ jenis: "undangan", email: "a@b.id" })).toBe("Email undangan & panduan masuk portal dikirim ke a@b.id.");
    expect(pesanEmailTerkirim({ jenis: "pemberitahuan", email: "a@b.id" })).toBe(
      "Email pemberitahuan & tautan masuk portal dikirim ke a@b.id (akun sudah ada).");
    expect(pesanGalatFungsi(404, { code: "NOT_FOUND" }, BELUM_DIPASANG)).toBe(BELUM_DIPASANG);
    expect(pesanGalatFungsi(404, { galat: "Supplier tidak ditemukan." }, BELUM_DIPASANG)).toBe("Supplier tidak ditemukan.");
    expect(pesanGalatFungsi(502, {}, BELUM_DIPASANG)).toBe("Gagal (502).");
    expect(pesanGalatFungsi(undefined, undefined)).toBe("Tidak bisa menghubungi server. Periksa koneksi.");
  });
});
