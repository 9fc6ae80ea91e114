// @vitest-environment jsdom
// The label template screen: every change is stored normalised and is what the label print dialog uses.
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { lepasHostPalsu } from "../../bridge/uji/hostPalsu";
import { CloudProvider, useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { klienPalsu, organisasi, siapkan } from "../../cloud/uji/penyediaUji";
import { KUNCI_PROFIL } from "../pengaturan";
import { DialogLabel } from "./DialogLabel";
import { SetelanLabel } from "./SetelanLabel";

function Siap(props: { children: React.ReactNode }) {
  return useCloud().keanggotaan ? <>{props.children}</> : null;
}

const rekaman = {
  id: "r1",
  status: "pembelian",
  tanggal: "2026-12-14T01:00:00.000Z",
  items: [{ id: "g", metode: "sni", mode: "diameter", tengah: 30, panjang: 1.3, jumlah: 3, volumeSatuan: 0.0919, label: "Meranti" }],
  transaksi: { pihak: "Pak Budi", noNota: "RB-P-2612-0001" },
} as unknown as Rekaman;

function pasang(denganDialog = false) {
  render(
    <CloudProvider klien={klienPalsu} konfigurasi={{ supabaseUrl: "http://127.0.0.1:1", supabaseAnonKey: "k" }} organisasi={organisasi()} bagian={siapkan()}>
      <Siap>
        <SetelanLabel />
        {denganDialog && <DialogLabel rekaman={rekaman} usaha="UD Uji" desimal={3} onTutup={() => undefined} />}
      </Siap>
    </CloudProvider>,
  );
}

const tersimpan = () => (JSON.parse(localStorage.getItem(KUNCI_PROFIL) ?? "{}") as { label: Record<string, unknown> }).label;
const bagian = () => within(screen.getByRole("region", { name: "Label kayu" }));

beforeEach(() => {
  localStorage.clear();
  vi.stubGlobal("ResizeObserver", class { observe() {} disconnect() {} });
});
afterEach(() => {
  cleanup();
  lepasHostPalsu();
  vi.unstubAllGlobals();
});

describe("label template screen", () => {
  it("stores every change normalised", async () => {
    pasang();
    await screen.findByRole("region", { name: "Label kayu" });
    const s = bagian();
    fireEvent.change(s.getByLabelText("Lebar"), { target: { value: "500" } });
    expect(tersimpan()).toMatchObject({ lebar: 200, tinggi: 40 });
    fireEvent.click(s.getByRole("button", { name: "70×50" }));
    expect(tersimpan()).toMatchObject({ lebar: 70, tinggi: 50 });
    fireEvent.change(s.getByLabelText("Jumlah digit"), { target: { value: "12" } });
    expect(tersimpan().digit).toBe(8);
    fireEvent.change(s.getByLabelText("Prefiks nomor"), { target: { value: "KAYU-SANGAT-PANJANG" } });
    expect(tersimpan().prefiks).toBe("KAYU-SANGAT-");

    // The company name goes to the top as the title; the button then goes away.
    fireEvent.click(s.getByRole("checkbox", { name: "Nama usaha (judul)" }));
    expect((tersimpan().isi as string[]).at(-1)).toBe("usaha");
    fireEvent.click(s.getByRole("button", { name: "Pakai nama usaha sebagai judul" }));
    expect((tersimpan().isi as string[])[0]).toBe("usaha");
    expect(s.queryByRole("button", { name: "Pakai nama usaha sebagai judul" })).toBeNull();
    expect(s.queryByRole("button", { name: "Perbesar Nama usaha (judul)" })).toBeNull();

    // Enlarging a field offers the enlargement; moving and unticking change the print order.
    expect(s.queryByLabelText("Ukuran data yang diperbesar")).toBeNull();
    fireEvent.click(s.getByRole("button", { name: "Perbesar Volume" }));
    fireEvent.change(s.getByLabelText("Ukuran data yang diperbesar"), { target: { value: "sangat" } });
    expect(tersimpan()).toMatchObject({ besar: ["volume"], skalaBesar: "sangat" });
    fireEvent.click(s.getByRole("button", { name: "Naikkan Tanggal" }));
    fireEvent.click(s.getByRole("checkbox", { name: "Sopir" }));
    expect(tersimpan().isi).toEqual(["usaha", "tanggal", "nota", "pihak", "jumlah", "volume", "keterangan"]);

    // Extra fields: named "Kolom", at most eight, removed with their place in the order.
    for (let i = 0; i < 8; i++) fireEvent.click(s.getByRole("button", { name: "+ Kolom" }));
    expect(s.queryByRole("button", { name: "+ Kolom" })).toBeNull();
    const kolom = tersimpan().kolomCustom as { id: string; nama: string }[];
    expect(kolom.map((k) => k.nama)).toEqual(Array(8).fill("Kolom"));
    fireEvent.change(s.getByLabelText("Isi kolom 1"), { target: { value: "Blok A" } });
    fireEvent.click(s.getByRole("button", { name: "Hapus kolom 2" }));
    expect((tersimpan().kolomCustom as unknown[]).length).toBe(7);
    expect(tersimpan().isi).not.toContain(`c:${kolom[1]!.id}`);
    expect(tersimpan().isi).toContain(`c:${kolom[0]!.id}`);
  });

  it("the print dialog uses the template as set here", async () => {
    pasang(true);
    await screen.findByRole("region", { name: "Label kayu" });
    const s = bagian();
    fireEvent.click(s.getByLabelText("Kertas A4"));
    fireEvent.click(s.getByRole("button", { name: "100×50" }));
    fireEvent.change(s.getByLabelText("Mode bawaan"), { target: { value: "batang" } });
    fireEvent.change(s.getByLabelText("Nomor berikut"), { target: { value: "7" } });
    cleanup();
    pasang(true);
    const dialog = within(await screen.findByRole("dialog", { name: "Cetak label kayu" }));
    expect(dialog.getByText("3 label · LOG-0007 s/d LOG-0009 · ukuran 100×50 mm (kertas A4). Ubah template di Pengaturan.")).toBeTruthy();
    expect(dialog.getByRole("button", { name: "Per batang" }).getAttribute("aria-pressed")).toBe("true");
  });
});
