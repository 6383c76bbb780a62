// Runs in the page before the game starts: the save folder is kept in the browser's IndexedDB,
// read back before main() and written back whenever a file in it changed; a closing page keeps a
// copy in localStorage, which the next visit puts back.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  gearfallWatchFileChanges();
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('gearfall-save');
  FS.syncfs(true, function (error) {
    if (error) console.warn('gearfall: the save could not be read from the browser storage: ' + error);
    var kept = gearfallTakeClosingCopy();
    gearfallSave.signature = kept ? '' : gearfallSaveSignature();  // a kept copy goes to IndexedDB
    removeRunDependency('gearfall-save');
  });
  // A script given in the page address plays as --script does on the desktop.
  if (Module.gearfallScript) FS.writeFile('/script.txt', Module.gearfallScript);
});

// closing: the signature of the folder the closing page last kept; touched: a file may have
// changed since the folder was last looked at.
var gearfallSave = {signature: '', busy: false, again: false, waiting: [], closing: '', touched: true};

// Every change to a file or folder goes through one of these calls: noting them spares the frames
// a look at the save folder while nothing was written.
function gearfallWatchFileChanges() {
  ['write', 'truncate', 'mknod', 'rename', 'unlink', 'mkdir', 'rmdir', 'utime'].forEach(function (name) {
    var call = FS[name];
    FS[name] = function () {
      gearfallSave.touched = true;
      return call.apply(FS, arguments);
    };
  });
}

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
// The folder is looked at only after a file call that may have changed it.
Module.gearfallSyncSave = function (force, done) {
  if (done) gearfallSave.waiting.push(done);
  if (!force && !gearfallSave.touched) {
    if (!gearfallSave.busy) gearfallSaveDone();
    return;
  }
  gearfallSave.touched = false;
  var signature = gearfallSaveSignature();
  var changed = force || signature !== gearfallSave.signature;
  if (gearfallSave.busy) {
    gearfallSave.again = gearfallSave.again || changed;
    return;
  }
  if (!changed) return gearfallSaveDone();
  gearfallSave.busy = true;
  gearfallSave.signature = signature;
  FS.syncfs(false, function (error) {
    gearfallSave.busy = false;
    if (error) console.warn('gearfall: the save could not be stored in the browser: ' + error);
    else {
      localStorage.removeItem(gearfallClosingKey);  // IndexedDB holds as much now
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

// The page is closing: an IndexedDB write started now is dropped when the page goes before it
// ends, so the save folder is also copied into localStorage, which is written at once. The next
// visit takes the copy back and stores it in IndexedDB.
var gearfallClosingKey = 'gearfall-save-on-close';

function gearfallStoreAtOnce() {
  var signature = gearfallSaveSignature();
  if (!IDBFS.dbs['/save'] || signature === gearfallSave.closing) return;  // not read yet, or done
  try {
    var files = {};
    gearfallSaveFiles().forEach(function (path) {
      var stat = FS.stat(path);
      if (!FS.isFile(stat.mode)) return;
      var bytes = FS.readFile(path), text = '';
      for (var i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      files[path] = {mtime: stat.mtime.getTime(), data: btoa(text)};
    });
    localStorage.setItem(gearfallClosingKey, JSON.stringify(files));
    gearfallSave.closing = signature;
    console.info('gearfall: save kept as the page closed');
  } catch (error) {  // over the storage's quota, say: an older copy must not come back
    localStorage.removeItem(gearfallClosingKey);
    console.warn('gearfall: the save could not be kept as the page closed: ' + error);
  }
}

// Puts a copy kept by a closing page back in the save folder; true when there was one.
function gearfallTakeClosingCopy() {
  var kept = null;
  try {
    kept = JSON.parse(localStorage.getItem(gearfallClosingKey) || 'null');
  } catch (error) {
    console.warn('gearfall: the save kept at the last close is unreadable and left aside: ' + error);
  }
  if (!kept) return false;
  gearfallSaveFiles().forEach(function (path) {  // the folder as it was at the close
    if (!kept[path] && FS.isFile(FS.stat(path).mode)) FS.unlink(path);
  });
  Object.keys(kept).forEach(function (path) {
    if (path.indexOf('/save/') !== 0) return;
    FS.mkdirTree(PATH.dirname(path));
    var text = atob(kept[path].data), bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    FS.writeFile(path, bytes);
    FS.utime(path, kept[path].mtime, kept[path].mtime);
  });
  console.info('gearfall: the save kept at the last close is back');
  return true;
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
