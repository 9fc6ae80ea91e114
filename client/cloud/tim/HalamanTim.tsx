// The "Tim & cabang" page: invitations and direct adds for the owner, the member table for everyone
// (read-only for all but the owner), member details, and the branches.
import { useState } from "react";
import { useCloud } from "../CloudProvider";
import type { AnggotaTim } from "./anggota";
import { DialogDetail } from "./DialogDetail";
import { DialogMenunggu } from "./DialogMenunggu";
import { DialogTambahLangsung } from "./DialogTambahLangsung";
import { KartuCabang } from "./KartuCabang";
import { KartuUndangan } from "./KartuUndangan";
import type { PortTim } from "./port";
import { TabelAnggota } from "./TabelAnggota";
import { usePortTim, useTim } from "./useTim";
import "./tim.css";

type Dialog = { jenis: "detail" | "menunggu"; anggota: AnggotaTim } | { jenis: "tambah" };

export function HalamanTim(props: { port?: PortTim }) {
  const cloud = useCloud();
  const k = cloud.keanggotaan;
  const port = usePortTim(props.port);
  const pemilik = k?.peran === "pemilik";
  const tim = useTim(port, k?.perusahaan.id ?? "", pemilik);
  const [dialog, setDialog] = useState<Dialog | undefined>();
  if (!k) return null;
  const tutup = () => setDialog(undefined);

  return (
    <div className="halaman-tim">
      <header className="tim-kepala">
        <h1>Tim &amp; cabang</h1>
        <button type="button" onClick={() => void tim.muat()} disabled={tim.memuat}>
          Muat ulang
        </button>
        {pemilik && (
          <button type="button" onClick={() => setDialog({ jenis: "tambah" })}>
            + Tambah petugas langsung
          </button>
        )}
      </header>
      {pemilik && <KartuUndangan port={port} />}
      <TabelAnggota
        port={port}
        anggota={tim.anggota}
        menunggu={tim.menunggu}
        memuat={tim.memuat}
        muat={tim.muat}
        bukaDetail={(anggota) => setDialog({ jenis: "detail", anggota })}
        bukaMenunggu={(anggota) => setDialog({ jenis: "menunggu", anggota })}
      />
      <KartuCabang />
      {dialog?.jenis === "detail" && (
        <DialogDetail port={port} anggota={dialog.anggota} identitas={tim.identitas.get(dialog.anggota.user_id)} tutup={tutup} muat={tim.muat} />
      )}
      {dialog?.jenis === "menunggu" && <DialogMenunggu port={port} anggota={dialog.anggota} tutup={tutup} muat={tim.muat} />}
      {dialog?.jenis === "tambah" && <DialogTambahLangsung port={port} tutup={tutup} muat={tim.muat} />}
    </div>
  );
}
