// Everything the game keeps for the whole process, put back as a new process starts it: the
// game never resets, but every test starts from (and leaves behind) a fresh game.
#pragma once

// Destroys the scene's objects, then forgets every singleton (the managers, the message buses,
// the object pool), the tweens, the physics world and the shared materials and meshes; puts
// game time, pointer input, the screen size, the quit request, the log level, the random
// generator, the asset folder, the wall clock and the offline publisher back; empties the
// save store (in memory) and the script targets.
void ResetProcessState();
