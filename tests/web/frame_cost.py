#!/usr/bin/env python3
"""Measures the game work per physics step on a saved board, in headless Chromium and, with
--native, in the desktop program run headless on the same save, side by side. Game work is a
frame's cost without its drawing (issuing WebGL calls; the desktop run draws nothing) and without
the wait for the next animation frame. Both play every frame as DT seconds, so they step the same
simulation the same number of times a frame, and both summarise their frames with the game's own
--stats record: the median frame less the median drawing, after WARM seconds of play that fill
the board with balls alike, over the next SECONDS of game time. The page is opened headless
unless --draw: as the desktop run, it draws nothing and plays its frames back to back (a frame
that comes after an idle wait for the next animation frame finds the caches cold: it costs 1.7
to 1.9 times as much in the page, 1.2 to 1.9 in the desktop program made to sleep as long).
With --draw the page waits for its animation frames and SwiftShader's drawing runs beside its
game work: both slow it.
Usage: frame_cost.py SITE_DIR SAVE_JSON [--native BINARY] [--dt S] [--warm S] [--seconds S]
                     [--size WxH] [--draw] [--profile FILE.cpuprofile]"""
import argparse
import collections
import json
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import browser_test as bt  # noqa: E402
from cdp import Browser  # noqa: E402

STEP = 0.02  # seconds per physics step, as the game has it


def costs(page):
    """(frames, ms, render ms, physics seconds), totals since the page started."""
    words = page.evaluate("Module.ccall('gearfall_frame_costs', 'string', [], [])").split()
    return int(words[0]), *(float(w) for w in words[1:])


def work(stats, dt):
    """(game work in ms per physics step, live balls) from a --stats summary of dt-second frames."""
    steps = min(dt, 5 * STEP) / STEP
    return (stats["frame_ms"]["median"] - stats["render_ms"]["median"]) / steps, stats["live_balls"]["median"]


def print_profile(profile, out):
    """Writes the CPU profile and prints the functions with the most samples of their own."""
    out.write_text(json.dumps(profile))
    nodes = {n["id"]: n for n in profile["nodes"]}
    own = collections.Counter()
    for sample in profile.get("samples", []):
        frame = nodes[sample]["callFrame"]
        own[frame["functionName"] or f"({frame['url'].rsplit('/', 1)[-1]})"] += 1
    total = sum(own.values()) or 1
    print(f"profile: {total} samples, written to {out}; most time of their own:")
    for name, count in own.most_common(30):
        print(f"  {100 * count / total:5.1f} %  {name[:110]}")


def browser_run(a):
    server, address = bt.start_server(a.site, isolated=True)  # a clock of 5 µs steps, not 100
    profile_dir = tempfile.mkdtemp(prefix="gearfall-chromium-")
    size = tuple(int(v) for v in a.size.split("x"))
    browser = Browser(shutil.which("chromium") or "/usr/bin/chromium", profile_dir, size)
    try:
        page = bt.Page(browser)
        page.navigate(f"http://{address}/")
        page.wait_for("game state: Battle", 120)
        text = json.dumps(pathlib.Path(a.save).read_text())
        error = page.evaluate(f"Module.ccall('gearfall_import_save', 'string', ['string'], [{text}])")
        assert not error, error
        page.evaluate("new Promise(done => Module.gearfallSyncSave(true, done))")
        drawing = "" if a.draw else "&headless"
        page.navigate(f"http://{address}/?dt={a.dt}&stats=/stats.json&stats-skip={a.warm}{drawing}")
        page.wait_for("game state: Battle", 120)
        while costs(page)[3] < a.warm:
            browser.pump(0.1)
        native = NativeRuns(a)
        if a.profile:
            browser.send("Profiler.enable", session=page.session)
            browser.send("Profiler.setSamplingInterval", {"interval": 200}, page.session)
            browser.send("Profiler.start", session=page.session)
        start, started = costs(page), time.monotonic()
        while costs(page)[3] < a.warm + a.seconds:
            browser.pump(0.1)
        end, ended = costs(page), time.monotonic()
        assert page.evaluate("Module.ccall('gearfall_write_stats', 'number', ['string'], ['/stats.json'])") == 1
        stats = json.loads(page.evaluate("FS.readFile('/stats.json', {encoding: 'utf8'})"))
        native.stop()
        if a.profile:
            print_profile(browser.send("Profiler.stop", session=page.session, timeout=120)["profile"],
                          pathlib.Path(a.profile))
        bodies = page.evaluate("Module.ccall('gearfall_physics_bodies', 'number', [], [])")
        memory = page.evaluate("Module.HEAP8.length") / 2**20
    finally:
        browser.close()
        server.terminate()
        shutil.rmtree(profile_dir, ignore_errors=True)
    frames, ms, render, simulated = (e - s for e, s in zip(end, start))
    steps = simulated / STEP
    web, balls = work(stats, a.dt)
    print(f"browser: {frames / (ended - started):5.1f} frames/s, {steps / frames:4.2f} steps a frame, "
          f"frame {stats['frame_ms']['median']:6.3f} ms (drawing {stats['render_ms']['median']:5.3f}, "
          f"physics {stats['physics_step_ms']['median']:5.3f} ms a frame), {balls:.0f} live balls, colliders {bodies}, "
          f"memory {memory:.0f} MiB, game work {web:6.3f} ms per physics step "
          f"(mean {(ms - render) / steps:6.3f})", flush=True)
    return web, native.result()


class NativeRuns:
    """The desktop program on the same save, headless at the page's frame time, run again and
    again while the page is measured, so that both meet the same load on the machine."""

    def __init__(self, a):
        self.a, self.runs = a, []
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self.run, daemon=True)
        if a.native:
            self.thread.start()

    def run(self):
        while not self.stopping.is_set():
            self.once()

    def once(self):
        a = self.a
        with tempfile.TemporaryDirectory(prefix="gearfall-native-") as folder:
            subprocess.run([a.native, "save", "import", a.save, "--save-dir", folder], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            stats = pathlib.Path(folder) / "stats.json"
            subprocess.run([a.native, "--headless", "--dt", str(a.dt), "--seconds", str(a.warm + a.seconds),
                            "--stats", str(stats), "--stats-skip", str(a.warm), "--save-dir", folder,
                            "--log-level", "warn"], check=True)
            s = json.loads(stats.read_text())
        self.runs.append((work(s, a.dt), s["physics_step_ms"]["median"]))

    def stop(self):
        self.stopping.set()
        if self.thread.is_alive():
            self.thread.join()

    def result(self):
        if not self.a.native:
            return None
        if not self.runs:
            self.once()
        native = statistics.median(w for (w, _), _ in self.runs)
        balls = statistics.median(b for (_, b), _ in self.runs)
        physics = statistics.median(p for _, p in self.runs)
        print(f"native:  {min(self.a.dt, 5 * STEP) / STEP:4.2f} steps a frame, physics {physics:5.3f} ms a frame, "
              f"{balls:.0f} live balls, game work {native:6.3f} ms per physics step "
              f"(median of {len(self.runs)} runs beside the page)")
        return native


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("save")
    parser.add_argument("--native", help="the desktop program, to measure the same save beside the page")
    parser.add_argument("--dt", type=float, default=0.06, help="seconds every frame plays, on both sides")
    parser.add_argument("--warm", type=float, default=60, help="simulated seconds played before measuring")
    parser.add_argument("--seconds", type=float, default=30, help="simulated seconds measured")
    parser.add_argument("--size", default="540x960", help="window size; SwiftShader draws small ones faster")
    parser.add_argument("--draw", action="store_true",
                        help="the page draws its frames, one an animation frame (the drawing left out of the "
                             "work); by default it draws nothing and plays its frames back to back, as the "
                             "desktop run, so no software renderer or idle wait comes between either's frames")
    parser.add_argument("--profile", help="also write a Chromium CPU profile of the measured seconds")
    a = parser.parse_args()
    web, native = browser_run(a)
    if native:
        print(f"browser / native: {web / native:4.2f}")


if __name__ == "__main__":
    main()
