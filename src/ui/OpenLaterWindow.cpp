/*
 * Looks for the template "ui/Win_" plus the name, such as "ui/Win_MsgTipWindow", before asking
 * WindowMgr to open the window.
 */
#include "ui/OpenLaterWindow.h"

#include "platform/Log.h"
#include "platform/Template.h"
#include "ui/WindowMgr.h"

#include <string>

bool OpenWindowIfBuilt(std::string_view name) {
  if (gf::TemplateLibrary::Get().Find("ui/Win_" + std::string(name)) == nullptr) {
    gf::log::Info("{0} is not in the game yet", name);
    return false;
  }
  WindowMgr::Instance().OpenWindow(name);
  return true;
}
