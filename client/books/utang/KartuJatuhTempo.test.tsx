// @vitest-environment jsdom
import { afterEach, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { diZona } from "../../format/uji/zonaWaktu";
import type { Utang } from "../booking/utang";
import { daftarJatuhTempo } from "./jatuhTempo";
import { KartuJatuhTempo } from "./KartuJatuhTempo";

afterEach(cleanup);
diZona("Asia/Jakarta");

it("sums what to pay and to collect, lists six and points to the page for the rest", () => {
  const sekarang = new Date("2026-03-09T03:00:00.000Z");
  const utang: Utang[] = Array.from({ length: 8 }, (_, i) => ({
    id: `d${i}`,
    arah: i < 2 ? "utang" : "piutang",
    tipePihak: "buyer",
    pihak: `P${i}`,
    jumlah: 1000 * (i + 1),
    tanggal: "2026-03-01T00:00:00.000Z",
    jatuhTempo: `2026-03-${String(8 + (i % 3)).padStart(2, "0")}T00:00:00.000Z`,
    catatan: "",
    pembayaran: [],
  }));
  render(<KartuJatuhTempo daftar={daftarJatuhTempo(utang, sekarang, 7)} hariDepan={7} atur={() => undefined} />);
  expect(screen.getByText("Utang dibayar: Rp 3.000")).toBeTruthy();
  expect(screen.getByText("Piutang ditagih: Rp 33.000")).toBeTruthy();
  const baris = screen.getAllByRole("listitem").map((li) => li.textContent);
  expect(baris).toHaveLength(6);
  expect(baris[0]).toBe("Lewat 1 hari P6 Piutang · tagih 8 Mar 2026 Rp 7.000");
  expect(screen.getByText(/\+2 lainnya di halaman/).textContent).toBe("+2 lainnya di halaman Utang / piutang.");
});
