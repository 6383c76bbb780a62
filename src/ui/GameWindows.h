// Registers the playing state's window components (main, store, upgrade) for the window
// templates. Call once at start-up, with the other component registrations.
#pragma once

void RegisterGameWindows();
