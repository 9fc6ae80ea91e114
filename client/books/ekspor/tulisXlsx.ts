// A workbook description as the bytes of an .xlsx file: the Office Open XML parts, packed in a ZIP
// container with stored entries.
import { zipSync, type Zippable } from "fflate";
import { STYLES_XML } from "./gaya";
import type { Buku } from "./lembar";
import { KeluaranByte, type Keluaran } from "./keluaran";
import { DEKLARASI, NS_UTAMA, tulisLembar } from "./lembarXml";
import { namaLembar } from "./namaLembar";
import { teksXml } from "./teksXml";

export const TIPE_XLSX = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

const NS_RELASI = "http://schemas.openxmlformats.org/package/2006/relationships";
const REL_DOKUMEN = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const TIPE_SML = "application/vnd.openxmlformats-officedocument.spreadsheetml";

function relasi(daftar: readonly [id: string, tipe: string, sasaran: string][]): string {
  const isi = daftar.map(([id, tipe, sasaran]) => `<Relationship Id="${id}" Type="${tipe}" Target="${sasaran}"/>`);
  return `${DEKLARASI}<Relationships xmlns="${NS_RELASI}">${isi.join("")}</Relationships>`;
}

/** The parts of the workbook in the order they are packed, each as a writer of its text. */
export function bagianXlsx(buku: Buku): [string, (k: Keluaran) => void][] {
  const nama = namaLembar(buku.lembar.map((l) => l.nama));
  const n = buku.lembar.length;
  const nomor = buku.lembar.map((_, i) => i + 1);
  const jenis =
    `<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>` +
    `<Default Extension="xml" ContentType="application/xml"/>` +
    `<Override PartName="/xl/workbook.xml" ContentType="${TIPE_SML}.sheet.main+xml"/>` +
    `<Override PartName="/xl/styles.xml" ContentType="${TIPE_SML}.styles+xml"/>` +
    nomor.map((i) => `<Override PartName="/xl/worksheets/sheet${i}.xml" ContentType="${TIPE_SML}.worksheet+xml"/>`).join("") +
    `<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>`;
  const utuh: [string, string][] = [
    ["[Content_Types].xml", `${DEKLARASI}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">${jenis}</Types>`],
    [
      "_rels/.rels",
      relasi([
        ["rId1", `${REL_DOKUMEN}/officeDocument`, "xl/workbook.xml"],
        ["rId2", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties", "docProps/core.xml"],
      ]),
    ],
    [
      "docProps/core.xml",
      `${DEKLARASI}<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" ` +
        `xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>${teksXml(buku.judul)}</dc:title>` +
        `<dc:creator>Rimbawan</dc:creator></cp:coreProperties>`,
    ],
    [
      "xl/workbook.xml",
      `${DEKLARASI}<workbook xmlns="${NS_UTAMA}" xmlns:r="${REL_DOKUMEN}"><sheets>` +
        nomor.map((i) => `<sheet name="${teksXml(nama[i - 1]!)}" sheetId="${i}" r:id="rId${i}"/>`).join("") +
        `</sheets></workbook>`,
    ],
    [
      "xl/_rels/workbook.xml.rels",
      relasi([
        ...nomor.map((i): [string, string, string] => [`rId${i}`, `${REL_DOKUMEN}/worksheet`, `worksheets/sheet${i}.xml`]),
        [`rId${n + 1}`, `${REL_DOKUMEN}/styles`, "styles.xml"],
      ]),
    ],
    ["xl/styles.xml", DEKLARASI + STYLES_XML],
  ];
  return [
    ...utuh.map(([nama, teks]): [string, (k: Keluaran) => void] => [nama, (k) => k.tulis(teks)]),
    ...buku.lembar.map((l, i): [string, (k: Keluaran) => void] => [`xl/worksheets/sheet${i + 1}.xml`, (k) => tulisLembar(k, l)]),
  ];
}

/** The .xlsx bytes; entries are stored uncompressed and stamped with the local time of `kini`. */
export function tulisXlsx(buku: Buku, kini = new Date()): Uint8Array {
  const isi: Zippable = {};
  for (const [nama, tulis] of bagianXlsx(buku)) {
    const k = new KeluaranByte();
    tulis(k);
    isi[nama] = [k.bytes(), { level: 0, mtime: kini }];
  }
  return zipSync(isi);
}
