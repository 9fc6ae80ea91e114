// A server in the benchmark's own process that answers every request at once with a recorded
// answer: what a client spends on a request when the server costs nothing. The backend
// benchmarks print it beside their figures, as the floor no server can go below.
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";

export type Jawaban = { status: number; headers: Record<string, string>; body: string };

export async function jawabSeketika(jawab: (url: string) => Jawaban) {
  const server = createServer((req, res) => {
    req.resume();
    req.on("end", () => {
      const { status, headers, body } = jawab(req.url ?? "/");
      res.writeHead(status, { ...headers, "Content-Length": Buffer.byteLength(body) }).end(body);
    });
  });
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  return {
    url: `http://127.0.0.1:${(server.address() as AddressInfo).port}`,
    close: () => new Promise<void>((done) => server.close(() => done())),
  };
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
