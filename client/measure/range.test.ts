import { describe, expect, it } from "vitest";
import { range, tableDiameters } from "./range";

describe("range", () => {
  it.each<[number, number, number, number[]]>([
    [10, 20, 3, [10, 13, 16, 19]],
    [10, 10.3, 0.1, [10, 10.1, 10.2, 10.3]],
    [8, 8, 1, [8]],
    [0, 20, 1, []],
    [10, 5, 1, []],
    [10, 20, 0, []],
    [10, 20, -1, []],
    [10, NaN, 1, []],
    [1, 2, 0.25, [1, 1.3, 1.5, 1.8, 2]],
  ])("range(%s, %s, %s)", (a, b, l, rows) => {
    expect(range(a, b, l)).toEqual(rows);
  });

  it("stops at 500 values", () => {
    const rows = range(1, 1000, 1);
    expect(rows).toHaveLength(500);
    expect(rows.at(-1)).toBe(500);
  });

  it("does not drift over a long run of tenths", () => {
    expect(range(0.1, 50, 0.1).at(-1)).toBe(50);
    expect(range(0.1, 50, 0.1)).toHaveLength(500);
  });
});

describe("tableDiameters", () => {
  it("merges counted diameters and drops repeats of a sub-0.1 step", () => {
    const rows = range(10, 10.2, 0.05);
    expect(rows).toEqual([10, 10.1, 10.1, 10.2, 10.2]);
    expect(tableDiameters(rows, [7.5, 10.1, 30])).toEqual([7.5, 10, 10.1, 10.2, 30]);
  });
});
