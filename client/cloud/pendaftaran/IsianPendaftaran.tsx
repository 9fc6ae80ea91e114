// The inputs of the registration form: catalogue fields (form choice, business type, region, text) and
// custom questions, with toggle buttons for choices.
import type { ReactNode } from "react";
import { contoh, JENIS_BADAN, label, type Bentuk, type KolomKatalog } from "./katalog";
import type { Pertanyaan } from "./setelan";
import { PilihWilayah } from "./wilayah/PilihWilayah";

interface PropsKolom {
  k: KolomKatalog & { wajib: boolean };
  bentuk: Bentuk;
  nilai: string;
  ubah(id: string, v: string): void;
  kodeWilayah?: string;
  setKodeWilayah(kode: string | undefined): void;
}

export function Kolom({ k, bentuk, nilai, ubah, kodeWilayah, setKodeWilayah }: PropsKolom) {
  const judul = `${label(k, bentuk)}${k.wajib ? " *" : ""}`;
  if (k.masukan === "bentuk") {
    return (
      <fieldset className="pilih-bentuk">
        <legend>{judul}</legend>
        <Tombol aktif={bentuk === "perorangan"} onClick={() => ubah("bentuk", "perorangan")}>
          👤 Perorangan <small>Petani / pemilik kebun, pengepul pribadi</small>
        </Tombol>
        <Tombol aktif={bentuk === "badan"} onClick={() => ubah("bentuk", "badan")}>
          🏢 Badan usaha <small>CV, UD, PT, koperasi, firma</small>
        </Tombol>
      </fieldset>
    );
  }
  if (k.masukan === "jenisBadan") {
    return (
      <fieldset className="pilih-toggle">
        <legend>{judul}</legend>
        {JENIS_BADAN.map((j) => (
          <Tombol key={j} aktif={nilai === j} onClick={() => ubah(k.id, j)}>
            {j}
          </Tombol>
        ))}
      </fieldset>
    );
  }
  if (k.masukan === "wilayah") {
    return (
      <fieldset>
        <legend>{judul}</legend>
        <PilihWilayah
          kode={kodeWilayah}
          wajib={k.wajib}
          onPilih={(tempat, kode) => {
            ubah(k.id, tempat);
            setKodeWilayah(kode);
          }}
        />
        {nilai && <p className="tempat">{nilai}</p>}
      </fieldset>
    );
  }
  return (
    <label className="isian-daftar">
      <span>{judul}</span>
      {k.masukan === "paragraf" ? (
        <textarea maxLength={300} placeholder={contoh(k, bentuk)} value={nilai} onChange={(e) => ubah(k.id, e.target.value)} />
      ) : (
        <input
          type={k.masukan === "email" ? "email" : k.masukan === "telepon" ? "tel" : "text"}
          inputMode={k.masukan === "angka" ? "numeric" : undefined}
          maxLength={k.masukan === "angka" ? 30 : 120}
          placeholder={contoh(k, bentuk)}
          value={nilai}
          onChange={(e) => ubah(k.id, e.target.value)}
        />
      )}
    </label>
  );
}

export function Tanya({ t, nilai, ubah }: { t: Pertanyaan; nilai: string; ubah(v: string): void }) {
  const judul = `${t.label}${t.wajib ? " *" : ""}`;
  const ket = t.keterangan && <small>{t.keterangan}</small>;
  if (t.tipe === "pilihan" || t.tipe === "yaTidak") {
    const opsi = t.tipe === "pilihan" ? (t.pilihan ?? []).map((p) => [p, p]) : [["ya", "Ya"], ["tidak", "Tidak"]];
    return (
      <fieldset className="pilih-toggle">
        <legend>{judul}</legend>
        {opsi.map(([v, teks]) => (
          <Tombol key={v} aktif={nilai === v} onClick={() => ubah(v!)}>
            {teks}
          </Tombol>
        ))}
        {ket}
      </fieldset>
    );
  }
  return (
    <label className="isian-daftar">
      <span>{judul}</span>
      {t.tipe === "paragraf" ? (
        <textarea maxLength={600} value={nilai} onChange={(e) => ubah(e.target.value)} />
      ) : (
        <input type="text" inputMode={t.tipe === "angka" ? "decimal" : undefined} maxLength={t.tipe === "angka" ? 30 : 200} value={nilai} onChange={(e) => ubah(e.target.value)} />
      )}
      {ket}
    </label>
  );
}

function Tombol({ aktif, onClick, children }: { aktif: boolean; onClick(): void; children: ReactNode }) {
  return (
    <button type="button" className={aktif ? "aktif" : ""} aria-pressed={aktif} onClick={onClick}>
      {children}
    </button>
  );
}
