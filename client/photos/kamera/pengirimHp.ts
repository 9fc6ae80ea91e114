// The phone end of the camera link: greets the desktop until it answers, tries a direct WebRTC data channel
// and turns to relaying through the broadcast channel when that does not come up, and sends photos one at a
// time in chunks. No sign-in: the link id in the page address is all it has.
import type { Pewaktu } from "../../cloud/port";
import { idHpBaru } from "./idKamera";
import {
  BATAS_TIMER,
  NAMA_KANAL_DATA,
  PESAN_KAMERA,
  POTONGAN_LANGSUNG,
  POTONGAN_RELAY,
  WAKTU,
  type Mode,
  type Status,
} from "./konstanta";
import { keBase64, potong } from "./potongan";
import { tungguBuffer, tungguIce, type BuatPeer } from "./rtc";
import type { BuatSaluran, Saluran, Sinyal, StatusSaluran } from "./saluran";
import { bacaPasanganHp, simpanPasanganHp } from "./simpananKamera";

export interface KeadaanHp {
  status: Status;
  mode?: Mode;
  sisa?: number;
  judul?: string;
  /** The pairing's expiry as the desktop last told it; 0 when none. */
  sampai: number;
  terkirim: number;
}

export interface Kemajuan {
  persen: number;
  teks: string;
}

export interface PortHp {
  buatSaluran: BuatSaluran;
  buatPeer?: BuatPeer;
  pewaktu: Pewaktu;
  simpanan: Storage;
  /** Part of the attachments' own compressor: what leaves the phone is what the desktop stores. */
  kompres(berkas: File): Promise<Blob>;
  berubah(k: KeadaanHp): void;
  /** A photo was accepted by the desktop. */
  diterima?(foto: Blob): void;
}

export type HasilKirim = { diterima: true } | { diterima: false; pesan: string };

export class PengirimHp {
  private readonly port: PortHp;
  private readonly id: string;
  private readonly dari: string;
  private keadaan: KeadaanHp;
  private saluran?: Saluran;
  private pc?: RTCPeerConnection;
  private kanal?: RTCDataChannel;
  private relay = false;
  private menunggu = false;
  private bergabung = false;
  private jawabDiterapkan = false;
  private selesai = false;
  private batalHalo = () => {};
  private batalTengang = () => {};
  private batalRelay = () => {};
  private batalAkhir = () => {};
  private antrean: Promise<unknown> = Promise.resolve();
  /** Photos sent and not yet answered, oldest first: the desktop answers in order. */
  private menungguJawab: { foto: Blob; selesai(h: HasilKirim): void }[] = [];

  constructor(id: string, port: PortHp) {
    this.port = port;
    this.id = id;
    const tersimpan = bacaPasanganHp(port.simpanan, id);
    this.dari = tersimpan?.dari ?? idHpBaru();
    this.keadaan = { status: "menunggu", sampai: tersimpan?.sampai ?? 0, terkirim: 0 };
    if (!tersimpan) this.simpan();
  }

  get sekarang(): KeadaanHp {
    return this.keadaan;
  }

  get idHp(): string {
    return this.dari;
  }

  /** False when the page has already run out. */
  mulai(): boolean {
    if (this.keadaan.sampai > 0 && this.keadaan.sampai <= this.port.pewaktu.sekarang()) {
      this.akhiri();
      return false;
    }
    this.saluran = this.port.buatSaluran(this.id, {
      sinyal: (s) => this.sinyal(s),
      status: (s) => this.statusSaluran(s),
    });
    this.tunggu();
    return true;
  }

  /** The page came back into view: greet again at once. */
  terlihat() {
    if (this.menunggu) this.halo();
  }

  /** Sends one photo after any before it; chunks of two photos never mix. */
  kirim(berkas: File, kemajuan: (k: Kemajuan) => void): Promise<HasilKirim> {
    const giliran = this.antrean.then(() => this.kirimSatu(berkas, kemajuan));
    this.antrean = giliran.catch(() => {});
    return giliran;
  }

  /** Ends the page: the pairing is over for this phone. */
  akhiri() {
    if (this.selesai) return;
    this.keadaan = { ...this.keadaan, sampai: 0 };
    this.simpan();
    this.lepas();
    this.ubah({ status: "kedaluwarsa", mode: undefined });
  }

  /** Lets go of the link and the channel and keeps the pairing, for a page going away. */
  lepas() {
    if (this.selesai) return;
    this.selesai = true;
    this.hentikanTimer();
    this.batalAkhir();
    this.tutupLink();
    void this.saluran?.tinggalkan();
  }

  private berlaku(): boolean {
    return this.keadaan.sampai > this.port.pewaktu.sekarang();
  }

  private simpan() {
    simpanPasanganHp(this.port.simpanan, this.id, { dari: this.dari, sampai: this.keadaan.sampai });
  }

  private ubah(bagian: Partial<KeadaanHp>) {
    this.keadaan = { ...this.keadaan, ...bagian };
    this.port.berubah(this.keadaan);
  }

  private hentikanTimer() {
    this.batalHalo();
    this.batalTengang();
    this.batalRelay();
  }

  /** A status as it comes: some end the page or send it back to waiting for the desktop. */
  private status(s: Status, mode?: Mode) {
    if (this.selesai) return;
    if (s === "kedaluwarsa") return this.akhiri();
    if (s === "jeda" || ((s === "putus" || s === "gagal") && this.berlaku())) {
      this.tutupLink();
      return this.berlaku() ? this.tunggu() : this.akhiri();
    }
    this.ubah({ status: s, mode });
  }

  private aturAkhir() {
    this.batalAkhir();
    const sekarang = this.port.pewaktu.sekarang();
    const jatuh = this.keadaan.sampai > 0 ? this.keadaan.sampai - sekarang : WAKTU.tungguScan;
    this.batalAkhir = this.port.pewaktu.setelah(Math.min(BATAS_TIMER, Math.max(0, jatuh)), () => {
      if (!this.keadaan.mode) this.akhiri();
    });
  }

  private tunggu() {
    this.menunggu = true;
    this.ubah({ status: this.berlaku() ? "jeda" : "menunggu", mode: undefined });
    this.aturAkhir();
    if (this.bergabung) this.halo();
  }

  private halo() {
    this.batalHalo();
    if (!this.menunggu || this.selesai) return;
    this.kirimSinyal({ t: "halo", dari: this.dari });
    this.batalHalo = this.port.pewaktu.setelah(WAKTU.haloUlang, () => this.halo());
  }

  private statusSaluran(s: StatusSaluran) {
    if (this.selesai) return;
    if (s === "SUBSCRIBED") {
      this.bergabung = true;
      this.terlihat();
    }
    else if ((s === "CHANNEL_ERROR" || s === "TIMED_OUT") && !this.berlaku()) this.status("gagal");
  }

  private sinyal(s: Sinyal) {
    if (this.selesai) return;
    switch (s.t) {
      case "siap":
        if (this.menunggu && (s.untuk === undefined || s.untuk === this.dari)) void this.sambung();
        break;
      case "jawab":
        if (s.untuk === this.dari && typeof s.sdp === "string") void this.terapkanJawab(s.sdp);
        break;
      case "data":
        if (s.untuk !== this.dari) break;
        if (this.keadaan.mode === undefined && this.relay) {
          this.batalRelay();
          this.status("terhubung", "internet");
        }
        if (s.p && typeof s.p === "object") this.pesan(s.p as Record<string, unknown>);
        break;
      case "tutup":
        this.akhiri();
        break;
    }
  }

  private async sambung() {
    this.menunggu = false;
    this.batalHalo();
    this.tutupLink();
    this.jawabDiterapkan = false;
    this.status("menyambung");
    const buat = this.port.buatPeer;
    if (!buat) return this.keRelay();
    const pc = buat();
    this.pc = pc;
    this.batalTengang = this.port.pewaktu.setelah(WAKTU.tengangLangsung, () => this.keRelay());
    const kanal = pc.createDataChannel(NAMA_KANAL_DATA, { ordered: true });
    kanal.binaryType = "arraybuffer";
    this.kanal = kanal;
    kanal.onopen = () => {
      if (this.pc !== pc || this.relay) return;
      this.batalTengang();
      this.status("terhubung", "langsung");
    };
    kanal.onclose = () => {
      if (this.kanal === kanal && this.keadaan.mode === "langsung") this.status("putus");
    };
    kanal.onmessage = (e: MessageEvent) => {
      if (this.kanal !== kanal || typeof e.data !== "string") return;
      try {
        const isi: unknown = JSON.parse(e.data);
        if (isi && typeof isi === "object") this.pesan(isi as Record<string, unknown>);
      } catch {
        // Not a link message: ignored.
      }
    };
    pc.onconnectionstatechange = () => {
      if (this.pc !== pc) return;
      if (pc.connectionState !== "failed" && pc.connectionState !== "disconnected") return;
      if (this.keadaan.mode === undefined) this.keRelay();
      else this.status("putus");
    };
    try {
      await pc.setLocalDescription(await pc.createOffer());
      await tungguIce(pc, this.port.pewaktu);
      if (this.pc !== pc || !pc.localDescription) return;
      await this.saluran?.kirim({ t: "tawar", sdp: pc.localDescription.sdp, dari: this.dari });
    } catch {
      if (this.pc === pc) this.keRelay();
    }
  }

  private async terapkanJawab(sdp: string) {
    const pc = this.pc;
    if (!pc || this.jawabDiterapkan || this.relay) return;
    this.jawabDiterapkan = true;
    try {
      await pc.setRemoteDescription({ type: "answer", sdp });
    } catch {
      if (this.pc === pc) this.keRelay();
    }
  }

  private keRelay() {
    if (this.relay || this.keadaan.mode !== undefined || this.selesai) return;
    this.batalTengang();
    this.tutupLink();
    this.relay = true;
    this.ubah({ status: "menyambung", mode: undefined });
    this.kirimSinyal({ t: "internet", dari: this.dari });
    this.batalRelay = this.port.pewaktu.setelah(WAKTU.batasRelay, () => {
      if (this.keadaan.mode === undefined) this.status("gagal");
    });
  }

  private tutupLink() {
    this.batalTengang();
    this.batalRelay();
    this.kanal?.close();
    this.pc?.close();
    this.kanal = undefined;
    this.pc = undefined;
    this.relay = false;
    for (const m of this.menungguJawab) m.selesai({ diterima: false, pesan: PESAN_KAMERA.belumTersambung });
    this.menungguJawab = [];
  }

  private pesan(p: Record<string, unknown>) {
    if (typeof p.sampai === "number" && (p.t === "sisa" || p.t === "terima" || p.t === "jeda")) {
      this.keadaan = { ...this.keadaan, sampai: p.sampai };
      this.simpan();
    }
    switch (p.t) {
      case "sisa":
        this.ubah({
          sisa: typeof p.sisa === "number" ? p.sisa : this.keadaan.sisa,
          judul: typeof p.judul === "string" ? p.judul : this.keadaan.judul,
        });
        break;
      case "terima": {
        const m = this.menungguJawab.shift();
        this.ubah({ terkirim: this.keadaan.terkirim + 1, sisa: typeof p.sisa === "number" ? p.sisa : this.keadaan.sisa });
        navigator.vibrate?.([30, 40, 30]);
        if (m) {
          this.port.diterima?.(m.foto);
          m.selesai({ diterima: true });
        }
        break;
      }
      case "tolak": {
        const pesan = typeof p.pesan === "string" ? p.pesan : PESAN_KAMERA.tidakUtuh;
        this.ubah({ sisa: typeof p.sisa === "number" ? p.sisa : this.keadaan.sisa });
        this.menungguJawab.shift()?.selesai({ diterima: false, pesan });
        break;
      }
      case "jeda":
        this.status("jeda");
        break;
      case "tutup":
        this.akhiri();
        break;
    }
  }

  private kirimSinyal(s: Sinyal) {
    void this.saluran?.kirim(s).catch(() => {});
  }

  private async kirimSatu(berkas: File, kemajuan: (k: Kemajuan) => void): Promise<HasilKirim> {
    if (!this.keadaan.mode) throw new Error(PESAN_KAMERA.belumTersambung);
    kemajuan({ persen: 8, teks: "Mengecilkan foto…" });
    const foto = await this.port.kompres(berkas);
    const isi = new Uint8Array(await foto.arrayBuffer());
    const mode = this.keadaan.mode;
    const kanal = this.kanal;
    if (!mode || (mode === "langsung" && kanal?.readyState !== "open")) throw new Error(PESAN_KAMERA.belumTersambung);
    const kirimPesan = (p: Record<string, unknown>) =>
      mode === "langsung" ? Promise.resolve(kanal!.send(JSON.stringify(p))) : this.kirimRelay({ t: "data", dari: this.dari, p });
    await kirimPesan({ t: "foto", nama: berkas.name, tipe: foto.type || "image/jpeg", ukuran: isi.length });
    const ukuran = mode === "langsung" ? POTONGAN_LANGSUNG : POTONGAN_RELAY;
    for (const { bagian, persen } of potong(isi, ukuran)) {
      if (mode === "langsung") {
        await tungguBuffer(kanal!);
        kanal!.send(bagian);
      } else {
        await this.kirimRelay({ t: "data", dari: this.dari, d: keBase64(bagian) });
      }
      kemajuan({ persen: 10 + 0.8 * persen, teks: `Mengirim ke komputer… ${persen}%` });
    }
    // Waiting before the end goes out: the desktop may answer before the send is acknowledged.
    const jawaban = new Promise<HasilKirim>((selesai) => this.menungguJawab.push({ foto, selesai }));
    const milikIni = this.menungguJawab.at(-1);
    try {
      await kirimPesan({ t: "akhir" });
    } catch (g) {
      // An end that did not get through gets no answer; left waiting, it would take the next photo's.
      this.menungguJawab = this.menungguJawab.filter((m) => m !== milikIni);
      throw g;
    }
    kemajuan({ persen: 95, teks: "Komputer sedang menyimpan…" });
    const hasil = await jawaban;
    if (hasil.diterima) kemajuan({ persen: 100, teks: "" });
    return hasil;
  }

  private async kirimRelay(s: Sinyal) {
    if (!this.saluran) throw new Error(PESAN_KAMERA.belumTersambung);
    await this.saluran.kirim(s);
  }
}
