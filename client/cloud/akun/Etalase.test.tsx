// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { Etalase, JEDA_POIN_MS } from "./Etalase";

const aktif = () => screen.getAllByRole("listitem").find((li) => li.getAttribute("aria-current") === "step")?.textContent ?? "";

function gerakDikurangi(ya: boolean) {
  window.matchMedia = ((q: string) => ({ matches: ya && q.includes("reduce") })) as unknown as typeof window.matchMedia;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("first-visit showcase", () => {
  it("advances every 3.6 s, holds while the pointer is over it, and stands still for reduced motion", () => {
    gerakDikurangi(false);
    const { container } = render(<Etalase />);
    expect(aktif()).toContain("Data dari HP masuk sendiri");
    act(() => vi.advanceTimersByTime(JEDA_POIN_MS));
    expect(aktif()).toContain("Cetak nota ke printer");
    fireEvent.mouseEnter(container.firstElementChild!);
    act(() => vi.advanceTimersByTime(3 * JEDA_POIN_MS));
    expect(aktif()).toContain("Cetak nota ke printer");
    fireEvent.mouseLeave(container.firstElementChild!);
    act(() => vi.advanceTimersByTime(2 * JEDA_POIN_MS));
    expect(aktif()).toContain("Data dari HP masuk sendiri");
    cleanup();

    gerakDikurangi(true);
    render(<Etalase />);
    act(() => vi.advanceTimersByTime(5 * JEDA_POIN_MS));
    expect(aktif()).toContain("Data dari HP masuk sendiri");
  });
});
