// A signed-in account that no company has given portal access yet (or whose check failed).
export function KartuBelumTerhubung(props: { email: string; galat?: string; onPeriksa(): void; onKeluar(): void }) {
  return (
    <section className="akun-kartu">
      <h1>Akun belum terhubung</h1>
      {props.galat ? (
        <p role="alert" className="akun-galat">{props.galat}</p>
      ) : (
        <>
          <p>Email {props.email} sudah masuk, tetapi belum ada usaha kayu yang memberi akses portal ke email ini.</p>
          <ul>
            <li>Pendaftaran supplier Anda mungkin masih ditinjau.</li>
            <li>Pastikan email di pendaftaran sama persis dengan email akun ini.</li>
            <li>Sudah terdaftar lama? Minta usaha kayu mengisi email Anda dan menyalakan "Akses portal supplier".</li>
          </ul>
        </>
      )}
      <button type="button" onClick={props.onPeriksa}>Periksa lagi</button>
      <button type="button" className="tautan" onClick={props.onKeluar}>Keluar</button>
    </section>
  );
}
