#!/usr/bin/env python3
"""Kill test: the autoplay bot plays on one save folder that carries on across 100 runs; 90 are
killed with SIGKILL at a random moment, every tenth quits cleanly. After each run the save must
open (the game's own export reads it), pass PRAGMA integrity_check, keep everything an earlier
run left in it, and hold the counters (purchases, areas, layers, grades, worlds) of the last
action the bot logged before the game's last two "autosave: committed" lines: the autosave
starts a commit at the end of every action's frame (or, while one is being written, right after
it) and logs each once it is on disk, so of two commits logged after an action the second holds
it, and a kill loses at most the actions of the commits still being written. (Cash and the other keys follow at most one
autosave interval behind; the store's own tests hold that bound.)

    kill_test.py GAME
"""
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

RUNS = 100
PROGRESS = re.compile(r"autoplay: ([0-9.]+) .*\[world (\d+) bought (\d+) areas (\d+) cylinders (\d+) "
                      r"ball (\d+) income (\d+) unlocked (\d+)\]")
# The save keys of those counters: they only ever rise.
COUNTER = re.compile(r"BuyTime_SAVE_KEY_W\d+_TBall|World_AreaData_\d+_SAVEKEY|HasCylineder_\d+_SAVE_KEY|"
                     r"(Ball|Income)_\d+_SAVE_KEY|HasUnlockWorld_SAVE_KEY")


def play(game, save, seed, log, seconds=None, kill_after=None):
    cmd = [game, "--autoplay", "--sandbox-ads", "--dt", "0.1", "--seed", str(seed), "--save-dir", save,
           "--seconds", str(seconds if seconds is not None else 1e6)]
    with open(log, "w") as err:
        child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=err)
        if kill_after is not None:
            time.sleep(kill_after)
            child.send_signal(signal.SIGKILL)
        rc = child.wait(timeout=120)
    return rc


def actions(log):
    """(game time, counters) of every action the bot logged as done and the game surely wrote."""
    out, commits = [], [0, 0]
    for line in open(log, errors="replace"):
        if "autosave: committed" in line:
            commits = [commits[1], len(out)]
        m = PROGRESS.search(line)
        if m:
            t, w, bought, areas, cylinders, ball, income, unlocked = m.groups()
            out.append((float(t), {
                f"BuyTime_SAVE_KEY_W{w}_TBall": int(bought),
                f"World_AreaData_{w}_SAVEKEY": int(areas),
                f"HasCylineder_{w}_SAVE_KEY": int(cylinders),
                f"Ball_{w}_SAVE_KEY": int(ball),
                f"Income_{w}_SAVE_KEY": int(income),
                "HasUnlockWorld_SAVE_KEY": int(unlocked),
            }))
    return out[:commits[0]]


def read_save(game, save):
    """The save's counters through the game's export, after its integrity check; a message on failure."""
    db = os.path.join(save, "save.db")
    if not os.path.exists(db):
        return {}, None
    res = subprocess.run([game, "save", "export", "--save-dir", save], capture_output=True, text=True)
    if res.returncode != 0:
        return None, f"the save does not open: {res.stderr.strip()[-300:]}"
    try:
        doc = json.loads(res.stdout)
    except json.JSONDecodeError as e:
        return None, f"the export is not JSON: {e}"
    con = sqlite3.connect(db)
    try:
        check = con.execute("PRAGMA integrity_check").fetchall()
    finally:
        con.close()
    if check != [("ok",)]:
        return None, f"integrity_check: {check[:3]}"
    counters = {}
    for key, entry in doc.items():
        if not COUNTER.match(key):
            continue
        try:
            counters[key] = int(float(entry["value"]))
        except (KeyError, TypeError, ValueError):
            pass
    return counters, None


# Counters that are absent until they first change: their defaults.
def value(counters, key):
    defaults = {"Ball_": 1, "Income_": 1}
    if key in counters:
        return counters[key]
    return next((d for prefix, d in defaults.items() if key.startswith(prefix)), 0)


def missing(save, wanted, default_cylinders):
    """The counters of `wanted` the save falls short of."""
    short = []
    for key, want in wanted.items():
        if key.startswith("HasCylineder_") and key not in save and want <= default_cylinders.get(key, want):
            continue  # never bought a layer: the default count is not stored
        if value(save, key) < want:
            short.append(f"{key} {value(save, key)} < {want}")
    return short


def main():
    game = sys.argv[1]
    work = tempfile.mkdtemp(prefix="kill_test.")
    try:
        rng = random.Random(14)
        save = os.path.join(work, "save")
        before, default_cylinders = {}, {}
        kills = cleans = 0
        for run in range(RUNS):
            log = os.path.join(work, f"run{run}.log")
            clean = run % 10 == 9
            if clean:
                rc = play(game, save, run + 1, log, seconds=rng.uniform(60, 600))
                if rc != 0:
                    sys.exit(f"FAIL: run {run}: a clean run exited {rc}: {open(log).read()[-500:]}")
                cleans += 1
            else:
                play(game, save, run + 1, log, kill_after=rng.uniform(0.15, 1.0))
                kills += 1
            done = actions(log)
            for _, c in done[:1]:
                for k, v in c.items():
                    if k.startswith("HasCylineder_"):
                        default_cylinders.setdefault(k, v)
            after, why = read_save(game, save)
            if after is None:
                sys.exit(f"FAIL: run {run}: {why}")
            lost = missing(after, before, default_cylinders)
            if lost:
                sys.exit(f"FAIL: run {run}: the save lost what an earlier run left: {lost}")
            if done:
                short = missing(after, done[-1][1], default_cylinders)
                if short:
                    sys.exit(f"FAIL: run {run} ({'clean' if clean else 'killed'}, {len(done)} actions, "
                             f"last at {done[-1][0]:.1f} s): the save lacks {short}")
            before = after
        print(f"kill test: {kills} kills, {cleans} clean quits; the last save has "
              f"{sum(v for k, v in before.items() if k.startswith('BuyTime_'))} purchases, "
              f"worlds unlocked {value(before, 'HasUnlockWorld_SAVE_KEY')}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
