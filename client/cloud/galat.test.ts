import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { createClient } from "@supabase/supabase-js";
import { describe, expect, it } from "vitest";
import { backendSupabase } from "./backendSupabase";
import { GalatBackend, galatJaringan, galatSementara, tabelTidakAda, teksPenolakan } from "./galat";
import { terjemahkanGalat } from "./terjemahGalat";
import { pesanUntukPengguna } from "./useJalan";

describe("network failure test", () => {
  it.each([
    [new TypeError("Failed to fetch"), true],
    [new GalatBackend({ message: "TypeError: fetch failed" }, 0), true],
    [new DOMException("The user aborted a request.", "AbortError"), true],
    [{ name: "AuthRetryableFetchError", message: "" }, true],
    [new Error("timeout"), true],
    [new GalatBackend({ code: "23505", message: "duplicate key value" }, 409), false],
    ["penyimpanan lokal: disk I/O error", false],
  ])("%o → %s", (galat, harap) => {
    expect(galatJaringan(galat, true)).toBe(harap);
  });

  it("anything counts as a network failure while the browser is offline", () => {
    expect(galatJaringan(new Error("duplicate key value"), false)).toBe(true);
  });
});

describe("temporary failures", () => {
  it.each([
    [503, "", true],
    [502, "", true],
    [500, "XX000", true],
    [429, "", true],
    [408, "", true],
    [0, "", true],
    [200, "", true],
    [400, "57014", true],
    [409, "23505", false],
    [403, "42501", false],
    [400, "22P02", false],
    [404, "PGRST205", false],
  ])("HTTP %i code %s → %s", (status, code, harap) => {
    expect(galatSementara(new GalatBackend({ code, message: "x" }, status))).toBe(harap);
  });
});

describe("answers that are not the backend's, read through the real client", () => {
  // What a delivery rejects with when something between the computer and the backend answers instead.
  async function kirimLewat(jawab: (jalur: string) => { status: number; isi: string; lokasi?: string }) {
    const server = createServer((req, res) => {
      req.resume();
      req.on("end", () => {
        const j = jawab(req.url ?? "");
        res.writeHead(j.status, j.lokasi ? { location: j.lokasi } : { "content-type": "text/html" });
        res.end(j.isi);
      });
    });
    await new Promise<void>((r) => server.listen(0, "127.0.0.1", r));
    try {
      const klien = createClient(`http://127.0.0.1:${(server.address() as AddressInfo).port}`, "kunci", {
        auth: { persistSession: false, autoRefreshToken: false },
      });
      const baris = { perusahaan_id: "p", id: "a", data: {}, diubah: "2026-03-01T00:00:00.000Z", dihapus: null };
      return await backendSupabase(klien).upsert("rekap", baris, new AbortController().signal).then(
        () => undefined,
        (galat: unknown) => galat,
      );
    } finally {
      server.close();
    }
  }

  it("a hotspot's login page leaves the change waiting", async () => {
    const galat = await kirimLewat((jalur) =>
      jalur === "/masuk" ? { status: 200, isi: "<html>Masuk hotspot</html>" } : { status: 302, isi: "", lokasi: "/masuk" },
    );
    expect(galat).toBeInstanceOf(GalatBackend);
    expect(galatSementara(galat)).toBe(true);
  });

  it("a proxy's refusal with an empty body is marked with a text", async () => {
    const galat = await kirimLewat(() => ({ status: 403, isi: "" }));
    expect(galatSementara(galat)).toBe(false);
    expect(teksPenolakan(galat)).toBe("tanpa keterangan (HTTP 403)");
  });
});

describe("missing-table test", () => {
  it.each([
    [{ code: "PGRST205", message: "Could not find the table 'public.gaji' in the schema cache" }, true],
    [{ code: "42P01", message: 'relation "gaji" does not exist' }, true],
    [{ code: "42501", message: "permission denied for table gaji" }, false],
  ])("%o → %s", (galat, harap) => {
    expect(tabelTidakAda(galat)).toBe(harap);
  });
});

describe("error translation", () => {
  const fk = (message: string, details = "") => ({ code: "23503", message, details });
  it.each<[unknown, string]>([
    [
      fk('update or delete on table "cabang" violates foreign key constraint "kas_cabang_fkey" on table "kas"'),
      "Tidak bisa dihapus: cabang ini masih dipakai di catatan kas. Pindahkan atau hapus catatan kas tersebut lebih dulu.",
    ],
    [
      fk('delete on table "jenis_kayu" violates foreign key constraint "x"', 'Key (id)=(1) is still referenced from table "log_harian".'),
      "Tidak bisa dihapus: jenis kayu ini masih dipakai di log harian. Pindahkan atau hapus log harian tersebut lebih dulu.",
    ],
    [fk('delete on table "x_y" violates foreign key constraint "z"'), "Tidak bisa dihapus: x y ini masih dipakai di data lain. Pindahkan atau hapus data lain tersebut lebih dulu."],
    [
      fk('insert or update on table "kas" violates foreign key constraint "kas_cabang_fkey"'),
      "Data yang dipilih sudah tidak ada (mungkin baru dihapus di perangkat lain). Muat ulang halaman lalu coba lagi.",
    ],
    [{ code: "23505", message: "x" }, "Data dengan nama / kode yang sama sudah ada. Pakai nama lain."],
    [{ message: 'null value in column "a" violates not-null constraint' }, "Ada isian wajib yang masih kosong."],
    [{ code: "23514", message: "x" }, "Isian tidak sesuai aturan (mis. angka di luar batas). Periksa kembali isian Anda."],
    [{ code: "22P02", message: "x" }, "Format isian tidak valid."],
    [{ code: "PGRST303", message: "JWT expired" }, "Sesi masuk sudah berakhir. Muat ulang halaman atau masuk lagi."],
    [{ message: "Invalid Refresh Token: Refresh Token Not Found" }, "Sesi masuk sudah berakhir. Muat ulang halaman atau masuk lagi."],
    [{ code: "57014", message: "x" }, "Server terlalu lama merespons. Coba lagi sebentar lagi."],
    [new Error("Invalid login credentials"), "Email atau kata sandi salah."],
    [new Error("Email not confirmed"), "Email belum diverifikasi. Cek email Anda untuk kode verifikasi."],
    [new Error("Password should be at least 8 characters."), "Kata sandi terlalu lemah. Gunakan minimal 8 karakter."],
    [new Error("New password should be different from the old password."), "Kata sandi baru harus berbeda dari yang lama."],
    [new Error("For security purposes, you can only request this after 60 seconds."), "Terlalu sering meminta kode. Tunggu beberapa menit lalu coba lagi."],
    [new Error("Token has expired or is invalid"), "Kode salah atau sudah kedaluwarsa. Minta kode baru."],
    [new Error("Unable to validate email address: invalid format"), "Alamat email tidak valid."],
    [new TypeError("Failed to fetch"), "Tidak ada koneksi internet."],
    [{ code: "42501", message: 'new row violates row-level security policy for table "kas"' }, "Server menolak: peran Anda tidak diizinkan mengubah data ini."],
    [{ code: "42883", message: "function public.x() does not exist" }, "Server Rimbawan sedang diperbarui, sebagian fitur cloud belum bisa dipakai. Coba lagi nanti atau hubungi dukungan Rimbawan."],
    [{ message: 'column "foo" does not exist' }, "Server Rimbawan sedang diperbarui, sebagian fitur cloud belum bisa dipakai. Coba lagi nanti atau hubungi dukungan Rimbawan."],
    ["penyimpanan lokal: disk I/O error", "penyimpanan lokal: disk I/O error"],
    [new Error("Sesuatu yang lain"), "Sesuatu yang lain"],
  ])("%o", (galat, harap) => {
    expect(terjemahkanGalat(galat)).toBe(harap);
  });
});

describe("what the action runner shows", () => {
  it("shows a host's plain-text rejection unchanged and translates everything else", () => {
    expect(pesanUntukPengguna("penyimpanan lokal: network filesystem unavailable")).toBe(
      "penyimpanan lokal: network filesystem unavailable",
    );
    expect(pesanUntukPengguna(new TypeError("Failed to fetch"))).toBe("Tidak ada koneksi internet.");
  });
});
