// The "Data master" screen: suppliers, buyers and employees (key kontak) and vehicles (key kendaraan), each in
// a tab with a search, a table whose rows open their dialog, and for the owner a delete cross.
import { useEffect, useRef, useState, type ReactNode } from "react";
import type { JenisKayu } from "../../measure/jenisKayu";
import { usePemberitahuan } from "../PemberitahuanProvider";
import { useJalan } from "../useJalan";
import { DialogKendaraan } from "./DialogKendaraan";
import { DialogKontak } from "./DialogKontak";
import { autoCodes, nextCode } from "./kodeSupplier";
import {
  LABEL_JENIS,
  type AnggotaTim,
  type Buyer,
  type JenisDataMaster,
  type Karyawan,
  type Kendaraan,
  type Supplier,
} from "./rekamanMaster";
import { cariTim, TabelKendaraan, TabelKontak } from "./TabelMaster";
import { deletedNotice, deleteQuestion, recordName, savedNotice, searchContacts, searchVehicles } from "./teksDaftar";
import "./master.css";

export interface DaftarMaster {
  supplier: Supplier[];
  buyer: Buyer[];
  karyawan: Karyawan[];
  kendaraan: Kendaraan[];
}

type Rekaman = Supplier | Buyer | Kendaraan;

export interface HalamanMasterProps {
  master: DaftarMaster;
  jenisKayu: readonly JenisKayu[];
  boleh: (kunci: string) => boolean;
  /** Only the owner deletes master records; the backend refuses everyone else. */
  pemilik: boolean;
  tim: readonly AnggotaTim[];
  /** Supplier codes may be numbered now (the device is in step with the backend). */
  bolehBeriKode: boolean;
  simpan: (rekaman: Rekaman, jenis: JenisDataMaster) => Promise<unknown>;
  hapus: (id: string, jenis: JenisDataMaster) => Promise<void>;
  /**
   * Reads the snapshot afresh, then the suppliers' codes as the backend holds them (id → code, empty for
   * none); fails when the backend cannot be asked.
   */
  bacaKode: () => Promise<ReadonlyMap<string, string>>;
  alamatPortal: string;
  kirimEmailPortal?: (supplierId: string) => Promise<string>;
  /** New supplier registrations waiting for review. */
  registrasiBaru?: number;
  bukaRegistrasi?: () => void;
  konfirmasi?: (pesan: string) => boolean;
  idBaru?: () => string;
  dokumenPendaftaran?: (pendaftaranId: string) => ReactNode;
}

const KUNCI: Record<JenisDataMaster, string> = { supplier: "kontak", buyer: "kontak", karyawan: "kontak", kendaraan: "kendaraan" };
const URUTAN: JenisDataMaster[] = ["supplier", "buyer", "karyawan", "kendaraan"];

export function HalamanMaster(props: HalamanMasterProps) {
  const { master, boleh, pemilik, konfirmasi = (p) => window.confirm(p), idBaru = () => crypto.randomUUID() } = props;
  const tab = URUTAN.filter((j) => boleh(KUNCI[j]));
  const [pilihan, setPilihan] = useState<JenisDataMaster | undefined>(undefined);
  const aktif = pilihan && tab.includes(pilihan) ? pilihan : tab[0];
  const [cari, setCari] = useState("");
  const [dialog, setDialog] = useState<{ jenis: JenisDataMaster; rekaman?: Rekaman } | null>(null);
  const aksi = useJalan();
  const latar = useJalan();
  const pemberitahuan = usePemberitahuan();

  // Suppliers without a code get one once per visit, as soon as codes may be numbered, and only after the
  // backend was asked for the codes it holds: a local copy shown after a failed load may lack codes another
  // device has given since.
  const { jalan: jalanLatar } = latar;
  const { simpan, bolehBeriKode } = props;
  const perluKode = boleh("kontak") && master.supplier.some((s) => !s.kode);
  const bacaKode = useRef(props.bacaKode);
  const kodeDiminta = useRef(false);
  const kodeDiberi = useRef(false);
  const [diBackend, setDiBackend] = useState<ReadonlyMap<string, string> | null>(null);
  useEffect(() => {
    if (kodeDiberi.current || !perluKode || !bolehBeriKode) return;
    if (!diBackend) {
      if (!kodeDiminta.current) {
        kodeDiminta.current = true;
        bacaKode.current().then(setDiBackend, () => undefined);
      }
      return;
    }
    kodeDiberi.current = true;
    const baru = autoCodes(master.supplier, diBackend);
    void jalanLatar(async () => {
      for (const s of baru) await simpan(s, "supplier");
    });
  }, [diBackend, perluKode, bolehBeriKode, master.supplier, simpan, jalanLatar]);

  if (!aktif) return <p>Anda tidak punya akses ke data master.</p>;

  async function simpanDialog(jenis: JenisDataMaster, r: Rekaman, baru: boolean) {
    return aksi.jalan(() => props.simpan(r, jenis), { sukses: savedNotice(recordName(jenis, r), baru) });
  }

  function hapus(jenis: JenisDataMaster, r: Rekaman) {
    const nama = recordName(jenis, r);
    if (!konfirmasi(deleteQuestion(jenis, nama))) return;
    void aksi.jalan(() => props.hapus(r.id, jenis), { sukses: deletedNotice(jenis, nama) });
  }

  const buka = (rekaman?: Rekaman) => {
    aksi.setGalat(undefined);
    setDialog({ jenis: aktif, rekaman });
  };
  const silang = (r: Rekaman) =>
    pemilik && (
      <td>
        <button
          type="button"
          aria-label={`Hapus ${recordName(aktif, r)}`}
          onClick={(e) => {
            e.stopPropagation();
            hapus(aktif, r);
          }}
        >
          ✕
        </button>
      </td>
    );

  return (
    <section className="halaman-master">
      <h1>Data master</h1>
      <div role="tablist" className="tab-master">
        {tab.map((j) => (
          <button key={j} type="button" role="tab" aria-selected={j === aktif} onClick={() => setPilihan(j)}>
            {LABEL_JENIS[j]} ({master[j].length})
          </button>
        ))}
      </div>
      <div className="alat-master">
        <input type="search" aria-label="Cari" placeholder="Cari…" value={cari} onChange={(e) => setCari(e.target.value)} />
        <button type="button" onClick={() => buka()}>
          + Tambah {LABEL_JENIS[aktif].toLowerCase()}
        </button>
      </div>
      {latar.galat && <p role="alert">{latar.galat}</p>}

      {aktif === "supplier" && (
        <div className="kartu-registrasi">
          <strong>Form registrasi supplier</strong>
          <p>Bagikan tautan / QR ke supplier baru; isian mereka ditinjau di sini sebelum masuk daftar.</p>
          <button
            type="button"
            onClick={() =>
              props.bukaRegistrasi
                ? props.bukaRegistrasi()
                : pemberitahuan.tambah("info", "Form registrasi supplier belum tersedia di versi ini.")
            }
          >
            📝 Buka form registrasi
            {(props.registrasiBaru ?? 0) > 0 && <span className="lencana">{props.registrasiBaru}</span>}
          </button>
        </div>
      )}

      <div className="gulir-tabel">
        {aktif === "kendaraan" ? (
          <TabelKendaraan daftar={searchVehicles(master.kendaraan, cari)} buka={buka} silang={silang} pemilik={pemilik} />
        ) : (
          <TabelKontak
            jenis={aktif}
            daftar={searchContacts<Supplier & Buyer>(master[aktif], cari)}
            tim={aktif === "karyawan" ? cariTim(props.tim, cari) : []}
            buka={buka}
            silang={silang}
            pemilik={pemilik}
          />
        )}
      </div>

      {aktif === "supplier" && (
        <p className="petunjuk">
          Supplier hanya didaftarkan di sini. Di form pembelian, supplier yang kosong atau belum terdaftar otomatis disimpan
          sebagai <b>UMUM</b>.
        </p>
      )}
      {aktif === "karyawan" && (
        <p className="petunjuk">
          Petugas tally di form pembelian dipilih dari karyawan di sini dan anggota tim (akun yang sudah ditambahkan di Tim).
        </p>
      )}

      {dialog &&
        (dialog.jenis === "kendaraan" ? (
          <DialogKendaraan
            rekaman={dialog.rekaman as Kendaraan | undefined}
            daftar={master.kendaraan}
            sibuk={aksi.sibuk}
            galat={aksi.galat}
            onSimpan={(r) => simpanDialog("kendaraan", r, !dialog.rekaman)}
            onTutup={() => setDialog(null)}
            idBaru={idBaru}
          />
        ) : (
          <DialogKontak
            jenis={dialog.jenis}
            rekaman={dialog.rekaman as Supplier | undefined}
            daftar={master[dialog.jenis]}
            tim={props.tim}
            jenisKayu={props.jenisKayu}
            kodeBaru={props.bolehBeriKode ? nextCode(master.supplier) : undefined}
            alamatPortal={props.alamatPortal}
            kirimEmailPortal={props.kirimEmailPortal}
            sibuk={aksi.sibuk}
            galat={aksi.galat}
            onSimpan={(r) => simpanDialog(dialog.jenis, r, !dialog.rekaman)}
            onTutup={() => setDialog(null)}
            idBaru={idBaru}
            dokumenPendaftaran={props.dokumenPendaftaran}
          />
        ))}
    </section>
  );
}
