// An account still waiting for e-mail verification: send the mail again, or cancel the staff member.
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import { namaAnggota, type AnggotaTim } from "./anggota";
import type { PortTim } from "./port";

export function DialogMenunggu(props: { port: PortTim; anggota: AnggotaTim; tutup(): void; muat(): Promise<void> }) {
  const { anggota: a } = props;
  const cloud = useCloud();
  const { jalan, sibuk, galat } = useJalan();

  const kirimUlang = () =>
    void jalan(async () => {
      await props.port.kirimUlangVerifikasi(a.email);
      window.alert(`Email verifikasi dikirim ulang ke ${a.email}.`);
      props.tutup();
    });

  const batalkan = () => {
    if (!window.confirm(`Batalkan ${namaAnggota(a)}? Akun yang belum diverifikasi ikut dihapus.`)) return;
    void jalan(
      async () => {
        await props.port.batalkanLangsung(cloud.keanggotaan!.perusahaan.id, a.user_id);
        props.tutup();
        await props.muat();
      },
      { sukses: "Undangan anggota dibatalkan." },
    );
  };

  return (
    <div role="dialog" aria-modal="true" aria-label="Menunggu verifikasi email" className="dialog">
      <p>
        Menunggu verifikasi email {a.email}. Petugas belum bisa masuk sebelum mengetuk tombol di email verifikasi.
      </p>
      {galat && <p role="alert">{galat}</p>}
      <button type="button" disabled={sibuk} onClick={kirimUlang}>
        Kirim ulang email verifikasi
      </button>
      <button type="button" disabled={sibuk} onClick={batalkan}>
        Batalkan petugas
      </button>
      <button type="button" onClick={props.tutup}>
        Tutup
      </button>
    </div>
  );
}
