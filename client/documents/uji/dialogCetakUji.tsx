// The print dialog under the shipped provider, with the fake desktop host keeping every page it is asked to
// print, for the dialog's screen tests.
import { cleanup, render } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, vi } from "vitest";
import { lepasHostPalsu } from "../../bridge/uji/hostPalsu";
import { CloudProvider, useCloud } from "../../cloud/CloudProvider";
import { klienPalsu, organisasi, siapkan } from "../../cloud/uji/penyediaUji";
import { CetakTransaksi } from "../CetakTransaksi";
import { DialogCetak } from "../DialogCetak";
import type { RekapDokumen } from "../rekapDokumen";
import type { Usaha } from "../usaha";

function Siap(props: { children: ReactNode }) {
  return useCloud().keanggotaan ? <>{props.children}</> : null;
}

/** Opens the dialog on `rekap`; the returned list fills with the pages sent to the host's printer. */
export function pasangDialogCetak(rekap: RekapDokumen, usaha: Usaha, simpanRekap?: (r: RekapDokumen) => Promise<unknown>): string[] {
  return pasangDiProvider(<DialogCetak rekap={rekap} usaha={usaha} semua={[rekap]} simpanRekap={simpanRekap} onTutup={() => undefined} />);
}

/** The print entry point of a stored transaction, as the history opens it. */
export function pasangCetakTransaksi(rekap: RekapDokumen): string[] {
  return pasangDiProvider(<CetakTransaksi rekap={rekap} onTutup={() => undefined} />);
}

function pasangDiProvider(isi: ReactNode): string[] {
  const dicetak: string[] = [];
  const bagian = siapkan();
  const api = (window as unknown as { __HOST_API__: { invoke(n: string, a?: Record<string, unknown>): Promise<unknown> } }).__HOST_API__;
  const asli = api.invoke.bind(api);
  api.invoke = async (nama, argumen) => {
    if (nama === "cetak_dokumen") {
      dicetak.push(String(argumen?.html));
      return null;
    }
    return asli(nama, argumen);
  };
  render(
    <CloudProvider klien={klienPalsu} konfigurasi={{ supabaseUrl: "http://127.0.0.1:1", supabaseAnonKey: "k" }} organisasi={organisasi()} bagian={bagian}>
      <Siap>{isi}</Siap>
    </CloudProvider>,
  );
  return dicetak;
}

/** Each test starts with empty storage and a preview that can measure itself, and ends with the host removed. */
export function aturUjiDialogCetak(): void {
  beforeEach(() => {
    localStorage.clear();
    vi.stubGlobal(
      "ResizeObserver",
      class {
        observe() {}
        disconnect() {}
      },
    );
  });
  afterEach(() => {
    cleanup();
    lepasHostPalsu();
    vi.unstubAllGlobals();
  });
}
