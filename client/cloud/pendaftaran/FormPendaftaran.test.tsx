// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { FormPendaftaran, type InfoForm } from "./FormPendaftaran";
import type { DataPendaftaran, FotoPendaftaran } from "./isian";
import { normalkan } from "./setelan";

const info: InfoForm = {
  usaha: "UD Jati Makmur",
  wilayah: "",
  setelan: normalkan({ persetujuan: "", foto: [{ id: "ktp", label: "Foto KTP", wajib: true }] }).setelan,
  foto: true,
};

// jsdom has no object URLs; a tile only needs some address to show.
Object.assign(URL, { createObjectURL: () => "blob:uji", revokeObjectURL: () => undefined });
afterEach(cleanup);

describe("registration photos", () => {
  it.each([
    ["the earlier choice finishes first", ["buram.jpg", "jelas.jpg"]],
    ["the later choice finishes first", ["jelas.jpg", "buram.jpg"]],
  ])("sends the photo chosen last when %s", async (_urutan, selesaiDulu) => {
    const unggahan = new Map<string, (path: string) => void>();
    const kirim = vi.fn<(data: DataPendaftaran, foto: FotoPendaftaran[]) => Promise<void>>().mockResolvedValue(undefined);
    render(
      <FormPendaftaran
        info={info}
        alamatPortal="rimbawan.test/supplier/"
        unggah={(berkas) => new Promise((selesai) => unggahan.set(berkas.name, selesai))}
        kirim={kirim}
      />,
    );
    fireEvent.change(screen.getByRole("textbox", { name: "Nama lengkap *" }), { target: { value: "Pak Darto" } });
    fireEvent.change(screen.getByRole("textbox", { name: "No. HP / WhatsApp *" }), { target: { value: "0812 3456 7890" } });
    const berkas = screen.getByLabelText("Foto KTP");
    fireEvent.change(berkas, { target: { files: [new File(["a"], "buram.jpg", { type: "image/jpeg" })] } });
    fireEvent.change(berkas, { target: { files: [new File(["b"], "jelas.jpg", { type: "image/jpeg" })] } });
    const tombol = screen.getByRole("button", { name: "Kirim pendaftaran" });
    const [pertama, kedua] = selesaiDulu as [string, string];
    await act(async () => unggahan.get(pertama)!(`p/k/${pertama}`));
    // Until the photo chosen last is stored, sending would carry the one it replaced.
    expect(tombol).toHaveProperty("disabled", pertama !== "jelas.jpg");
    await act(async () => unggahan.get(kedua)!(`p/k/${kedua}`));
    expect(tombol).toHaveProperty("disabled", false);
    fireEvent.click(tombol);
    await waitFor(() => expect(kirim).toHaveBeenCalled());
    expect(kirim.mock.calls[0]![1]).toEqual([{ id: "ktp", path: "p/k/jelas.jpg" }]);
  });
});
