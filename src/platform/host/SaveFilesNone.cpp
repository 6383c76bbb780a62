// Devices whose game has no file picker: the desktop moves saves with `gearfall save export`
// and `gearfall save import FILE`.
#include "platform/SaveFiles.h"

namespace gf::savefiles {

bool Available() { return false; }
void Export() {}
void Import() {}

}  // namespace gf::savefiles
