// The region files served under "/wilayah/", built from the published region code lists (CSV with a
// header line): provinces, regencies per province, and per regency its districts with their villages.
export type Entri = [kode: string, nama: string];

export interface SumberWilayah {
  provinsi: string;
  kabupaten: string;
  kecamatan: string;
  desa: string;
}

/** The rows of a CSV text after its header; quoted cells may hold commas and doubled quotes. */
export function bacaCsv(teks: string): string[][] {
  const baris: string[][] = [];
  let sel = "";
  let kini: string[] = [];
  let kutip = false;
  for (let i = 0; i < teks.length; i++) {
    const c = teks[i]!;
    if (kutip) {
      if (c === '"' && teks[i + 1] === '"') {
        sel += '"';
        i++;
      } else if (c === '"') kutip = false;
      else sel += c;
    } else if (c === '"') kutip = true;
    else if (c === ",") {
      kini.push(sel);
      sel = "";
    } else if (c === "\n" || c === "\r") {
      if (c === "\r" && teks[i + 1] === "\n") i++;
      kini.push(sel);
      if (kini.some((s) => s !== "")) baris.push(kini);
      kini = [];
      sel = "";
    } else sel += c;
  }
  kini.push(sel);
  if (kini.some((s) => s !== "")) baris.push(kini);
  return baris.slice(1);
}

function kelompok(baris: string[][]): Map<string, Entri[]> {
  const peta = new Map<string, Entri[]>();
  for (const [kode, induk, nama] of baris) {
    if (!kode || !induk || nama === undefined) continue;
    const daftar = peta.get(induk) ?? [];
    daftar.push([kode, nama.trim()]);
    peta.set(induk, daftar);
  }
  return peta;
}

/** Every region file by its name under "/wilayah/", as JSON text. */
export function bangunBerkasWilayah(sumber: SumberWilayah): Map<string, string> {
  const berkas = new Map<string, string>();
  const provinsi: Entri[] = bacaCsv(sumber.provinsi).map(([kode, nama]) => [kode!, nama!.trim()]);
  berkas.set("provinsi.json", JSON.stringify(provinsi));
  const kabupaten = kelompok(bacaCsv(sumber.kabupaten));
  const kecamatan = kelompok(bacaCsv(sumber.kecamatan));
  const desa = kelompok(bacaCsv(sumber.desa));
  for (const [kodeProvinsi] of provinsi) {
    const kab = kabupaten.get(kodeProvinsi) ?? [];
    berkas.set(`kab/${kodeProvinsi}.json`, JSON.stringify(kab));
    for (const [kodeKab] of kab) {
      const kec = kecamatan.get(kodeKab) ?? [];
      const desaPerKec = Object.fromEntries(kec.map(([kodeKec]) => [kodeKec, desa.get(kodeKec) ?? []]));
      berkas.set(`kec/${kodeKab}.json`, JSON.stringify({ kec, desa: desaPerKec }));
    }
  }
  return berkas;
}
