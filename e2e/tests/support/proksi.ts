// A loopback TCP relay the test can cut: while cut, every open connection is dropped and new ones are
// closed at once, as when the network to the backend is gone.
import { connect, createServer, type Socket } from "node:net";

export interface Proksi {
  url: string;
  putus(): void;
  sambung(): void;
  tutup(): Promise<void>;
}

export async function bukaProksi(tujuan: string): Promise<Proksi> {
  const { hostname, port } = new URL(tujuan);
  const terbuka = new Set<Socket>();
  let terputus = false;
  const server = createServer((masuk) => {
    if (terputus) return void masuk.destroy();
    const keluar = connect(Number(port), hostname);
    for (const s of [masuk, keluar]) {
      terbuka.add(s);
      s.on("close", () => terbuka.delete(s));
      s.on("error", () => {
        masuk.destroy();
        keluar.destroy();
      });
    }
    masuk.pipe(keluar).pipe(masuk);
  });
  await new Promise<void>((siap) => server.listen(0, "127.0.0.1", siap));
  const alamat = server.address() as { port: number };
  return {
    url: `http://127.0.0.1:${alamat.port}`,
    putus() {
      terputus = true;
      for (const s of terbuka) s.destroy();
    },
    sambung() {
      terputus = false;
    },
    tutup() {
      for (const s of terbuka) s.destroy();
      return new Promise((selesai) => server.close(() => selesai()));
    },
  };
}
