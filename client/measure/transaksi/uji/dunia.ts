// The real sync engine over an in-memory backend edge, for tests of saving.
import { IdPengajuan } from "../../../cloud/idPengajuan";
import { MesinSinkron } from "../../../cloud/mesinSinkron";
import { penandaBaru } from "../../../cloud/pandangan";
import type { Rekaman } from "../../../cloud/tabel";
import { AntreanPalsu, BackendPalsu, JamPalsu, LokalPalsu } from "../../../cloud/uji/palsu";
import { lampiranBaru, type Lampiran } from "../../../photos/lampiran";
import type { PortFoto } from "../../../photos/usePortFoto";
import { simpanTransaksi, type IsiSimpan, type Toko } from "../simpan";

export const PERUSAHAAN = "perusahaan-1";

/** The photo storage edge: files are only noted by path. */
export function portFotoUji(perusahaanId = PERUSAHAAN) {
  const berkas = new Set<string>();
  let nomor = 0;
  const portFoto: PortFoto = {
    perusahaanId,
    unggah: async (b: File, pid: string) => {
      const lampiran = lampiranBaru(pid, new Date(0), `foto-${++nomor}`);
      berkas.add(lampiran.path);
      return { lampiran, sourceSize: b.size, storedSize: b.size };
    },
    hapus: async (l: Lampiran) => void berkas.delete(l.path),
    muat: async () => undefined,
  };
  return { portFoto, berkas };
}

export async function siapkanDunia(opsi: { desktop?: boolean } = {}) {
  const jam = new JamPalsu();
  const backend = new BackendPalsu();
  const antrean = new AntreanPalsu();
  const dunia = { online: true };
  backend.sebelum = () => {
    if (!dunia.online) throw new TypeError("Failed to fetch");
  };
  const mesin = new MesinSinkron({
    backend,
    antrean: opsi.desktop ? antrean : undefined,
    lokal: new LokalPalsu(),
    pewaktu: jam,
    online: () => dunia.online,
    warnaMonitor: () => "hijau",
    tungguSesi: async () => undefined,
    amatiTerlihat: () => () => undefined,
  });
  mesin.atur({ akun: "u1", pid: PERUSAHAAN });
  await jam.maju(0);
  const toko: Toko = {
    simpan: (t: string, r: Rekaman, j?: string) => mesin.simpan(t, r, j),
    hapus: (t: string, id: string, j?: string) => mesin.hapus(t, id, j),
    penandaBaru: (c?: string) => penandaBaru({ uid: "u1", cabangUtama: "cab-1" }, c),
  };
  /** Live rows of a backend table as records. */
  const tabel = (t: string) =>
    backend.hidup(PERUSAHAAN, t).map((b) => ({ ...b.data, id: b.id }) as Record<string, unknown>);
  const { portFoto, berkas } = portFotoUji();
  return { jam, backend, antrean, dunia, mesin, toko, tabel, portFoto, berkas };
}

/** Saves transactions as the form does: a submission retried after a failure keeps its ids. */
export function simpanDiDunia(d: Awaited<ReturnType<typeof siapkanDunia>>, nomorNota: () => string) {
  let idKe = 0;
  const pengajuan = new IdPengajuan(() => `id-${++idKe}`);
  return (isi: IsiSimpan) =>
    pengajuan.jalankan((id) =>
      simpanTransaksi(isi, {
        semua: d.mesin.keadaan().semua,
        toko: d.toko,
        id,
        sekarang: new Date(d.jam.sekarang()),
        nomorNota: async () => nomorNota(),
      }),
    );
}
