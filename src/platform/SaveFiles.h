// Moving the whole save out and in as a JSON file (the form of `gearfall save export`), where the
// device lets the player pick files from inside the game: in the browser, a download and an
// upload. Where it does not, Available() is false and the game shows no such controls.
#pragma once

namespace gf::savefiles {

bool Available();
// Offers the store as the file "gearfall-save.json".
void Export();
// Asks for a file; a valid one replaces the save and the game starts again from it. A file that
// is not a valid save changes nothing and the player is told why.
void Import();

}  // namespace gf::savefiles
