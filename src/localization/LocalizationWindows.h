// Registers the localization components with the template library: the settings window, the
// language list, and {"type": "LangProxy"} for a label authored with its key as its text
// (listed after the label's Text). Called once at start-up.
#pragma once

void RegisterLocalizationWindows();
