// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { afterEach, describe, expect, it } from "vitest";

const html = readFileSync(resolve(import.meta.dirname, "../index.html"), "utf8");
const skrip = /<script>([\s\S]*?)<\/script>/.exec(html)![1]!;

afterEach(() => {
  localStorage.clear();
  document.documentElement.removeAttribute("data-tema");
  document.documentElement.removeAttribute("data-gaya");
  history.replaceState(null, "", "/");
});

describe("the start page", () => {
  it("is in Indonesian with the root element the client renders into", () => {
    expect(html).toMatch(/<html lang="id">/);
    expect(html).toContain("<title>Rimbawan</title>");
    expect(html).toContain('<div id="root"></div>');
  });

  it.each([
    ["/", "", "gelap", "hutan", "gelap", "hutan"],
    ["/", "#/kas", "terang", "grafit", "terang", "grafit"],
    ["/", "", "biru", "pelangi", null, null],
    ["/supplier/", "", "gelap", "samudra", "gelap", null],
    ["/", "#kamera-abc", "gelap", "samudra", "gelap", null],
    ["/", "#daftar-supplier-x", null, "hutan", null, null],
  ])("%s%s with %s/%s", (jalur, hash, tema, gaya, harapTema, harapGaya) => {
    history.replaceState(null, "", jalur + hash);
    if (tema) localStorage.setItem("rimbawan-web-tema", tema);
    if (gaya) localStorage.setItem("rimbawan-web-gaya", gaya);
    new Function(skrip)();
    expect(document.documentElement.getAttribute("data-tema")).toBe(harapTema);
    expect(document.documentElement.getAttribute("data-gaya")).toBe(harapGaya);
  });
});
