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
    removeRunDependency('gearfall-save');
  });
  // A script given in the page address plays as --script does on the desktop.
  if (Module.gearfallScript) FS.writeFile('/script.txt', Module.gearfallScript);
});

var gearfallSave = {signature: '', busy: false, again: false, waiting: []};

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
  FS.syncfs(false, function (error) {
    gearfallSave.busy = false;
    if (error) console.warn('gearfall: the save could not be stored in the browser: ' + error);
    else console.info('gearfall: save stored');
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
