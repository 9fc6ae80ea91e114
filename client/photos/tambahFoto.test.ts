import { describe, expect, it } from "vitest";
import { GalatFoto } from "./galatFoto";
import { lampiranBaru, type Lampiran } from "./lampiran";
import { hapusSatuFoto, tambahFoto, type PortTambah } from "./tambahFoto";

const jpg = (nama: string) => new File([new Uint8Array(10)], nama, { type: "image/jpeg" });
const ada = (n: number) => Array.from({ length: n }, (_, i) => lampiranBaru("p", new Date(0), `lama-${i}`));

/** A port whose storage is a set of paths; files named "rusak…" fail to upload, and the save may fail. */
function dunia(opsi: { simpanGagal?: boolean } = {}) {
  const tersimpan = new Set<string>();
  const disimpan: Lampiran[][] = [];
  const gagal: string[] = [];
  const port: PortTambah = {
    perusahaanId: "p",
    unggah: async (b, pid) => {
      if (b.name.startsWith("rusak")) throw new GalatFoto("File ini bukan gambar yang bisa dibaca.");
      const lampiran = lampiranBaru(pid, new Date(0), b.name);
      tersimpan.add(lampiran.path);
      return { lampiran, sourceSize: 3 * 1_048_576, storedSize: 400 * 1024 };
    },
    hapus: async (l) => void tersimpan.delete(l.path),
    simpan: async (l) => {
      if (opsi.simpanGagal) throw new TypeError("Failed to fetch");
      disimpan.push(l);
    },
    selesai: (b, pesan) => pesan && gagal.push(`${b.name}: ${pesan}`),
  };
  return { port, tersimpan, disimpan, gagal };
}

describe("adding photos", () => {
  it("a record with 2 photos and 3 dropped images takes the first and reports the other two as skipped", async () => {
    const d = dunia();
    const hasil = await tambahFoto([jpg("a.jpg"), jpg("b.jpg"), jpg("c.jpg")], ada(2), d.port);
    expect(hasil).toEqual({ sukses: "1 foto ditambahkan · 3 MB dikompres jadi 400 KB · 2 foto dilewati (maks. 3)" });
    expect(d.disimpan.map((l) => l.map((x) => x.id))).toEqual([["lama-0", "lama-1", "a.jpg"]]);
    expect([...d.tersimpan]).toEqual(["p/a.jpg.jpg"]);
  });

  it("refuses without uploading: no company, no images, no room", async () => {
    const pdf = new File(["%PDF-1.4"], "nota.pdf", { type: "application/pdf" });
    const tanpa = dunia();
    expect(await tambahFoto([jpg("a.jpg")], [], { ...tanpa.port, perusahaanId: undefined })).toEqual({ galat: "Foto tidak bisa ditambahkan di sini." });
    const d = dunia();
    expect(await tambahFoto([pdf], [], d.port)).toEqual({ galat: "Hanya file gambar (JPG, PNG, WEBP)." });
    expect(d.gagal).toEqual(["nota.pdf: Hanya file gambar (JPG, PNG, WEBP)."]);
    expect(await tambahFoto([jpg("d.jpg")], ada(3), d.port)).toEqual({ galat: "Maksimal 3 foto. Hapus salah satu untuk mengganti." });
    expect(d.tersimpan.size + d.disimpan.length + tanpa.tersimpan.size).toBe(0);
  });

  it("a failed file is listed and the rest still go in; a HEIC by name alone counts as an image", async () => {
    const d = dunia();
    const heic = new File([new Uint8Array(4)], "IMG_1.HEIC", { type: "" });
    const hasil = await tambahFoto([jpg("rusak.jpg"), heic], [], d.port);
    expect(hasil.sukses).toMatch(/^1 foto ditambahkan/);
    expect(d.gagal).toEqual(["rusak.jpg: File ini bukan gambar yang bisa dibaca."]);
    expect(d.disimpan[0]!.map((l) => l.id)).toEqual(["IMG_1.HEIC"]);
  });

  it("when every upload fails the last message is the result and nothing is saved", async () => {
    const d = dunia();
    expect(await tambahFoto([jpg("rusak1.jpg"), jpg("rusak2.jpg")], [], d.port)).toEqual({ galat: "File ini bukan gambar yang bisa dibaca." });
    expect(d.disimpan).toEqual([]);
  });

  it("a failed save removes every photo just uploaded", async () => {
    const d = dunia({ simpanGagal: true });
    const hasil = await tambahFoto([jpg("a.jpg"), jpg("b.jpg")], [], d.port);
    expect(hasil.galat).toMatch(/^Foto gagal disimpan: /);
    expect(d.tersimpan.size).toBe(0);
  });
});

describe("removing a photo", () => {
  it("saves the record without it before deleting the file; a failed save keeps the file", async () => {
    const lama = ada(2);
    const d = dunia();
    d.tersimpan.add(lama[0]!.path);
    expect(await hapusSatuFoto(lama[0]!, lama, d.port)).toBeUndefined();
    expect(d.disimpan).toEqual([[lama[1]]]);
    expect(d.tersimpan.size).toBe(0);

    const g = dunia({ simpanGagal: true });
    g.tersimpan.add(lama[0]!.path);
    expect(await hapusSatuFoto(lama[0]!, lama, g.port)).toMatch(/^Gagal menghapus: /);
    expect(g.tersimpan.size).toBe(1);
  });
});
