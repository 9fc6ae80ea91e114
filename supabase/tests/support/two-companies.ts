// Two companies built through the same procedures and policies a client uses, with the same record
// ids in both, so a leak between them cannot hide behind distinct ids.
import { randomUUID } from "node:crypto";
import type { Database } from "./postgres.ts";

export const PERAN = ["pemilik", "kepala", "petugas", "tally", "gaji"] as const;
export type Peran = (typeof PERAN)[number];

export interface Company {
  id: string;
  utama: string;
  dua: string;
  kosong: string;
  user: Record<Peran, string>;
  /** An unused invitation code, and one past its expiry. */
  kode: string;
  kodeKedaluwarsa: string;
}

export interface World {
  a: Company;
  b: Company;
  /** Signed in, no company. */
  luar: string;
  /** Signed up with metadata that claims to own company a. */
  penyusup: string;
}

export const TALLY_AKSES = ["dashboard", "calculator", "riwayat", "kendaraan"];
export const GAJI_AKSES = ["kas", "gaji"];

export function must(db: Database, caller: string, sql: string): string {
  const r = db.run(caller, sql, { commit: true });
  if (r.code) throw new Error(`fixture step failed (${caller}): ${sql}\n${r.error}`);
  return r.out;
}

export function q(value: unknown): string {
  const text = typeof value === "string" ? value : JSON.stringify(value);
  return `'${text.replaceAll("'", "''")}'`;
}

/** A branch-table row as a save writes it. */
export function barisCabang(pid: string, id: string, cabang: string | null, data: object): string {
  return `(${q(pid)}, ${q(id)}, '2026-11-05T03:00:00Z', ${cabang ? q(cabang) : "null"}, ${q(data)}::jsonb, now())`;
}

export const KOLOM_CABANG = "(perusahaan_id, id, tanggal, cabang_id, data, diubah)";

function addUser(db: Database, email: string, meta: object = {}): string {
  const id = randomUUID();
  must(db, "postgres", `insert into auth.users (id, email, raw_user_meta_data, aud, role)
    values (${q(id)}, ${q(email)}, ${q(meta)}::jsonb, 'authenticated', 'authenticated')`);
  return id;
}

function buildCompany(db: Database, name: string): Company {
  const user = Object.fromEntries(PERAN.map((p) => [p, addUser(db, `${p}@${name}.test`)])) as Record<Peran, string>;
  const owner = user.pemilik;
  const id = must(db, owner, `select buat_perusahaan(${q(`Usaha ${name}`)}, 'Pemilik', '', 'Jawa Tengah', 'Kudus', '')`);
  const utama = must(db, owner, `select id from cabang where perusahaan_id = ${q(id)}`);
  const dua = must(db, owner, `insert into cabang (perusahaan_id, nama) values (${q(id)}, 'Dua') returning id`);
  const kosong = must(db, owner, `insert into cabang (perusahaan_id, nama) values (${q(id)}, 'Kosong') returning id`);

  for (const p of PERAN.filter((p) => p !== "pemilik")) {
    const kode = must(db, owner, `select buat_undangan(${q(id)})`);
    must(db, user[p], `select gabung_dengan_kode(${q(kode)}, ${q(p)})`);
  }
  const set = (p: Peran, values: string) =>
    must(db, owner, `update anggota set ${values} where perusahaan_id = ${q(id)} and user_id = ${q(user[p])}`);
  set("kepala", `kepala_cabang = true, cabang_id = ${q(dua)}`);
  set("tally", `akses = ${q(`{${TALLY_AKSES}}`)}`);
  set("gaji", `akses = ${q(`{${GAJI_AKSES}}`)}`);
  must(db, user.petugas, `select simpan_identitas_saya(${q(id)}, 'petugas', '{"hp":"081234567890"}')`);

  const kode = must(db, owner, `select buat_undangan(${q(id)})`);
  const kodeKedaluwarsa = must(db, owner, `select buat_undangan(${q(id)})`);
  must(db, "postgres", `update undangan set berlaku_sampai = now() - interval '1 minute' where kode = ${q(kodeKedaluwarsa)}`);

  const nota = (noNota: string, status = "pembelian") => ({ status, transaksi: { noNota } });
  const rows = (table: string, caller: string, values: string[]) =>
    must(db, caller, `insert into ${table} ${KOLOM_CABANG} values ${values.join(", ")}`);
  must(db, owner, `insert into jenis_kayu values (${q(id)}, 'jk1', '{"nama":"Meranti"}', now())`);
  must(db, owner, `insert into master (perusahaan_id, id, jenis, data, diubah) values
    (${q(id)}, 'sup1', 'supplier', '{"nama":"Pak Darto"}', now()),
    (${q(id)}, 'form-pembelian', 'setelan', '{"kolom":[]}', now())`);
  rows("rekap", owner, [
    barisCabang(id, "r-pemilik", utama, nota("RB-P-2611-0012")),
    barisCabang(id, "r-koreksi", utama, nota("RB-P-2611-0100", "koreksi")),
  ]);
  rows("rekap", user.petugas, [barisCabang(id, "r-petugas", utama, nota("RB-P-2611-0007"))]);
  rows("rekap", user.kepala, [barisCabang(id, "r-kepala", dua, nota("RB-J-2611-0001", "penjualan"))]);
  rows("rekap", user.tally, [barisCabang(id, "r-draft", utama, { status: "draft" })]);
  rows("kas", owner, [barisCabang(id, "k-dua", dua, { jumlah: 1000 })]);
  rows("kas", user.petugas, [barisCabang(id, "k-petugas", null, { jumlah: 500 })]);
  for (const table of ["utang", "upah", "produksi", "gaji"]) {
    rows(table, owner, [barisCabang(id, `${table}-1`, utama, {})]);
  }
  return { id, utama, dua, kosong, user, kode, kodeKedaluwarsa };
}

export function buildWorld(db: Database): World {
  const a = buildCompany(db, "a");
  const b = buildCompany(db, "b");
  const luar = addUser(db, "luar@luar.test");
  const penyusup = addUser(db, "penyusup@luar.test", {
    peran: "pemilik", perusahaan_id: a.id, ditambahkan_oleh: a.user.pemilik,
  });
  return { a, b, luar, penyusup };
}
