/* global window, document, location, URL, console, Element */
// Injected into the app's own pages before their scripts run. Marks the page as running on the
// desktop and sends links to outside addresses to the system's default handler.
(() => {
  // The script may run twice in one page; the first run's marker and listener stay alone.
  if ('__RIMBAWAN_DESKTOP__' in window) return;
  Object.defineProperty(window, '__RIMBAWAN_DESKTOP__', {
    value: Object.freeze({ versi: '__VERSI__', platform: '__PLATFORM__' }),
  });

  // The asset scheme is not a "special" URL scheme, so URL.origin is "null" there: compare
  // protocol and host instead.
  const milikSendiri = (u) => u.protocol === location.protocol && u.host === location.host;
  const tetapDiDalam = ['blob:', 'data:', 'about:', 'javascript:'];

  const keluar = (alamat) => {
    let u;
    try {
      u = new URL(alamat, location.href);
    } catch {
      return null;
    }
    if (milikSendiri(u) || tetapDiDalam.includes(u.protocol)) return null;
    return u.href;
  };

  const buka = (alamat) => {
    const api = window.__HOST_API__;
    if (!api || typeof api.invoke !== 'function') return;
    api.invoke('buka_eksternal', { url: alamat }).catch((e) => console.error('buka_eksternal', e));
  };

  const bukaAsli = window.open;
  window.open = function (a, b, c) {
    if (a !== undefined && a !== null) {
      const alamat = keluar(String(a));
      if (alamat) {
        buka(alamat);
        return null;
      }
    }
    return bukaAsli.call(window, a, b, c);
  };

  document.addEventListener(
    'click',
    (ev) => {
      if (ev.defaultPrevented || ev.button !== 0) return;
      const asal = ev.target instanceof Element ? ev.target : ev.target && ev.target.parentElement;
      const tautan = asal ? asal.closest('[href]') : null;
      if (!tautan || tautan.hasAttribute('download')) return;
      const alamat = keluar(tautan.getAttribute('href'));
      if (!alamat) return;
      ev.preventDefault();
      buka(alamat);
    },
    true,
  );
})();
