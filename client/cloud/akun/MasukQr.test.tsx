// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { PortLoginQr } from "./fungsiLoginQr";
import type { StatusQr } from "./loginQr";
import { MasukQr } from "./MasukQr";

function port(urutan: { status: StatusQr; token_hash?: string }[]) {
  const panggilan: string[] = [];
  const p: PortLoginQr = {
    buat: async (perangkat) => {
      panggilan.push(`buat ${perangkat}`);
      return { id: `qr-${panggilan.length}`, rahasia: "s", kode: "47", berlaku_detik: 5 };
    },
    status: async (id) => {
      panggilan.push(`status ${id}`);
      return urutan.length > 1 ? urutan.shift()! : urutan[0]!;
    },
  };
  return { p, panggilan };
}

const maju = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
const jumlahStatus = (panggilan: string[]) => panggilan.filter((x) => x.startsWith("status")).length;

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("QR sign-in", () => {
  it("a scanned request that runs out of time expires, stops asking, and starts again on reload", async () => {
    const urutan: { status: StatusQr }[] = [{ status: "dipindai" }];
    const { p, panggilan } = port(urutan);
    render(<MasukQr port={p} masuk={async () => undefined} />);
    await maju(0);
    expect(screen.getByRole("img", { name: "QR login" })).toBeTruthy();
    expect(screen.getByText("Berlaku 5 detik")).toBeTruthy();
    await maju(2_000);
    expect(screen.getByText("Pilih angka ini di HP Anda")).toBeTruthy();
    expect(screen.getByText("47")).toBeTruthy();
    await maju(3_000);
    expect(screen.getByText("QR kedaluwarsa. Muat ulang untuk mencoba lagi.")).toBeTruthy();
    // The server soon says so too, and asking stops.
    urutan.splice(0, urutan.length, { status: "kedaluwarsa" });
    await maju(2_000);
    const ditanya = jumlahStatus(panggilan);
    await maju(6_000);
    expect(jumlahStatus(panggilan)).toBe(ditanya);
    expect(screen.getByText("QR kedaluwarsa. Muat ulang untuk mencoba lagi.")).toBeTruthy();

    fireEvent.click(screen.getByText("↻ Muat ulang QR"));
    await maju(0);
    expect(panggilan.filter((x) => x.startsWith("buat"))).toHaveLength(2);
  });

  it("an approved request does not expire at zero, and signs in with the released token once", async () => {
    const masuk = vi.fn(async () => undefined);
    const { p, panggilan } = port([{ status: "disetujui" }, { status: "disetujui" }, { status: "masuk", token_hash: "th" }]);
    render(<MasukQr port={p} masuk={masuk} />);
    await maju(0);
    await maju(4_000);
    expect(screen.getByText("Disetujui dari HP. Sedang masuk…")).toBeTruthy();
    await maju(2_000);
    expect(screen.queryByText(/QR kedaluwarsa/)).toBeNull();
    expect(masuk).toHaveBeenCalledWith("th");
    const ditanya = jumlahStatus(panggilan);
    await maju(6_000);
    expect(jumlahStatus(panggilan)).toBe(ditanya);
    expect(masuk).toHaveBeenCalledTimes(1);
  });

  it("a refusal on the phone and a failed sign-in are told; a hidden page is not polled", async () => {
    const { p, panggilan } = port([{ status: "ditolak" }]);
    render(<MasukQr port={p} masuk={async () => undefined} />);
    await maju(0);
    Object.defineProperty(document, "hidden", { configurable: true, value: true });
    await maju(4_000);
    expect(jumlahStatus(panggilan)).toBe(0);
    Object.defineProperty(document, "hidden", { configurable: true, value: false });
    await maju(2_000);
    expect(screen.getByText("Permintaan ditolak dari HP.")).toBeTruthy();
    expect(screen.getByText("↻ Muat ulang QR")).toBeTruthy();
    cleanup();

    const gagal = port([{ status: "masuk", token_hash: "th" }]);
    render(<MasukQr port={gagal.p} masuk={() => Promise.reject(new Error("otp_expired"))} />);
    await maju(0);
    await maju(2_000);
    expect(screen.getByText("Gagal masuk. Muat ulang QR lalu coba lagi.")).toBeTruthy();
  });
});
