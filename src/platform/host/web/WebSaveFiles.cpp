// The browser's save files: the store as a JSON download, and an upload that replaces it. After
// an import the frames stop before the page reloads, so the game's in-memory values cannot be
// written back over the imported save.
#include "platform/SaveFiles.h"

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/host/web/WebHost.h"

#include <emscripten.h>

#include <string>

namespace {

EM_JS(void, WebDownload, (const char* name, const char* text), {
  var blob = new Blob([UTF8ToString(text)], {type: 'application/json'});
  var link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  setTimeout(function () { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
});

// The chosen file's text goes to gearfall_import_save; its answer is shown to the player.
EM_JS(void, WebPickFile, (), {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.json,application/json';
  input.onchange = function () {
    if (!input.files.length) return;
    input.files[0].text().then(function (text) {
      var error = Module.ccall('gearfall_import_save', 'string', ['string'], [text]);
      if (error) {
        alert('This file is not a Gearfall save (' + error + '). Your game is unchanged.');
        return;
      }
      Module.gearfallSyncSave(true, function () { location.reload(); });
    });
  };
  input.click();
});

std::string lastJson;
std::string lastError;

}  // namespace

extern "C" {

// The whole store as JSON (the form the desktop's `save export` prints).
EMSCRIPTEN_KEEPALIVE const char* gearfall_save_json() {
  lastJson = gf::KeyValueStore::Get().Export().dump(2);
  return lastJson.c_str();
}

// Replaces the save with text; "" when done, else why not (the save is then unchanged).
EMSCRIPTEN_KEEPALIVE const char* gearfall_import_save(const char* text) {
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  lastError.clear();
  if (doc.is_discarded()) {
    lastError = "not valid JSON";
  } else {
    gf::WebHost::StopFrames();
    if (!gf::KeyValueStore::Get().Import(doc, lastError)) {
      gf::WebHost::ResumeFrames();
      if (lastError.empty()) lastError = "not a save";
    }
  }
  if (!lastError.empty()) gf::log::Warn("The save file was not imported: {0}", lastError);
  else gf::log::Info("A save file was imported; the game starts again from it");
  return lastError.c_str();
}

}  // extern "C"

namespace gf::savefiles {

bool Available() { return true; }
void Export() { WebDownload("gearfall-save.json", gearfall_save_json()); }
void Import() { WebPickFile(); }

}  // namespace gf::savefiles
