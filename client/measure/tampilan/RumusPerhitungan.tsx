import { useState } from "react";
import { Dialog } from "../../books/Dialog";
import { CATATAN_KARTU_RUMUS, JUDUL_RUMUS, KARTU_RUMUS, PENUTUP_RUMUS, TOMBOL_RUMUS } from "../teksRumus";

/** The settings card "Rumus perhitungan" and the dialog that states every formula. */
export function RumusPerhitungan() {
  const [buka, setBuka] = useState(false);
  return (
    <section className="kartu">
      <h3>
        {JUDUL_RUMUS} <small>{CATATAN_KARTU_RUMUS}</small>
      </h3>
      <button type="button" onClick={() => setBuka(true)}>
        {TOMBOL_RUMUS}
      </button>
      {buka && (
        <Dialog judul={JUDUL_RUMUS} tutup={() => setBuka(false)}>
          {KARTU_RUMUS.map((k) => (
            <article key={k.judul}>
              <h4>{k.judul}</h4>
              {k.rumus && <code>{k.rumus}</code>}
              {k.baris.map((b) => (
                <p key={b}>{b}</p>
              ))}
            </article>
          ))}
          <p>{PENUTUP_RUMUS}</p>
          {/* Focused on opening, so Escape closes the dialog straight away. */}
          <button type="button" autoFocus onClick={() => setBuka(false)}>
            Tutup
          </button>
        </Dialog>
      )}
    </section>
  );
}
