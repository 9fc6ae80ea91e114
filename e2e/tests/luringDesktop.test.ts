// Offline work in the desktop window across the books: a purchase booked to cash, a wage paid, a supplier
// edited, all while the backend is out of reach and another device of the same account keeps working. The
// host then loses power just as its queue starts going out, and comes back online: every change must arrive
// once, beside the other device's, and the screens must show the same figures as the backend. And an officer
// whose rights the owner narrows meanwhile: only what the backend refuses is listed to discard.
import { createClient } from "@supabase/supabase-js";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { akunSiap, daftarUsahaLewatLayar, emailBaru, klien } from "./akun/dukungan.ts";
import { expect, test } from "./fixtures.ts";
import type { Backend } from "../../backend/test/support/backend.ts";
import { pengemudiDesktop, type PengemudiDesktop } from "./hari/pengemudiDesktop.ts";
import type { Nama, Sasaran } from "./hari/sasaran.ts";
import { bukaProksi } from "./support/proksi.ts";

const SANDI = "kayu-jati-88";
const NILAI_BELI = 2_400_000;
const UPAH = 150_000;
const KAS_HP = 300_000;

const dialog = (judul: Nama): Sasaran => ({ peran: "dialog", nama: judul });
const tombol = (nama: Nama, dalam?: Sasaran, persis?: boolean): Sasaran => ({ dalam, peran: "button", nama, persis });
const label = (nama: Nama, dalam?: Sasaran, persis?: boolean): Sasaran => ({ dalam, label: nama, persis });
const angka = (nama: string): Sasaran => ({ css: ".buku-angka dt", berisi: nama, dd: 0, ke: 0 });
const rp = (n: number) => "Rp " + n.toLocaleString("id-ID");
const ANTRE: Sasaran = { judul: "Perubahan yang belum terkirim ke cloud" };

/** A window on the real host with the backend behind a relay; the host and its data folder go afterwards. */
/** A day's wage for Budi, recorded on the wages page (which also registers him as an employee). */
async function catatUpahBudi(d: PengemudiDesktop) {
  await d.halaman("upah");
  await d.klik(tombol("+ Catat upah"));
  const upah = dialog("Catat upah");
  await d.isi(label("Nama pekerja", upah), "Budi");
  await d.tekan(label("Nama pekerja", upah), "Enter");
  await d.isi(label("Tarif per hari (Rp)", upah), UPAH.toLocaleString("id-ID"));
  await d.klik(tombol("Simpan upah", upah));
  await d.harapJumlah(upah, 0);
}

async function denganJendela(backend: Backend, tangkapan: string, isi: (d: PengemudiDesktop) => Promise<void>) {
  const rumah = mkdtempSync(join(tmpdir(), "rimbawan-luring-"));
  const proksi = await bukaProksi(backend.url);
  const d = await pengemudiDesktop({ rumah, supabaseUrl: proksi.url, anonKey: backend.anonKey }, proksi);
  let lulus = false;
  try {
    await isi(d);
    lulus = true;
  } finally {
    await d.tutup(lulus ? undefined : tangkapan);
    await proksi.tutup();
    rmSync(rumah, { recursive: true, force: true });
  }
}

test("offline changes survive a power cut during delivery and arrive once, beside another device's", async ({ backend }, info) => {
  test.setTimeout(300_000);
  await denganJendela(backend, info.outputPath("jendela.png"), async (d) => {
    const email = emailBaru("luring");
    await daftarUsahaLewatLayar(d, "UD Luring Jaya", email, SANDI);
    // The same account on a phone, working against the backend directly all along.
    const hp = klien(backend);
    const masuk = await hp.auth.signInWithPassword({ email, password: SANDI });
    if (masuk.error) throw masuk.error;
    const { data: usaha } = await hp.from("perusahaan").select("id");
    const pid = usaha![0]!.id as string;
    const baris = (id: string, data: Record<string, unknown>) => ({
      perusahaan_id: pid,
      id,
      data,
      diubah: new Date().toISOString(),
      dihapus: null,
    });
    const tulis = async (tabel: string, isi: Record<string, unknown>) => {
      const { error } = await hp.from(tabel).upsert(isi, { onConflict: "perusahaan_id,id" });
      if (error) throw new Error(`${tabel}: ${error.message}`);
    };
    const tanggal = new Date().toISOString();
    await tulis("master", { ...baris("sup-darto", { nama: "Pak Darto", kode: "SUP-0001", telepon: "", alamat: "", catatan: "" }), jenis: "supplier" });
    await tulis("master", { ...baris("sup-sri", { nama: "Bu Sri", kode: "SUP-0002", telepon: "", alamat: "", catatan: "" }), jenis: "supplier" });
    await tulis("rekap", {
      ...baris("beli-1", {
        tanggal,
        status: "pembelian",
        judul: "Pembelian Pak Darto",
        nilai: NILAI_BELI,
        nilaiAkhir: NILAI_BELI,
        transaksi: { pihak: "Pak Darto", noNota: "RB-P-0001" },
        items: [],
      }),
      tanggal,
    });

    // The desktop has the phone's records, also in its local copy, before the backend goes out of reach.
    await d.halaman("riwayat");
    await d.harapTampil(tombol("Pembelian Pak Darto", undefined, true));
    await expect.poll(() => d.salinanLokalBerisi("data:", "Bu Sri")).toBe(true);
    await d.putuskan();

    await d.klik(tombol("Pembelian Pak Darto", undefined, true));
    const detail = dialog("Pembelian Pak Darto");
    await d.jalankan<void>("() => { window.confirm = () => true; }");
    await d.klik(tombol("Catat ke Kas", detail, true));
    await d.harapJumlah(tombol("Catat ke Kas", detail, true), 0);
    await d.klik(tombol("Tutup", detail));

    await catatUpahBudi(d);
    await d.klik(tombol(`Bayar ${rp(UPAH)}`));
    await d.klik(tombol("Bayar", dialog("Bayar upah?"), true));
    await d.harapTampil({ teks: "Tidak ada upah tertunda" });

    await d.halaman("master");
    await d.klik({ peran: "cell", nama: "Pak Darto", persis: true });
    const ubah = dialog("Ubah supplier");
    await d.isi(label("Telepon", ubah), "0812 1111");
    await d.klik(tombol("Simpan", ubah, true));
    await d.harapJumlah(ubah, 0);

    const antrean = await d.tabelAntrean();
    expect(antrean).toEqual(["kas", "upah", "master", "kas", "upah", "master"]);
    await d.harapTeks(ANTRE, String(antrean.length));

    // Meanwhile the phone books cash of its own and edits the other supplier.
    await tulis("kas", { ...baris("kas-hp", { tanggal, jenis: "masuk", jumlah: KAS_HP, kategori: "Lain-lain", catatan: "dari HP" }), tanggal });
    await tulis("master", { ...baris("sup-sri", { nama: "Bu Sri", kode: "SUP-0002", telepon: "0813 2222", alamat: "", catatan: "" }), jenis: "supplier" });

    // As after hours away: the window's access token has run out, so going online first renews it.
    await d.jalankan<void>(`() => {
      const s = JSON.parse(localStorage.getItem("rimbawan-web-auth"));
      localStorage.setItem("rimbawan-web-auth", JSON.stringify({ ...s, expires_at: Math.floor(Date.now() / 1000) - 60 }));
    }`);
    // Back online, the power goes the moment the first queued change has reached the backend.
    const kasDiBackend = async () => (await hp.from("kas").select("id").is("dihapus", null)).data?.length ?? 0;
    await d.sambungkan();
    await expect.poll(kasDiBackend, { intervals: [20], timeout: 60_000 }).toBeGreaterThan(1);
    const sisa = await d.padamLaluBukaLagi();
    expect(sisa.length, "the power cut came before the queue was through").toBeGreaterThan(0);
    // The window opens on the same account, with what had not gone out still waiting.
    await d.harapTampil({ peran: "button", nama: /^Status koneksi: /, ke: 0 });
    await d.harapJumlah(ANTRE, 0, { batasMs: 60_000 });
    expect(await d.tabelAntrean()).toEqual([]);
    expect(await d.jalankan<boolean>(`() => JSON.parse(localStorage.getItem("rimbawan-web-auth")).expires_at * 1000 > Date.now()`)).toBe(true);

    const baca = async (tabel: string): Promise<(Record<string, unknown> & { id: string })[]> => {
      const { data, error } = await hp.from(tabel).select("id, data").is("dihapus", null).order("id");
      if (error) throw new Error(`${tabel}: ${error.message}`);
      return (data ?? []).map((r) => ({ ...(r.data as Record<string, unknown>), id: r.id as string }));
    };
    const kas = await baca("kas");
    expect(kas.map((k) => [k.jenis, k.kategori, k.jumlah, k.rekapId]).sort()).toEqual(
      [
        ["keluar", "Pembelian kayu", NILAI_BELI, "beli-1"],
        ["keluar", "Upah karyawan", UPAH, undefined],
        ["masuk", "Lain-lain", KAS_HP, undefined],
      ].sort(),
    );
    const [dibayar] = await baca("upah");
    expect(dibayar).toMatchObject({ pekerja: "Budi", jumlah: UPAH, dibayar: { kasId: kas.find((k) => k.kategori === "Upah karyawan")!.id } });
    const { data: master } = await hp.from("master").select("jenis, data").is("dihapus", null).order("jenis");
    expect(master!.map((m) => [m.jenis, m.data.nama, m.data.telepon]).sort()).toEqual(
      [
        ["karyawan", "Budi", ""],
        ["supplier", "Bu Sri", "0813 2222"],
        ["supplier", "Pak Darto", "0812 1111"],
      ].sort(),
    );

    // The window shows what the backend holds.
    await d.halaman("kas");
    await d.harapTeks(angka("Saldo kas (semua waktu)"), rp(KAS_HP - NILAI_BELI - UPAH));
    await d.halaman("master");
    await d.harapTampil({ css: ".tabel-master tbody tr", berisi: "0813 2222" });
  });
});

test("a change the owner's new limits refuse meanwhile is listed to discard, and the later ones still arrive", async ({ backend }, info) => {
  test.setTimeout(180_000);
  await denganJendela(backend, info.outputPath("jendela.png"), async (d) => {
    const pemilik = await akunSiap(backend, emailBaru("pemilik"), SANDI);
    const { data, error } = await pemilik.rpc("buat_perusahaan", { p_nama: "UD Dua Perangkat" });
    if (error) throw error;
    const pid = data as string;
    const { data: kode } = await pemilik.rpc("buat_undangan", { p_perusahaan: pid });
    const email = emailBaru("petugas");
    const petugas = await akunSiap(backend, email, SANDI);
    const gabung = await petugas.rpc("gabung_dengan_kode", { p_kode: kode, p_nama_saya: "Petugas" });
    if (gabung.error) throw gabung.error;

    await d.mulai("/");
    await d.isi(label("Email"), email);
    await d.isi(label("Kata sandi", undefined, true), SANDI);
    await d.klik(tombol("Masuk", undefined, true));
    await d.harapTampil({ peran: "button", nama: /^Status koneksi: /, ke: 0 });
    await d.putuskan();

    await catatUpahBudi(d);
    await d.halaman("kas");
    await d.klik(tombol("+ Kas masuk"));
    const masuk = dialog("Kas masuk");
    await d.isi(label("Jumlah (Rp)", masuk), KAS_HP.toLocaleString("id-ID"));
    await d.klik(tombol("Simpan", masuk));
    await d.harapJumlah(masuk, 0);
    expect(await d.tabelAntrean()).toEqual(["upah", "master", "kas"]);

    // Meanwhile the owner leaves the officer the cash book alone: no wages, no employees.
    const { data: uid } = await petugas.auth.getUser();
    const batasi = await pemilik.from("anggota").update({ akses: ["kas"] }, { count: "exact" }).eq("perusahaan_id", pid).eq("user_id", uid.user!.id);
    if (batasi.error) throw batasi.error;
    expect(batasi.count).toBe(1);

    await d.sambungkan();
    await d.harapTeks(ANTRE, "2");
    expect(await d.tabelAntrean()).toEqual(["upah", "master"]);
    await d.klik({ peran: "button", nama: /^Status koneksi: /, ke: 0 });
    const panel = dialog("Status koneksi");
    for (const t of ["Simpan data (upah) ditolak server: ", "Simpan data (master) ditolak server: "]) await d.harapTeks(panel, t, { berisi: true });
    await d.harapJumlah(tombol("Buang", panel, true), 2);
    await d.klik({ ...tombol("Buang", panel, true), ke: 0 });
    await d.harapTeks(ANTRE, "1");
    await d.klik(tombol("Buang", panel, true));
    await d.harapJumlah(ANTRE, 0);
    expect(await d.tabelAntrean()).toEqual([]);
    // What was thrown away is gone from the screen as well.
    await d.halaman("upah");
    await d.harapTampil({ teks: "Belum ada catatan upah" });
    const layanan = createClient(backend.url, backend.serviceKey, { auth: { persistSession: false, autoRefreshToken: false } });
    const jumlah = async (tabel: string) => (await layanan.from(tabel).select("id").eq("perusahaan_id", pid)).data?.length;
    expect([await jumlah("kas"), await jumlah("upah")]).toEqual([1, 0]);
  });
});
