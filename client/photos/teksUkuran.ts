// A byte count as the photo strip reports it ("480 KB", "3 MB", "1,5 GB").
import { formatMaks } from "../format/angka";

const KB = 1024;
const MB = 1024 * KB;
const GB = 1024 * MB;

export function teksUkuran(bita: number): string {
  if (!(bita > 0)) return "0 MB";
  if (bita < MB) return `${Math.max(1, Math.round(bita / KB))} KB`;
  if (bita < GB) return `${Math.round(bita / MB)} MB`;
  const gb = bita / GB;
  return `${formatMaks(gb < 10 ? Math.round(gb * 10) / 10 : Math.round(gb), 1)} GB`;
}
