// The signed-in portal: company choice and brand, greeting, and the five sections.
import { useEffect, useState } from "react";
import { Logo } from "../frame/Logo";
import { useSempit } from "../frame/useSempit";
import { formatRupiah } from "../format/uang";
import { formatVolume, type Desimal } from "../format/volume";
import { bacaDesimalProfil } from "../measure/transaksi/pengaturan";
import { BagianHarga, pesanGalatHarga, type KeadaanHarga } from "./BagianHarga";
import { DaftarKiriman } from "./BagianKiriman";
import { BagianUtang } from "./BagianUtang";
import { ringkasan, type DataPortal, type Merek } from "./data";
import type { LayananPortal } from "./layanan";
import { merekTersimpan, simpanMerek } from "./merek";
import { barisProfil } from "./profil";

type Bagian = "ringkasan" | "kiriman" | "harga" | "bayar" | "profil";

const TAB_BAWAH: [Bagian, string, string][] = [
  ["ringkasan", "Beranda", "Beranda"],
  ["kiriman", "Kiriman", "Kiriman kayu"],
  ["harga", "Harga", "Harga beli"],
  ["bayar", "Bayar", "Pembayaran & utang"],
  ["profil", "Profil", "Profil"],
];

function Ringkasan(props: { data: DataPortal; desimal: Desimal; keKiriman(): void }) {
  const r = ringkasan(props.data, new Date());
  const terakhir = props.data.kiriman.slice(0, 5);
  return (
    <div>
      <div className="portal-angka">
        <div className={r.belumDibayar > 0 ? "merah" : ""}>
          <span>Belum dibayar ke Anda</span>
          <b>{formatRupiah(r.belumDibayar)}</b>
          <small>{r.belumDibayar > 0 ? "sisa pembayaran kayu" : "semua sudah dibayar"}</small>
        </div>
        <div>
          <span>Uang muka / pinjaman Anda</span>
          <b>{formatRupiah(r.uangMuka)}</b>
          <small>{r.uangMuka > 0 ? "dipotong di nota berikutnya" : "tidak ada"}</small>
        </div>
        <div>
          <span>Total kiriman</span>
          <b>{formatVolume(r.volume, props.desimal)} m³</b>
          <small>{r.nota} nota · {formatRupiah(r.nilai)}</small>
        </div>
        <div>
          <span>Bulan ini</span>
          <b>{formatVolume(r.volumeBulanIni, props.desimal)} m³</b>
          <small>{r.notaBulanIni} nota</small>
        </div>
      </div>
      <section className="portal-kartu">
        <h3>Level & poin supplier — segera hadir</h3>
        <p>Setiap kiriman nanti menambah poin. Kumpulkan untuk naik level dan dapatkan reward dari usaha kayu.</p>
      </section>
      <h3>Kiriman terakhir</h3>
      <DaftarKiriman data={props.data} kiriman={terakhir} desimal={props.desimal} />
      {props.data.kiriman.length > 5 && (
        <button type="button" className="tautan" onClick={props.keKiriman}>Lihat semua kiriman</button>
      )}
    </div>
  );
}

function Profil(props: { data: DataPortal; email: string; onKeluar(): void }) {
  return (
    <div>
      <dl className="portal-profil">
        {barisProfil(props.data.profil).map(([label, nilai]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>{nilai}</dd>
          </div>
        ))}
      </dl>
      <p>Ada data yang salah atau berubah (rekening, alamat)? Hubungi {props.data.usaha} untuk memperbaruinya.</p>
      <p>
        Masuk sebagai {props.email}{" "}
        <button type="button" onClick={props.onKeluar}>Keluar</button>
      </p>
      <TautanLegal />
    </div>
  );
}

export function TautanLegal() {
  return (
    <span className="portal-legal">
      <a href="/kebijakan-privasi.html" target="_blank" rel="noopener">Kebijakan privasi</a> ·{" "}
      <a href="/syarat-layanan.html" target="_blank" rel="noopener">Syarat layanan</a>
    </span>
  );
}

export function TampilanPortal(props: {
  layanan: LayananPortal;
  email: string;
  nama: string;
  daftar: DataPortal[];
  onMuatUlang(): void;
  onKeluar(): void;
}) {
  const [tersimpan] = useState(merekTersimpan);
  const [pid, setPid] = useState(() =>
    props.daftar.some((d) => d.pid === tersimpan?.pid) ? tersimpan!.pid : props.daftar[0]!.pid,
  );
  const [bagian, setBagian] = useState<Bagian>("ringkasan");
  const [merek, setMerek] = useState<Merek[]>();
  const [harga, setHarga] = useState<KeadaanHarga>({ tahap: "memuat" });
  const sempit = useSempit();
  const [desimal] = useState(() => bacaDesimalProfil());
  const data = props.daftar.find((d) => d.pid === pid) ?? props.daftar[0]!;

  useEffect(() => {
    let hidup = true;
    props.layanan.harga().then(
      (h) => hidup && setHarga({ tahap: "siap", harga: h }),
      (g: unknown) => hidup && setHarga({ tahap: "galat", pesan: pesanGalatHarga(g) }),
    );
    void props.layanan.merek().then((m) => hidup && setMerek(m));
    return () => {
      hidup = false;
    };
  }, [props.layanan]);

  const logoTersimpan = !merek && tersimpan?.pid === data.pid ? tersimpan.logo : "";
  const logo = merek?.find((m) => m.pid === data.pid)?.logo ?? logoTersimpan;
  const namaMerek = data.usaha;
  useEffect(() => {
    document.title = namaMerek ? `Portal Supplier · ${namaMerek}` : "Portal Supplier · Rimbawan";
    simpanMerek({ pid: data.pid, nama: namaMerek, logo });
  }, [data.pid, namaMerek, logo]);

  const judul: Record<Bagian, string> = {
    ringkasan: "Ringkasan",
    kiriman: `Kiriman (${data.kiriman.length})`,
    harga: "Harga beli",
    bayar: "Pembayaran & utang",
    profil: "Profil",
  };
  const profilNama = typeof data.profil.nama === "string" ? data.profil.nama : "";

  return (
    <div className={sempit ? "portal sempit" : "portal"}>
      <header className="portal-kepala">
        {logo ? <img src={logo} alt="" className="portal-logo" /> : <Logo />}
        <div>
          <b>Portal Supplier</b>
          <span>{namaMerek}</span>
        </div>
        {props.daftar.length > 1 && (
          <label>
            Usaha kayu{" "}
            <select value={pid} onChange={(e) => setPid(e.target.value)}>
              {props.daftar.map((d) => <option key={d.pid} value={d.pid}>{d.usaha}</option>)}
            </select>
          </label>
        )}
      </header>
      <div className="portal-sapa">
        <h1>Halo, {props.nama || profilNama}</h1>
        <p>
          {typeof data.profil.kode === "string" && data.profil.kode && <span className="portal-lencana">{data.profil.kode}</span>}
          {" Supplier "}
          {data.usaha}
          {data.wilayah ? ` · ${data.wilayah}` : ""}
        </p>
        <button type="button" onClick={props.onMuatUlang}>↻ Muat ulang</button>
      </div>
      {sempit ? (
        <h2>{TAB_BAWAH.find(([b]) => b === bagian)![2]}</h2>
      ) : (
        <nav className="portal-tab" role="tablist">
          {(Object.keys(judul) as Bagian[]).map((b) => (
            <button key={b} type="button" role="tab" aria-selected={bagian === b} onClick={() => setBagian(b)}>
              {judul[b]}
            </button>
          ))}
        </nav>
      )}
      <main className="portal-isi">
        {bagian === "ringkasan" && <Ringkasan data={data} desimal={desimal} keKiriman={() => setBagian("kiriman")} />}
        {bagian === "kiriman" && <DaftarKiriman data={data} kiriman={data.kiriman} desimal={desimal} />}
        {bagian === "harga" && <BagianHarga keadaan={harga} pid={data.pid} usaha={data.usaha} />}
        {bagian === "bayar" && <BagianUtang key={data.pid} data={data} />}
        {bagian === "profil" && <Profil data={data} email={props.email} onKeluar={props.onKeluar} />}
      </main>
      {sempit && (
        <nav className="portal-tab-bawah">
          {TAB_BAWAH.map(([b, label]) => (
            <button key={b} type="button" aria-pressed={bagian === b} onClick={() => setBagian(b)}>{label}</button>
          ))}
        </nav>
      )}
    </div>
  );
}
