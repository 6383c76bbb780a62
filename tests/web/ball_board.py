#!/usr/bin/env python3
"""The board frame_cost.py is usually measured on, as a save to import: the standard full board
(bench/full_board.py) with only the fourteen cells nearest the start gear kept, its four income
gears and ten ball gears, so that about 200 balls are in play.
Usage: ball_board.py OUT"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent.parent / "bench"))
import full_board  # noqa: E402

KEPT = {(1, 1), (3, 1), (2, 0), (2, 2), (0, 1), (4, 1), (1, 0), (3, 0), (1, 2), (3, 2), (2, 3), (0, 0),
        (4, 0), (0, 2)}


def ball_board():
    save = full_board.full_board()
    board = json.loads(save["World_0_SAVEKEY"]["value"])
    board["gearInfos"] = [g for g in board["gearInfos"] if (g["PosIndex"]["x"], g["PosIndex"]["y"]) in KEPT]
    save["World_0_SAVEKEY"]["value"] = json.dumps(board)
    return save


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.splitlines()[-1])
    with open(sys.argv[1], "w") as out:
        json.dump(ball_board(), out, indent=1)
