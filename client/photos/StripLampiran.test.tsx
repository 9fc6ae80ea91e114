// @vitest-environment jsdom
// The strip on a record that saves like a real one: each change is written onto the record as it is stored
// then, while an upload may still be under way.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { lampiranBaru, type Lampiran } from "./lampiran";
import { StripLampiran } from "./StripLampiran";
import type { PortFoto } from "./usePortFoto";

afterEach(cleanup);

function tunda<T>() {
  let selesai!: (v: T) => void;
  const janji = new Promise<T>((s) => (selesai = s));
  return { janji, selesai };
}

/** A record with two photos, uploads that finish when the test says so, and storage as a set of paths. */
function dunia() {
  const awal = [lampiranBaru("p", new Date(0), "a"), lampiranBaru("p", new Date(0), "b")];
  const tersimpan = new Set(awal.map((l) => l.path));
  const catatan = { rekaman: awal };
  const unggahan: { berkas: File; selesai(): void }[] = [];
  const port: PortFoto = {
    perusahaanId: "p",
    unggah: (berkas, pid) => {
      const t = tunda<void>();
      unggahan.push({ berkas, selesai: () => t.selesai() });
      return t.janji.then(() => {
        const lampiran = lampiranBaru(pid, new Date(0), berkas.name);
        tersimpan.add(lampiran.path);
        return { lampiran, sourceSize: 1000, storedSize: 500 };
      });
    },
    hapus: async (l) => void tersimpan.delete(l.path),
    muat: async () => undefined,
  };
  function Rekaman() {
    const [lampiran, setLampiran] = useState<Lampiran[]>(awal);
    return (
      <StripLampiran
        lampiran={lampiran}
        bolehUbah
        konfirmasi={() => true}
        port={port}
        onSimpan={async (baru) => {
          await Promise.resolve();
          catatan.rekaman = baru;
          setLampiran(baru);
        }}
      />
    );
  }
  render(<Rekaman />);
  return { catatan, tersimpan, unggahan };
}

const jpg = (nama: string) => new File([new Uint8Array(10)], nama, { type: "image/jpeg" });

describe("the attachment strip", () => {
  it("a photo removed while another is uploading stays removed, and the new one is kept", async () => {
    const d = dunia();
    fireEvent.change(screen.getByLabelText("Pilih foto"), { target: { files: [jpg("c")] } });
    expect(await screen.findByText("Mengompres & mengunggah…")).toBeTruthy();

    fireEvent.click(screen.getByLabelText("Buka foto 1"));
    fireEvent.click(screen.getByRole("button", { name: "Hapus" }));
    await act(async () => d.unggahan[0]!.selesai());

    await waitFor(() => expect(d.catatan.rekaman.map((l) => l.id)).toEqual(["b", "c"]));
    // Every reference the record holds has its file, and the removed photo's file is gone.
    expect(d.catatan.rekaman.every((l) => d.tersimpan.has(l.path))).toBe(true);
    expect(d.tersimpan.has("p/a.jpg")).toBe(false);
  });
});
