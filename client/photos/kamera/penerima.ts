// The desktop end of the phone camera link: answers the phone over the broadcast channel, takes a direct
// data channel when this platform has WebRTC or relays through the channel otherwise, puts the photos back
// together and hands them, one after another, to the attachment strip's add operation.
import type { Pewaktu } from "../../cloud/port";
import { PESAN } from "../galatFoto";
import { alamatHalamanKamera, idTautanBaru } from "./idKamera";
import { BATAS_TIMER, NAMA_KANAL_DATA, PESAN_KAMERA, WAKTU, type Mode, type Status } from "./konstanta";
import { dariBase64 } from "./potongan";
import { kepalaDari, PerakitFoto, type Rakitan } from "./rakitFoto";
import { tungguIce, type BuatPeer } from "./rtc";
import type { BuatSaluran, Saluran, Sinyal, StatusSaluran } from "./saluran";
import { bacaPasanganDesktop, hapusPasanganDesktop, simpanPasanganDesktop } from "./simpananKamera";

export const MAKS_DAFTAR_FOTO = 8;

export interface FotoMasuk {
  kunci: number;
  nama: string;
  keadaan: "tiba" | "menyimpan" | "diterima" | "gagal";
  pesan?: string;
}

export interface KeadaanPenerima {
  id: string;
  alamat: string;
  status: Status;
  mode?: Mode;
  /** The pairing's expiry while a phone is paired. */
  sampai?: number;
  /** Newest first. */
  foto: FotoMasuk[];
  jumlahMasuk: number;
  galatPertama?: string;
  sisa: number;
}

export interface PortPenerima {
  buatSaluran: BuatSaluran;
  /** Absent where the platform has no WebRTC. */
  buatPeer?: BuatPeer;
  pewaktu: Pewaktu;
  simpanan: Storage;
  uid: string;
  judul: string;
  /** The strip's free slots now. */
  sisa(): number;
  /** The strip's add operation: nothing when the photo was added, else the message. */
  serahkan(berkas: File): Promise<string | undefined>;
  berubah(k: KeadaanPenerima): void;
}

export class PenerimaKamera {
  private readonly port: PortPenerima;
  private keadaan: KeadaanPenerima;
  private hp?: string;
  private saluran?: Saluran;
  private pc?: RTCPeerConnection;
  private kanal?: RTCDataChannel;
  private relay?: string;
  private terhubung = false;
  private tertutup = false;
  private batalKedaluwarsa = () => {};
  private batalTawaran = () => {};
  private readonly perakit = new PerakitFoto();
  private antrean: Promise<void> = Promise.resolve();
  private urutFoto = 0;
  private fotoSekarang?: number;

  constructor(port: PortPenerima) {
    this.port = port;
    const tersimpan = bacaPasanganDesktop(port.simpanan, port.uid, port.pewaktu.sekarang());
    const id = tersimpan?.id ?? idTautanBaru();
    this.hp = tersimpan?.hp;
    this.keadaan = {
      id,
      alamat: alamatHalamanKamera(id),
      status: "menunggu",
      sampai: tersimpan?.sampai,
      foto: [],
      jumlahMasuk: 0,
      sisa: port.sisa(),
    };
  }

  get sekarang(): KeadaanPenerima {
    return this.keadaan;
  }

  /** Photos still being put together or stored; resolves when the last one is answered. */
  get selesaiSemua(): Promise<void> {
    return this.antrean;
  }

  mulai() {
    this.aturKedaluwarsa();
    this.saluran = this.port.buatSaluran(this.keadaan.id, {
      sinyal: (s) => this.sinyal(s),
      status: (s) => this.statusSaluran(s),
    });
    this.ubah({});
  }

  /** Closes the window's end: a valid pairing is paused so the phone can come back, else it is ended. */
  tutup() {
    if (this.tertutup) return;
    this.tertutup = true;
    this.batalKedaluwarsa();
    this.batalTawaran();
    // Photos already in hand are still stored: the phone hears how each went before the link goes, or it
    // would call a stored photo lost and send it again.
    void this.antrean.then(() => this.pamit());
  }

  private pamit() {
    if (this.berpasangan()) {
      this.kirimPesan({ t: "jeda", sampai: this.keadaan.sampai });
    } else {
      this.kirimPesan({ t: "tutup" });
      this.kirimSinyal({ t: "tutup" });
    }
    const { kanal, pc, saluran } = this;
    this.port.pewaktu.setelah(WAKTU.jedaTutup, () => {
      kanal?.close();
      pc?.close();
      void saluran?.tinggalkan();
    });
  }

  /** "Putuskan HP" and a new QR: the pairing is forgotten and this receiver ends it with the phone. */
  putuskan() {
    hapusPasanganDesktop(this.port.simpanan);
    this.hp = undefined;
    this.keadaan = { ...this.keadaan, sampai: undefined };
    this.tutup();
  }

  private berpasangan(): boolean {
    return this.hp !== undefined && (this.keadaan.sampai ?? 0) > this.port.pewaktu.sekarang();
  }

  private ubah(bagian: Partial<KeadaanPenerima>) {
    this.keadaan = { ...this.keadaan, ...bagian, sisa: this.port.sisa() };
    this.port.berubah(this.keadaan);
  }

  private aturKedaluwarsa() {
    this.batalKedaluwarsa();
    const sekarang = this.port.pewaktu.sekarang();
    const jatuh = this.hp && this.keadaan.sampai ? this.keadaan.sampai - sekarang : WAKTU.tungguScan;
    this.batalKedaluwarsa = this.port.pewaktu.setelah(Math.min(BATAS_TIMER, Math.max(0, jatuh)), () => {
      if (this.tertutup) return;
      if (this.hp) {
        hapusPasanganDesktop(this.port.simpanan);
        this.hp = undefined;
      }
      this.ubah({ status: "kedaluwarsa", mode: undefined, sampai: undefined });
      this.tutup();
    });
  }

  private statusSaluran(s: StatusSaluran) {
    if (this.tertutup) return;
    if (s === "SUBSCRIBED") {
      if (!this.terhubung) this.ubah({ status: "menunggu" });
      if (this.hp) this.kirimSinyal({ t: "siap", untuk: this.hp });
    } else if (s === "CHANNEL_ERROR" || s === "TIMED_OUT") {
      this.ubah({ status: "gagal" });
    }
  }

  private layak(dari: unknown): dari is string {
    return typeof dari === "string" && dari !== "" && (this.hp === undefined || dari === this.hp);
  }

  private sinyal(s: Sinyal) {
    if (this.tertutup) return;
    switch (s.t) {
      case "halo":
        if (!this.layak(s.dari)) break;
        // A phone greets only while it has no link: the one held here is stale (the page was reloaded),
        // and waiting for it to time out would keep the phone unanswered.
        if (this.terhubung) {
          this.tutupPeer();
          this.hilang();
        }
        this.kirimSinyal({ t: "siap", untuk: s.dari });
        break;
      case "tawar":
        if (this.layak(s.dari) && typeof s.sdp === "string" && !this.langsungAktif() && this.relay === undefined) {
          void this.terimaTawaran(s.sdp, s.dari);
        }
        break;
      case "internet":
        if (this.layak(s.dari) && !(this.terhubung && this.kanal?.readyState === "open")) {
          this.tutupPeer();
          this.relay = s.dari;
          this.naik("internet", s.dari);
          this.kirimPesan(this.pesanSisa());
        }
        break;
      case "data":
        if (this.relay !== undefined && s.dari === this.relay) {
          if (s.p && typeof s.p === "object") this.pesan(s.p as Record<string, unknown>);
          else if (typeof s.d === "string") this.potongan(dariBase64(s.d));
        }
        break;
      case "tutup":
        this.hilang();
        break;
    }
  }

  private langsungAktif(): boolean {
    return this.terhubung && this.pc !== undefined;
  }

  private async terimaTawaran(sdp: string, dari: string) {
    const buat = this.port.buatPeer;
    // Without WebRTC the offer goes unanswered and the phone turns to the relay by itself.
    if (!buat) return;
    this.tutupPeer();
    this.relay = undefined;
    const pc = buat();
    this.pc = pc;
    this.ubah({ status: "menyambung" });
    this.batalTawaran();
    this.batalTawaran = this.port.pewaktu.setelah(WAKTU.batasTawaran, () => {
      if (!this.terhubung && !this.tertutup) this.ubah({ status: this.hp ? "menunggu" : "gagal" });
    });
    pc.ondatachannel = (e) => {
      if (this.pc === pc && e.channel.label === NAMA_KANAL_DATA) this.pasangKanal(e.channel);
    };
    pc.onconnectionstatechange = () => {
      if (this.pc !== pc) return;
      if (pc.connectionState === "connected") this.naik("langsung", dari);
      else if (pc.connectionState === "failed" || pc.connectionState === "disconnected") this.hilang();
    };
    try {
      await pc.setRemoteDescription({ type: "offer", sdp });
      await pc.setLocalDescription(await pc.createAnswer());
      await tungguIce(pc, this.port.pewaktu);
      if (this.pc !== pc || !pc.localDescription) return;
      this.kirimSinyal({ t: "jawab", sdp: pc.localDescription.sdp, untuk: dari });
    } catch {
      // An offer that cannot be answered runs into the timer like an unanswered one.
    }
  }

  private pasangKanal(kanal: RTCDataChannel) {
    kanal.binaryType = "arraybuffer";
    this.kanal = kanal;
    kanal.onopen = () => this.kirimPesan(this.pesanSisa());
    kanal.onclose = () => {
      if (this.kanal === kanal && this.relay === undefined) this.hilang();
    };
    kanal.onmessage = (e: MessageEvent) => {
      if (this.kanal !== kanal || this.tertutup) return;
      if (typeof e.data === "string") {
        try {
          const isi: unknown = JSON.parse(e.data);
          if (isi && typeof isi === "object") this.pesan(isi as Record<string, unknown>);
        } catch {
          // Not a link message: ignored.
        }
      } else if (e.data instanceof ArrayBuffer) {
        this.potongan(new Uint8Array(e.data));
      }
    };
    if (kanal.readyState === "open") this.kirimPesan(this.pesanSisa());
  }

  private tutupPeer() {
    this.kanal?.close();
    this.pc?.close();
    this.kanal = undefined;
    this.pc = undefined;
  }

  private naik(mode: Mode, dari: string) {
    this.terhubung = true;
    this.batalTawaran();
    this.pasang(dari);
    this.ubah({ status: "terhubung", mode });
  }

  /** Pairs with the phone, or renews the pairing, for the next three hours. */
  private pasang(dari: string) {
    this.hp = dari;
    const sampai = this.port.pewaktu.sekarang() + WAKTU.pasangan;
    simpanPasanganDesktop(this.port.simpanan, { id: this.keadaan.id, uid: this.port.uid, hp: dari, sampai });
    this.keadaan = { ...this.keadaan, sampai };
    if (!this.tertutup) this.aturKedaluwarsa();
  }

  private hilang() {
    this.relay = undefined;
    if (!this.terhubung) return;
    this.terhubung = false;
    this.ubah({ status: this.berpasangan() ? "menunggu" : "putus", mode: undefined });
  }

  private pesanSisa() {
    return { t: "sisa", sisa: this.port.sisa(), judul: this.port.judul, sampai: this.keadaan.sampai };
  }

  private kirimPesan(pesan: Record<string, unknown>) {
    if (this.kanal?.readyState === "open") {
      try {
        this.kanal.send(JSON.stringify(pesan));
      } catch {
        // A channel closing under the send: its close event reports the loss.
      }
    } else if (this.relay !== undefined) {
      this.kirimSinyal({ t: "data", untuk: this.relay, p: pesan });
    }
  }

  private kirimSinyal(s: Sinyal) {
    // Signalling is best effort: the phone repeats its greeting and the timers cover a lost answer.
    void this.saluran?.kirim(s).catch(() => {});
  }

  private pesan(p: Record<string, unknown>) {
    if (p.t === "foto") {
      const kepala = kepalaDari(p);
      const tolak = this.perakit.mulai(kepala);
      this.fotoSekarang = this.catatFoto(kepala.nama || "foto-hp.jpg", tolak ? "gagal" : "tiba", tolak);
      if (tolak) this.tolak(tolak);
    } else if (p.t === "akhir") {
      const kunci = this.fotoSekarang;
      const rakitan = this.perakit.akhir();
      if (rakitan && kunci !== undefined) this.antre(kunci, rakitan);
    } else if (p.t === "tutup") {
      this.hilang();
    }
  }

  private potongan(bagian: Uint8Array | undefined) {
    if (!bagian || !this.perakit.sedangMenerima) return;
    const tolak = this.perakit.tambah(bagian);
    if (tolak) {
      if (this.fotoSekarang !== undefined) this.tandaiFoto(this.fotoSekarang, "gagal", tolak);
      this.tolak(tolak);
    }
  }

  private tolak(pesan: string) {
    this.kirimPesan({ t: "tolak", pesan, sisa: this.port.sisa() });
  }

  /** Photos go to the strip strictly in arrival order; the next may arrive while one is being stored. */
  private antre(kunci: number, rakitan: Rakitan) {
    this.antrean = this.antrean.then(async () => {
      if ("tolak" in rakitan) {
        this.tandaiFoto(kunci, "gagal", rakitan.tolak);
        return this.tolak(rakitan.tolak);
      }
      this.tandaiFoto(kunci, "menyimpan");
      let pesan: string | undefined;
      try {
        pesan = this.port.sisa() <= 0 ? PESAN_KAMERA.slotPenuh : await this.port.serahkan(rakitan.berkas);
      } catch (g) {
        pesan = g instanceof Error ? g.message : PESAN.gagalUnggah;
      }
      if (pesan) {
        this.tandaiFoto(kunci, "gagal", pesan);
        return this.tolak(pesan);
      }
      // A photo stored while the window closes still renews: the pause then carries the new expiry.
      if (this.hp) this.pasang(this.hp);
      this.ubah({ jumlahMasuk: this.keadaan.jumlahMasuk + 1 });
      this.tandaiFoto(kunci, "diterima");
      this.kirimPesan({ t: "terima", sisa: this.port.sisa(), sampai: this.keadaan.sampai });
    });
  }

  private catatFoto(nama: string, keadaan: FotoMasuk["keadaan"], pesan?: string): number {
    const kunci = ++this.urutFoto;
    this.ubah({
      foto: [{ kunci, nama, keadaan, pesan }, ...this.keadaan.foto].slice(0, MAKS_DAFTAR_FOTO),
      galatPertama: this.keadaan.galatPertama ?? pesan,
    });
    return kunci;
  }

  private tandaiFoto(kunci: number, keadaan: FotoMasuk["keadaan"], pesan?: string) {
    this.ubah({
      foto: this.keadaan.foto.map((f) => (f.kunci === kunci ? { ...f, keadaan, pesan } : f)),
      galatPertama: this.keadaan.galatPertama ?? pesan,
    });
  }
}
