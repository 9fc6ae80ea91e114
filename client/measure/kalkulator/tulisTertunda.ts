// Writing a large tally to storage takes milliseconds. It waits until the keystroke's task has ended, so the
// new totals reach the screen first; a newer value replaces one still waiting, and whatever waits is written
// at once when the page is hidden or left.
export interface TulisTertunda {
  tulis(kunci: string, nilai: unknown): void;
  /** Writes everything still waiting, now. */
  tuntaskan(): void;
}

export function tulisTertunda(tulis: (kunci: string, nilai: unknown) => void): TulisTertunda {
  const menunggu = new Map<string, unknown>();
  let jadwal: ReturnType<typeof setTimeout> | undefined;
  const tuntaskan = () => {
    clearTimeout(jadwal);
    jadwal = undefined;
    const semua = [...menunggu];
    menunggu.clear();
    for (const [kunci, nilai] of semua) tulis(kunci, nilai);
  };
  return {
    tulis(kunci, nilai) {
      menunggu.set(kunci, nilai);
      jadwal ??= setTimeout(tuntaskan, 0);
    },
    tuntaskan,
  };
}
