// Runs in the page before the game starts: the save folder is kept in the browser's IndexedDB,
// read back before main() and written back whenever a file in it changed.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('gearfall-save');
  FS.syncfs(true, function (error) {
    if (error) console.warn('gearfall: the save could not be read from the browser storage: ' + error);
    gearfallSave.signature = gearfallSaveSignature();
    gearfallSave.stored = gearfallSaveFiles();
    removeRunDependency('gearfall-save');
  });
  // A script given in the page address plays as --script does on the desktop.
  if (Module.gearfallScript) FS.writeFile('/script.txt', Module.gearfallScript);
});

// stored: the paths IndexedDB holds, as of the last write; closing: the signature the closing
// page last wrote.
var gearfallSave = {signature: '', busy: false, again: false, waiting: [], stored: [], closing: ''};

// The paths in the save folder, as IndexedDB keys them.
function gearfallSaveFiles() {
  var files = [];
  IDBFS.getLocalSet(FS.lookupPath('/save').node.mount, function (error, local) {  // answers at once
    if (!error) files = Object.keys(local.entries);
  });
  return files;
}

// Names, sizes and change times of the save folder's files: differs after every commit.
function gearfallSaveSignature() {
  var parts = [];
  FS.readdir('/save').forEach(function (name) {
    if (name === '.' || name === '..') return;
    var stat = FS.stat('/save/' + name);
    parts.push(name + ':' + stat.size + ':' + stat.mtime.getTime());
  });
  return parts.join('|');
}

// Writes the save folder to IndexedDB when it changed (or always, with force); one write at a
// time, and a change made during a write is written after it. done runs once all is written.
Module.gearfallSyncSave = function (force, done) {
  if (done) gearfallSave.waiting.push(done);
  var signature = gearfallSaveSignature();
  var changed = force || signature !== gearfallSave.signature;
  if (gearfallSave.busy) {
    gearfallSave.again = gearfallSave.again || changed;
    return;
  }
  if (!changed) return gearfallSaveDone();
  gearfallSave.busy = true;
  gearfallSave.signature = signature;
  var files = gearfallSaveFiles();
  FS.syncfs(false, function (error) {
    gearfallSave.busy = false;
    if (error) console.warn('gearfall: the save could not be stored in the browser: ' + error);
    else {
      gearfallSave.stored = files;
      console.info('gearfall: save stored');
    }
    if (gearfallSave.again) {
      gearfallSave.again = false;
      Module.gearfallSyncSave(true);
    } else {
      gearfallSaveDone();
    }
  });
};

function gearfallSaveDone() {
  var waiting = gearfallSave.waiting;
  gearfallSave.waiting = [];
  waiting.forEach(function (done) { done(); });
}

// The page is closing: FS.syncfs would first read what IndexedDB holds and write only after
// that answer, too late for a page that is going away. Here the whole folder goes into one
// transaction, started and committed within the closing event, so the browser holds the write
// before the page is gone.
function gearfallStoreAtOnce() {
  var db = IDBFS.dbs['/save'];
  var signature = gearfallSaveSignature();
  // Not read yet (nothing of this visit to keep), or this very folder was already written so.
  if (!db || signature === gearfallSave.closing) return;
  try {
    var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    var files = gearfallSaveFiles();
    files.sort().forEach(function (path) {
      IDBFS.loadLocalEntry(path, function (error, entry) { if (!error) store.put(entry, path); });
    });
    gearfallSave.stored.forEach(function (path) {
      if (files.indexOf(path) < 0) store.delete(path);  // a file the game removed since
    });
    transaction.onerror = function (event) {
      console.warn('gearfall: the save could not be stored as the page closed: ' + transaction.error);
      event.preventDefault();
    };
    if (transaction.commit) transaction.commit();
    gearfallSave.stored = files;
    gearfallSave.signature = gearfallSave.closing = signature;
    console.info('gearfall: save stored as the page closed');
  } catch (error) {
    console.warn('gearfall: the save could not be stored as the page closed: ' + error);
  }
}

function gearfallPageClosing() {
  if (!runtimeInitialized || !Module.gearfallRunning) return;
  Module['_gearfall_page_closing']();
  gearfallStoreAtOnce();
}
// Both, since a closing page may fire either alone (beforeunload is skipped by some mobile
// browsers, pagehide by some closes); a second call finds the save unchanged and is cheap.
window.addEventListener('beforeunload', gearfallPageClosing);
window.addEventListener('pagehide', gearfallPageClosing);
