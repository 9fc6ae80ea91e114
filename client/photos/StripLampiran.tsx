// The attachment strip of a record: its photos, adding by picker, drop or paste, and removal. The record
// saves itself through onSimpan with the new reference list.
import { useCallback, useEffect, useRef, useState, type DragEvent } from "react";
import { MAKS_FOTO, type Lampiran } from "./lampiran";
import { MiniaturFoto } from "./MiniaturFoto";
import { PenampilFoto } from "./PenampilFoto";
import { hapusSatuFoto, tambahFoto, type HasilTambah } from "./tambahFoto";
import { usePortFoto, type PortFoto } from "./usePortFoto";
import { DialogKamera } from "./kamera/DialogKamera";
import "./foto.css";

export interface StripLampiranProps {
  lampiran: Lampiran[];
  onSimpan(lampiran: Lampiran[]): Promise<void>;
  bolehUbah: boolean;
  judul?: string;
  konfirmasi?: (pesan: string) => boolean;
  /** The storage operations; the signed-in company's when absent. */
  port?: PortFoto;
}

interface Proses {
  kunci: number;
  berkas: File;
}

export function StripLampiran(props: StripLampiranProps) {
  return props.port ? <IsiStrip {...props} port={props.port} /> : <StripCloud {...props} />;
}

function StripCloud(props: StripLampiranProps) {
  return <IsiStrip {...props} port={usePortFoto()} />;
}

function IsiStrip(props: StripLampiranProps & { port: PortFoto }) {
  const { port } = props;
  const { lampiran, onSimpan, bolehUbah, judul = "Foto lampiran", konfirmasi = (p) => window.confirm(p) } = props;
  const [proses, setProses] = useState<Proses[]>([]);
  const [gagal, setGagal] = useState<{ nama: string; pesan: string }[]>([]);
  const [kabar, setKabar] = useState<HasilTambah>({});
  const [dilihat, setDilihat] = useState<number | undefined>(undefined);
  const [kamera, setKamera] = useState(false);
  // The list as last saved here: a second photo added before the record's new list comes back down
  // (the phone's photos arrive one after another) must not drop the first.
  const terkini = useRef(lampiran);
  useEffect(() => {
    terkini.current = lampiran;
  }, [lampiran]);
  // Changes to the record go one after another, each on the list the one before left: a photo removed
  // while another uploads must not come back with that upload's save.
  const giliran = useRef<Promise<unknown>>(Promise.resolve());
  const berurutan = <T,>(kerja: () => Promise<T>): Promise<T> => {
    const hasil = giliran.current.then(kerja);
    giliran.current = hasil.catch(() => undefined);
    return hasil;
  };
  const simpanRekaman = useCallback(
    async (baru: Lampiran[]) => {
      await onSimpan(baru);
      terkini.current = baru;
    },
    [onSimpan],
  );
  const pilih = useRef<HTMLInputElement>(null);
  const urut = useRef(0);

  const bisaTambah = bolehUbah && lampiran.length < MAKS_FOTO;
  const sibuk = proses.length > 0;
  // Drops and pastes are taken even on a full record, so the user is told why nothing was added.
  const terimaBerkas = bolehUbah && !sibuk;

  const tambah = useCallback(
    (berkas: File[]) => berurutan(async () => {
      setGagal([]);
      setKabar({});
      const kunci = new Map<File, number>();
      const hasil = await tambahFoto(berkas, terkini.current, {
        perusahaanId: port.perusahaanId,
        unggah: port.unggah,
        hapus: port.hapus,
        simpan: simpanRekaman,
        mulai: (b) => {
          kunci.set(b, ++urut.current);
          setProses((p) => [...p, { kunci: urut.current, berkas: b }]);
        },
        selesai: (b, pesan) => {
          setProses((p) => p.filter((x) => x.kunci !== kunci.get(b)));
          if (pesan) setGagal((g) => [...g, { nama: b.name, pesan }]);
        },
      });
      setKabar(hasil);
      return hasil.galat;
    }),
    [simpanRekaman, port],
  );

  useEffect(() => {
    if (!terimaBerkas) return;
    const tempel = (e: ClipboardEvent) => {
      const berkas = [...(e.clipboardData?.files ?? [])];
      if (berkas.length === 0) return;
      e.preventDefault();
      void tambah(berkas);
    };
    document.addEventListener("paste", tempel);
    return () => document.removeEventListener("paste", tempel);
  }, [terimaBerkas, tambah]);

  const hapus = (l: Lampiran) => {
    if (!konfirmasi("Hapus foto ini?")) return;
    setDilihat(undefined);
    void berurutan(async () => {
      const galat = await hapusSatuFoto(l, terkini.current, { simpan: simpanRekaman, hapus: port.hapus });
      setKabar(galat ? { galat } : {});
    });
  };

  const jatuh = (e: DragEvent) => {
    if (!terimaBerkas) return;
    e.preventDefault();
    void tambah([...e.dataTransfer.files]);
  };

  return (
    <section className="foto-strip" aria-label={judul} onDragOver={(e) => terimaBerkas && e.preventDefault()} onDrop={jatuh}>
      <h3>{`${judul} (${lampiran.length}/${MAKS_FOTO})`}</h3>
      <div className="foto-deret">
        {lampiran.map((l, i) => (
          <MiniaturFoto key={l.id} lampiran={l} no={i + 1} muat={port.muat} onBuka={() => setDilihat(i)} />
        ))}
        {proses.map((p) => (
          <div key={p.kunci} className="foto-miniatur foto-proses" role="status">
            Mengompres &amp; mengunggah…
          </div>
        ))}
        {lampiran.length === 0 && !bolehUbah && <p>Belum ada foto.</p>}
      </div>
      {bisaTambah && !sibuk && (
        <div className="foto-aksi">
          <button type="button" onClick={() => pilih.current?.click()}>Tambah foto</button>
          <button type="button" onClick={() => setKamera(true)}>Kamera HP</button>
          <input
            ref={pilih}
            type="file"
            accept="image/*,.heic,.heif"
            multiple
            hidden
            aria-label="Pilih foto"
            onChange={(e) => {
              const berkas = [...(e.target.files ?? [])];
              e.target.value = "";
              void tambah(berkas);
            }}
          />
        </div>
      )}
      {bisaTambah && (
        <p className="foto-petunjuk">
          Pilih, seret ke sini, atau tempel (Ctrl+V) gambar. Foto besar otomatis dikecilkan (±500 KB) tanpa mengurangi kejelasan.
        </p>
      )}
      {kabar.sukses && <p role="status">{kabar.sukses}</p>}
      {(gagal.length > 0 || kabar.galat) && (
        <ul role="alert" className="foto-galat">
          {gagal.map((g, i) => (
            <li key={i}>{`${g.nama}: ${g.pesan}`}</li>
          ))}
          {kabar.galat && !gagal.some((g) => g.pesan === kabar.galat) && <li>{kabar.galat}</li>}
        </ul>
      )}
      {kamera && (
        <DialogKamera
          judul={judul}
          sisa={() => Math.max(0, MAKS_FOTO - terkini.current.length)}
          serahkan={(b) => tambah([b])}
          tutup={() => setKamera(false)}
        />
      )}
      {dilihat !== undefined && lampiran[dilihat] && (
        <PenampilFoto
          lampiran={lampiran}
          indeks={dilihat}
          muat={port.muat}
          onGanti={setDilihat}
          onTutup={() => setDilihat(undefined)}
          onHapus={bolehUbah ? hapus : undefined}
        />
      )}
    </section>
  );
}
