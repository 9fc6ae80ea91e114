import { resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { bacaCsv, bangunBerkasWilayah } from "./berkasWilayah";
import { bacaSumberWilayah } from "./pluginWilayah";
import { buatPemuatWilayah, namaDesa, PESAN_WILAYAH_GAGAL, teksTempat, type Entri } from "./wilayah";

describe("region files from the published code lists", () => {
  const berkas = bangunBerkasWilayah(bacaSumberWilayah(resolve(import.meta.dirname, "../../../../node_modules/idn-area-data/data")));
  const json = <T>(nama: string) => JSON.parse(berkas.get(nama)!) as T;
  const provinsi = json<Entri[]>("provinsi.json");
  const kab = provinsi.flatMap(([p]) => json<Entri[]>(`kab/${p}.json`));
  const kec = kab.map(([k]) => json<{ kec: Entri[]; desa: Record<string, Entri[]> }>(`kec/${k}.json`));
  const desa = kec.flatMap((f) => Object.values(f.desa).flat());

  it("has every level, in the dotted code shapes", () => {
    expect(provinsi).toHaveLength(38);
    expect(kab).toHaveLength(514);
    expect(kec.flatMap((f) => f.kec)).toHaveLength(7285);
    expect(desa).toHaveLength(83762);
    expect(berkas.size).toBe(1 + 38 + 514);
    expect(provinsi.every(([k]) => /^\d\d$/.test(k))).toBe(true);
    expect(kab.every(([k]) => /^\d\d\.\d\d$/.test(k))).toBe(true);
    expect(kec.every((f) => f.kec.every(([k]) => /^\d\d\.\d\d\.\d\d$/.test(k)))).toBe(true);
    expect(desa.every(([k]) => /^\d\d\.\d\d\.\d\d\.\d{4}$/.test(k))).toBe(true);
  });

  it.each([
    ["provinsi.json", "11", "Aceh"],
    ["kab/33.json", "33.19", "Kabupaten Kudus"],
    ["kec/12.01.json", "12.01.01.1001", "Pasar Batu Gerigis"],
    ["kec/11.01.json", "11.01.01.2001", "Keude Bakongan"],
    ["kec/35.13.json", "35.13.15.2017", 'Soka"an'],
    ["kec/12.07.json", "12.07.28.1007", "Lubuk Pakam I,II"],
  ])("%s holds %s %s", (nama, kode, teks) => {
    const isi = json<Entri[] | { kec: Entri[]; desa: Record<string, Entri[]> }>(nama);
    const daftar = Array.isArray(isi) ? isi : [...isi.kec, ...Object.values(isi.desa).flat()];
    expect(daftar).toContainEqual([kode, teks]);
  });

  it("reads quoted CSV cells", () => {
    expect(bacaCsv('a,b\r\n1,"x, ""y"""\n\n2,z')).toEqual([["1", 'x, "y"'], ["2", "z"]]);
  });
});

describe("region names and place text", () => {
  it.each([
    [["12.01.01.1001", "Pasar Batu Gerigis"], "Kel. Pasar Batu Gerigis", "Kel. Pasar Batu Gerigis, Kec. Barus, Tapanuli Tengah, Sumatera Utara"],
    [["11.01.01.2001", "Keude Bakongan"], "Keude Bakongan", "Desa Keude Bakongan, Kec. Barus, Tapanuli Tengah, Sumatera Utara"],
  ] as [Entri, string, string][])("%j", (entri, nama, tempat) => {
    expect(namaDesa(entri)).toBe(nama);
    expect(teksTempat(entri, "Barus", "Tapanuli Tengah", "Sumatera Utara")).toBe(tempat);
  });
});

describe("region loader", () => {
  function palsu(jawab: (alamat: string) => Response) {
    const diminta: string[] = [];
    const pemuat = buatPemuatWilayah(async (alamat) => {
      diminta.push(alamat);
      return jawab(alamat);
    });
    return { pemuat, diminta };
  }

  it("fetches each file once; villages come from the regency file", async () => {
    const { pemuat, diminta } = palsu(() => Response.json({ kec: [["11.01.01", "Bakongan"]], desa: { "11.01.01": [["11.01.01.2001", "Keude"]] } }));
    expect(await pemuat.kecamatan("11.01")).toEqual([["11.01.01", "Bakongan"]]);
    expect(await pemuat.desa("11.01.01")).toEqual([["11.01.01.2001", "Keude"]]);
    expect(await pemuat.desa("11.01.09")).toEqual([]);
    expect(diminta).toEqual(["/wilayah/kec/11.01.json"]);
    expect(await pemuat.kabupaten("../x")).toEqual([]);
    expect(diminta).toHaveLength(1);
  });

  it("a failed answer is forgotten and tried again", async () => {
    let ok = false;
    const { pemuat, diminta } = palsu(() => (ok ? Response.json([["11", "Aceh"]]) : new Response("", { status: 503 })));
    await expect(pemuat.provinsi()).rejects.toThrow(PESAN_WILAYAH_GAGAL);
    ok = true;
    expect(await pemuat.provinsi()).toEqual([["11", "Aceh"]]);
    expect(await pemuat.provinsi()).toEqual([["11", "Aceh"]]);
    expect(diminta).toHaveLength(2);
  });
});
