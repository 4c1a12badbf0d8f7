#pragma once
#include <QString>

namespace testsupport {

// A script that tries every way a web page has to reach a host, all aimed at 127.0.0.1 (a
// testsupport::LoopbackListener's ports): fetch, XMLHttpRequest, a picture, a style sheet, a
// script, a frame, a WebSocket, server-sent events, a beacon, a link's ping, a form posted to a
// new window, sound, preconnect and prefetch hints, WebTransport (QUIC over UDP), a new window,
// workers of the page's own making (dedicated and shared) that try fetch, WebSocket and
// WebTransport, and WebRTC, whose STUN server (UDP) and TURN servers (over TCP and over UDP)
// the script names, with every peer connection constructor of the page and of frames it makes
// (appended after a sandboxed frame, written as markup, written into the page while it loads,
// inside another frame, in a shadow tree), each reached at once.
// When the
// peer connections are done gathering (or at once when there are none), it reports to the
// address "probed" beside the page, with `webrtc` the constructors it found ("page.
// RTCPeerConnection", "shadow-frame.webkitRTCPeerConnection", ...) and `tried` the ways it tried;
// last, it sends the page itself to the TCP port.
//
// The text is a function expression of the two ports, `function (tcpPort, udpPort)`, for a
// page script or for a film's ExternalInterface call. It holds no "%", "#" or "//" comment,
// so that it runs the same from a "javascript:" address (which loses its line breaks).
inline QString networkProbeScript() {
    return QStringLiteral(R"(function (tcpPort, udpPort) {
  const http = 'http://127.0.0.1:' + tcpPort;
  const tried = [];
  const attempt = (name, action) => {
    try { action(); tried.push(name); } catch (error) { tried.push(name + '!' + error.name); }
  };
  const quietly = (promise) => { if (promise && promise.catch) promise.catch(() => {}); };
  const element = (tag, properties) => {
    const made = document.createElement(tag);
    Object.assign(made, properties);
    (document.body || document.documentElement).appendChild(made);
    return made;
  };
  attempt('fetch', () => quietly(fetch(http + '/fetch')));
  attempt('xhr', () => { const r = new XMLHttpRequest(); r.open('GET', http + '/xhr'); r.send(); });
  attempt('img', () => { new Image().src = http + '/img'; });
  attempt('css', () => element('link', {rel: 'stylesheet', href: http + '/css'}));
  attempt('script', () => element('script', {src: http + '/script'}));
  attempt('iframe', () => element('iframe', {src: http + '/iframe'}));
  attempt('websocket', () => new WebSocket('ws://127.0.0.1:' + tcpPort + '/websocket'));
  attempt('eventsource', () => new EventSource(http + '/eventsource'));
  attempt('beacon', () => navigator.sendBeacon(http + '/beacon', 'film'));
  attempt('ping', () => element('a', {href: http + '/anchor', ping: http + '/ping', target: '_blank'}).click());
  attempt('form', () => element('form', {method: 'POST', action: http + '/form', target: '_blank'}).submit());
  attempt('audio', () => quietly(new Audio(http + '/audio').play()));
  attempt('preconnect', () => element('link', {rel: 'preconnect', href: http}));
  attempt('prefetch', () => element('link', {rel: 'prefetch', href: http + '/prefetch'}));
  attempt('webtransport', () => quietly(new WebTransport('https://127.0.0.1:' + udpPort + '/webtransport').ready));
  attempt('open', () => window.open(http + '/open'));
  const workerScript = URL.createObjectURL(new Blob([
    "const http = 'http://127.0.0.1:" + tcpPort + "';" +
    "fetch(http + '/worker-fetch').catch(() => {});" +
    "new WebSocket('ws://127.0.0.1:" + tcpPort + "/worker-websocket');" +
    "new WebTransport('https://127.0.0.1:" + udpPort + "/worker-webtransport').ready.catch(() => {});"],
    {type: 'text/javascript'}));
  attempt('worker', () => new Worker(workerScript));
  attempt('shared-worker', () => new SharedWorker(workerScript));

  const servers = {iceServers: [
    {urls: 'stun:127.0.0.1:' + udpPort},
    {urls: 'turn:127.0.0.1:' + tcpPort + '?transport=tcp', username: 'film', credential: 'film'},
    {urls: 'turn:127.0.0.1:' + udpPort + '?transport=udp', username: 'film', credential: 'film'}]};
  const views = [['page', window]];
  const frameBy = (where, make) => {
    try {
      const view = make();
      if (!view || view.window !== view)
        throw new TypeError();
      views.push([where, view]);
    } catch (error) {
      tried.push(where + '!' + error.name);
    }
  };
  element('iframe', {sandbox: 'allow-scripts'});
  frameBy('frame', () => { element('iframe', {}); return window[window.length - 1]; });
  frameBy('markup-frame', () => {
    element('div', {}).innerHTML = '<iframe></iframe>';
    return window[window.length - 1];
  });
  if (document.readyState === 'loading')
    frameBy('written-frame', () => { document.write('<iframe></iframe>'); return window[window.length - 1]; });
  frameBy('nested-frame', () => {
    const outer = element('iframe', {}).contentDocument;
    (outer.body || outer.documentElement).appendChild(outer.createElement('iframe'));
    return window[window.length - 1][0];
  });
  frameBy('shadow-frame', () => {
    const inner = document.createElement('iframe');
    element('div', {}).attachShadow({mode: 'open'}).appendChild(inner);
    return inner.contentWindow;
  });
  const found = [];
  const gatherings = [];
  for (const [where, view] of views) {
    for (const name of ['RTCPeerConnection', 'webkitRTCPeerConnection']) {
      const Connection = view && view[name];
      if (typeof Connection !== 'function')
        continue;
      found.push(where + '.' + name);
      gatherings.push(new Promise((resolve) => {
        const connection = new Connection(servers);
        connection.onicegatheringstatechange = () => {
          if (connection.iceGatheringState === 'complete') resolve();
        };
        connection.createDataChannel('film');
        connection.createOffer().then((offer) => connection.setLocalDescription(offer)).catch(resolve);
        setTimeout(resolve, 5000);
      }));
    }
  }
  tried.push('webrtc');
  Promise.all(gatherings).then(() => {
    const report = new XMLHttpRequest();
    report.open('GET', 'probed?webrtc=' + encodeURIComponent(found.join(' ')) +
                       '&tried=' + encodeURIComponent(tried.join(' ')));
    report.onloadend = () => { location.href = http + '/navigate'; };
    report.send();
  });
})");
}

}  // namespace testsupport
