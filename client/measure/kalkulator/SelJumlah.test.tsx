// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { SelJumlah } from "./SelJumlah";

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

function sentuh(ya: boolean) {
  vi.stubGlobal("matchMedia", (q: string) => ({ matches: ya && q === "(pointer: coarse)" }));
}

function Sel(props: { awal: number; onUbah(n: number): void }) {
  const [n, setN] = useState(props.awal);
  return (
    <SelJumlah
      jumlah={n}
      label="L 10"
      operatorSentuh
      onUbah={(x) => {
        setN(x);
        props.onUbah(x);
      }}
    />
  );
}

describe("touch operator buttons of a count cell", () => {
  it("append to the focused cell's text, replace a trailing operator, and the sum then counts", () => {
    sentuh(true);
    const ubah = vi.fn();
    render(<Sel awal={10} onUbah={ubah} />);
    const sel = screen.getByLabelText("L 10") as HTMLInputElement;
    expect(screen.queryByRole("button", { name: "Operator +" })).toBeNull();
    fireEvent.focus(sel);
    fireEvent.click(screen.getByRole("button", { name: "Operator +" }));
    expect(sel.value).toBe("10+");
    fireEvent.click(screen.getByRole("button", { name: "Operator ×" }));
    expect(sel.value).toBe("10×");
    fireEvent.change(sel, { target: { value: "10×3" } });
    expect(ubah).toHaveBeenLastCalledWith(30);
    fireEvent.click(screen.getByRole("button", { name: "Operator −" }));
    fireEvent.change(sel, { target: { value: "10×3-5" } });
    expect(ubah).toHaveBeenLastCalledWith(25);
    fireEvent.click(screen.getByRole("button", { name: "Operator ÷" }));
    expect(sel.value).toBe("10×3-5÷");
    fireEvent.blur(sel);
    expect(screen.queryByRole("button", { name: "Operator +" })).toBeNull();
    expect(sel.value).toBe("25");
  });

  it("are not offered where a keyboard is", () => {
    sentuh(false);
    render(<Sel awal={10} onUbah={() => undefined} />);
    fireEvent.focus(screen.getByLabelText("L 10"));
    expect(screen.queryByRole("button", { name: "Operator +" })).toBeNull();
  });
});
