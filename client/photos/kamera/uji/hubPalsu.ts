// An in-memory stand-in for the backend's broadcast channels: every member of a topic but the sender gets
// each message on a later task, the way the real service delivers it, and each send is acknowledged.
import type { BuatSaluran, PenanganSaluran, Sinyal } from "../saluran";

export class HubPalsu {
  private anggota = new Map<string, Set<PenanganSaluran>>();
  /** Every message sent, in order, with its topic. */
  readonly log: { id: string; isi: Sinyal }[] = [];
  /** When false, sends are not acknowledged. */
  sambung = true;

  buat: BuatSaluran = (id, penangan) => {
    const kelompok = this.anggota.get(id) ?? new Set();
    this.anggota.set(id, kelompok);
    kelompok.add(penangan);
    setTimeout(() => kelompok.has(penangan) && penangan.status("SUBSCRIBED"), 0);
    return {
      kirim: async (isi) => {
        if (!this.sambung) throw new Error("Koneksi internet terputus saat mengirim.");
        this.log.push({ id, isi });
        const salinan = JSON.parse(JSON.stringify(isi)) as Sinyal;
        for (const lain of kelompok) if (lain !== penangan) setTimeout(() => kelompok.has(lain) && lain.sinyal(salinan), 0);
      },
      tinggalkan: async () => {
        kelompok.delete(penangan);
      },
    };
  };

  jumlahAnggota(id: string): number {
    return this.anggota.get(id)?.size ?? 0;
  }

  /** The types of the messages sent on a topic, `data` ones shown by what they carry. */
  jenis(id: string): string[] {
    return this.log.filter((m) => m.id === id).map(({ isi }) => (isi.t === "data" ? (isi.d !== undefined ? "d" : `p:${(isi.p as Sinyal).t}`) : isi.t));
  }
}
