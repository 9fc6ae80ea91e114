// The veneer page on the company's data, as the frame opens it.
import { useDataProduksi } from "../produksi/HalamanProduksiAplikasi";
import { HalamanVeneer } from "./HalamanVeneer";

export function HalamanVeneerAplikasi() {
  return <HalamanVeneer {...useDataProduksi()} />;
}
