// The direct path: a WebRTC peer with the configured STUN servers, offers and answers sent whole once ICE
// gathering is done (no trickle), and the sender's back-pressure on the data channel.
import type { Pewaktu } from "../../cloud/port";
import { BUFFER_LEGA, BUFFER_PENUH, PESAN_KAMERA, WAKTU } from "./konstanta";

export const KUNCI_STUN = "rimbawan-kamera-stun";
const STUN_BAWAAN = ["stun:stun.l.google.com:19302", "stun:stun1.l.google.com:19302"];

/** The STUN servers: this device's setting (a JSON list of addresses) or the two public defaults. */
export function serverStun(simpanan: Storage): string[] {
  try {
    const isi: unknown = JSON.parse(simpanan.getItem(KUNCI_STUN) ?? "null");
    if (Array.isArray(isi) && isi.every((s) => typeof s === "string")) return isi;
  } catch {
    // A broken setting falls back to the defaults.
  }
  return STUN_BAWAAN;
}

export type BuatPeer = () => RTCPeerConnection;

/** Nothing where the platform has no WebRTC (the Linux desktop's web view): the relay path is used. */
export function peerBrowser(simpanan: Storage): BuatPeer | undefined {
  if (typeof RTCPeerConnection !== "function") return undefined;
  return () => new RTCPeerConnection({ iceServers: serverStun(simpanan).map((urls) => ({ urls })) });
}

/** Resolves when gathering is complete, or after the wait with what was gathered so far. */
export function tungguIce(pc: RTCPeerConnection, pewaktu: Pewaktu): Promise<void> {
  if (pc.iceGatheringState === "complete") return Promise.resolve();
  return new Promise((selesai) => {
    const akhiri = () => {
      batal();
      pc.removeEventListener("icegatheringstatechange", periksa);
      selesai();
    };
    const periksa = () => pc.iceGatheringState === "complete" && akhiri();
    const batal = pewaktu.setelah(WAKTU.kumpulIce, akhiri);
    pc.addEventListener("icegatheringstatechange", periksa);
  });
}

/** Waits while the channel holds more than it should, until it drains below the low mark. */
export function tungguBuffer(kanal: RTCDataChannel): Promise<void> {
  if (kanal.bufferedAmount <= BUFFER_PENUH) return Promise.resolve();
  kanal.bufferedAmountLowThreshold = BUFFER_LEGA;
  return new Promise((selesai, gagal) => {
    const lepas = () => {
      kanal.removeEventListener("bufferedamountlow", reda);
      kanal.removeEventListener("close", tutup);
    };
    const reda = () => {
      lepas();
      selesai();
    };
    const tutup = () => {
      lepas();
      gagal(new Error(PESAN_KAMERA.belumTersambung));
    };
    kanal.addEventListener("bufferedamountlow", reda);
    kanal.addEventListener("close", tutup);
  });
}
