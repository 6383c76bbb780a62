"""Saves and log lines the whole-game tests share.

    python3 e2e_saves.py OUT [PROP_TYPE]

writes the standard board (world 0): a linked level-3 ball gear on (2, 0) below the start gear
and level-5 income gears on the cells around it, which join it into one piece that turns more
often and fills it faster (they pay nothing themselves); with PROP_TYPE, props of that type on
cylinders 0 to 7.
"""

import json
import re
import sys

BALL = [(1, 3, 2, 0)]
INCOME = [(0, 5, x, y) for x, y in ((1, 0), (1, 1), (3, 0), (3, 1))]


def board_save(prop_type=None):
    board = {"gearInfos": [{"GearType": t, "LV": lv, "PosIndex": {"x": x, "y": y}}
                           for t, lv, x, y in BALL + INCOME]}
    save = {
        "CurWorldIndex_SAVE_KEY": {"type": "int", "value": 0},
        "World_0_SAVEKEY": {"type": "string", "value": json.dumps(board)},
    }
    if prop_type is not None:
        props = {"Infos": [{"propType": prop_type, "belong": order} for order in range(8)]}
        save["World_0_CylinderProp_SAVEKEY"] = {"type": "string", "value": json.dumps(props)}
    return save


def tower_count(log):
    """The last (contacts, cash paid) the tower wrote to the log when the game was saved."""
    counts = re.findall(r"Tower: (\d+) cylinder contacts paid ([0-9.e+]+)", log)
    if not counts:
        sys.exit("FAIL: the tower logged no contact count")
    return int(counts[-1][0]), float(counts[-1][1])


if __name__ == "__main__":
    prop = int(sys.argv[2]) if len(sys.argv) > 2 else None
    with open(sys.argv[1], "w") as out:
        json.dump(board_save(prop), out, indent=1)
