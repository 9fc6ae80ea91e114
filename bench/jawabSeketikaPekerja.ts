// The thread of `jawabSeketika`: answers from the recordings it was given, each body encoded once
// up front so answering costs only the write.
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { parentPort, workerData } from "node:worker_threads";
import type { Jawaban } from "./jawabSeketika.ts";

const { rekaman, lain } = workerData as { rekaman: Map<string, Jawaban>; lain: Jawaban };
const siap = (j: Jawaban) => {
  const body = Buffer.from(j.body);
  return { status: j.status, headers: { ...j.headers, "Content-Length": String(body.length) }, body };
};
const jawaban = new Map([...rekaman].map(([url, j]) => [url, siap(j)]));
const selain = siap(lain);
const server = createServer((req, res) => {
  req.resume();
  req.on("end", () => {
    const { status, headers, body } = jawaban.get(req.url ?? "/") ?? selain;
    res.writeHead(status, headers).end(body);
  });
});
server.listen(0, "127.0.0.1", () => parentPort?.postMessage((server.address() as AddressInfo).port));
