// The appearance settings of this browser: the display style cards and the colour theme.
import { DAFTAR_GAYA, PILIHAN_TEMA, pilihGaya, pilihTema } from "./tampilan";
import { useTampilan } from "./useTampilan";

export function PengaturanTampilan() {
  const { gaya, pilihanTema } = useTampilan();
  return (
    <>
      <section className="pengaturan-bagian">
        <h2>Gaya tampilan</h2>
        <p className="catatan">
          Warna dan bentuk tampilan web di browser ini. Tiap gaya punya versi terang dan gelap (atur di
          &quot;Tampilan&quot; di bawah).
        </p>
        <div className="pilihan-gaya">
          {DAFTAR_GAYA.map((g) => (
            <button key={g.id} type="button" className="kartu-gaya" aria-pressed={g.id === gaya} onClick={() => pilihGaya(g.id)}>
              <span className="contoh-warna" aria-hidden="true">
                {g.warna.map((w) => (
                  <span key={w} style={{ background: w }} />
                ))}
              </span>
              <strong>{g.id === gaya ? `${g.nama} ✓` : g.nama}</strong>
              <span>{g.deskripsi}</span>
            </button>
          ))}
        </div>
      </section>
      <section className="pengaturan-bagian">
        <h2>Tampilan</h2>
        <div role="radiogroup" aria-label="Tema warna" className="pilihan-tema">
          {PILIHAN_TEMA.map((t) => (
            <label key={t.id}>
              <input type="radio" name="tema" checked={t.id === pilihanTema} onChange={() => pilihTema(t.id)} />
              {t.nama}
            </label>
          ))}
        </div>
      </section>
    </>
  );
}
