// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ajakanDitahan, KUNCI_AJAKAN, layakDiajak, TUNDA_AJAKAN_MS } from "./ajakan";
import { AjakanDesktop } from "./AjakanDesktop";
import { BannerPembaruan } from "./BannerPembaruan";
import { barisKemajuan } from "./pembaruan";
import { lepasHostPalsu, pasangHostPalsu } from "./uji/hostPalsu";

afterEach(() => {
  cleanup();
  lepasHostPalsu();
  vi.useRealTimers();
  localStorage.clear();
});

describe("update progress line", () => {
  it.each([
    [{ versi: "2.0.0", diunduh: 10, total: null }, undefined],
    [{ versi: "2.0.0", diunduh: 10, total: 0 }, undefined],
    [{ versi: "2.0.0", diunduh: 1, total: 200 }, "Mengunduh Rimbawan 2.0.0… 1%"],
    [{ versi: "2.0.0", diunduh: 1, total: 3 }, "Mengunduh Rimbawan 2.0.0… 33%"],
    // Exact halves round up, also where the plain ratio lands a hair below the half.
    [{ versi: "2.0.0", diunduh: 145, total: 1000 }, "Mengunduh Rimbawan 2.0.0… 15%"],
    [{ versi: "2.0.0", diunduh: 57, total: 200 }, "Mengunduh Rimbawan 2.0.0… 29%"],
    [{ versi: "2.0.0", diunduh: 7, total: 200 }, "Mengunduh Rimbawan 2.0.0… 4%"],
    [{ versi: "2.0.0", diunduh: 999, total: 100 }, "Mengunduh Rimbawan 2.0.0… 100%"],
  ])("%o → %s", (k, harap) => {
    expect(barisKemajuan(k)).toBe(harap);
  });
});

const siap = { versi: "2.0.0", versi_kini: "1.4.2", catatan: "Perbaikan\nlain" };

describe("update banner", () => {
  it("renders nothing in a plain browser", () => {
    const { container } = render(<BannerPembaruan />);
    expect(container.innerHTML).toBe("");
  });

  it("shows progress, then the ready dialog; Nanti hides it until the next ready event", async () => {
    const host = pasangHostPalsu();
    host.jawaban.status_pembaruan = null;
    render(<BannerPembaruan />);
    await act(async () => undefined);
    act(() => host.kirim("pembaruan-kemajuan", { versi: "2.0.0", diunduh: 50, total: 100 }));
    expect(screen.getByRole("status").textContent).toBe("Mengunduh Rimbawan 2.0.0… 50%");
    act(() => host.kirim("pembaruan-siap", siap));
    const dialog = screen.getByRole("dialog", { name: "Pembaruan tersedia" });
    expect(dialog.textContent).toContain("Rimbawan Desktop 2.0.0 siap dipasang");
    expect(dialog.textContent).toContain("Versi Anda 1.4.2. Aplikasi akan tertutup sebentar lalu terbuka lagi.");
    expect(dialog.textContent).toContain("Perbaikan\nlain");
    fireEvent.click(screen.getByText("Nanti"));
    expect(screen.queryByRole("dialog")).toBeNull();
    act(() => host.kirim("pembaruan-siap", siap));
    expect(screen.getByRole("dialog")).toBeTruthy();
  });

  it("a failed installation shows the host's text and enables the buttons again", async () => {
    const host = pasangHostPalsu();
    host.jawaban.status_pembaruan = siap;
    host.jawaban.pasang_pembaruan = new Error("Belum ada pembaruan yang siap dipasang.");
    render(<BannerPembaruan />);
    await act(async () => undefined);
    fireEvent.click(screen.getByText("Mulai ulang & perbarui"));
    expect(screen.getByText("Memasang…").closest("button")!.disabled).toBe(true);
    await act(async () => undefined);
    expect(screen.getByRole("alert").textContent).toBe("Gagal memasang: Belum ada pembaruan yang siap dipasang.");
    expect(screen.getByText("Mulai ulang & perbarui").closest("button")!.disabled).toBe(false);
  });

  it("ends its subscriptions when it goes away", async () => {
    const host = pasangHostPalsu();
    host.jawaban.status_pembaruan = null;
    const { unmount } = render(<BannerPembaruan />);
    await act(async () => undefined);
    unmount();
    expect(host.pendengar.get("pembaruan-siap")).toEqual([]);
    expect(host.pendengar.get("pembaruan-kemajuan")).toEqual([]);
  });
});

const WINDOWS = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/130 Safari/537.36";

describe("desktop invitation", () => {
  it.each([
    [WINDOWS, false, false, true],
    [WINDOWS, true, false, false],
    [WINDOWS, false, true, false],
    ["Mozilla/5.0 (Windows Phone 10.0; Android 6.0.1) Mobile", false, false, false],
    ["Mozilla/5.0 (X11; Linux x86_64)", false, false, false],
  ])("%s touch-only=%s desktop=%s → %s", (userAgent, hanyaSentuh, desktop, harap) => {
    expect(layakDiajak({ userAgent, hanyaSentuh, desktop })).toBe(harap);
  });

  it.each([
    [null, false],
    ["tutup", true],
    [String(2_000), true],
    [String(1_000), false],
    ["bukan angka", false],
  ])("stored %s at time 1000 → held back %s", (nilai, harap) => {
    expect(ajakanDitahan(nilai, 1000)).toBe(harap);
  });

  beforeEach(() => {
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue(WINDOWS);
  });

  it("appears after 15 s; Nanti snoozes seven days except for the offline form; Jangan tampilkan lagi ends it", () => {
    vi.useFakeTimers({ now: 1_000_000 });
    const pertama = render(<AjakanDesktop />);
    act(() => vi.advanceTimersByTime(14_999));
    expect(screen.queryByRole("dialog")).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("dialog", { name: "Unduh Rimbawan Desktop" }).textContent).toContain(
      "Internet sering lambat? Pakai Rimbawan Desktop",
    );
    fireEvent.click(screen.getByText("Nanti"));
    expect(localStorage.getItem(KUNCI_AJAKAN)).toBe(String(1_015_000 + TUNDA_AJAKAN_MS));
    pertama.unmount();

    render(<AjakanDesktop />);
    act(() => vi.advanceTimersByTime(15_000));
    expect(screen.queryByRole("dialog")).toBeNull();
    act(() => void window.dispatchEvent(new Event("offline")));
    expect(screen.getByRole("dialog").textContent).toContain("Internet terputus? Pakai Rimbawan Desktop");
    fireEvent.click(screen.getByText("Jangan tampilkan lagi"));
    expect(localStorage.getItem(KUNCI_AJAKAN)).toBe("tutup");
    act(() => void window.dispatchEvent(new Event("offline")));
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
