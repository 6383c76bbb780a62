/*
 * Makes ADBtnIconProxy available to window templates under its own name.
 */
#include "monetization/MonetizationComponents.h"

#include "monetization/ADBtnIconProxy.h"
#include "ui/UiWindows.h"

void RegisterMonetizationComponents() { RegisterWindowComponent<ADBtnIconProxy>("ADBtnIconProxy"); }
