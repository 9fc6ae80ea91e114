// "Data perusahaan": the owner edits the company's name, place and logo, shown on every member's
// documents and in the supplier portal.
import { useEffect, useState, type FormEvent } from "react";
import { Kolom } from "../akun/Kolom";
import { useCloud } from "../CloudProvider";
import { useJalan } from "../useJalan";
import { logoTidakAda, PESAN_LOGO_BELUM_SIAP } from "./backendOrganisasi";
import { penggambarKanvas, perkecilLogo } from "./logo";

export function DialogPerusahaan(props: { tutup(): void }) {
  const cloud = useCloud();
  const perusahaan = cloud.keanggotaan!.perusahaan;
  const { jalan, sibuk, galat } = useJalan();
  const [nama, setNama] = useState(perusahaan.nama);
  const [provinsi, setProvinsi] = useState(perusahaan.provinsi);
  const [kabupaten, setKabupaten] = useState(perusahaan.kabupaten);
  const [alamat, setAlamat] = useState(perusahaan.alamat);
  // undefined while being read; null when the backend has no logo column.
  const [logoAwal, setLogoAwal] = useState<string | null>();
  const [logo, setLogo] = useState<string>();
  const [galatLogo, setGalatLogo] = useState<string>();
  const { organisasi } = cloud;

  useEffect(() => {
    let aktif = true;
    organisasi.bacaLogo(perusahaan.id).then(
      (l) => aktif && setLogoAwal(l),
      (g: unknown) => aktif && setLogoAwal(logoTidakAda(g) ? null : ""),
    );
    return () => {
      aktif = false;
    };
  }, [organisasi, perusahaan.id]);

  const pilih = (berkas: File | undefined) => {
    if (!berkas) return;
    setGalatLogo(undefined);
    perkecilLogo(berkas, penggambarKanvas).then(setLogo, (g: unknown) => setGalatLogo(g instanceof Error ? g.message : String(g)));
  };

  const simpan = (e: FormEvent) => {
    e.preventDefault();
    void jalan(
      async () => {
        if (!nama.trim()) throw new Error("Isi nama usaha.");
        await organisasi.ubahPerusahaan(perusahaan.id, { nama, provinsi, kabupaten, alamat });
        if (logo !== undefined && logo !== logoAwal) {
          if (logoAwal === null) throw new Error(PESAN_LOGO_BELUM_SIAP);
          await organisasi.ubahLogo(perusahaan.id, logo);
        }
        await cloud.muatUlangTim();
      },
      { sukses: "Data perusahaan disimpan." },
    ).then((ok) => ok && props.tutup());
  };

  const tampil = logo ?? logoAwal ?? "";
  return (
    <div role="dialog" aria-modal="true" aria-label="Data perusahaan" className="dialog">
      <form onSubmit={simpan}>
        <h2>Data perusahaan</h2>
        <Kolom label="Nama usaha" maxLength={80} value={nama} onChange={(e) => setNama(e.target.value)} />
        <Kolom label="Provinsi" maxLength={60} value={provinsi} onChange={(e) => setProvinsi(e.target.value)} />
        <Kolom label="Kabupaten / kota" maxLength={60} value={kabupaten} onChange={(e) => setKabupaten(e.target.value)} />
        <Kolom label="Alamat" maxLength={160} value={alamat} onChange={(e) => setAlamat(e.target.value)} />
        <fieldset>
          <legend>Logo usaha</legend>
          {logoAwal === null ? (
            <p>{PESAN_LOGO_BELUM_SIAP}</p>
          ) : (
            <>
              {tampil && <img src={tampil} alt="Logo usaha" width={80} />}
              <label>
                {tampil ? "Ganti logo" : "Pilih logo"}
                <input type="file" accept="image/png,image/jpeg,image/webp" onChange={(e) => pilih(e.target.files?.[0])} hidden />
              </label>
              {tampil && (
                <button type="button" onClick={() => setLogo("")}>
                  Hapus logo
                </button>
              )}
              {galatLogo && <p role="alert">{galatLogo}</p>}
            </>
          )}
        </fieldset>
        <p className="akun-catatan">
          Nama & alamat dipakai di kepala nota & laporan semua anggota tim. Logo tampil di portal supplier (tanpa logo = logo
          Rimbawan); gambar otomatis diperkecil.
        </p>
        {galat && <p role="alert">{galat}</p>}
        <button type="submit" disabled={sibuk}>
          {sibuk ? "Memproses…" : "Simpan"}
        </button>
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
      </form>
    </div>
  );
}
