// Makes a Chromium page look like the desktop host's web view: the marker, the store and queue commands
// kept in the page's local storage so they outlive a reload, as the host's file does, and a print command
// that keeps each document in `window.__cetakan` for the test to render, as a printer would.
import type { Page } from "@playwright/test";

export async function pasangHostDesktop(page: Page) {
  await page.addInitScript(() => {
    const simpan = (k: string) => `host:${k}`;
    const antrean = () => JSON.parse(localStorage.getItem("host-antrean") ?? "[]") as { no: number; akun: string; isi: string; dibuat: number; galat: string | null }[];
    const tulisAntrean = (a: unknown) => localStorage.setItem("host-antrean", JSON.stringify(a));
    const w = window as unknown as Record<string, unknown> & { __cetakan: string[] };
    w.__cetakan = [];
    const perintah: Record<string, (a: Record<string, unknown>) => unknown> = {
      lokal_baca: (a) => localStorage.getItem(simpan(String(a.kunci))),
      lokal_tulis: (a) => void localStorage.setItem(simpan(String(a.kunci)), String(a.nilai)),
      lokal_hapus: (a) => void localStorage.removeItem(simpan(String(a.kunci))),
      antrean_daftar: (a) => antrean().filter((e) => e.akun === a.akun),
      antrean_tambah: (a) => {
        const daftar = antrean();
        const no = (daftar.at(-1)?.no ?? 0) + 1;
        tulisAntrean([...daftar, { no, akun: String(a.akun), isi: String(a.isi), dibuat: Date.now(), galat: null }]);
        return no;
      },
      antrean_selesai: (a) => void tulisAntrean(antrean().filter((e) => e.no !== a.no)),
      antrean_gagal: (a) => void tulisAntrean(antrean().map((e) => (e.no === a.no ? { ...e, galat: String(a.galat) } : e))),
      cetak_dokumen: (a) => void w.__cetakan.push(String(a.html)),
    };
    w.__RIMBAWAN_DESKTOP__ = { versi: "1.4.2", platform: "linux" };
    w.__HOST_API__ = {
      invoke: async (nama: string, argumen: Record<string, unknown> = {}) => {
        const f = perintah[nama];
        if (!f) throw `perintah tidak dikenal: ${nama}`;
        return f(argumen);
      },
      listen: async () => () => undefined,
    };
  });
}

/**
 * Cuts the backend off while the page's own files still load, as on the desktop where the host serves
 * them: every call to the backend's APIs fails like a dropped connection.
 */
export async function putuskanBackend(page: Page, url: string) {
  await page.route(
    (u) => u.origin === new URL(url).origin && /^\/(auth|rest|functions|realtime|storage)\/v1\//.test(u.pathname),
    (route) => route.abort("internetdisconnected"),
  );
}
