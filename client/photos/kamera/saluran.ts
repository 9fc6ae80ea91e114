// The broadcast channel both ends signal over: "kamera-<link id>", without self-delivery and with every
// send acknowledged, so a lost send is known.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";
import { PERISTIWA, PESAN_KAMERA } from "./konstanta";
import { namaKanal } from "./idKamera";

export type Sinyal = Record<string, unknown> & { t: string };
export type StatusSaluran = "SUBSCRIBED" | "CHANNEL_ERROR" | "TIMED_OUT" | "CLOSED";

export interface PenanganSaluran {
  sinyal(isi: Sinyal): void;
  status(s: StatusSaluran): void;
}

export interface Saluran {
  /** Fails with the Indonesian text when the backend does not acknowledge the send. */
  kirim(isi: Sinyal): Promise<void>;
  tinggalkan(): Promise<void>;
}

export type BuatSaluran = (id: string, penangan: PenanganSaluran) => Saluran;

interface Bersama {
  kanal: Promise<RealtimeChannel>;
  penangan: Set<PenanganSaluran>;
  status?: StatusSaluran;
}

interface Kanal {
  terbuka: Map<string, Bersama>;
  /** Channels being left: the client hands out the old object until that is done. */
  pergi: Map<string, Promise<unknown>>;
}

const perKlien = new WeakMap<SupabaseClient, Kanal>();

/** The client holds one channel object per topic, so users of one topic on a page (a receiver closing while
 * the next opens, the sign-out farewell) share it; it is left when the last of them goes. */
export function saluranSupabase(klien: SupabaseClient): BuatSaluran {
  let k = perKlien.get(klien);
  if (!k) perKlien.set(klien, (k = { terbuka: new Map(), pergi: new Map() }));
  const { terbuka, pergi } = k;

  const buka = (nama: string): Bersama => {
    const b = { penangan: new Set() } as Bersama;
    b.kanal = (pergi.get(nama) ?? Promise.resolve()).then(() => {
      const kanal = klien.channel(nama, { config: { broadcast: { self: false, ack: true } } });
      kanal.on("broadcast", { event: PERISTIWA }, (m) => {
        const isi: unknown = m.payload;
        if (!isi || typeof isi !== "object" || typeof (isi as Sinyal).t !== "string") return;
        for (const p of b.penangan) p.sinyal(isi as Sinyal);
      });
      kanal.subscribe((s) => {
        b.status = s as StatusSaluran;
        for (const p of b.penangan) p.status(b.status);
      });
      return kanal;
    });
    return b;
  };

  return (id, penangan) => {
    const nama = namaKanal(id);
    let b = terbuka.get(nama);
    if (!b) terbuka.set(nama, (b = buka(nama)));
    const bersama = b;
    bersama.penangan.add(penangan);
    if (bersama.status) {
      const s = bersama.status;
      setTimeout(() => bersama.penangan.has(penangan) && penangan.status(s), 0);
    }
    return {
      async kirim(isi) {
        const jawab = await (await bersama.kanal).send({ type: "broadcast", event: PERISTIWA, payload: isi });
        if (jawab !== "ok") throw new Error(PESAN_KAMERA.kirimGagal);
      },
      async tinggalkan() {
        if (!bersama.penangan.delete(penangan) || bersama.penangan.size > 0) return;
        // A page that closes one user and opens the next at once (React's remount) keeps the channel.
        await new Promise((r) => setTimeout(r, 0));
        if (bersama.penangan.size > 0 || terbuka.get(nama) !== bersama) return;
        terbuka.delete(nama);
        const selesai = bersama.kanal.then((kanal) => klien.removeChannel(kanal)).catch(() => {});
        pergi.set(nama, selesai);
        await selesai;
        if (pergi.get(nama) === selesai) pergi.delete(nama);
      },
    };
  };
}
