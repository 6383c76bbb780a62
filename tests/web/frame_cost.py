#!/usr/bin/env python3
"""Measures the web build's frame cost on a saved board in headless Chromium: imports SAVE_JSON
through the page, reloads, and prints the mean cost of the last 120 frames (the game's work,
not the wait for the next animation frame), the part spent drawing, and the physics collider
count every few seconds.
Usage: frame_cost.py SITE_DIR SAVE_JSON [--seconds S] [--size WxH]"""
import argparse
import json
import pathlib
import shutil
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import browser_test as bt  # noqa: E402
from cdp import Browser  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("save")
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--size", default="540x960", help="window size; SwiftShader draws small ones faster")
    a = parser.parse_args()
    server, address = bt.start_server(a.site)
    profile = tempfile.mkdtemp(prefix="gearfall-chromium-")
    size = tuple(int(v) for v in a.size.split("x"))
    browser = Browser(shutil.which("chromium") or "/usr/bin/chromium", profile, size)
    try:
        page = bt.Page(browser)
        page.navigate(f"http://{address}/")
        page.wait_for("game state: Battle", 120)
        text = json.dumps(pathlib.Path(a.save).read_text())
        error = page.evaluate(f"Module.ccall('gearfall_import_save', 'string', ['string'], [{text}])")
        assert not error, error
        page.evaluate("new Promise(done => Module.gearfallSyncSave(true, done))")
        page.navigate(f"http://{address}/")
        page.wait_for("game state: Battle", 120)
        started = time.monotonic()
        frames = page.evaluate("Module.ccall('gearfall_frames', 'number', [], [])")
        while time.monotonic() - started < a.seconds:
            browser.pump(5)
            count = page.evaluate("Module.ccall('gearfall_frames', 'number', [], [])")
            fps, frames = (count - frames) / 5, count
            ms = page.evaluate("Module.ccall('gearfall_frame_ms', 'number', [], [])")
            render = page.evaluate("Module.ccall('gearfall_render_ms', 'number', [], [])")
            bodies = page.evaluate("Module.ccall('gearfall_physics_bodies', 'number', [], [])")
            print(f"t={time.monotonic() - started:5.1f} s  {fps:5.1f} frames/s  frame {ms:6.2f} ms (drawing {render:5.2f}, the rest {ms - render:5.2f})  colliders {bodies}  "
                  f"game work {fps * (ms - render):5.1f} ms per second", flush=True)
    finally:
        browser.close()
        server.terminate()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
