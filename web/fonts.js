// The Asian faces come when the game asks for them (engine/sdl/Presentation.cpp): the page's first
// download holds only stand-ins able to spell the language names. The page fetches the faces of
// the language in effect (the service worker keeps them, so a language used once works offline),
// writes them over the stand-ins in the file system and tells the game, which lays its texts out
// again with them.
(function () {
  // Where the engine reads its fonts inside the page (cmake/Web.cmake: TESSERA_RUNTIME_FONTS_DIR).
  const folder = '/fonts/';
  const fetched = {};  // file name -> promise of its bytes
  // Fonts fetched before the service worker took the page over went past it: once they are here and
  // it has, they are asked for again through it (an unchanged file is a cheap revalidation), so it
  // keeps them.
  const pastWorker = new Set();
  const worker = 'serviceWorker' in navigator ? navigator.serviceWorker : null;

  function keepInWorker() {
    if (worker && worker.controller) {
      for (const file of pastWorker) {
        fetch('fonts/' + file).catch(() => {});
      }
      pastWorker.clear();
    }
  }
  if (worker) {
    worker.addEventListener('controllerchange', keepInWorker);
  }

  function fetchFont(file) {
    if (!fetched[file]) {
      const isPastWorker = !(worker && worker.controller);
      fetched[file] = fetch('fonts/' + file).then((response) => {
        if (!response.ok) {
          throw new Error(`${file}: ${response.status} ${response.statusText}`);
        }
        return response.arrayBuffer();
      }).then((bytes) => {
        if (isPastWorker) {
          pastWorker.add(file);
          keepInWorker();
        }
        return bytes;
      });
      // A failed fetch is tried again the next time the game asks.
      fetched[file].catch(() => { delete fetched[file]; });
    }
    return fetched[file];
  }

  Module['tesseraFetchFonts'] = function (files) {
    Promise.all(files.map((file) => fetchFont(file)))
      .then((fonts) => {
        fonts.forEach((bytes, i) => FS.writeFile(folder + files[i], new Uint8Array(bytes)));
        console.info('tessera: fonts arrived: ' + files.join(', '));
        Module['_tessera_fonts_arrived']();
      })
      .catch((error) => console.warn('tessera: fonts not loaded, the texts keep their stand-ins: ' + error));
  };

  // A first visit starts in the system's language: when that is one of the Asian ones, its faces
  // start downloading beside the game's data rather than after its first frame. The game still
  // asks for what it chose (a saved choice may differ); the fetch is shared.
  const tag = String((navigator.languages && navigator.languages[0]) || navigator.language || '').toLowerCase().replace(/_/g, '-');
  let cut = null;
  if (/^ja(-|$)/.test(tag)) {
    cut = 'JP';
  } else if (/^ko(-|$)/.test(tag)) {
    cut = 'KR';
  } else if (/^zh(-|$)/.test(tag)) {
    cut = /-(hant|tw|hk|mo)(-|$)/.test(tag) ? 'TC' : 'SC';
  }
  if (cut) {
    fetchFont(`NotoSansCJK-${cut}-Regular.otf`).catch(() => {});
    fetchFont(`NotoSansCJK-${cut}-Bold.otf`).catch(() => {});
  }
})();
