// The narrow layout (phones and small windows): entry columns, a keypad bar, the value card and a floating total.
import { formatJumlah } from "../../format/angka";
import { useRef, useState } from "react";
import { parseJumlah, parseUkuran } from "../../format/masukan";
import { formatRupiah } from "../../format/uang";
import { formatDiameter } from "../../format/ukuran";
import { formatVolume, formatVolumeBatang } from "../../format/volume";
import { hasClasses, variants, variantLabel } from "../jenisKayu";
import { tallyVolume } from "../rumus";
import { tallyKey } from "../tally";
import { RUMUS_TALLY } from "../teksRumus";
import { tambahOperator } from "./ekspresi";
import { diameterTabel, jenisTerisi, jumlahBatang, jumlahPerVarian, ringkasGabungan, ringkasJenis } from "./isian";
import { aturKolom, hapusKolomTerakhir, isiKolom, isiKolomTerakhir, kolomMaks, type CaraHapusKolom } from "./kolom";
import { SelJumlah } from "./SelJumlah";
import { StripTab } from "./StripTab";
import { CATATAN_DRAFT } from "./teks";
import type { TampilanProps } from "./TampilanLebar";
import { UkurPerBatang } from "./UkurPerBatang";
import { selBerikutnya, type PosisiSel } from "./urutanSel";

export interface TampilanSempitProps extends TampilanProps {
  peringatan: (pesan: string) => void;
  onAturJenis?: () => void;
  onBagikan: () => void;
  onCetakLabel: () => void;
}

type Dialog = null | "simpan" | "reset" | "lain" | { hapusKolom: number; isi: number };

export function TampilanSempit(props: TampilanSempitProps) {
  const { k, desimal } = props;
  const [perBatang, setPerBatang] = useState(false);
  const [hanyaTerisi, setHanyaTerisi] = useState(false);
  const [dialog, setDialog] = useState<Dialog>(null);
  const [fokus, setFokus] = useState<PosisiSel | null>(null);
  const [daftarTab, setDaftarTab] = useState(false);
  const sel = useRef(new Map<string, HTMLInputElement>());
  const [lain, setLain] = useState({ varian: 0, diameter: "", jumlah: "1", galat: "" });

  if (perBatang) {
    return (
      <div className="kalkulator-sempit">
        <button type="button" onClick={() => setPerBatang(false)}>
          ‹ Tabel diameter
        </button>
        <UkurPerBatang desimal={desimal} />
      </div>
    );
  }

  const j = k.aktif;
  if (!j) {
    return (
      <div className="kalkulator-sempit">
        <p>Belum ada jenis kayu.</p>
        {props.pemilik ? (
          <button type="button" onClick={props.onAturJenis}>
            + Tambah jenis kayu
          </button>
        ) : (
          <p>Jenis kayu diatur pemilik usaha.</p>
        )}
      </div>
    );
  }
  const jenis = j;
  const vs = variants(jenis);
  const tally = k.isi[jenis.id] ?? {};
  const split = k.kolom[jenis.id];
  const maks = kolomMaks(vs.length);
  const nKolom = Math.min(maks, split?.kolom ?? 1);
  const diameter = diameterTabel(jenis, tally, hanyaTerisi);
  const ringkas = ringkasJenis(jenis, tally);
  const terisi = jenisTerisi(k.tab, k.isi);
  const semuaBatang = terisi.reduce((t, x) => t + jumlahBatang(k.isi[x.id]), 0);
  const panjangSama = vs.every((v) => v.panjang === vs[0]!.panjang);
  const perVarian = jumlahPerVarian(jenis, tally);

  const idSel = (p: PosisiSel) => `${p.varian}.${p.kolom}.${p.baris}`;

  function ubahKolom(d: number, vi: number, ki: number, n: number) {
    const kunci = tallyKey(vs[vi]!.id, d);
    const total = tally[kunci] ?? 0;
    const h = aturKolom(split, kunci, total, nKolom, ki, n);
    const baru = { ...tally };
    if (h.total > 0) baru[kunci] = h.total;
    else delete baru[kunci];
    k.aturTally(jenis.id, baru, nKolom > 1 ? (h.split ?? null) : null);
  }

  function lanjut(p: PosisiSel) {
    const berikut = selBerikutnya(p, vs.length, nKolom, diameter.length);
    if (berikut) sel.current.get(idSel(berikut))?.focus();
    else sel.current.get(idSel(p))?.blur();
  }

  function operator(op: "+" | "-" | "×") {
    if (!fokus) return;
    const el = sel.current.get(idSel(fokus));
    if (!el) return;
    const teks = tambahOperator(el.value, op);
    // The cell reads its own input event, so the keypad types the way a keyboard would.
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;
    setter?.call(el, teks);
    el.dispatchEvent(new Event("input", { bubbles: true }));
    el.focus();
  }

  function simpan() {
    if (semuaBatang === 0) return props.peringatan("Isi jumlah batang minimal satu diameter.");
    if (props.jenisSimpan.length === 1) return props.onSimpan(props.jenisSimpan[0]!);
    setDialog("simpan");
  }

  function hapusKolom() {
    if (!split) return;
    const isi = isiKolomTerakhir(split, tally);
    if (isi === 0) pilihHapusKolom("buang");
    else setDialog({ hapusKolom: split.kolom, isi });
  }
  function pilihHapusKolom(cara: CaraHapusKolom) {
    if (!split) return;
    const h = hapusKolomTerakhir(split, tally, cara);
    k.aturTally(jenis.id, h.tally, h.split ?? null);
    setDialog(null);
  }

  function tambahLain() {
    const d = parseUkuran(lain.diameter);
    if (d === null || !(d > 0)) return setLain({ ...lain, galat: "Isi diameter dalam cm." });
    const n = Math.floor(parseJumlah(lain.jumlah));
    if (!(n >= 1)) return setLain({ ...lain, galat: "Isi jumlah batang minimal 1." });
    const v = vs[lain.varian] ?? vs[0]!;
    const kunci = tallyKey(v.id, d);
    const isi = isiKolom(split, kunci, tally[kunci] ?? 0, nKolom);
    ubahKolom(d, vs.indexOf(v), 0, isi[0]! + n);
    setLain({ varian: 0, diameter: "", jumlah: "1", galat: "" });
    setDialog(null);
  }

  const gabungan = terisi.length > 1 ? ringkasGabungan(terisi, k.isi) : null;
  const ringkasSimpan = gabungan ?? (terisi[0] ? ringkasJenis(terisi[0], k.isi[terisi[0].id]) : ringkas);

  return (
    <div className="kalkulator-sempit">
      <StripTab
        title="Tekan lama lalu geser untuk mengubah urutan (hanya di browser ini)"
        tab={k.tab.map((t) => {
          const n = jumlahBatang(k.isi[t.id]);
          return {
            id: t.id,
            isi: (
              <>
                {t.nama} {n > 0 && <span className="lencana">{n}</span>}
              </>
            ),
          };
        })}
        aktif={jenis.id}
        onPilih={k.pilihTab}
        onUrutan={props.onUrutanTab}
      >
        {props.pemilik && (
          <button type="button" onClick={props.onAturJenis}>
            Atur jenis
          </button>
        )}
        <button type="button" onClick={() => setPerBatang(true)}>
          Ukur per batang
        </button>
      </StripTab>

      <div className="alat">
        <label>
          <input type="checkbox" checked={hanyaTerisi} onChange={(e) => setHanyaTerisi(e.target.checked)} />
          Hanya yang terisi
        </label>
        <button type="button" onClick={() => setDialog("lain")}>
          Diameter lain
        </button>
        <button type="button" onClick={() => setDialog("reset")}>
          Reset isian
        </button>
      </div>

      <p className="panduan">
        Ketik jumlah batang, lalu tekan <b>Lanjut</b> di keypad untuk turun ke diameter berikutnya.
        {(vs.length > 1 || nKolom > 1) && " Setelah baris terakhir, lanjut ke kolom berikutnya."}
        {" Bisa juga hitungan, mis. 10+10 jadi 20."}
      </p>

      <div className="bar-kolom">
        <span>
          {nKolom > 1
            ? `${nKolom} kolom isian · semua dijumlahkan jadi ${formatJumlah(ringkas.batang)} btg di nota`
            : "Kayu di beberapa tempat? Tambah kolom isian"}
        </span>
        {nKolom > 1 && (
          <button type="button" aria-label="Hapus kolom terakhir" onClick={hapusKolom}>
            −
          </button>
        )}
        {nKolom < maks && (
          <button type="button" onClick={() => k.aturTally(jenis.id, tally, { kolom: nKolom + 1, isi: split?.isi ?? {} })}>
            + Kolom
          </button>
        )}
      </div>

      <table className="tabel-tally">
        <thead>
          {vs.length > 1 && (
            <tr>
              <th colSpan={panjangSama ? 2 : 1} />
              {vs.map((v) => (
                <th key={v.id} colSpan={nKolom + (panjangSama ? 0 : 1)}>
                  {variantLabel(v, vs)}
                </th>
              ))}
              <th />
            </tr>
          )}
          <tr>
            <th>⊘ <small>cm</small></th>
            {panjangSama && <th>ISI <small>m³</small></th>}
            {vs.map((v) => (
              <FragmenKepala key={v.id} kolom={nKolom} isiSendiri={!panjangSama} />
            ))}
            <th>Vol <small>m³</small></th>
          </tr>
        </thead>
        <tbody>
          {diameter.map((d, ri) => {
            const volume = vs.reduce((t, v) => t + (tally[tallyKey(v.id, d)] ?? 0) * tallyVolume(d, v.panjang), 0);
            const ada = vs.some((v) => (tally[tallyKey(v.id, d)] ?? 0) > 0);
            return (
              <tr key={d}>
                <th scope="row">{formatDiameter(d)}</th>
                {panjangSama && <td>{formatVolumeBatang(tallyVolume(d, vs[0]!.panjang), desimal)}</td>}
                {vs.map((v, vi) => {
                  const kunci = tallyKey(v.id, d);
                  const isi = isiKolom(split, kunci, tally[kunci] ?? 0, nKolom);
                  return [
                    !panjangSama && <td key={`${v.id}-isi`}>{formatVolumeBatang(tallyVolume(d, v.panjang), desimal)}</td>,
                    ...isi.map((n, ki) => {
                      const p = { varian: vi, kolom: ki, baris: ri };
                      return (
                        <td key={`${v.id}-${ki}`}>
                          <SelJumlah
                            inputRef={(el) => {
                              if (el) sel.current.set(idSel(p), el);
                              else sel.current.delete(idSel(p));
                            }}
                            label={`D ${formatDiameter(d)}${vs.length > 1 ? ` ${variantLabel(v, vs)}` : ""}${nKolom > 1 ? ` kolom ${ki + 1}` : ""}`}
                            jumlah={n}
                            onFocus={() => setFokus(p)}
                            onBlur={() => setFokus((f) => (f && idSel(f) === idSel(p) ? null : f))}
                            onUbah={(baru) => ubahKolom(d, vi, ki, baru)}
                            onKeyDown={(e) => {
                              if (e.key === "Enter") {
                                e.preventDefault();
                                lanjut(p);
                              }
                            }}
                          />
                        </td>
                      );
                    }),
                  ];
                })}
                <td>{ada ? formatVolume(volume, desimal) : "–"}</td>
              </tr>
            );
          })}
        </tbody>
        <tfoot>
          <tr>
            <th scope="row">Total</th>
            {panjangSama && <td />}
            {vs.map((v, vi) => [
              !panjangSama && <td key={`${v.id}-isi`} />,
              ...Array.from({ length: nKolom }, (_, ki) => (
                <td key={`${v.id}-${ki}`}>
                  {nKolom > 1
                    ? Object.entries(tally)
                        .filter(([kunci]) => kunci.startsWith(`${v.id}|`))
                        .reduce((t, [kunci, n]) => t + isiKolom(split, kunci, n, nKolom)[ki]!, 0)
                    : perVarian[vi]}
                </td>
              )),
            ])}
            <td>{formatVolume(ringkas.volume, desimal)}</td>
          </tr>
        </tfoot>
      </table>
      {diameter.length === 0 && <p>Belum ada diameter yang terisi.</p>}

      {fokus && (
        <div className="keypad" role="toolbar" aria-label="Keypad">
          {(["+", "-", "×"] as const).map((op) => (
            <button key={op} type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => operator(op)}>
              {op === "-" ? "−" : op}
            </button>
          ))}
          <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => fokus && lanjut(fokus)}>
            Lanjut ↓
          </button>
        </div>
      )}

      {props.bolehTransaksi ? (
        <section className="kartu-nilai">
          {hasClasses(jenis) ? (
            <>
              <h3>Nilai per kelas diameter</h3>
              <table>
                <thead>
                  <tr>
                    <th>Kelas</th>
                    <th>Btg</th>
                    <th>m³ × Rp/m³</th>
                    <th>Nilai</th>
                  </tr>
                </thead>
                <tbody>
                  {ringkas.rincian
                    .filter((r) => vs.length === 1 || r.batang > 0)
                    .map((r) => (
                      <tr key={r.label} className={r.batang === 0 ? "redup" : undefined}>
                        <td>{r.label}</td>
                        <td>{r.batang}</td>
                        <td>
                          {formatVolume(r.volume, desimal)} × {formatRupiah(r.harga)}
                        </td>
                        <td>{formatRupiah(r.nilai)}</td>
                      </tr>
                    ))}
                </tbody>
              </table>
              <p>
                Total nilai <strong>{formatRupiah(ringkas.nilai)}</strong>
              </p>
            </>
          ) : vs.some((v) => v.harga > 0) ? (
            <p>
              Harga {vs.map((v) => formatRupiah(v.harga)).join(" / ")}/m³ <strong>{formatRupiah(ringkas.nilai)}</strong>
            </p>
          ) : (
            <p>
              Harga per m³ belum diisi.{" "}
              {props.pemilik ? (
                <button type="button" onClick={props.onAturJenis}>
                  Atur harga →
                </button>
              ) : (
                "Harga diatur pemilik usaha."
              )}
            </p>
          )}
        </section>
      ) : (
        <p>
          Akun Anda hanya bisa menghitung. Harga &amp; transaksi diproses admin / kepala cabang (draft Tally disimpan
          lewat aplikasi HP).
        </p>
      )}

      <div className="tombol-bawah">
        {props.bolehTransaksi && (
          <button type="button" onClick={simpan}>
            {props.jenisSimpan.length === 1 ? "Simpan perubahan" : "Simpan"}
          </button>
        )}
        <button type="button" onClick={props.onBagikan}>
          Bagikan Rekap
        </button>
        <button type="button" onClick={props.onCetakLabel}>
          Cetak Label
        </button>
      </div>
      <p className="rumus">{RUMUS_TALLY}</p>

      {semuaBatang > 0 && (
        // Pressing the bar keeps the focus in the open cell: leaving it would drop the keypad and the typing
        // state and move the bar between press and release, so the tap would land elsewhere.
        <div className="bar-mengambang" aria-label="Total semua tab" onMouseDown={(e) => e.preventDefault()}>
          <button type="button" aria-expanded={daftarTab} onClick={() => setDaftarTab((b) => !b)}>
            <span>
              Total {terisi.length} tab{ringkasSimpan.nilai > 0 ? ` · ${formatRupiah(ringkasSimpan.nilai)}` : ""}
            </span>{" "}
            <span>
              {ringkasSimpan.batang} btg · {formatVolume(ringkasSimpan.volume, desimal)} m³
            </span>
          </button>
          {daftarTab && (
            <ul aria-label="Total per tab">
              {terisi.map((x) => {
                const r = ringkasJenis(x, k.isi[x.id]);
                return (
                  <li key={x.id}>
                    <button
                      type="button"
                      onClick={() => {
                        // The open cell belongs to the tab being left.
                        if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
                        k.pilihTab(x.id);
                        setDaftarTab(false);
                      }}
                    >
                      {x.nama}: {r.batang} btg · {formatVolume(r.volume, desimal)} m³
                    </button>
                  </li>
                );
              })}
            </ul>
          )}
          {props.bolehTransaksi && (
            <button type="button" onClick={simpan}>
              {terisi.length > 1 ? "Simpan semua" : "Simpan"}
            </button>
          )}
        </div>
      )}

      {dialog === "simpan" && (
        <div role="dialog" aria-modal="true" aria-label="Simpan sebagai" className="dialog">
          <h2>Simpan sebagai</h2>
          <p>
            {gabungan ? `${terisi.length} jenis · ` : ""}
            {ringkasSimpan.batang} btg · {formatVolume(ringkasSimpan.volume, desimal)} m³ · {formatRupiah(ringkasSimpan.nilai)}
          </p>
          {gabungan && (
            <>
              <p>Transaksi gabungan {terisi.length} jenis kayu</p>
              <p>Satu nota berisi: {terisi.map((x) => x.nama).join(", ")}.</p>
            </>
          )}
          {props.jenisSimpan.includes("pembelian") && (
            <button type="button" onClick={() => (setDialog(null), props.onSimpan("pembelian"))}>
              Pembelian <small>Beli kayu dari supplier. Harga sesuai pengaturan jenis kayu.</small>
            </button>
          )}
          {props.jenisSimpan.includes("penjualan") && (
            <button type="button" onClick={() => (setDialog(null), props.onSimpan("penjualan"))}>
              Penjualan <small>Jual kayu ke buyer, dengan harga dari pengaturan atau harga jual.</small>
            </button>
          )}
          <p>{CATATAN_DRAFT}</p>
          <button type="button" onClick={() => setDialog(null)}>
            Batal
          </button>
        </div>
      )}

      {dialog === "reset" && (
        <div role="dialog" aria-modal="true" aria-label="Reset isian?" className="dialog">
          <h2>Reset isian?</h2>
          <p>Pilih yang ingin dikosongkan.</p>
          <button type="button" onClick={() => (k.kosongkan([jenis.id]), setDialog(null))}>
            Tab ini ({jenis.nama})
          </button>
          <button type="button" onClick={() => (k.kosongkan(k.tab.map((x) => x.id)), setDialog(null))}>
            Semua tab
          </button>
          <button type="button" onClick={() => setDialog(null)}>
            Batal
          </button>
        </div>
      )}

      {dialog === "lain" && (
        <div role="dialog" aria-modal="true" aria-label="Tambah diameter lain" className="dialog">
          <h2>Tambah diameter lain</h2>
          <p>
            Untuk diameter di luar rentang {formatDiameter(jenis.dMin ?? 0)}–{formatDiameter(jenis.dMax ?? 0)} cm atau ukuran pecahan.
          </p>
          {vs.length > 1 &&
            vs.map((v, i) => (
              <button key={v.id} type="button" aria-pressed={lain.varian === i} onClick={() => setLain({ ...lain, varian: i })}>
                {variantLabel(v, vs)}
              </button>
            ))}
          <label>
            Diameter (cm)
            <input inputMode="decimal" value={lain.diameter} onChange={(e) => setLain({ ...lain, diameter: e.target.value })} />
          </label>
          <label>
            Jumlah batang
            <input inputMode="numeric" value={lain.jumlah} onChange={(e) => setLain({ ...lain, jumlah: e.target.value })} />
          </label>
          {lain.galat && <p role="alert">{lain.galat}</p>}
          <button type="button" onClick={tambahLain}>
            Tambah
          </button>
          <button type="button" onClick={() => setDialog(null)}>
            Batal
          </button>
        </div>
      )}

      {dialog !== null && typeof dialog === "object" && (
        <div role="dialog" aria-modal="true" aria-label={`Hapus kolom ${dialog.hapusKolom}?`} className="dialog">
          <h2>Hapus kolom {dialog.hapusKolom}?</h2>
          <p>
            Kolom {dialog.hapusKolom} berisi {dialog.isi} batang.
          </p>
          <button type="button" onClick={() => pilihHapusKolom("gabung")}>
            Gabung ke kolom {dialog.hapusKolom - 1}
          </button>
          <button type="button" onClick={() => pilihHapusKolom("buang")}>
            Buang isinya
          </button>
          <button type="button" onClick={() => setDialog(null)}>
            Batal
          </button>
        </div>
      )}
    </div>
  );
}

function FragmenKepala(props: { kolom: number; isiSendiri: boolean }) {
  return (
    <>
      {props.isiSendiri && (
        <th>
          ISI <small>m³</small>
        </th>
      )}
      {Array.from({ length: props.kolom }, (_, i) => (
        <th key={i}>
          {props.kolom > 1 ? `pcs ${i + 1}` : "pcs"} <small>btg</small>
        </th>
      ))}
    </>
  );
}
