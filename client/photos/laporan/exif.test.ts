// The EXIF reading on the committed fixture photos (through the kept library) and the rules applied to what
// it gives: times as local time from 2000 on, degrees from parts, places that mean nothing dropped.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { bacaExif, derajat, lokasiExif, waktuExif, type DataExif } from "./exif";

const FIXTUR = join(import.meta.dirname, "../../../e2e/fixtures/foto");
const berkas = (nama: string, type = "image/jpeg") => new Blob([readFileSync(join(FIXTUR, nama))], { type });

describe("EXIF of the fixture photos", () => {
  it.each<[string, DataExif]>([
    ["exif-gps.jpg", { waktu: new Date(2026, 10, 14, 7, 35, 20), lokasi: { lat: -0.502106, lon: 117.153709 } }],
    ["diputar.jpg", { waktu: new Date(2026, 9, 1, 16, 5, 0) }],
    ["exif-lama.jpg", {}],
    ["exif-rusak.jpg", {}],
    ["tanpa-exif.jpg", {}],
    ["rusak.jpg", {}],
    ["raksasa.jpg", {}],
  ])("%s", async (nama, harapan) => {
    const hasil = await bacaExif(berkas(nama));
    expect(hasil.waktu).toEqual(harapan.waktu);
    if (harapan.lokasi) {
      expect(hasil.lokasi!.lat).toBeCloseTo(harapan.lokasi.lat, 6);
      expect(hasil.lokasi!.lon).toBeCloseTo(harapan.lokasi.lon, 6);
    } else expect(hasil.lokasi).toBeUndefined();
  });

  it("reads JPEG files only, by their type", async () => {
    expect(await bacaExif(berkas("exif-gps.jpg", "image/png"))).toEqual({});
    expect(await bacaExif(berkas("exif-gps.jpg", ""))).toEqual({});
  });
});

describe("EXIF time", () => {
  it.each([
    ["2026:11:14 07:35:20", new Date(2026, 10, 14, 7, 35, 20)],
    ["2026:11:14T07:35:20", new Date(2026, 10, 14, 7, 35, 20)],
    ["2000:01:01 00:00:00", new Date(2000, 0, 1)],
    ["1999:12:31 23:59:59", undefined],
    ["2026:02:31 10:00:00", undefined],
    ["2026:11:14 24:00:00", undefined],
    ["2026-11-14 07:35:20", undefined],
    ["    :  :     :  :  ", undefined],
    [20261114, undefined],
    [undefined, undefined],
  ])("%o", (teks, harapan) => expect(waktuExif(teks)).toEqual(harapan));
});

describe("EXIF place", () => {
  it.each([
    [[0, 30, 7.5816], "S", "S", -0.502106],
    [[117, 9, 13.3524], "E", "W", 117.153709],
    [[77, 2, 0], "W", "W", -77.033333],
    [["6/1", "10/1", "300/100"], "N", "S", 6.167500],
    [["3/0", 30, 0], "N", "S", 0.5],
    [106.8, undefined, "W", 106.8],
  ])("%o %s", (nilai, ref, negatif, harapan) => expect(derajat(nilai, ref, negatif as "S" | "W")).toBeCloseTo(harapan, 6));

  it.each([
    [{ 1: "N", 2: [0, 0, 0], 3: "E", 4: [0, 0, 0] }, undefined],
    [{ 2: [91, 0, 0], 4: [10, 0, 0] }, undefined],
    [{ 2: [10, 0, 0], 4: [181, 0, 0] }, undefined],
    [{ 2: ["x"], 4: [10, 0, 0] }, undefined],
    [{ 2: [10, 0, 0] }, undefined],
    [undefined, undefined],
    [{ 2: [0, 0, 0], 3: "W", 4: [10, 0, 0] }, { lat: 0, lon: -10 }],
  ])("%o", (tag, harapan) => expect(lokasiExif(tag)).toEqual(harapan));
});
