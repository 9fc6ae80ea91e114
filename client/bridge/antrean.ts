// The host's per-account outbound queue. Every listing replaces the pending status as a whole, so the
// connection indicator always shows what the host holds, whoever listed last.
import { invokeHost, penandaDesktop } from "./desktop";

export interface EntriAntrean<P = unknown> {
  no: number;
  p: P;
  dibuat: number;
  galat: string | null;
}

export interface StatusTertunda<P = unknown> {
  menunggu: number;
  gagal: EntriAntrean<P>[];
}

interface BarisHost {
  no: number;
  isi: string;
  dibuat: number;
  galat: string | null;
}

type Pengamat = (status: StatusTertunda) => void;

const statusKosong: StatusTertunda = { menunggu: 0, gagal: [] };
let statusKini: StatusTertunda = statusKosong;
const pengamat = new Set<Pengamat>();

export function statusTertunda(): StatusTertunda {
  return statusKini;
}

export function amatiTertunda(f: Pengamat): () => void {
  pengamat.add(f);
  return () => pengamat.delete(f);
}

function umumkan(daftar: EntriAntrean[]) {
  statusKini = {
    menunggu: daftar.filter((e) => !e.galat).length,
    gagal: daftar.filter((e) => !!e.galat),
  };
  for (const f of pengamat) f(statusKini);
}

export async function daftarAntrean<P = unknown>(akun: string): Promise<EntriAntrean<P>[]> {
  const invoke = invokeHost();
  if (!invoke || !penandaDesktop()) return [];
  const baris = (await invoke("antrean_daftar", { akun })) as BarisHost[];
  const daftar = baris.map((b) => ({
    no: b.no,
    p: JSON.parse(b.isi) as P,
    dibuat: b.dibuat,
    galat: b.galat ?? null,
  }));
  umumkan(daftar);
  return daftar;
}

export async function tambahAntrean(akun: string, operasi: unknown): Promise<void> {
  const invoke = invokeHost();
  if (!invoke) throw new Error("Penyimpanan offline tidak tersedia.");
  await invoke("antrean_tambah", { akun, isi: JSON.stringify(operasi) });
  await daftarAntrean(akun);
}

export async function selesaiAntrean(akun: string, no: number): Promise<void> {
  const invoke = invokeHost();
  if (!invoke) return;
  await invoke("antrean_selesai", { no });
  await daftarAntrean(akun);
}

export async function tandaiGagal(no: number, galat: string): Promise<void> {
  const invoke = invokeHost();
  if (!invoke) return;
  await invoke("antrean_gagal", { no, galat });
}
