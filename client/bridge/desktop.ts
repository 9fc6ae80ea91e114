// How the web client tells the desktop host from a plain browser. The host sets both objects before any page
// script runs, so the answer never changes while a page lives.

export interface PenandaDesktop {
  versi: string;
  platform: string;
}

export type Invoke = (perintah: string, argumen?: Record<string, unknown>) => Promise<unknown>;
export type Listen = (
  peristiwa: string,
  penangan: (kejadian: { payload: unknown }) => void,
) => Promise<() => void>;

interface HostApi {
  invoke?: Invoke;
  listen?: Listen;
}

interface JendelaHost {
  __RIMBAWAN_DESKTOP__?: PenandaDesktop;
  __HOST_API__?: HostApi;
}

function jendela(): JendelaHost {
  return (typeof window === "undefined" ? {} : window) as JendelaHost;
}

export function penandaDesktop(): PenandaDesktop | undefined {
  return jendela().__RIMBAWAN_DESKTOP__ ?? undefined;
}

export function invokeHost(): Invoke | undefined {
  const api = jendela().__HOST_API__;
  return typeof api?.invoke === "function" ? api.invoke.bind(api) : undefined;
}

export function listenHost(): Listen | undefined {
  const api = jendela().__HOST_API__;
  return typeof api?.listen === "function" ? api.listen.bind(api) : undefined;
}

export function diDesktop(): boolean {
  return penandaDesktop() !== undefined && invokeHost() !== undefined;
}
