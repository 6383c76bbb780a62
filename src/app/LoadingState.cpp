/*
 * Opens the loading window on entry and closes it on exit.
 */
#include "app/LoadingState.h"

#include "ui/LoadingWindow.h"
#include "ui/WindowMgr.h"

void LoadingState::Start() { WindowMgr::Instance().OpenWindow<LoadingWindow>(); }

void LoadingState::Over() { WindowMgr::Instance().CloseWindow<LoadingWindow>(); }
