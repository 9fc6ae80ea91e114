// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { useEffect } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { lepasHostPalsu } from "../bridge/uji/hostPalsu";
import { CloudProvider, useCloud } from "./CloudProvider";
import { GalatBackend } from "./galat";
import { IndikatorKoneksi } from "./IndikatorKoneksi";
import { useJalan } from "./useJalan";
import type { OrganisasiPalsu } from "./organisasi/uji/organisasiPalsu";
import { klienPalsu, organisasi, P, siapkan, U } from "./uji/penyediaUji";

let layar: ReturnType<typeof useCloud> | undefined;

function Layar() {
  const cloud = useCloud();
  const { jalan, galat } = useJalan();
  useEffect(() => {
    layar = cloud;
  });
  return (
    <div>
      <IndikatorKoneksi lebar />
      <p data-testid="kas">{cloud.data.kas.map((r) => r.id).join(",")}</p>
      <button type="button" onClick={() => void jalan(() => cloud.simpan("kas", { id: "k1", tanggal: "2026-01-01" }), { sukses: "Tersimpan" })}>
        simpan
      </button>
      {galat && <p data-testid="galat">{galat}</p>}
    </div>
  );
}

function pasang(s: ReturnType<typeof siapkan>, opsi: { klien?: SupabaseClient; organisasi?: OrganisasiPalsu } = {}) {
  return render(
    <CloudProvider
      klien={opsi.klien ?? klienPalsu}
      konfigurasi={{ supabaseUrl: "http://127.0.0.1:1", supabaseAnonKey: "k" }}
      organisasi={opsi.organisasi ?? organisasi()}
      bagian={s}
    >
      <Layar />
    </CloudProvider>,
  );
}

afterEach(() => {
  cleanup();
  lepasHostPalsu();
  layar = undefined;
});

describe("CloudProvider", () => {
  it("useCloud outside the provider fails in Indonesian", () => {
    function Sendiri() {
      useCloud();
      return null;
    }
    expect(() => render(<Sendiri />)).toThrow("useCloud harus di dalam CloudProvider");
  });

  it("an offline save is shown at once, counted on the indicator, and delivered when red turns back", async () => {
    const s = siapkan();
    pasang(s);
    await waitFor(() => expect(layar?.memuatData).toBe(false));
    await waitFor(() => expect(layar?.akun).toBe(U));
    await act(() => s.jam.maju(0));
    s.dunia.online = false;
    fireEvent.click(screen.getByText("simpan"));
    await waitFor(() => expect(screen.getByTestId("kas").textContent).toBe("k1"));
    expect(screen.getByTitle("Perubahan yang belum terkirim ke cloud").textContent).toBe("1");
    expect(screen.getByRole("status").textContent).toContain("Tersimpan");
    await act(() => s.jam.maju(20_000));
    expect(screen.getByRole("button", { name: /^Status koneksi: / }).textContent).toContain("Offline");

    s.dunia.online = true;
    await act(() => s.monitor.periksa());
    await waitFor(() => expect(s.backend.tulisan()).toEqual(["upsert kas k1"]));
    await waitFor(() => expect(screen.queryByTitle("Perubahan yang belum terkirim ke cloud")).toBeNull());
  });

  it("lists a refused change and discards it with Buang", async () => {
    const s = siapkan();
    s.dunia.online = false;
    pasang(s);
    await waitFor(() => expect(layar?.akun).toBe(U));
    fireEvent.click(screen.getByText("simpan"));
    await waitFor(() => expect(s.host.antrean).toHaveLength(1));
    s.backend.sebelum = (p) => {
      if (p.jenis === "upsert") throw new GalatBackend({ code: "42501", message: "permission denied for table kas" }, 403);
    };
    s.dunia.online = true;
    await act(() => layar!.muatUlang());
    fireEvent.click(screen.getByRole("button", { name: /^Status koneksi: / }));
    const panel = screen.getByRole("dialog", { name: "Status koneksi" });
    expect(panel.textContent).toContain("Simpan data (kas) ditolak server: permission denied for table kas");
    expect(screen.getByTitle("Perubahan yang belum terkirim ke cloud").textContent).toBe("1");
    expect(screen.getByTestId("kas").textContent).toBe("");

    fireEvent.click(screen.getByText("Buang"));
    await waitFor(() => expect(s.host.antrean).toHaveLength(0));
    await waitFor(() => expect(panel.textContent).not.toContain("ditolak server"));
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("the action runner shows a refusal translated, in the screen and as a notice", async () => {
    const s = siapkan();
    s.backend.sebelum = (p) => {
      if (p.jenis === "upsert") throw new GalatBackend({ code: "23505", message: "duplicate key value" }, 409);
    };
    pasang(s);
    await waitFor(() => expect(layar?.akun).toBe(U));
    fireEvent.click(screen.getByText("simpan"));
    const pesan = "Data dengan nama / kode yang sama sudah ada. Pakai nama lain.";
    await waitFor(() => expect(screen.getByTestId("galat").textContent).toBe(pesan));
    const notice = screen.getByRole("alert");
    expect(notice.textContent).toContain("Tidak bisa diproses");
    expect(notice.textContent).toContain(pesan);
    expect(s.host.antrean).toHaveLength(0);
  });
});

/** An auth client whose session read the test settles, and whose events and sign-outs it sees. */
function klienAuth() {
  let selesaikan!: (sesi: unknown) => void;
  const baca = new Promise((r) => (selesaikan = r));
  const dengar: ((peristiwa: string, sesi: unknown) => void)[] = [];
  const keluar: string[] = [];
  let galatKeluar: Error | null = null;
  const klien = {
    auth: {
      getSession: async () => ({ data: { session: await baca } }),
      onAuthStateChange: (f: (peristiwa: string, sesi: unknown) => void) => {
        dengar.push(f);
        return { data: { subscription: { unsubscribe: () => undefined } } };
      },
      signOut: async ({ scope }: { scope: string }) => {
        keluar.push(scope);
        if (!galatKeluar && scope !== "others") for (const f of dengar) f("SIGNED_OUT", null);
        return { error: galatKeluar };
      },
    },
  } as unknown as SupabaseClient;
  return { klien, selesaikan, keluar, gagalkanKeluar: (g: Error) => (galatKeluar = g) };
}

describe("CloudProvider session and membership", () => {
  it("on the desktop without a connection, the stored session and membership open after 5 s", async () => {
    vi.useFakeTimers();
    try {
      const s = siapkan();
      s.host.simpanan.set(`tim:${U}`, JSON.stringify({ peran: "petugas", kepala: false, akses: ["kas"], cabangId: null, perusahaan: { id: P, nama: "UD Uji" } }));
      localStorage.setItem("rimbawan-web-auth", JSON.stringify({ access_token: "lama", refresh_token: "r", user: { id: U } }));
      const org = organisasi();
      org.sebelum = () => {
        throw new TypeError("Failed to fetch");
      };
      const a = klienAuth();
      pasang(s, { klien: a.klien, organisasi: org });
      await act(() => vi.advanceTimersByTimeAsync(4_900));
      expect(layar?.memuat).toBe(true);
      await act(() => vi.advanceTimersByTimeAsync(200));
      expect(layar?.sesi?.user.id).toBe(U);
      expect(layar?.keanggotaan?.perusahaan.id).toBe(P);
      expect(layar?.boleh("kas")).toBe(true);
      expect(layar?.boleh("utang")).toBe(false);
      expect(localStorage.getItem("rimbawan-web-pernah-masuk")).toBe("1");
    } finally {
      vi.useRealTimers();
      localStorage.clear();
    }
  });

  it("once the backend says the user is no member, an offline start no longer opens the company from the copy", async () => {
    const s = siapkan();
    s.host.simpanan.set(`tim:${U}`, JSON.stringify({ peran: "petugas", kepala: false, akses: null, cabangId: null, perusahaan: { id: P, nama: "UD Uji" } }));
    const org = organisasi();
    org.anggotaDari.delete(U);
    const a = klienAuth();
    pasang(s, { klien: a.klien, organisasi: org });
    a.selesaikan({ user: { id: U } });
    await waitFor(() => expect(layar?.akun).toBe(U));
    await waitFor(() => expect(layar?.memuatTim).toBe(false));
    expect(layar?.keanggotaan).toBeUndefined();
    cleanup();

    s.dunia.online = false;
    org.sebelum = () => {
      throw new TypeError("Failed to fetch");
    };
    const b = klienAuth();
    pasang(s, { klien: b.klien, organisasi: org });
    b.selesaikan({ user: { id: U } });
    await waitFor(() => expect(layar?.akun).toBe(U));
    await waitFor(() => expect(layar?.memuatTim).toBe(false));
    expect(layar?.keanggotaan).toBeUndefined();
  });

  it("a refusal that is no network failure leaves the user without a company, copy or not", async () => {
    const s = siapkan();
    s.host.simpanan.set(`tim:${U}`, JSON.stringify({ peran: "pemilik", kepala: false, akses: null, perusahaan: { id: P, nama: "UD Uji" } }));
    const org = organisasi();
    org.sebelum = (nama) => {
      if (nama.startsWith("anggota")) throw new GalatBackend({ code: "42501", message: "permission denied" }, 403);
    };
    const a = klienAuth();
    pasang(s, { klien: a.klien, organisasi: org });
    a.selesaikan({ user: { id: U } });
    await waitFor(() => expect(layar?.memuatTim).toBe(false));
    expect(layar?.keanggotaan).toBeUndefined();
  });

  it("an owner's change of the member's row reloads the rights; signing out clears them and still reports a failed call", async () => {
    const s = siapkan();
    const org = organisasi();
    org.anggotaDari.set(U, { ...org.anggotaDari.get(U)!, peran: "petugas", akses: null });
    const a = klienAuth();
    pasang(s, { klien: a.klien, organisasi: org });
    a.selesaikan({ user: { id: U } });
    await waitFor(() => expect(layar?.keanggotaan?.peran).toBe("petugas"));
    expect(layar?.boleh("laporan")).toBe(true);

    org.anggotaDari.set(U, { ...org.anggotaDari.get(U)!, akses: ["riwayat"] });
    act(() => org.anggotaBerubah());
    await waitFor(() => expect(layar?.boleh("laporan")).toBe(false));

    a.gagalkanKeluar(new Error("Failed to fetch"));
    await expect(act(() => layar!.keluar())).rejects.toThrow("Failed to fetch");
    expect(a.keluar).toEqual(["local"]);
    a.gagalkanKeluar(null as unknown as Error);
    await act(() => layar!.keluar("others"));
    expect(a.keluar).toEqual(["local", "others"]);
    expect(layar?.sesi).toBeDefined();
    await act(() => layar!.keluar());
    await waitFor(() => expect(layar?.keanggotaan).toBeUndefined());
    expect(layar?.sesi).toBeUndefined();
  });
});
