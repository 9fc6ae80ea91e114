import { formatMaks } from "./angka";

/** A diameter in cm: whole numbers unchanged, otherwise one fraction digit at most ("30", "30,5"). */
export function formatDiameter(cm: number): string {
  return formatMaks(cm, 1);
}

/** The length of a measured line, stored in metres, shown in whole cm ("130 cm"). */
export function formatPanjangGaris(meter: number): string {
  if (!Number.isFinite(meter)) return "";
  return `${Math.round(meter * 100)} cm`;
}

/** A sawn-timber dimension: at most two fraction digits ("5,5"). */
export function formatDimensi(cm: number): string {
  return formatMaks(cm, 2);
}
