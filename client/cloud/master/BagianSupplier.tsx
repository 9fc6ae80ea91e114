// The supplier-only sections of the contact dialog: identity, portal access, wood origin, bank account,
// the inactive flag and the withholding-tax choice.
import type { ReactNode } from "react";
import type { DraftSupplier } from "./aturanSupplier";

export interface BagianSupplierProps {
  draft: DraftSupplier;
  ubah: (isi: Partial<DraftSupplier>) => void;
  /** Where suppliers sign in to the portal, for the explanation of portal access. */
  alamatPortal: string;
  /** The portal e-mail button, shown under the explanation. */
  emailPortal?: ReactNode;
}

function Isian(props: { label: string; nilai?: string; onUbah: (t: string) => void; placeholder?: string; inputMode?: "numeric" | "email" }) {
  return (
    <label>
      {props.label}
      <input
        value={props.nilai ?? ""}
        placeholder={props.placeholder}
        inputMode={props.inputMode}
        onChange={(e) => props.onUbah(e.target.value)}
      />
    </label>
  );
}

export function BagianIdentitas({ draft, ubah, alamatPortal, emailPortal }: BagianSupplierProps) {
  return (
    <>
      <fieldset>
        <legend>Identitas supplier</legend>
        <Isian label="Kode supplier" nilai={draft.kode} placeholder="Otomatis, mis. SUP-0001" onUbah={(kode) => ubah({ kode })} />
        <label>
          Bentuk
          <select value={draft.bentuk === "badan" ? "badan" : "perorangan"} onChange={(e) => ubah({ bentuk: e.target.value as "badan" })}>
            <option value="perorangan">Perorangan</option>
            <option value="badan">Badan usaha (UD/CV/PT)</option>
          </select>
        </label>
        {draft.bentuk === "badan" && (
          <>
            <Isian label="Pemilik / penanggung jawab" nilai={draft.pemilik} onUbah={(pemilik) => ubah({ pemilik })} />
            <Isian label="NIB (Nomor Induk Berusaha)" nilai={draft.nib} inputMode="numeric" onUbah={(nib) => ubah({ nib })} />
          </>
        )}
        <Isian label="NIK (KTP)" nilai={draft.nik} inputMode="numeric" onUbah={(nik) => ubah({ nik })} />
        <Isian label="NPWP" nilai={draft.npwp} inputMode="numeric" onUbah={(npwp) => ubah({ npwp })} />
        <Isian label="Email" nilai={draft.email} inputMode="email" onUbah={(email) => ubah({ email })} />
        <Isian label="Desa / kecamatan / kabupaten" nilai={draft.wilayah} onUbah={(wilayah) => ubah({ wilayah })} />
      </fieldset>
      <label>
        <input type="checkbox" checked={!!draft.portal} onChange={(e) => ubah({ portal: e.target.checked })} />
        Akses portal supplier
      </label>
      <p className="petunjuk">
        {draft.portal
          ? `Supplier bisa masuk di ${alamatPortal} dengan email di atas (setelah verifikasi email) untuk melihat profil, utang / piutang, dan histori kiriman. Matikan untuk mencabut akses.`
          : "Mati: supplier tidak bisa melihat datanya di portal supplier."}
      </p>
      {emailPortal}
      <fieldset>
        <legend>Asal kayu</legend>
        <Isian label="Lokasi lahan / asal kayu" nilai={draft.asalKayu} onUbah={(asalKayu) => ubah({ asalKayu })} />
        <Isian label="Bukti hak lahan" nilai={draft.alasHak} onUbah={(alasHak) => ubah({ alasHak })} />
      </fieldset>
      <fieldset>
        <legend>Rekening pembayaran</legend>
        <Isian label="Bank" nilai={draft.bank} onUbah={(bank) => ubah({ bank })} />
        <Isian label="No. rekening" nilai={draft.noRekening} inputMode="numeric" onUbah={(noRekening) => ubah({ noRekening })} />
        <Isian label="Atas nama" nilai={draft.atasNama} onUbah={(atasNama) => ubah({ atasNama })} />
      </fieldset>
      <label>
        <input type="checkbox" checked={!!draft.nonaktif} onChange={(e) => ubah({ nonaktif: e.target.checked })} />
        {" Nonaktif (tidak muncul di form pembelian; transaksi lama tetap ada)"}
      </label>
    </>
  );
}

export function BagianPph({ draft, ubah }: Omit<BagianSupplierProps, "alamatPortal" | "emailPortal">) {
  return (
    <fieldset>
      <legend>Potongan PPh</legend>
      <label>
        <select value={draft.pph ?? ""} onChange={(e) => ubah({ pph: (e.target.value || undefined) as DraftSupplier["pph"] })}>
          <option value="">Ikut pengaturan</option>
          <option value="tidak">Tanpa PPh</option>
          <option value="khusus">Tarif khusus</option>
        </select>
      </label>
      {draft.pph === "khusus" && (
        <label>
          Tarif PPh (%)
          <input inputMode="decimal" value={String(draft.tarifPph ?? "")} onChange={(e) => ubah({ tarifPph: e.target.value })} />
        </label>
      )}
    </fieldset>
  );
}
