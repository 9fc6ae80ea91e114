// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { htmlTersunting, pasangSunting, teksTerkunci } from "./sunting";

describe("locked preview cells", () => {
  it.each([
    ["12", true],
    ["0,2400", true],
    ["1.250.000", true],
    ["12 btg", true],
    ["3 batang · 0,24 m³", true],
    ["0,0624 m3", true],
    ["10 pcs", true],
    [" 7 ", true],
    ["Rp 600.000", false],
    ["L 10", false],
    ["Usuk 400 × 5", false],
    ["", false],
    ["btg", false],
  ])("%j locked: %s", (teks, kunci) => expect(teksTerkunci(teks)).toBe(kunci));

  it("makes the body editable except the locked parts, and prints without the editing marks", () => {
    const doc = new DOMParser().parseFromString(
      `<!DOCTYPE html><html><head></head><body><div class="wm">RIMBAWAN</div><p>Harap diterima</p>` +
        `<table><tr><td>Usuk</td><td>12 btg</td><td>0,2400</td></tr></table><div class="putus"></div><svg class="turus"></svg></body></html>`,
      "text/html",
    );
    pasangSunting(doc);
    const dapat = (s: string) => doc.querySelector(s)!.getAttribute("contenteditable");
    expect(dapat("body")).toBe("true");
    expect([dapat(".wm"), dapat(".putus"), dapat("svg")]).toEqual(["false", "false", "false"]);
    expect([...doc.querySelectorAll("td")].map((td) => td.getAttribute("contenteditable"))).toEqual([null, "false", "false"]);
    doc.querySelector("p")!.textContent = "Harap diterima di gudang 2";
    const html = htmlTersunting(doc);
    expect(html.startsWith("<!DOCTYPE html><html>")).toBe(true);
    expect(html).toContain("<p>Harap diterima di gudang 2</p>");
    expect(html).not.toMatch(/contenteditable|spellcheck/);
    // The preview itself keeps being editable.
    expect(dapat("body")).toBe("true");
  });
});
