#include "localization/LocalizationWindows.h"

#include "localization/LangProxy.h"
#include "localization/LanguageWindow.h"
#include "localization/SettingWindow.h"
#include "ui/UiWindows.h"

void RegisterLocalizationWindows() {
  // The component types are plain: nothing of theirs is set from the template.
  RegisterWindowComponent<LangProxy>("LangProxy");
  RegisterWindowComponent<SettingWindow>("SettingWindow");
  RegisterWindowComponent<LanguageWindow>("LanguageWindow");
}
