// The owner's invitation card: a fresh code to hand to staff, and whether staff see the whole team's
// transactions.
import { useState } from "react";
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import type { PortTim } from "./port";

export function KartuUndangan(props: { port: PortTim }) {
  const cloud = useCloud();
  const perusahaan = cloud.keanggotaan!.perusahaan;
  const { jalan, sibuk, galat } = useJalan();
  const [kode, setKode] = useState("");

  const buat = () => void jalan(async () => setKode(await props.port.buatUndangan(perusahaan.id)));
  const salin = () => void jalan(() => navigator.clipboard.writeText(kode));
  const lihatSemua = (boleh: boolean) =>
    void jalan(
      async () => {
        await props.port.aturLihatSemua(perusahaan.id, boleh);
        await cloud.muatUlangTim();
      },
      { sukses: boleh ? "Petugas sekarang bisa melihat semua transaksi tim." : "Petugas hanya melihat transaksi buatannya sendiri." },
    );

  return (
    <section className="tim-kartu" aria-label="Undang anggota">
      <h2>Undang anggota</h2>
      <button type="button" onClick={buat} disabled={sibuk}>
        Buat kode undangan
      </button>
      {kode && (
        <div className="tim-kode">
          <output aria-label="Kode undangan">{kode}</output>
          <button type="button" onClick={salin}>
            Salin
          </button>
          <p>Staf memasang Rimbawan di HP → Masuk / Daftar → pilih “Saya petugas” → masukkan kode ini.</p>
        </div>
      )}
      <label className="tim-centang">
        <input
          type="checkbox"
          checked={perusahaan.petugas_lihat_semua}
          disabled={sibuk}
          onChange={(e) => lihatSemua(e.target.checked)}
        />
        Petugas boleh melihat semua transaksi tim (bukan hanya buatannya sendiri)
      </label>
      {galat && <p role="alert">{galat}</p>}
    </section>
  );
}
