// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { KUNCI_GAYA, KUNCI_TEMA, pilihGaya, pilihTema } from "./tampilan";
import { TombolTema } from "./TombolTema";

// The system's colour preference is the one outside input here; jsdom has no matchMedia of its own.
let sistemGelap = false;
const pendengar = new Set<() => void>();
function aturSistem(gelap: boolean) {
  sistemGelap = gelap;
  for (const f of pendengar) f();
}

beforeEach(() => {
  window.matchMedia = ((kueri: string) => ({
    get matches() {
      return kueri === "(prefers-color-scheme: dark)" && sistemGelap;
    },
    addEventListener: (_: string, f: () => void) => pendengar.add(f),
    removeEventListener: (_: string, f: () => void) => pendengar.delete(f),
  })) as unknown as typeof window.matchMedia;
});

afterEach(() => {
  cleanup();
  localStorage.clear();
  pendengar.clear();
  sistemGelap = false;
  document.documentElement.removeAttribute("data-tema");
  document.documentElement.removeAttribute("data-gaya");
});

const tombol = () => screen.getByRole("button");

describe("theme toggle", () => {
  it("with the system dark and no stored theme offers light, and pressing it stores terang", () => {
    aturSistem(true);
    render(<TombolTema />);
    expect(tombol().title).toBe("Ganti ke mode terang");
    fireEvent.click(tombol());
    expect(localStorage.getItem(KUNCI_TEMA)).toBe("terang");
    expect(document.documentElement.dataset.tema).toBe("terang");
    expect(tombol().title).toBe("Ganti ke mode gelap");
  });

  it("follows the system while on sistem, and changes made in another window", () => {
    render(<TombolTema />);
    expect(tombol().title).toBe("Ganti ke mode gelap");
    act(() => aturSistem(true));
    expect(tombol().title).toBe("Ganti ke mode terang");
    act(() => {
      localStorage.setItem(KUNCI_TEMA, "terang");
      window.dispatchEvent(new StorageEvent("storage", { key: KUNCI_TEMA }));
    });
    expect(tombol().title).toBe("Ganti ke mode gelap");
    expect(document.documentElement.dataset.tema).toBe("terang");
  });

  it("stores the defaults as no key at all", () => {
    render(<TombolTema />);
    act(() => {
      pilihTema("gelap");
      pilihGaya("grafit");
    });
    expect(document.documentElement.dataset.gaya).toBe("grafit");
    act(() => {
      pilihTema("sistem");
      pilihGaya("klasik");
    });
    expect(localStorage.getItem(KUNCI_TEMA)).toBeNull();
    expect(localStorage.getItem(KUNCI_GAYA)).toBeNull();
    expect(document.documentElement.hasAttribute("data-tema")).toBe(false);
    expect(document.documentElement.hasAttribute("data-gaya")).toBe(false);
  });
});
