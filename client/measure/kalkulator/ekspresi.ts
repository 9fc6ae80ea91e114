// What a count cell accepts: a whole number or a small sum such as 10+10, typed on a phone keypad or a keyboard.

export const PANJANG_SEL = 30;
export const JUMLAH_MAKS = 99999;

const OPERATOR = "+-×÷";

/** Keeps digits and the four operators (x, X, * read as ×; :, / as ÷; − as -), at most 30 characters. */
export function bersihkanSel(teks: string): string {
  let hasil = "";
  for (const c of teks) {
    if (c >= "0" && c <= "9") hasil += c;
    else if (c === "+" || c === "-" || c === "×" || c === "÷") hasil += c;
    else if (c === "x" || c === "X" || c === "*") hasil += "×";
    else if (c === ":" || c === "/") hasil += "÷";
    else if (c === "−") hasil += "-";
  }
  return hasil.slice(0, PANJANG_SEL);
}

/** True when the text holds an operator between numbers, so the cell shows "= <result>" beside it. */
export function adalahEkspresi(teks: string): boolean {
  return /\d[+\-×÷]+\d/.test(bersihkanSel(teks));
}

/**
 * The count a cell's text gives, or null when the stored count must stay (division by zero, or numbers and
 * operators that do not alternate). Trailing operators are ignored, an empty cell is 0, × and ÷ bind first,
 * and the result is rounded down and kept within 0..99999.
 */
export function hitungSel(teks: string): number | null {
  const t = bersihkanSel(teks).replace(/[+\-×÷]+$/, "");
  if (t === "") return 0;
  const potongan = t.match(/\d+|[+\-×÷]/g) ?? [];
  const angka: number[] = [];
  const op: string[] = [];
  potongan.forEach((p, i) => {
    if (i % 2 === 0) angka.push(OPERATOR.includes(p) ? NaN : Number(p));
    else op.push(OPERATOR.includes(p) ? p : "?");
  });
  if (angka.some(Number.isNaN) || op.includes("?")) return null;
  // First × and ÷ left to right, then + and - left to right.
  const suku: number[] = [angka[0]!];
  const tanda: string[] = [];
  for (let i = 0; i < op.length; i++) {
    const o = op[i]!;
    const b = angka[i + 1]!;
    if (o === "×") suku[suku.length - 1]! *= b;
    else if (o === "÷") {
      if (b === 0) return null;
      suku[suku.length - 1]! /= b;
    } else {
      tanda.push(o);
      suku.push(b);
    }
  }
  let nilai = suku[0]!;
  tanda.forEach((o, i) => (nilai = o === "+" ? nilai + suku[i + 1]! : nilai - suku[i + 1]!));
  return Math.min(JUMLAH_MAKS, Math.max(0, Math.floor(nilai + 1e-9)));
}

/** The keypad's and touch buttons' operator keys: append the operator, replacing one already at the end. */
export function tambahOperator(teks: string, operator: "+" | "-" | "×" | "÷"): string {
  const t = bersihkanSel(teks);
  if (t === "") return t;
  return bersihkanSel(t.replace(/[+\-×÷]$/, "") + operator);
}
