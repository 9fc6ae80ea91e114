// The stock page on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import { hitungStok } from "./hitungStok";
import { HalamanStok } from "./HalamanStok";

export function subjudulStok(cabang: readonly { id: string; nama: string }[], cabangAktif: string): string {
  if (cabangAktif) return cabang.find((c) => c.id === cabangAktif)?.nama ?? "";
  return cabang.length > 1 ? "Semua cabang" : "Pembelian − penjualan ± koreksi";
}

export function HalamanStokAplikasi() {
  const cloud = useCloud();
  const { desimal } = usePengaturanDokumen();
  const stok = hitungStok(cloud.data.riwayat, cloud.koreksiStok, cloud.data.produksi);
  return (
    <HalamanStok
      stok={stok}
      koreksi={cloud.koreksiStok}
      subjudul={subjudulStok(cloud.cabang, cloud.cabangAktif)}
      desimal={desimal}
      bolehKoreksi={cloud.boleh("transaksi")}
      simpanKoreksi={(h, id) =>
        cloud.simpan("rekap", {
          ...cloud.penandaBaru(),
          id,
          judul: h.judul,
          tanggal: new Date().toISOString(),
          items: h.items,
          harga: 0,
          status: "koreksi",
          koreksi: h.koreksi,
        })
      }
      hapusKoreksi={(id) => cloud.hapus("rekap", id)}
    />
  );
}
