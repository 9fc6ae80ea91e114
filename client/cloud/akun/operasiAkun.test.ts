// Sign-up against the real backend, which here confirms addresses at once (as a hosted project with
// confirmation off does): a taken address is refused there rather than answered without identities.
import { describe, expect, it } from "vitest";
import { backendNyata } from "../uji/backendNyata";
import { operasiAkun } from "./operasiAkun";

const { pengguna } = backendNyata("akun");

describe("sign-up", () => {
  it("refuses an address that already has an account with the sign-up's own text, whatever its case", async () => {
    const ada = await pengguna();
    const email = (await ada.db.auth.getUser()).data.user!.email!;
    const ops = operasiAkun((await pengguna()).db, () => "http://127.0.0.1:1");
    await expect(ops.daftar(` ${email.toUpperCase()} `, "kata-sandi-baru-1", "UD Lain")).rejects.toThrow(
      "Email ini sudah terdaftar. Silakan masuk.",
    );
  });
});
