// The main application's frame: a sidebar and header on wide windows, a phone-style header with bottom tabs
// on narrow ones, and in both the current page inside its error boundary.
import { useLaporGalat } from "../cloud/LaporGalatProvider";
import { BatasHalaman } from "./BatasHalaman";
import { useDataBingkai, type DataBingkai } from "./dataBingkai";
import { IsiHalaman } from "./IsiHalaman";
import { KepalaLebar } from "./KepalaLebar";
import { KepalaSempit } from "./KepalaSempit";
import { Sidebar } from "./Sidebar";
import { TabBawah } from "./TabBawah";
import { useHalaman } from "./useHalaman";
import { useMengetik } from "./useMengetik";
import { useSempit } from "./useSempit";
import { useTampilan } from "./useTampilan";
import "./bingkai.css";

export function Bingkai(props: { data: DataBingkai }) {
  const { data } = props;
  const { halaman, buka, kembali } = useHalaman(data.hak);
  const sempit = useSempit();
  const mengetik = useMengetik();
  const pelapor = useLaporGalat();
  // Subscribed for the whole frame so theme and style follow other windows and the system on every layout.
  useTampilan();
  const isi = (
    <main className="isi">
      {data.galatData && (
        <p role="alert" className="galat-data">
          Gagal memuat data: {data.galatData}
        </p>
      )}
      <BatasHalaman halaman={halaman} pelapor={pelapor} keBeranda={() => buka("dashboard")}>
        <IsiHalaman halaman={halaman} data={data} />
      </BatasHalaman>
    </main>
  );
  if (!sempit) {
    return (
      <div className="bingkai lebar">
        <Sidebar data={data} halaman={halaman} />
        <div className="kolom-utama">
          <KepalaLebar data={data} />
          {isi}
        </div>
      </div>
    );
  }
  return (
    <div className="bingkai sempit" data-mengetik={mengetik || undefined}>
      <KepalaSempit data={data} halaman={halaman} kembali={kembali} />
      {isi}
      {!mengetik && <TabBawah hak={data.hak} halaman={halaman} />}
    </div>
  );
}

/** The frame on the signed-in user's company, as the start-up gate's child. */
export function BingkaiAplikasi() {
  return <Bingkai data={useDataBingkai()} />;
}
