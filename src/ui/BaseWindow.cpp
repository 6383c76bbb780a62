#include "ui/BaseWindow.h"

#include "platform/GameObject.h"

void BaseWindow::DoOpen() {
  if (hasOpen) return;
  hasOpen = true;
  OnPreOpen();
  InitMsg();
  gameObject().SetActive(true);
  OnOpen();
}

void BaseWindow::DoClose() {
  if (!hasOpen) return;
  hasOpen = false;
  ClearMsg();
  OnPreClose();
  gameObject().SetActive(false);
  OnClose();
}
