// The calculator page with a large tally, and the two measurements the benchmark asks for from inside the page:
// a keystroke in a count cell up to the totals updated and laid out, and a re-render of the same page that
// changes nothing.
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { HalamanKalkulator, type HalamanKalkulatorProps } from "../../client/measure/kalkulator/HalamanKalkulator";
import type { JenisKayu } from "../../client/measure/jenisKayu";
import type { IsiKalkulator } from "../../client/measure/kalkulator/isian";
import { KUNCI_TALLY, penyimpanBrowser } from "../../client/measure/kalkulator/simpanan";

const BARIS = 500;
const PANJANG = [100, 130, 200, 260, 300, 400, 130, 200, 260, 100];

// Ten lengths: the active species has three variants (the most a species has), seven more species one each.
const jenis: JenisKayu[] = PANJANG.slice(0, 8).map((p, i) => ({
  id: `j${i}`,
  nama: `Jenis ${i}`,
  varian:
    i === 0
      ? PANJANG.slice(7).map((q, k) => ({ id: `v${k}`, label: `G${k}`, panjang: q, harga: 1000000 + k }))
      : [{ id: "v0", label: "", panjang: p, harga: 900000 }],
  dMin: 1,
  dMax: BARIS,
  langkah: 1,
  hargaKelas: [
    { dMin: 1, dMax: 19, harga: 800000 },
    { dMin: 20, dMax: 999, harga: 1500000 },
  ],
}));

const isi: IsiKalkulator = {};
for (const j of jenis) {
  isi[j.id] = {};
  for (const v of j.varian!) for (let d = 1; d <= BARIS; d++) isi[j.id]![`${v.id}|${d}`] = 1 + (d % 7);
}
localStorage.clear();
localStorage.setItem(KUNCI_TALLY, JSON.stringify(isi));
localStorage.setItem("rimbawan-web-tab-kalkulator", JSON.stringify("j0"));

const props: HalamanKalkulatorProps = {
  jenis,
  riwayat: [],
  siap: true,
  bolehTransaksi: true,
  pemilik: true,
  desimal: 4,
  penandaBaru: () => ({}),
  simpan: async () => undefined,
  cetak: () => {},
  sempit: false,
  penyimpan: penyimpanBrowser(localStorage, false),
};

const akar = createRoot(document.getElementById("root")!);
flushSync(() => akar.render(<HalamanKalkulator {...props} />));

const setNilai = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
const totalBatang = () => document.querySelector('[data-nilai="batang"]')!.textContent;

function tata(): void {
  // Reading a layout figure makes the browser apply style and layout, as painting the frame would.
  void document.body.getBoundingClientRect().height;
}

/** One keystroke into cell `i`: ms until the totals show the new count. */
function ketuk(i: number): number {
  const sel = document.querySelectorAll<HTMLInputElement>(".tabel-tally tbody input");
  const input = sel[(i * 37) % sel.length]!;
  // The user is already in the cell when the key arrives; focusing is not part of the keystroke.
  input.focus();
  tata();
  const sebelum = totalBatang();
  const mulai = performance.now();
  flushSync(() => {
    setNilai.call(input, String(20 + (i % 50)));
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
  tata();
  const lama = performance.now() - mulai;
  if (totalBatang() === sebelum) throw new Error("totals did not change");
  return lama;
}

/** The same page rendered again with equal props: the cost of a render that changes nothing. */
function renderKosong(): number {
  const mulai = performance.now();
  flushSync(() => akar.render(<HalamanKalkulator {...props} />));
  tata();
  return performance.now() - mulai;
}

Object.assign(window, { __bench: { ketuk, renderKosong } });
