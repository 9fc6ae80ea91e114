// The public registration page, opened from the form's link without signing in. It talks to the
// backend only through the form's public procedures and the upload into the form's folder.
import { useEffect, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { terjemahkanGalat } from "../terjemahGalat";
import { FormPendaftaran, type InfoForm } from "./FormPendaftaran";
import { normalkan } from "./setelan";
import { unggahFotoPendaftaran } from "./unggahPendaftaran";

type Keadaan = { jenis: "memuat" } | { jenis: "gagal" } | { jenis: "tutup" } | { jenis: "siap"; pid: string; info: InfoForm };

interface Props {
  klien: SupabaseClient;
  kode: string;
  alamatPortal: string;
}

export function HalamanDaftarPublik({ klien, kode, alamatPortal }: Props) {
  const [keadaan, setKeadaan] = useState<Keadaan>({ jenis: "memuat" });

  useEffect(() => {
    document.title = "Pendaftaran supplier";
    klien.rpc("form_supplier_publik", { p_kode: kode }).then(({ data, error }) => {
      if (error) return setKeadaan({ jenis: "gagal" });
      if (!data || typeof data !== "object") return setKeadaan({ jenis: "tutup" });
      const j = data as { pid: string; usaha: string; wilayah?: string; setelan: unknown; foto: boolean };
      const info: InfoForm = { usaha: j.usaha, wilayah: j.wilayah ?? "", setelan: normalkan(j.setelan).setelan, foto: j.foto === true };
      document.title = `${info.setelan.judul} · ${info.usaha}`;
      setKeadaan({ jenis: "siap", pid: j.pid, info });
    }, () => setKeadaan({ jenis: "gagal" }));
  }, [klien, kode]);

  if (keadaan.jenis === "memuat") return <p className="daftar-tidak-ada">Memuat…</p>;
  if (keadaan.jenis !== "siap") {
    return (
      <div className="daftar-tidak-ada" role="alert">
        <h1>Form tidak tersedia</h1>
        <p>
          {keadaan.jenis === "gagal"
            ? "Form pendaftaran belum bisa dibuka. Coba lagi nanti atau hubungi pihak usaha kayu."
            : "Tautan pendaftaran ini sudah ditutup atau tidak berlaku. Minta tautan terbaru ke pihak usaha kayu."}
        </p>
      </div>
    );
  }
  const { pid, info } = keadaan;
  return (
    <FormPendaftaran
      info={info}
      alamatPortal={alamatPortal}
      unggah={(berkas) => unggahFotoPendaftaran(klien, berkas, pid, kode)}
      kirim={async (data, foto) => {
        const { error } = await klien.rpc("kirim_pendaftaran_supplier", { p_kode: kode, p_data: data, p_foto: foto });
        if (error) throw new Error(terjemahkanGalat(error));
      }}
    />
  );
}
