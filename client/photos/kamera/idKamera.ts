// Link and phone ids, and the address of the phone's camera page.
import { asalPublik } from "../../bridge/asalPublik";

const POLA_HALAMAN = /^#kamera-([0-9a-f]{32})$/;

export function hexAcak(bita: number): string {
  return [...crypto.getRandomValues(new Uint8Array(bita))].map((b) => b.toString(16).padStart(2, "0")).join("");
}

export const idTautanBaru = () => hexAcak(16);
export const idHpBaru = () => hexAcak(8);

/** The link id when the fragment opens the camera page, else nothing. */
export function idDariFragmen(fragmen: string): string | undefined {
  return POLA_HALAMAN.exec(fragmen)?.[1];
}

export function alamatHalamanKamera(id: string, asal: string = asalPublik()): string {
  return `${asal.replace(/\/+$/, "")}/#kamera-${id}`;
}

export const namaKanal = (id: string) => `kamera-${id}`;
