// The host's key/value store, where the desktop keeps its local copies. Neither call ever fails towards its
// caller: a copy that cannot be read or written only means the next start needs the network.
import { invokeHost, penandaDesktop } from "./desktop";

export async function bacaLokal<T = unknown>(kunci: string): Promise<T | undefined> {
  const invoke = invokeHost();
  if (!invoke || !penandaDesktop()) return undefined;
  try {
    const teks = await invoke("lokal_baca", { kunci });
    if (teks === null || teks === undefined || teks === "") return undefined;
    return JSON.parse(String(teks)) as T;
  } catch (galat) {
    console.error("bacaSalinan", kunci, galat);
    return undefined;
  }
}

export async function tulisLokal(kunci: string, nilai: unknown): Promise<void> {
  const invoke = invokeHost();
  if (!invoke || !penandaDesktop()) return;
  try {
    await invoke("lokal_tulis", { kunci, nilai: JSON.stringify(nilai) });
  } catch (galat) {
    console.error("tulisSalinan", kunci, galat);
  }
}
