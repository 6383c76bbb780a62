// Makes every component type that templates may carry known to the template library.
#pragma once

void RegisterGameComponents();
