import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { tulisTertunda } from "./tulisTertunda";

describe("tulisTertunda", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("writes once after the task, with the newest value per key", () => {
    const tertulis: [string, unknown][] = [];
    const t = tulisTertunda((k, v) => tertulis.push([k, v]));
    t.tulis("a", 1);
    t.tulis("a", 2);
    t.tulis("b", 3);
    expect(tertulis).toEqual([]);
    vi.runAllTimers();
    expect(tertulis).toEqual([["a", 2], ["b", 3]]);
    vi.runAllTimers();
    expect(tertulis).toHaveLength(2);
  });

  it("writes at once when asked, and nothing twice afterwards", () => {
    const tertulis: unknown[] = [];
    const t = tulisTertunda((...a) => tertulis.push(a[1]));
    t.tulis("a", 1);
    t.tuntaskan();
    expect(tertulis).toEqual([1]);
    vi.runAllTimers();
    t.tulis("a", 2);
    vi.runAllTimers();
    expect(tertulis).toEqual([1, 2]);
  });
});
