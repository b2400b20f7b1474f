// The game's data folder in the browser: /data, kept in IndexedDB.
//
// Before main runs, the folder is mounted and filled from IndexedDB, so the
// game starts on its saved profile and boards. Afterwards every atomic save
// (engine/storage/AtomicFile) asks for a sync, and so does the page going out
// of sight, after the game was told to save as it does when a phone sends it
// to the background. Syncs never overlap: one asked for while another runs is
// done once that one ends.
//
// A sync takes several turns of the event loop, and a page that is closed or
// reloaded gets none after its pagehide event: what the game saved there
// would be lost. So the page also writes the folder, synchronously, to a
// journal in localStorage when it is hidden; the next start lays the journal
// over what IndexedDB gave and drops it. A sync that completes after the
// journal was written drops it too, so an old journal never hides newer saves.
//
// Included with --pre-js: runs inside the module, where FS and IDBFS are.

var tesseraData = '/data';
var tesseraSync = { running: false, again: false, failures: 0, journalAt: 0 };
var tesseraJournalKey = 'tessera-data-journal';
// The log is rewritten all the time and can reach a megabyte: IndexedDB keeps it, the journal does not.
var tesseraJournalSkips = /\.log$/;

function tesseraLog(text) {
  console.log('tessera: ' + text);
}

Module['tesseraPersist'] = function () {
  if (tesseraSync.running) {
    tesseraSync.again = true;
    return;
  }
  tesseraSync.running = true;
  var startedAt = Date.now();
  FS.syncfs(false, function (error) {
    tesseraSync.running = false;
    if (error) {
      // A file the game renamed or deleted while the sync was reading the folder: the next try sees
      // the folder as it is now. A fault that stays is told once and left to the next save.
      tesseraSync.failures += 1;
      if (tesseraSync.failures < 3) {
        tesseraSync.again = true;
      } else if (tesseraSync.failures === 3) {
        tesseraLog('the data folder could not be written to IndexedDB: ' + error);
      }
    } else {
      tesseraSync.failures = 0;
      if (tesseraSync.journalAt !== 0 && startedAt >= tesseraSync.journalAt) {
        tesseraSync.journalAt = 0;
        try {
          localStorage.removeItem(tesseraJournalKey);
        } catch (ignored) {
        }
      }
    }
    if (tesseraSync.again) {
      tesseraSync.again = false;
      Module['tesseraPersist']();
    }
  });
};

// Every file of the folder but the logs: { 'relative/path': base64 }.
function tesseraListFiles(folder, prefix, files) {
  FS.readdir(folder).forEach(function (name) {
    if (name === '.' || name === '..') {
      return;
    }
    var path = folder + '/' + name;
    var mode = FS.stat(path).mode;
    if (FS.isDir(mode)) {
      tesseraListFiles(path, prefix + name + '/', files);
    } else if (FS.isFile(mode) && !tesseraJournalSkips.test(name)) {
      var bytes = FS.readFile(path);
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      files[prefix + name] = btoa(text);
    }
  });
  return files;
}

function tesseraWriteJournal() {
  try {
    localStorage.setItem(tesseraJournalKey, JSON.stringify(tesseraListFiles(tesseraData, '', {})));
    tesseraSync.journalAt = Date.now();
  } catch (error) {
    tesseraLog('the data folder could not be written to the journal: ' + error);
  }
}

// Lays the journal over the folder: its files win, and a file it lacks was deleted after the last sync.
function tesseraApplyJournal() {
  var text = null;
  try {
    text = localStorage.getItem(tesseraJournalKey);
  } catch (ignored) {
  }
  if (!text) {
    return;
  }
  var files;
  try {
    files = JSON.parse(text);
  } catch (error) {
    tesseraLog('the journal is unreadable and is dropped: ' + error);
    localStorage.removeItem(tesseraJournalKey);
    return;
  }
  var present = tesseraListFiles(tesseraData, '', {});
  Object.keys(present).forEach(function (name) {
    if (!(name in files)) {
      FS.unlink(tesseraData + '/' + name);
    }
  });
  Object.keys(files).forEach(function (name) {
    var parts = name.split('/');
    var folder = tesseraData;
    for (var i = 0; i < parts.length - 1; i += 1) {
      folder += '/' + parts[i];
      if (!FS.analyzePath(folder).exists) {
        FS.mkdir(folder);
      }
    }
    var binary = atob(files[name]);
    var bytes = new Uint8Array(binary.length);
    for (var j = 0; j < binary.length; j += 1) {
      bytes[j] = binary.charCodeAt(j);
    }
    FS.writeFile(tesseraData + '/' + name, bytes);
  });
  // IndexedDB catches up now; the journal goes when that sync completes.
  tesseraSync.journalAt = 1;
}

// Without this the browser may evict the site's storage, saves and all, when the disk runs low or
// the site has not been visited for a while. The browser decides (an installed page is usually
// granted); the answer is only told.
function tesseraAskToKeepStorage() {
  if (typeof navigator === 'undefined' || !navigator.storage || !navigator.storage.persist) {
    return;
  }
  navigator.storage.persist().then(function (isKept) {
    tesseraLog(isKept ? 'the browser keeps the saves' : 'the browser may clear the saves when it runs short of space');
  }, function (error) {
    tesseraLog('the browser was not asked to keep the saves: ' + error);
  });
}

Module['preRun'] = (Module['preRun'] || []).concat(function () {
  FS.mkdir(tesseraData);
  if (typeof indexedDB === 'undefined') {
    tesseraLog('no IndexedDB here: saves last only as long as the page');
    return;
  }
  tesseraAskToKeepStorage();
  try {
    FS.mount(IDBFS, {}, tesseraData);
  } catch (error) {
    tesseraLog('the data folder could not be mounted on IndexedDB: ' + error);
    return;
  }
  addRunDependency('tessera-data');
  FS.syncfs(true, function (error) {
    if (error) {
      // A private window or a full disk: the game still starts, on a fresh folder.
      tesseraLog('the saved data could not be read from IndexedDB: ' + error);
    }
    tesseraApplyJournal();
    if (tesseraSync.journalAt !== 0) {
      Module['tesseraPersist']();
    }
    removeRunDependency('tessera-data');
  });
});

(function () {
  function tell(isHidden) {
    if (typeof Module['_tessera_page_hidden'] === 'function' && runtimeInitialized) {
      try {
        Module['_tessera_page_hidden'](isHidden ? 1 : 0);
      } catch (error) {
        tesseraLog('the game could not save on hide: ' + error);
      }
    }
    if (isHidden) {
      Module['tesseraPersist']();
      if (runtimeInitialized) {
        tesseraWriteJournal();
      }
    }
  }
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () { tell(document.visibilityState === 'hidden'); });
    window.addEventListener('pagehide', function () { tell(true); });
  }
})();
