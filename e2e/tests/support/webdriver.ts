// A small client for the W3C WebDriver protocol (JSON over HTTP), enough to drive one window: a session,
// scripts, element clicks and keys, screenshots. The driver process itself is started by the caller.
const ELEMEN = "element-6066-11e4-a52e-4f735466cecf";

export type RujukanElemen = { [ELEMEN]: string };

export class GalatWebDriver extends Error {
  readonly kode: string;
  constructor(kode: string, pesan: string) {
    super(`${kode}: ${pesan}`);
    this.kode = kode;
  }
}

// Keys as the protocol writes them.
export const TOMBOL = { Enter: "\uE007", Backspace: "\uE003" } as const;

export class SesiWebDriver {
  readonly alamat: string;
  readonly id: string;

  private constructor(alamat: string, id: string) {
    this.alamat = alamat;
    this.id = id;
  }

  /** Opens a session at a driver listening on `alamat` (http://127.0.0.1:port). */
  static async buka(alamat: string, kemampuan: Record<string, unknown>): Promise<SesiWebDriver> {
    const nilai = (await kirim(alamat, "POST", "/session", { capabilities: { alwaysMatch: kemampuan } })) as { sessionId: string };
    return new SesiWebDriver(alamat, nilai.sessionId);
  }

  private perintah(metode: string, jalur: string, isi?: unknown): Promise<unknown> {
    return kirim(this.alamat, metode, `/session/${this.id}${jalur}`, isi);
  }

  url(): Promise<string> {
    return this.perintah("GET", "/url") as Promise<string>;
  }

  async buka(url: string): Promise<void> {
    await this.perintah("POST", "/url", { url });
  }

  /**
   * Calls the function whose source is `fungsi` in the page with `argumen` (JSON values or element
   * references) and returns what it returns or resolves to; a throw in the page rejects here.
   */
  async panggil<T>(fungsi: string, ...argumen: unknown[]): Promise<T> {
    const skrip = `const selesai = arguments[arguments.length - 1];
      const argumen = Array.prototype.slice.call(arguments, 0, -1);
      Promise.resolve().then(() => (${fungsi})(...argumen))
        .then((v) => selesai({ ok: v === undefined ? null : v }), (e) => selesai({ galat: String((e && e.stack) || e) }));`;
    const hasil = (await this.perintah("POST", "/execute/async", { script: skrip, args: argumen })) as { ok?: T; galat?: string };
    if (hasil.galat !== undefined) throw new Error(hasil.galat);
    return hasil.ok as T;
  }

  async klik(el: RujukanElemen): Promise<void> {
    await this.perintah("POST", `/element/${el[ELEMEN]}/click`, {});
  }

  async ketik(el: RujukanElemen, teks: string): Promise<void> {
    await this.perintah("POST", `/element/${el[ELEMEN]}/value`, { text: teks });
  }

  /** The window as PNG. */
  async tangkapLayar(): Promise<Buffer> {
    return Buffer.from((await this.perintah("GET", "/screenshot")) as string, "base64");
  }

  async tutup(): Promise<void> {
    await this.perintah("DELETE", "").catch(() => undefined);
  }
}

async function kirim(alamat: string, metode: string, jalur: string, isi?: unknown): Promise<unknown> {
  const jawab = await fetch(alamat + jalur, {
    method: metode,
    headers: isi === undefined ? {} : { "content-type": "application/json" },
    body: isi === undefined ? undefined : JSON.stringify(isi),
  });
  const data = (await jawab.json()) as { value: unknown };
  const nilai = data.value as { error?: string; message?: string } | null;
  if (!jawab.ok || (nilai && typeof nilai === "object" && "error" in nilai && typeof nilai.error === "string")) {
    throw new GalatWebDriver(nilai?.error ?? String(jawab.status), nilai?.message ?? "");
  }
  return data.value;
}
