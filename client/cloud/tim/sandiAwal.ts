// Initial passwords for accounts the owner creates: ten characters without look-alikes, every third a
// digit, the first upper-cased. Each draw is a 32-bit value from the cryptographic source.

const HURUF = "abcdefghjkmnpqrstuvwxyz";
const ANGKA = "23456789";

export type SumberAcak = (isi: Uint32Array) => Uint32Array;

const acakPlatform: SumberAcak = (isi) => crypto.getRandomValues(isi);

export function buatSandiAwal(acak: SumberAcak = acakPlatform): string {
  const nilai = acak(new Uint32Array(10));
  let sandi = "";
  nilai.forEach((n, i) => {
    const abjad = (i + 1) % 3 === 0 ? ANGKA : HURUF;
    sandi += abjad[n % abjad.length];
  });
  return sandi.charAt(0).toUpperCase() + sandi.slice(1);
}

/** An account made with an initial password must set its own before anything else. */
export function wajibGantiSandi(metadata: unknown): boolean {
  return typeof metadata === "object" && metadata !== null && (metadata as Record<string, unknown>).sandi_awal === true;
}
