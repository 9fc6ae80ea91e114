// Keeps one failing page from taking the whole frame down: the page is replaced by a card, the failure is
// reported, and moving to another page clears it.
import { Component, type ErrorInfo, type ReactNode } from "react";
import type { PelaporGalat } from "../cloud/galatAplikasiPelapor";

interface Props {
  /** The page shown; a different one clears the failure. */
  halaman: string;
  pelapor: PelaporGalat | null;
  keBeranda(): void;
  children: ReactNode;
}

export class BatasHalaman extends Component<Props, { gagal: boolean }> {
  state = { gagal: false };

  static getDerivedStateFromError(): { gagal: boolean } {
    return { gagal: true };
  }

  componentDidCatch(galat: unknown, info: ErrorInfo): void {
    this.props.pelapor?.catat(galat, "tampilan", { layar: this.props.halaman, komponen: info.componentStack ?? "" });
  }

  componentDidUpdate(sebelum: Props): void {
    if (sebelum.halaman !== this.props.halaman && this.state.gagal) this.setState({ gagal: false });
  }

  // On the home page itself the address does not change, so the failure is cleared here as well.
  private keBeranda = () => {
    this.setState({ gagal: false });
    this.props.keBeranda();
  };

  render(): ReactNode {
    if (!this.state.gagal) return this.props.children;
    return (
      <div className="kartu kartu-galat" role="alert">
        <h2>Maaf, terjadi kesalahan</h2>
        <p>
          Halaman ini tidak dapat ditampilkan. Laporan teknis dikirim otomatis agar kami bisa memperbaikinya. Data
          Anda tetap aman.
        </p>
        <button type="button" onClick={() => this.setState({ gagal: false })}>
          Coba lagi
        </button>{" "}
        <button type="button" onClick={this.keBeranda}>
          Ke Beranda
        </button>
      </div>
    );
  }
}
