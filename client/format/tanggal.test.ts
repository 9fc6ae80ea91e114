import { expect, it } from "vitest";
import { diSetiapZona, lokal } from "./uji/zonaWaktu";
import {
  hariKalender,
  jamMenit,
  selisihHari,
  tambahHari,
  tanggalPanjang,
  tanggalPendek,
  tanggalPilihanKeIso,
  teksTanggalLokal,
  waktuRelatif,
} from "./tanggal";

diSetiapZona((zona) => {
  it("the zone is in force", () => {
    const selisih = new Date(2026, 0, 1).getTimezoneOffset();
    expect(selisih).toBe(zona === "Asia/Jakarta" ? -420 : 300);
  });

  it.each([
    ["2026-01-05 00:00", "Senin, 5 Januari 2026", "5 Jan 2026", "00.00"],
    ["2026-12-31 23:59", "Kamis, 31 Desember 2026", "31 Des 2026", "23.59"],
    ["2024-02-29 07:05", "Kamis, 29 Februari 2024", "29 Feb 2024", "07.05"],
  ])("%s reads as %s", (waktu, panjang, pendek, jam) => {
    const d = lokal(waktu);
    expect([tanggalPanjang(d), tanggalPendek(d), jamMenit(d), teksTanggalLokal(d)]).toEqual([
      panjang,
      pendek,
      jam,
      waktu.slice(0, 10),
    ]);
  });

  it("a picked date keeps its calendar day, an instant is read in local time", () => {
    const iso = tanggalPilihanKeIso("2026-03-10")!;
    expect(iso).toBe("2026-03-10T00:00:00.000Z");
    expect(teksTanggalLokal(hariKalender(iso))).toBe("2026-03-10");
    const instan = lokal("2026-03-10 23:30").toISOString();
    expect(teksTanggalLokal(hariKalender(instan))).toBe("2026-03-10");
    expect(tanggalPilihanKeIso("10/03/2026")).toBeUndefined();
    expect(Number.isNaN(hariKalender(undefined).getTime())).toBe(true);
  });

  it("day counts follow the calendar across month ends and daylight saving", () => {
    expect(selisihHari(lokal("2026-03-07 23:00"), lokal("2026-03-09 01:00"))).toBe(2);
    expect(selisihHari(lokal("2026-11-01 12:00"), lokal("2026-10-31 00:00"))).toBe(-1);
    expect(teksTanggalLokal(tambahHari(lokal("2026-03-08 12:00"), -6))).toBe("2026-03-02");
  });
});

diSetiapZona(() => {
  it.each([
    ["59 seconds", "2026-03-10 09:00:01", "2026-03-10 09:01", "Baru saja"],
    ["a future time", "2026-03-10 09:05", "2026-03-10 09:01", "Baru saja"],
    ["one minute", "2026-03-10 09:00", "2026-03-10 09:01", "1 mnt lalu"],
    ["across midnight within the hour", "2026-03-09 23:50", "2026-03-10 00:10", "20 mnt lalu"],
    ["hours on the same day, rounded down", "2026-03-10 06:01", "2026-03-10 09:00", "2 jam lalu"],
    ["yesterday late", "2026-03-09 22:00", "2026-03-10 08:00", "Kemarin 22.00"],
    ["two calendar days, under 48 hours", "2026-03-08 23:00", "2026-03-10 00:30", "8 Mar 23.00"],
    ["an earlier year", "2025-12-31 07:05", "2026-01-02 08:00", "31 Des 2025 07.05"],
  ])("%s", (nama, waktu, sekarang, teks) => {
    expect(waktuRelatif(lokal(waktu), lokal(sekarang)), nama).toBe(teks);
  });
});
