// The supplier portal page: reads the e-mail link it was opened with, then moves between loading,
// the guest cards, the new-password card, the not-linked card and the portal itself.
import { useCallback, useEffect, useMemo, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import "../cloud/akun/akun.css";
import "./portal.css";
import { Logo } from "../frame/Logo";
import type { DataPortal } from "./data";
import { kataGalatPortal } from "./galatPortal";
import { KartuBelumTerhubung } from "./KartuBelumTerhubung";
import { KartuCekEmail } from "./KartuCekEmail";
import { KartuMasuk } from "./KartuMasuk";
import { KartuSandiBaru } from "./KartuSandiBaru";
import { layananPortal, type LayananPortal } from "./layanan";
import { merekTersimpan, simpanMerek } from "./merek";
import { bacaTautan } from "./tautanPortal";
import { TampilanPortal, TautanLegal } from "./TampilanPortal";

export const JALUR_PORTAL = "/supplier/";

type Keadaan =
  | { tahap: "memuat"; galat?: string }
  | { tahap: "tamu"; galat?: string }
  | { tahap: "cek-email"; email: string }
  | { tahap: "sandi-baru"; undangan: boolean }
  | { tahap: "belum"; email: string; galat?: string }
  | { tahap: "siap"; email: string; nama: string; daftar: DataPortal[] };

/** What the e-mail link in the address asks for; the address is then put back to the portal path. */
async function tanganiTautan(layanan: LayananPortal): Promise<{ keadaan: Keadaan; pemberitahuan?: string }> {
  const tautan = bacaTautan(window.location.href);
  if (!tautan) return { keadaan: { tahap: "memuat" } };
  history.replaceState(history.state, "", JALUR_PORTAL);
  if (tautan.jenis === "galat") return { keadaan: { tahap: "memuat", galat: tautan.galat } };
  try {
    if (tautan.jenis === "token") await layanan.pasangSesi(tautan.accessToken, tautan.refreshToken);
    else await layanan.tukarKode(tautan.kode);
  } catch (g) {
    return { keadaan: { tahap: "memuat", galat: kataGalatPortal(g) } };
  }
  if (tautan.tipe === "recovery") return { keadaan: { tahap: "sandi-baru", undangan: false } };
  if (tautan.tipe === "invite") return { keadaan: { tahap: "sandi-baru", undangan: true } };
  return { keadaan: { tahap: "memuat" }, pemberitahuan: tautan.tipe === "magiclink" ? "Berhasil masuk." : "Email terverifikasi." };
}

async function muat(layanan: LayananPortal, galatAwal?: string): Promise<Keadaan> {
  const sesi = await layanan.sesi();
  if (!sesi) return { tahap: "tamu", galat: galatAwal };
  try {
    if ((await layanan.klaim()) === 0) return { tahap: "belum", email: sesi.email };
    const daftar = await layanan.data();
    if (daftar.length === 0) return { tahap: "belum", email: sesi.email };
    return { tahap: "siap", email: sesi.email, nama: sesi.nama, daftar };
  } catch (g) {
    return { tahap: "belum", email: sesi.email, galat: kataGalatPortal(g) };
  }
}

/** Until the data arrive, the header shows the company remembered from the last visit. */
function KepalaTersimpan() {
  const [merek] = useState(merekTersimpan);
  useEffect(() => {
    document.title = merek ? `Portal Supplier · ${merek.nama}` : "Portal Supplier · Rimbawan";
  }, [merek]);
  return (
    <header className="portal-kepala">
      {merek?.logo ? <img src={merek.logo} alt="" className="portal-logo" /> : <Logo />}
      <div>
        <b>Portal Supplier</b>
        {merek && <span>{merek.nama}</span>}
      </div>
    </header>
  );
}

// The link is read once per page, even when the component mounts twice.
let tautanDibaca: ReturnType<typeof tanganiTautan> | undefined;

export function Portal(props: { klien: SupabaseClient }) {
  const layanan = useMemo(() => layananPortal(props.klien, new URL(JALUR_PORTAL, window.location.origin).toString()), [props.klien]);
  const [keadaan, setKeadaan] = useState<Keadaan>({ tahap: "memuat" });
  const [pemberitahuan, setPemberitahuan] = useState<string>();

  const keMemuat = useCallback(
    (galat?: string) => {
      setKeadaan({ tahap: "memuat" });
      void muat(layanan, galat).then(setKeadaan);
    },
    [layanan],
  );

  useEffect(() => {
    tautanDibaca ??= tanganiTautan(layanan);
    void tautanDibaca.then(({ keadaan: k, pemberitahuan: p }) => {
      if (p) setPemberitahuan(p);
      if (k.tahap === "memuat") keMemuat(k.galat);
      else setKeadaan(k);
    });
  }, [layanan, keMemuat]);

  const keluar = async () => {
    await layanan.keluar();
    simpanMerek(undefined);
    setPemberitahuan(undefined);
    setKeadaan({ tahap: "tamu" });
  };

  const isi = (() => {
    switch (keadaan.tahap) {
      case "memuat":
        return <p className="portal-memuat">Memuat…</p>;
      case "tamu":
        return (
          <KartuMasuk
            layanan={layanan}
            galatAwal={keadaan.galat}
            onMasuk={() => keMemuat()}
            onCekEmail={(email) => setKeadaan({ tahap: "cek-email", email })}
          />
        );
      case "cek-email":
        return (
          <KartuCekEmail layanan={layanan} email={keadaan.email} onMasuk={() => keMemuat()}
            onKeMasuk={() => setKeadaan({ tahap: "tamu" })} />
        );
      case "sandi-baru":
        return (
          <KartuSandiBaru layanan={layanan} undangan={keadaan.undangan} alamat={`${window.location.host}${JALUR_PORTAL}`}
            onSelesai={(p) => { setPemberitahuan(p); keMemuat(); }} />
        );
      case "belum":
        return <KartuBelumTerhubung email={keadaan.email} galat={keadaan.galat} onPeriksa={() => keMemuat()} onKeluar={keluar} />;
      case "siap":
        return (
          <TampilanPortal layanan={layanan} email={keadaan.email} nama={keadaan.nama} daftar={keadaan.daftar}
            onMuatUlang={() => keMemuat()}
            onKeluar={keluar} />
        );
    }
  })();

  return (
    <div className="akun-layar portal-layar">
      {keadaan.tahap !== "siap" && <KepalaTersimpan />}
      {pemberitahuan && <p role="status" className="portal-pemberitahuan">{pemberitahuan}</p>}
      {isi}
      <footer className="akun-kaki">
        Rimbawan · <TautanLegal />
      </footer>
    </div>
  );
}
