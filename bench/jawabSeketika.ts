// A server that answers every request at once with a recorded answer: what a client spends on a
// request when the server costs nothing. The backend benchmarks print it beside their figures, as
// the floor no server can go below. It runs on its own thread, so its own parsing and writing are
// not charged to the client being measured.
import { Worker } from "node:worker_threads";

export type Jawaban = { status: number; headers: Record<string, string>; body: string };

// `rekaman` answers by path and query; anything else gets `lain`.
export async function jawabSeketika(rekaman: Map<string, Jawaban>, lain: Jawaban) {
  const pekerja = new Worker(new URL("./jawabSeketikaPekerja.ts", import.meta.url), { workerData: { rekaman, lain } });
  const port = await new Promise<number>((siap, gagal) => {
    pekerja.once("message", siap);
    pekerja.once("error", gagal);
  });
  return { url: `http://127.0.0.1:${port}`, close: () => pekerja.terminate().then(() => {}) };
}

// A fetch that keeps each answer's status, headers and text by its path and query, so the same
// requests can be answered again by `jawabSeketika`.
export function fetchPerekam(rekaman: Map<string, Jawaban>): typeof fetch {
  return async (input, init) => {
    const res = await fetch(input, init);
    const url = new URL(input instanceof Request ? input.url : String(input));
    const headers: Record<string, string> = {};
    for (const nama of ["content-type", "content-range"]) {
      const nilai = res.headers.get(nama);
      if (nilai !== null) headers[nama] = nilai;
    }
    rekaman.set(url.pathname + url.search, { status: res.status, headers, body: await res.clone().text() });
    return res;
  };
}
