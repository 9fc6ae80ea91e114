// The supplier's registered profile as rows of label and value.

export const LABEL_PROFIL: [string, string][] = [
  ["pemilik", "Nama penanggung jawab"],
  ["telepon", "No. HP / WhatsApp"],
  ["email", "Email"],
  ["nik", "NIK (KTP)"],
  ["npwp", "NPWP"],
  ["nib", "NIB (Nomor Induk Berusaha)"],
  ["alamat", "Alamat"],
  ["wilayah", "Desa / kelurahan"],
  ["asalKayu", "Lokasi lahan / asal kayu"],
  ["alasHak", "Bukti hak lahan"],
  ["bank", "Bank"],
  ["noRekening", "No. rekening"],
  ["atasNama", "Atas nama rekening"],
];

/** Every digit with at least four digits after it is hidden: 1234567890 → ••••••7890. */
export function samarkanRekening(nomor: string): string {
  let sisaAngka = (nomor.match(/\d/g) ?? []).length;
  return [...nomor]
    .map((c) => {
      if (!/\d/.test(c)) return c;
      sisaAngka -= 1;
      return sisaAngka >= 4 ? "•" : c;
    })
    .join("");
}

const nilai = (v: unknown) => (typeof v === "string" ? v.trim() : typeof v === "number" ? String(v) : "");

export function barisProfil(profil: Record<string, unknown>): [string, string][] {
  const hasil: [string, string][] = [
    ["Kode supplier", nilai(profil.kode)],
    ["Nama", nilai(profil.nama)],
    ["Bentuk", profil.bentuk === "badan" ? "Badan usaha" : "Perorangan"],
  ];
  const dipakai = new Set(hasil.map(([l]) => l));
  for (const [kunci, label] of LABEL_PROFIL) {
    const v = nilai(profil[kunci]);
    if (!v || dipakai.has(label)) continue;
    dipakai.add(label);
    hasil.push([label, kunci === "noRekening" ? samarkanRekening(v) : v]);
  }
  return hasil.filter(([, v]) => v !== "");
}
