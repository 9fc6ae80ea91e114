// Closing the day: the money in the drawer, typed as one total or counted per denomination, against the
// recorded balance. A difference is booked as a "Selisih kas" entry so the book equals the drawer.
import { useState } from "react";
import { parseJumlah } from "../../format/masukan";
import { formatRupiah } from "../../format/uang";
import { Dialog } from "../Dialog";
import type { PortBuku } from "../port";
import { useKirim } from "../useKirim";
import {
  ALASAN_SELISIH,
  bangunTutup,
  PECAHAN,
  ringkasanHari,
  teksSelisih,
  totalPecahan,
  type EntriTutup,
} from "./tutupKas";

export function DialogTutupKas(props: {
  kas: readonly EntriTutup[];
  cabangId: string | undefined;
  port: PortBuku;
  sekarang(): Date;
  tutup(): void;
}) {
  const [cara, setCara] = useState<"total" | "pecahan">("total");
  const [total, setTotal] = useState("");
  const [lembar, setLembar] = useState<Record<number, string>>({});
  const [alasan, setAlasan] = useState("");
  const [catatan, setCatatan] = useState("");
  const { kirim, sibuk, galat, setGalat, idUntuk } = useKirim();
  // A close whose save went through but reported a failure is not part of its own balance: counted in, it
  // would make the retry find no difference and overwrite the booked one with 0.
  const milikSendiri = idUntuk("kas");
  const kas = props.kas.filter((e) => e.id !== milikSendiri);
  const hari = ringkasanHari(kas, props.sekarang());
  const saldo = Math.round(hari.saldo);

  const terisi = cara === "total" ? total.trim() !== "" : Object.values(lembar).some((v) => v.trim() !== "");
  const dihitung = cara === "total" ? Math.round(parseJumlah(total)) : totalPecahan(lembar);
  const selisih = dihitung - saldo;

  const simpan = () => {
    if (!terisi || dihitung < 0) return setGalat("Isi jumlah uang yang ada di kas (boleh 0).");
    if (selisih !== 0 && !alasan) return setGalat("Pilih alasan selisih agar pemilik tahu penyebabnya.");
    void kirim(async (id) => {
      // The balance is taken again at the moment of saving: entries may have arrived meanwhile.
      const sekarang = props.sekarang();
      const s = ringkasanHari(kas, sekarang).saldo;
      await props.port.simpan("kas", {
        ...props.port.penandaBaru(props.cabangId),
        id: id("kas"),
        ...bangunTutup({ saldo: s, dihitung, alasan, catatan, sekarang }),
      });
    }).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul="Tutup kas hari ini" kirim={simpan} tutup={props.tutup}>
      <table className="buku-ringkas">
        <tbody>
          <tr>
            <th>Saldo awal hari</th>
            <td>{formatRupiah(hari.awal)}</td>
          </tr>
          <tr>
            <th>Kas masuk hari ini</th>
            <td>+ {formatRupiah(hari.masuk)}</td>
          </tr>
          <tr>
            <th>Kas keluar hari ini</th>
            <td>− {formatRupiah(hari.keluar)}</td>
          </tr>
          {hari.selisih !== 0 && (
            <tr>
              <th>Selisih tutup kas sebelumnya</th>
              <td>
                {hari.selisih > 0 ? "+ " : "− "}
                {formatRupiah(Math.abs(hari.selisih))}
              </td>
            </tr>
          )}
        </tbody>
        <tfoot>
          <tr>
            <th>Saldo menurut catatan</th>
            <td data-nilai="saldo">{formatRupiah(saldo)}</td>
          </tr>
        </tfoot>
      </table>
      <p>{hari.jumlah > 0 ? `${hari.jumlah} transaksi kas hari ini` : "Belum ada transaksi kas hari ini"}</p>
      <fieldset className="buku-pilihan">
        <label>
          <input type="radio" checked={cara === "total"} onChange={() => setCara("total")} /> Isi total
        </label>
        <label>
          <input type="radio" checked={cara === "pecahan"} onChange={() => setCara("pecahan")} /> Hitung per pecahan
        </label>
      </fieldset>
      {cara === "total" ? (
        <label>
          Uang fisik di kas (Rp)
          <input
            inputMode="numeric"
            placeholder={String(Math.max(0, saldo))}
            value={total}
            onChange={(e) => setTotal(e.target.value)}
          />
        </label>
      ) : (
        <table className="buku-pecahan">
          <tbody>
            {PECAHAN.map((p) => {
              const n = lembar[p] ?? "";
              return (
                <tr key={p}>
                  <th>{formatRupiah(p)}</th>
                  <td>
                    <input
                      inputMode="numeric"
                      aria-label={`Jumlah lembar ${p}`}
                      value={n}
                      onChange={(e) => setLembar({ ...lembar, [p]: e.target.value.replace(/\D/g, "") })}
                    />
                  </td>
                  <td>{formatRupiah(totalPecahan({ [p]: n }))}</td>
                </tr>
              );
            })}
          </tbody>
          <tfoot>
            <tr>
              <th colSpan={2}>Total uang fisik</th>
              <td>{formatRupiah(dihitung)}</td>
            </tr>
          </tfoot>
        </table>
      )}
      {terisi && (
        <p data-nilai="hasil">{selisih === 0 ? "Cocok dengan catatan" : teksSelisih(selisih)}</p>
      )}
      {terisi && selisih !== 0 && (
        <>
          <label>
            Alasan selisih
            <select value={alasan} onChange={(e) => setAlasan(e.target.value)}>
              <option value="">— pilih —</option>
              {ALASAN_SELISIH.map((a) => (
                <option key={a}>{a}</option>
              ))}
            </select>
          </label>
          <p className="buku-petunjuk">Selisih dicatat sebagai kas “Selisih kas” agar saldo sama dengan uang di laci.</p>
        </>
      )}
      <label>
        Catatan (opsional)
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Tutup kas
        </button>
      </div>
    </Dialog>
  );
}
