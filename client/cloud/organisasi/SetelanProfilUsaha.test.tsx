// @vitest-environment jsdom
// The business-profile section: what it stores, how it treats the sawmill unit count, and that the rest of
// the document settings survive every save.
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { lepasHostPalsu } from "../../bridge/uji/hostPalsu";
import { KUNCI_PROFIL, muatUlangPengaturan } from "../../documents/pengaturan";
import { CloudProvider, useCloud } from "../CloudProvider";
import { klienPalsu, organisasi, siapkan } from "../uji/penyediaUji";
import { PESAN_UNIT, SetelanProfilUsaha } from "./SetelanProfilUsaha";

function Siap(props: { children: React.ReactNode }) {
  return useCloud().keanggotaan ? <>{props.children}</> : null;
}

const LAIN = { prefiksPembelian: "UD-B", label: { lebar: 70, tinggi: 50 }, kalkulatorBalok: { aktif: "t1" } };

async function pasang(awal: Record<string, unknown> = LAIN) {
  localStorage.setItem(KUNCI_PROFIL, JSON.stringify(awal));
  // The settings are read once per page; the previous case's object must not be what this one starts from.
  muatUlangPengaturan();
  render(
    <CloudProvider klien={klienPalsu} konfigurasi={{ supabaseUrl: "http://127.0.0.1:1", supabaseAnonKey: "k" }} organisasi={organisasi()} bagian={siapkan()}>
      <Siap>
        <SetelanProfilUsaha />
      </Siap>
    </CloudProvider>,
  );
  return within(await screen.findByRole("group", { name: "Profil usaha" }));
}

const tersimpan = () => JSON.parse(localStorage.getItem(KUNCI_PROFIL) ?? "{}") as Record<string, unknown>;
/** The other settings are all still there and no profile is stored. */
function tanpaProfil() {
  expect(tersimpan()).toMatchObject(LAIN);
  expect(tersimpan()).not.toHaveProperty("profilUsaha");
}
const centang = (s: ReturnType<typeof within>, label: string) => fireEvent.click(s.getByLabelText(label));
const simpan = (s: ReturnType<typeof within>) => fireEvent.click(s.getByRole("button", { name: "Simpan profil" }));

beforeEach(() => localStorage.clear());
afterEach(() => {
  cleanup();
  lepasHostPalsu();
});

describe("business profile section", () => {
  it("stores the whole profile next to the other settings and lists the modules it shows", async () => {
    const s = await pasang();
    expect(s.getByRole("status", { name: "Menu yang tampil" }).textContent).toBe("Belum ada kegiatan dipilih: semua menu tampil.");
    centang(s, "Sawmill (gergaji)");
    centang(s, "Beli kayu log");
    fireEvent.change(s.getByLabelText("Jumlah unit sawmill"), { target: { value: "3" } });
    fireEvent.change(s.getByLabelText("Skala usaha"), { target: { value: "menengah" } });
    centang(s, "Memakai makelar / agen");
    expect(s.getByRole("status", { name: "Menu yang tampil" }).textContent).toBe("Menu tambahan yang tampil: Upah pekerja, Komisi makelar, Produksi sawmill.");
    expect(tersimpan().profilUsaha).toBeUndefined();

    simpan(s);
    expect(tersimpan()).toMatchObject(LAIN);
    expect(tersimpan().profilUsaha).toEqual({ kegiatan: ["beli_log", "sawmill"], skala: "menengah", unitSawmill: 3, pekerja: false, panjar: false, makelar: true, armada: false });
    expect(s.getByText("Profil disimpan.")).toBeTruthy();

    // Without sawmill the unit count is not asked and is stored as none.
    centang(s, "Sawmill (gergaji)");
    expect(s.queryByLabelText("Jumlah unit sawmill")).toBeNull();
    expect(s.getByRole("status", { name: "Menu yang tampil" }).textContent).toBe("Menu tambahan yang tampil: Komisi makelar.");
    simpan(s);
    expect(tersimpan().profilUsaha).toMatchObject({ kegiatan: ["beli_log"], unitSawmill: 0 });
  });

  it.each([
    { ketik: "150", simpanan: 99, pesan: "Profil disimpan. Unit sawmill dibatasi 1–99: disimpan 99." },
    { ketik: "0", simpanan: 1, pesan: "Profil disimpan. Unit sawmill dibatasi 1–99: disimpan 1." },
    { ketik: "12", simpanan: 12, pesan: "Profil disimpan." },
    { ketik: "2,5", pesan: PESAN_UNIT },
    { ketik: "dua", pesan: PESAN_UNIT },
    { ketik: "", pesan: PESAN_UNIT },
  ])("a unit count typed as $ketik", async ({ ketik, simpanan, pesan }) => {
    const s = await pasang();
    centang(s, "Sawmill (gergaji)");
    fireEvent.change(s.getByLabelText("Jumlah unit sawmill"), { target: { value: ketik } });
    simpan(s);
    expect(s.getByText(pesan)).toBeTruthy();
    if (simpanan === undefined) {
      expect(s.getByRole("alert").textContent).toBe(PESAN_UNIT);
      expect(tersimpan()).toEqual(LAIN);
    } else {
      expect(tersimpan().profilUsaha).toMatchObject({ kegiatan: ["sawmill"], unitSawmill: simpanan });
      expect((s.getByLabelText("Jumlah unit sawmill") as HTMLInputElement).value).toBe(String(simpanan));
    }
  });

  it("starts from the stored profile; clearing it, or saving without an activity, stores none and keeps the rest", async () => {
    const profilUsaha = { kegiatan: ["veneer", "tak_dikenal"], skala: "besar", unitSawmill: 0, pekerja: true, panjar: true, makelar: false, armada: false };
    const s = await pasang({ ...LAIN, profilUsaha });
    expect((s.getByLabelText("Veneer (kupas)") as HTMLInputElement).checked).toBe(true);
    expect((s.getByLabelText("Memberi uang muka (DP) ke supplier") as HTMLInputElement).checked).toBe(true);
    expect((s.getByLabelText("Skala usaha") as HTMLSelectElement).value).toBe("besar");
    expect(s.getByRole("status", { name: "Menu yang tampil" }).textContent).toBe("Menu tambahan yang tampil: Upah pekerja, Uang muka (DP) supplier, Produksi veneer.");

    fireEvent.click(s.getByRole("button", { name: "Tampilkan semua menu" }));
    tanpaProfil();
    expect((s.getByLabelText("Veneer (kupas)") as HTMLInputElement).checked).toBe(false);
    expect((s.getByLabelText("Skala usaha") as HTMLSelectElement).value).toBe("kecil");

    centang(s, "Jual kayu log");
    simpan(s);
    expect(tersimpan().profilUsaha).toMatchObject({ kegiatan: ["jual_log"], skala: "kecil", unitSawmill: 0 });
    centang(s, "Jual kayu log");
    centang(s, "Punya truk sendiri");
    simpan(s);
    tanpaProfil();
    expect(s.getByText("Profil dihapus: semua menu tampil.")).toBeTruthy();
  });
});
