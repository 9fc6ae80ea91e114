// Whether the signed-in user operates the platform: only an exact true from the backend counts, and
// any failure means no. Undefined while the question is open.
import { useEffect, useState } from "react";
import { useCloud } from "../CloudProvider";

export function useAdminPlatform(tanya = true): boolean | undefined {
  const { akun, organisasi } = useCloud();
  const [jawaban, setJawaban] = useState<{ akun?: string; admin: boolean }>();
  useEffect(() => {
    if (!tanya || !akun) return;
    let aktif = true;
    organisasi.adminPlatform().then(
      (admin) => aktif && setJawaban({ akun, admin }),
      () => aktif && setJawaban({ akun, admin: false }),
    );
    return () => {
      aktif = false;
    };
  }, [tanya, akun, organisasi]);
  return jawaban && jawaban.akun === akun ? jawaban.admin : undefined;
}
