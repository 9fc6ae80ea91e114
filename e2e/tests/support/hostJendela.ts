// The real desktop host in a window of its own: a private X display and session bus (xvfb-run and
// dbus-run-session), WebKitWebDriver starting the host with --automation, and a WebDriver session on its
// main window. The host keeps its data under `rumah`, so a second start finds the same store and queue.
import { spawn, type ChildProcess } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";
import { ROOT } from "../../../backend/test/support/backend.ts";
import { SesiWebDriver } from "./webdriver.ts";

export const HOST_BINER = join(process.env.RIMBAWAN_BUILD_DIR ?? join(ROOT, "build"), "host/gtk/rimbawan");

export interface OpsiHost {
  rumah: string;
  supabaseUrl: string;
  anonKey: string;
}

/** The folders the host uses under `rumah`, as it finds them through the XDG variables. */
export function folderHost(rumah: string) {
  const data = join(rumah, "data", "rimbawan");
  return { data, store: join(data, "rimbawan-lokal.db"), cetakan: join(data, "cetakan"), unduhan: join(rumah, "Unduhan") };
}

async function portBebas(): Promise<number> {
  const server = createServer();
  await new Promise<void>((siap) => server.listen(0, "127.0.0.1", siap));
  const { port } = server.address() as { port: number };
  await new Promise((selesai) => server.close(selesai));
  return port;
}

const tunggu = (ms: number) => new Promise((r) => setTimeout(r, ms));

/** The processes below `akar` in the process tree, read from /proc. */
function keturunan(akar: number): { pid: number; nama: string }[] {
  const anak = new Map<number, { pid: number; nama: string }[]>();
  for (const e of readdirSync("/proc")) {
    if (!/^\d+$/.test(e)) continue;
    try {
      const stat = readFileSync(`/proc/${e}/stat`, "utf8");
      const nama = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"));
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      anak.set(ppid, [...(anak.get(ppid) ?? []), { pid: Number(e), nama }]);
    } catch {
      // gone meanwhile
    }
  }
  const hasil: { pid: number; nama: string }[] = [];
  const jalan = (p: number) => {
    for (const a of anak.get(p) ?? []) {
      hasil.push(a);
      jalan(a.pid);
    }
  };
  jalan(akar);
  return hasil;
}

export class HostJendela {
  readonly sesi: SesiWebDriver;
  private readonly proses: ChildProcess;

  private constructor(sesi: SesiWebDriver, proses: ChildProcess) {
    this.sesi = sesi;
    this.proses = proses;
  }

  static async mulai(opsi: OpsiHost): Promise<HostJendela> {
    const f = folderHost(opsi.rumah);
    mkdirSync(join(opsi.rumah, "config"), { recursive: true });
    mkdirSync(f.unduhan, { recursive: true });
    writeFileSync(join(opsi.rumah, "config", "user-dirs.dirs"), `XDG_DOWNLOAD_DIR="${f.unduhan}"\n`);
    const port = await portBebas();
    // Other displays start on this machine at the same time (window tests, other runs): the search for a
    // free one begins at a number of this start's own, as the window tests do.
    const layar = String(200 + ((process.pid * 7 + port) % 30000));
    const proses = spawn(
      "xvfb-run",
      ["-a", "-n", layar, "-s", "-screen 0 1400x1000x24 -nolisten tcp", "dbus-run-session", "--", "WebKitWebDriver", "--host=127.0.0.1", `--port=${port}`],
      {
        detached: true,
        stdio: ["ignore", "ignore", "pipe"],
        env: {
          ...process.env,
          HOME: opsi.rumah,
          XDG_DATA_HOME: join(opsi.rumah, "data"),
          XDG_CACHE_HOME: join(opsi.rumah, "cache"),
          XDG_CONFIG_HOME: join(opsi.rumah, "config"),
          RIMBAWAN_SUPABASE_URL: opsi.supabaseUrl,
          RIMBAWAN_SUPABASE_ANON_KEY: opsi.anonKey,
          TZ: "Asia/Jakarta",
        },
      },
    );
    let keluaran = "";
    proses.stderr!.on("data", (c: Buffer) => void (keluaran = (keluaran + c.toString()).slice(-4000)));
    const alamat = `http://127.0.0.1:${port}`;
    for (let i = 0; ; i++) {
      const siap = await fetch(`${alamat}/status`).then((r) => r.ok, () => false);
      if (siap) break;
      if (i > 100 || proses.exitCode !== null) throw new Error(`WebKitWebDriver did not start\n${keluaran}`);
      await tunggu(100);
    }
    const sesi = await SesiWebDriver.buka(alamat, { "webkitgtk:browserOptions": { binary: HOST_BINER, args: ["--automation"] } }).catch(
      (e: Error) => {
        process.kill(-proses.pid!, "SIGKILL");
        throw new Error(`${e.message}\n${keluaran}`);
      },
    );
    return new HostJendela(sesi, proses);
  }

  /** Ends the host as the system would (SIGTERM: the window closes, the store is closed), then its display. */
  async berhenti(): Promise<void> {
    const host = keturunan(this.proses.pid!).filter((p) => p.nama === "rimbawan");
    for (const p of host) process.kill(p.pid, "SIGTERM");
    await this.tutupLayar();
  }

  /**
   * Ends the host as a power cut would: the host and its web view's processes killed at once, so nothing
   * gets to write what it still held in memory; then its display.
   */
  async padam(): Promise<void> {
    const mati = keturunan(this.proses.pid!).filter((p) => p.nama === "rimbawan" || (p.nama.startsWith("WebKit") && p.nama !== "WebKitWebDriver"));
    for (const p of mati) process.kill(p.pid, "SIGKILL");
    await this.tutupLayar();
  }

  private async tutupLayar(): Promise<void> {
    const hidup = () => keturunan(this.proses.pid!).filter((p) => p.nama === "rimbawan");
    for (let i = 0; i < 200 && hidup().length > 0; i++) await tunggu(100);
    // A host that will not stop must not hold the data folder for the next start.
    for (const p of hidup()) process.kill(p.pid, "SIGKILL");
    if (this.proses.exitCode === null) {
      const selesai = new Promise((r) => this.proses.once("exit", r));
      process.kill(-this.proses.pid!, "SIGTERM");
      await selesai;
    }
  }
}
