// The label a QR sign-in request shows on the phone, so the user can tell which browser is asking.

const PERAMBAN: [RegExp, string][] = [
  [/Edg\//, "Edge"],
  [/OPR\/|Opera/, "Opera"],
  [/Firefox\//, "Firefox"],
  [/Chrome\//, "Chrome"],
  [/Safari\//, "Safari"],
];

const SISTEM: [RegExp, string][] = [
  [/Windows/, "Windows"],
  [/Android/, "Android"],
  [/iPhone|iPad/, "iOS"],
  [/Mac OS X/, "macOS"],
  [/Linux/, "Linux"],
];

export function labelPerangkat(ua: string): string {
  const peramban = PERAMBAN.find(([p]) => p.test(ua))?.[1] ?? "Browser";
  const sistem = SISTEM.find(([p]) => p.test(ua))?.[1];
  return sistem ? `${peramban} · ${sistem}` : peramban;
}
