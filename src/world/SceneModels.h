// The three world models "SceneModule/Scene_01" ... "Scene_03", one per world type, built in
// code: a backdrop that frames the board and the tower, a decoration under every board cell
// (child "Gears", one group per row), and the locks of areas 1 ... 5 (child "Lock"). Cells and
// areas come from the board's cells (GearPosMgr), which must be known before a model is made.
#pragma once

void RegisterSceneModels();
