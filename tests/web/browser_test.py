#!/usr/bin/env python3
"""The web build in a real browser (headless Chromium, WebGL 2 through SwiftShader): the page
reaches the battle state, a purchase scripted in the page address puts a gear on the board, the
save reaches IndexedDB when the page is hidden, a reload brings the gear back, the shaders
compile as GLSL ES 3.00, a file that is not a save is refused, the picture is not flat, and a
browser without WebGL gets the page's message.
Usage: browser_test.py SITE_DIR [--chromium PATH] [--out DIR]"""
import argparse
import base64
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "e2e"))
from cdp import Browser, console_lines  # noqa: E402
from pngread import read_png  # noqa: E402

PURCHASE = ("at 1.6 tap ui Win_MainWindow/Root/btnBuy\n"
            "at 2.5 drag ui Win_GearStoreWindow/Root/bg/List/Object_1/DragRange cell 1 1 0.4\n")


class Page:
    def __init__(self, browser):
        self.browser = browser
        self.session = browser.open_page()
        self.seen = 0  # console lines already looked at

    def lines(self):
        return console_lines(self.browser.events, self.session)

    def wait_for(self, text, timeout):
        """Waits for a console line holding text, after the lines seen so far."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            lines = self.lines()
            for i in range(self.seen, len(lines)):
                if text in lines[i]:
                    self.seen = i + 1
                    return lines[i]
            self.browser.pump(0.25)
        raise AssertionError(f"no console line with {text!r} within {timeout} s; last lines:\n  " +
                             "\n  ".join(self.lines()[-15:]))

    def evaluate(self, expression, timeout=30):
        result = self.browser.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                        "awaitPromise": True}, self.session, timeout)
        if "exceptionDetails" in result:
            raise AssertionError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def save(self):
        return json.loads(self.evaluate("Module.ccall('gearfall_save_json', 'string', [], [])"))

    def navigate(self, url):
        self.browser.send("Page.navigate", {"url": url}, self.session)

    def screenshot(self, path):
        shot = self.browser.send("Page.captureScreenshot", {"format": "png"}, self.session)
        path.write_bytes(base64.b64decode(shot["data"]))


def board(save):
    record = save.get("World_0_SAVEKEY", {}).get("value")
    return [(g["PosIndex"]["x"], g["PosIndex"]["y"]) for g in json.loads(record)["gearInfos"]] if record else []


def wait_until(check, timeout, what, page):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if check():
            return
        page.browser.pump(0.5)
    raise AssertionError(f"{what} within {timeout} s")


def start_server(site):
    server = subprocess.Popen([str(HERE.parent.parent / "scripts" / "serve-web"), str(site), "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    if "http://" not in line:
        server.kill()
        raise SystemExit(f"FAIL: the server did not start: {line}")
    return server, line.split("http://", 1)[1].split("/", 1)[0]


def not_flat(path):
    rows = read_png(path)
    colours = {px for row in rows[::8] for px in row[::8]}
    return len(colours)


def run_checks(page, address, out):
    passed = []
    url = f"http://{address}/?" + urllib.parse.urlencode({"script": PURCHASE})
    page.navigate(url)
    page.wait_for("game state: Battle", 120)
    passed.append("battle state reached")

    wait_until(lambda: board(page.save()) == [(1, 1)], 60, "no gear on (1, 1) after the scripted purchase", page)
    bought = page.save().get("BuyTime_SAVE_KEY_W0_TBall", {}).get("value")
    assert bought == 1, f"the purchase was not counted: {bought}"
    passed.append("scripted purchase")

    # The page goes to the background, as when the player switches tabs: the game saves and
    # the save folder is written to IndexedDB.
    page.evaluate("Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
                  "Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
                  "document.dispatchEvent(new Event('visibilitychange'))")
    page.evaluate("new Promise(done => Module.gearfallSyncSave(false, done))")  # the hide's write, finished
    # Opened again without the script: only the stored save can bring the gear back.
    page.navigate(f"http://{address}/")
    page.wait_for("game state: Battle", 120)
    after = page.save()
    assert board(after) == [(1, 1)], f"after the reload the board holds {board(after)}"
    passed.append("purchase kept across a reload")

    lines = page.lines()
    bad = [l for l in lines if "did not compile" in l or "did not link" in l or "renderer did not start" in l]
    assert not bad, "shader trouble:\n  " + "\n  ".join(bad)
    passed.append("shaders compile as GLSL ES 3.00")

    # A file that is not a save is refused with a reason, and the game goes on with its own.
    for text in ["{", '{"0_Gold": {"type": "nothing", "value": 1}}']:
        error = page.evaluate(f"Module.ccall('gearfall_import_save', 'string', ['string'], [{json.dumps(text)}])")
        assert error, f"the import of {text!r} was taken"
    page.browser.pump(1)
    assert board(page.save()) == [(1, 1)], "a refused import changed the save"
    frames = page.evaluate("Module.ccall('gearfall_frames', 'number', [], [])")
    page.browser.pump(1)
    assert page.evaluate("Module.ccall('gearfall_frames', 'number', [], [])") > frames, "frames stopped"
    passed.append("a bad save file is refused")

    page.browser.pump(2)
    shot = out / "web.png"
    page.screenshot(shot)
    colours = not_flat(shot)
    assert colours >= 20, f"the screenshot is flat: {colours} colours"
    passed.append("screenshot not flat")
    return passed


def check_without_webgl(chromium, address):
    """A browser with WebGL switched off gets the page's message, not a blank page."""
    profile = tempfile.mkdtemp(prefix="gearfall-chromium-")
    browser = Browser(chromium, profile, extra=("--disable-3d-apis",))
    try:
        page = Page(browser)
        page.navigate(f"http://{address}/")
        page.wait_for("gearfall: no WebGL 2", 30)
        text = page.evaluate("document.getElementById('message').textContent")
        assert "WebGL 2" in text, f"the page says {text!r}"
    finally:
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)
    return "no WebGL 2: the page says so"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--chromium", default=shutil.which("chromium") or "/usr/bin/chromium")
    parser.add_argument("--out", default=None, help="folder for the screenshot (default: a temporary one)")
    a = parser.parse_args()
    out = pathlib.Path(a.out or tempfile.mkdtemp(prefix="gearfall-web-"))
    out.mkdir(parents=True, exist_ok=True)
    server, address = start_server(a.site)
    profile = tempfile.mkdtemp(prefix="gearfall-chromium-")
    browser = Browser(a.chromium, profile)
    failed = 0
    passed = []
    try:
        passed = run_checks(Page(browser), address, out)
        passed.append(check_without_webgl(a.chromium, address))
    except AssertionError as e:
        print(f"FAIL: {e}")
        failed = 1
    finally:
        browser.close()
        server.terminate()
        server.wait(10)
        shutil.rmtree(profile, ignore_errors=True)
    for name in passed:
        print(f"ok: {name}")
    print(f"browser: {len(passed)} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
