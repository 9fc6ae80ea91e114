// The monitor's probe: the auth service's health path answers without a session.
export const BATAS_PROBE_MS = 8000;

type Fetch = (alamat: string, init: RequestInit) => Promise<Response>;

export async function probeKesehatan(
  url: string | undefined,
  kunci: string,
  opsi: { ambil?: Fetch; batasMs?: number; sekarang?: () => number } = {},
): Promise<number> {
  if (!url) throw new Error("Cloud belum diatur");
  const ambil = opsi.ambil ?? ((a, i) => fetch(a, i));
  const sekarang = opsi.sekarang ?? (() => performance.now());
  const mulai = sekarang();
  const jawaban = await ambil(`${url.replace(/\/+$/, "")}/auth/v1/health`, {
    headers: { apikey: kunci },
    cache: "no-store",
    signal: AbortSignal.timeout(opsi.batasMs ?? BATAS_PROBE_MS),
  });
  if (jawaban.status >= 500) throw new Error(`Server ${jawaban.status}`);
  return Math.round(sekarang() - mulai);
}
