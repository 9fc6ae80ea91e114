// A QR code as the pages show it: SVG, error correction M, a one-module margin, near-black on white.
import QRCode from "qrcode";

export async function gambarQr(isi: string): Promise<string> {
  const svg = await QRCode.toString(isi, {
    type: "svg",
    errorCorrectionLevel: "M",
    margin: 1,
    color: { dark: "#1c1917", light: "#ffffff" },
  });
  return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
}
