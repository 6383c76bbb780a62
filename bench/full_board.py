"""The standard full board for scripts/bench, as a save to import.

    python3 full_board.py OUT

World 0 with every area open and every cell taken: the four cells around the start gear hold
level-20 income gears, the other 44 hold level-10 ball gears, all one piece, so every ball gear
turns and fills fast; the tower has 365 cylinders (41 layers) and the guides are finished.
"""

import json
import sys

START = (2, 1)
INCOME = {(1, 1), (3, 1), (2, 0), (2, 2)}
BALL_LV, INCOME_LV = 10, 20


def full_board():
    gears = []
    for y in range(7):
        for x in range(7):
            if (x, y) == START:
                continue
            income = (x, y) in INCOME
            gears.append({"GearType": 0 if income else 1, "LV": INCOME_LV if income else BALL_LV,
                          "PosIndex": {"x": x, "y": y}})
    save = {
        "CurWorldIndex_SAVE_KEY": {"type": "int", "value": 0},
        "World_0_SAVEKEY": {"type": "string", "value": json.dumps({"gearInfos": gears})},
        "World_AreaData_0_SAVEKEY": {"type": "int", "value": 5},
        "HasCylineder_0_SAVE_KEY": {"type": "int", "value": 365},
        "0_Gold": {"type": "string", "value": "10000000000000000"},
    }
    for guide in ("GuideBuy", "GuideMerge", "GuideMoveProp"):
        save[guide] = {"type": "int", "value": 1}
    return save


if __name__ == "__main__":
    with open(sys.argv[1], "w") as out:
        json.dump(full_board(), out, indent=1)
