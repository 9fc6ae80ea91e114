// An in-memory desktop host for component tests: the marker and the store and queue commands with the
// host's answers (texts or null, the queue oldest first, errors as plain strings).

interface Entri {
  no: number;
  akun: string;
  isi: string;
  dibuat: number;
  galat: string | null;
}

export interface HostPalsu {
  simpanan: Map<string, string>;
  antrean: Entri[];
  panggilan: string[];
  /** Makes the next call of a command reject with this text. */
  gagalkan(perintah: string, teks: string): void;
  pendengar: Map<string, ((k: { payload: unknown }) => void)[]>;
  kirim(peristiwa: string, payload: unknown): void;
  jawaban: Record<string, unknown>;
}

export function pasangHostPalsu(versi = "1.4.2"): HostPalsu {
  let no = 0;
  const gagal = new Map<string, string>();
  const host: HostPalsu = {
    simpanan: new Map(),
    antrean: [],
    panggilan: [],
    pendengar: new Map(),
    jawaban: {},
    gagalkan: (perintah, teks) => gagal.set(perintah, teks),
    kirim(peristiwa, payload) {
      for (const f of host.pendengar.get(peristiwa) ?? []) f({ payload });
    },
  };
  const perintah: Record<string, (a: Record<string, unknown>) => unknown> = {
    lokal_baca: (a) => host.simpanan.get(String(a.kunci)) ?? null,
    lokal_tulis: (a) => void host.simpanan.set(String(a.kunci), String(a.nilai)),
    antrean_tambah: (a) => {
      host.antrean.push({ no: ++no, akun: String(a.akun), isi: String(a.isi), dibuat: 1000 * no, galat: null });
      return no;
    },
    antrean_daftar: (a) =>
      host.antrean.filter((e) => e.akun === a.akun).map(({ no, isi, dibuat, galat }) => ({ no, isi, dibuat, galat })),
    antrean_selesai: (a) => {
      host.antrean = host.antrean.filter((e) => e.no !== a.no);
      return null;
    },
    antrean_gagal: (a) => {
      const e = host.antrean.find((x) => x.no === a.no);
      if (e) e.galat = String(a.galat);
      return null;
    },
  };
  const w = window as unknown as Record<string, unknown>;
  w.__RIMBAWAN_DESKTOP__ = { versi, platform: "linux" };
  w.__HOST_API__ = {
    invoke: async (nama: string, argumen: Record<string, unknown> = {}) => {
      host.panggilan.push(nama);
      const teks = gagal.get(nama);
      if (teks !== undefined) {
        gagal.delete(nama);
        throw teks;
      }
      if (nama in host.jawaban) {
        const j = host.jawaban[nama];
        if (j instanceof Error) throw j.message;
        return j;
      }
      const f = perintah[nama];
      if (!f) throw `perintah tidak dikenal: ${nama}`;
      return f(argumen);
    },
    listen: async (peristiwa: string, f: (k: { payload: unknown }) => void) => {
      host.pendengar.set(peristiwa, [...(host.pendengar.get(peristiwa) ?? []), f]);
      return () => host.pendengar.set(peristiwa, (host.pendengar.get(peristiwa) ?? []).filter((g) => g !== f));
    },
  };
  return host;
}

export function lepasHostPalsu() {
  const w = window as unknown as Record<string, unknown>;
  delete w.__RIMBAWAN_DESKTOP__;
  delete w.__HOST_API__;
}
