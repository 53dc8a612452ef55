// Lets the browser keep the game for offline play and install it: the service
// worker beside index.html keeps this build's files. Registered once the page
// has loaded, so it never competes with the game's own start.
if ('serviceWorker' in navigator) {
  addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the game still plays; it only needs the network next time.
    });
  });
}
