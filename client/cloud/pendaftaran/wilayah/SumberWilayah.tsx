// The credit the region data's licence asks for, shown on the settings page.
export function SumberWilayah() {
  return (
    <section className="sumber-wilayah" aria-label="Sumber data wilayah">
      <h2>Data wilayah</h2>
      <p>
        Data provinsi, kabupaten / kota, kecamatan, dan desa / kelurahan berasal dari paket idn-area-data (kode wilayah administrasi
        Indonesia), dipakai di bawah Open Database License (ODbL) v1.0.
      </p>
    </section>
  );
}
