// Runs in Chromium, served by Vite: the field report page of the signed-in company over the shipped provider
// and the real backend, whose transactions it can be filled from.
import { HalamanFotoLaporan } from "../../client/photos/laporan/HalamanFotoLaporan";
import { pasangPanggung, type OpsiPanggung } from "./syncPanggung.tsx";

export const pasang = (opsi: OpsiPanggung) => pasangPanggung(opsi, <HalamanFotoLaporan />);
