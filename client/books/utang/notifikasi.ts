// Browser notifications for due debts. The host's web view asks the user through its own permission
// handling; the page sees the same Notification API either way.

export type Izin = "granted" | "denied" | "default" | "tidakDidukung";

export interface PortNotifikasi {
  izin(): Izin;
  minta(): Promise<Izin>;
  /** Shows one notification; false when the browser refused. */
  tampilkan(judul: string, isi: string, klik: () => void): boolean;
}

export const TAG_NOTIFIKASI = "rimbawan-jatuh-tempo";

/** What clicking a reminder does: the window comes forward on the debts page. */
export function bukaHalamanUtang(): void {
  window.focus();
  window.location.hash = "#/utang";
}

export const notifikasiBrowser: PortNotifikasi = {
  izin: () => (typeof Notification === "undefined" ? "tidakDidukung" : Notification.permission),
  minta: async () => (typeof Notification === "undefined" ? "tidakDidukung" : Notification.requestPermission()),
  tampilkan(judul, isi, klik) {
    try {
      const n = new Notification(judul, { body: isi, icon: "/logo-mark.png", tag: TAG_NOTIFIKASI });
      n.onclick = () => {
        klik();
        n.close();
      };
      return true;
    } catch {
      return false;
    }
  },
};

export function teksIzin(izin: Izin): string {
  switch (izin) {
    case "granted":
      return "Diizinkan";
    case "denied":
      return "Diblokir di browser — buka ikon gembok di bilah alamat → Notifikasi → Izinkan, lalu muat ulang.";
    case "default":
      return "Belum diizinkan";
    case "tidakDidukung":
      return "Browser ini tidak mendukung notifikasi.";
  }
}
