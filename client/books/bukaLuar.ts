// Outside links (WhatsApp) open in the system: through the host on the desktop, whose web view opens no
// windows of its own, else in a new browser tab.
import { invokeHost } from "../bridge/desktop";

export async function bukaLuar(alamat: string): Promise<void> {
  const invoke = invokeHost();
  if (invoke) {
    await invoke("buka_eksternal", { url: alamat });
    return;
  }
  window.open(alamat, "_blank", "noopener");
}
