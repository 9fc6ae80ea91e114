// Runs in Chromium, served by Vite: the cash page of the signed-in company over the shipped provider and the
// real backend; its entries open their attachment strip and take their photos with them when deleted.
import { HalamanKasAplikasi } from "../../client/books/kas/HalamanKasAplikasi";
import { pasangPanggung, type OpsiPanggung } from "./syncPanggung.tsx";

export const pasang = (opsi: OpsiPanggung) => pasangPanggung(opsi, <HalamanKasAplikasi />);
