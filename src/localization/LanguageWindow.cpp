/*
 * Builds the language buttons from one authored template and passes a tap on to LanguageMgr.
 * InitCtrl finds the controls, hides the template and creates an entry per language; InitBtn needs
 * the close button found there. Each entry carries its language code in its click handler, so a
 * tap needs no search through langBtnViews.
 */
#include "localization/LanguageWindow.h"

#include "frame/FindCtrl.h"
#include "localization/LanguageMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/WindowMgr.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// The authored description of the object at path in the window's template: the scene has no
// copy of a live object, so the entries are built again from the same JSON.
nlohmann::json AuthoredObject(std::string_view path) {
  const std::string file = "templates/ui/Win_" + std::string(LanguageWindow::WindowName) + ".json";
  const auto text = gf::resources::ReadText(file);
  if (!text) return {};
  // Parsing without exceptions turns malformed JSON into a discarded value, which skips the loop
  // and is returned as null.
  nlohmann::json node = nlohmann::json::parse(*text, nullptr, false);
  size_t start = 0;
  // Goes down one name per round, starting among the children of the file's root object. For
  // "Root/BG/Bg/Layout/Button" start takes 0, 5, 8, 11 and 18, then 25, past the length of 24,
  // which ends the loop.
  while (start <= path.size() && !node.is_discarded()) {
    const size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, slash - start);
    nlohmann::json next;
    for (const auto& child : node.value("children", nlohmann::json::array())) {
      // Among children of the same name the last one wins.
      if (child.value("name", std::string()) == name) next = child;
    }
    if (next.is_null()) return {};
    node = std::move(next);
    start = slash + 1;
  }
  return node.is_discarded() ? nlohmann::json() : node;
}

// Entry i of the grid, from the template's place: columns centred on it, rows downward.
glm::vec2 EntryPosition(const gf::RectLayout& first, int i) {
  const int column = i % LanguageWindow::Columns;
  const int row = i / LanguageWindow::Columns;
  // With two columns the centre is 0.5, so a button 200 wide lands 110 left or right of the
  // template's place. Entry 3 is column 1, row 1: to the right and one height plus RowGap down.
  const float centre = 0.5f * static_cast<float>(LanguageWindow::Columns - 1);
  return first.anchoredPosition +
         glm::vec2((static_cast<float>(column) - centre) * (first.sizeDelta.x + LanguageWindow::ColumnGap),
                   -static_cast<float>(row) * (first.sizeDelta.y + LanguageWindow::RowGap));
}

}  // namespace

void LanguageWindow::InitCtrl() {
  btnClose = FindCtrl<gf::Button>(gameObject(), "Root/btnClose");
  gf::GameObject* templateButton = FindObj(gameObject(), TemplateButtonPath);
  // Without the template the list stays empty, but the close button is already found and still
  // works.
  if (templateButton == nullptr) return;
  templateButton->SetActive(false);
  CreateLangBtns(*templateButton);
}

void LanguageWindow::InitBtn() {
  if (btnClose != nullptr) {
    btnClose->onClick.AddListener([] { WindowMgr::Instance().CloseWindow<LanguageWindow>(); });
  }
}

void LanguageWindow::CreateLangBtns(gf::GameObject& templateButton) {
  const nlohmann::json desc = AuthoredObject(TemplateButtonPath);
  const auto* templateRect = templateButton.GetComponent<gf::RectTransform>();
  if (desc.is_null() || templateRect == nullptr) {
    gf::log::Error("{0}: cannot copy the language button {1}", gameObject().name(), TemplateButtonPath);
    return;
  }
  // Entries share the template's parent, so positions computed from its layout mean the same for
  // them.
  gf::Transform* parent = templateButton.transform().parent();
  const auto& languages = LanguageMgr::Instance().LanguageDic();
  langBtnViews.clear();
  for (size_t i = 0; i < languages.size(); ++i) {
    const auto& [code, name] = languages[i];
    LangBtnView view;
    view.go = gf::TemplateLibrary::Get().Build(desc, parent);
    view.go->SetName("Button_" + std::to_string(code));
    view.go->SetActive(true);
    view.lang = code;
    view.button = view.go->GetComponent<gf::Button>();
    view.txtDesc = FindCtrl<gf::Text>(*view.go, "Text");
    if (auto* rect = view.go->GetComponent<gf::RectTransform>()) {
      rect->SetAnchoredPosition(EntryPosition(templateRect->layout(), static_cast<int>(i)));
    }
    // Set directly: Util::SetText would look the native name up as a language key.
    if (view.txtDesc != nullptr) view.txtDesc->SetText(std::string(name));
    if (view.button != nullptr) view.button->onClick.AddListener([this, code = code] { OnLangClick(code); });
    langBtnViews.push_back(view);
  }
}

void LanguageWindow::OnLangClick(int lang) {
  // The new language is stored and announced before the list closes.
  LanguageMgr::Instance().SetCurLang(lang);
  WindowMgr::Instance().CloseWindow<LanguageWindow>();
}
