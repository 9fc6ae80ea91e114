/* global window, console */
// The host interface of the app's own pages, injected before their scripts. Replies arrive as
// {ok, hasil|galat} so that a failed command rejects with its error text, as pages expect, and
// not with an Error object. The token proves to the host that a message comes from this script.
(() => {
  if ('__HOST_API__' in window) return;
  const kanal = window.webkit.messageHandlers.rimbawan;
  const token = '__TOKEN__';
  const pendengar = new Map();

  const invoke = (cmd, args) =>
    new Promise((terima) => terima(JSON.stringify({ token, cmd, args: args === undefined ? {} : args })))
      .then((pesan) => kanal.postMessage(pesan))
      .then((balasan) => {
        const jawab = JSON.parse(balasan);
        if (jawab.ok) return jawab.hasil;
        throw jawab.galat;
      });

  const listen = (nama, handler) => {
    let daftar = pendengar.get(nama);
    if (!daftar) pendengar.set(nama, (daftar = new Set()));
    const entri = (payload) => handler({ payload });
    daftar.add(entri);
    return Promise.resolve(() => {
      daftar.delete(entri);
    });
  };

  // The host delivers events through this function.
  Object.defineProperty(window, '__RIMBAWAN_EVENT__', {
    value: (nama, payloadJson) => {
      const daftar = pendengar.get(nama);
      if (!daftar) return;
      const payload = JSON.parse(payloadJson);
      for (const entri of [...daftar]) {
        try {
          entri(payload);
        } catch (e) {
          console.error(nama, e);
        }
      }
    },
  });
  Object.defineProperty(window, '__HOST_API__', { value: Object.freeze({ invoke, listen }) });
})();
