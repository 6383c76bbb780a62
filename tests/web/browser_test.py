#!/usr/bin/env python3
"""The web build in a real browser (headless Chromium, WebGL 2 through SwiftShader): the page
reaches the battle state, a purchase scripted in the page address puts a gear on the board, the
save reaches IndexedDB when the page is hidden, a reload brings the gear back, the shaders
compile as GLSL ES 3.00, a file that is not a save is refused, the picture is not flat, and a
browser without WebGL gets the page's message. On a phone-sized page (pixel ratio 3, touch) real
touches buy a gear and move it, a second finger during a drag moves nothing, and a purchase
followed at once by leaving or closing the page is there on the next load; served for the local
network and opened through this machine's network address, the game takes a touch purchase.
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


def start_server(site, host=None, isolated=False):
    """The server and the address it prints; with a host of 0.0.0.0 the address it prints for
    other devices, None when it knows none. isolated: the page is cross-origin isolated."""
    extra = (["--host", host] if host else []) + (["--isolated"] if isolated else [])
    server = subprocess.Popen([str(HERE.parent.parent / "scripts" / "serve-web"), str(site), "--port", "0", *extra],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    if "http://" not in line:
        server.kill()
        raise SystemExit(f"FAIL: the server did not start: {line}")
    if host == "0.0.0.0":
        line = server.stdout.readline()
        if "ADDRESS" in line:
            return server, None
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


PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
BUY = ("ui", "Win_MainWindow/Root/btnBuy")
STORE_GEAR = ("ui", "Win_GearStoreWindow/Root/bg/List/Object_1/DragRange")
# The page as a player opens it; the touches aim at the game's script targets.
TOUCHED = "/"


def phone_page(browser):
    page = Page(browser)
    browser.send("Emulation.setDeviceMetricsOverride", PHONE, page.session)
    browser.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5}, page.session)
    return page


def cell(x, y):
    return ("cell", f"{x} {y}")


def target(page, where, timeout=20):
    """A script target's place in CSS pixels, once the game shows it."""
    found = []

    def there():
        words = page.evaluate(f"Module.ccall('gearfall_target', 'string', ['string', 'string'], "
                              f"{json.dumps(list(where))})")
        found[:] = [float(v) / PHONE["deviceScaleFactor"] for v in words.split()]
        return bool(found)
    wait_until(there, timeout, f"{where} not on the screen", page)
    return tuple(found)


def touch(page, kind, fingers, wait=0.05):
    """fingers: {id: (x, y)}, every finger that is down after this event; then a frame or so,
    as fingers are not instant."""
    points = [{"x": x, "y": y, "id": i} for i, (x, y) in fingers.items()]
    page.browser.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points}, page.session)
    page.browser.pump(wait)


def slide(page, fingers, finger, to, steps=8):
    """Moves one finger to to in steps, the others staying where they are."""
    x0, y0 = fingers[finger]
    for k in range(1, steps + 1):
        fingers[finger] = (x0 + (to[0] - x0) * k / steps, y0 + (to[1] - y0) * k / steps)
        touch(page, "touchMove", fingers)


def drag(page, start, end, wait=0.05):
    fingers = {1: start}
    touch(page, "touchStart", fingers)
    slide(page, fingers, 1, end)
    touch(page, "touchEnd", {}, wait)


def buy(page, where, wait=0.05):
    """Taps Buy and drags the store's first gear onto a cell, with touches; wait: how long to
    let the game run after the gear is dropped."""
    at = target(page, BUY)
    touch(page, "touchStart", {1: at})
    touch(page, "touchEnd", {})
    target(page, STORE_GEAR)
    page.browser.pump(1)  # the store window slides in
    drag(page, target(page, STORE_GEAR), target(page, where), wait)


def bought(page):
    return page.save().get("BuyTime_SAVE_KEY_W0_TBall", {}).get("value")


def phone_browser(chromium, address, play):
    """play(browser, page, address) on a phone-sized page of the game, in a browser of its own (a new game)."""
    profile = tempfile.mkdtemp(prefix="gearfall-chromium-")
    browser = Browser(chromium, profile)
    try:
        page = phone_page(browser)
        page.navigate(f"http://{address}{TOUCHED}")
        page.wait_for("game state: Battle", 120)
        play(browser, page, address)
    finally:
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)


def touch_play(browser, page, address):
    width = page.evaluate("document.getElementById('canvas').width")
    assert width == PHONE["width"] * PHONE["deviceScaleFactor"], f"the canvas is {width} pixels wide"
    buy(page, cell(1, 1))
    wait_until(lambda: board(page.save()) == [(1, 1)], 20, "no gear on (1, 1) after a touch purchase", page)
    assert bought(page) == 1, f"the touch purchase was counted {bought(page)} times"
    drag(page, target(page, cell(1, 1)), target(page, cell(1, 0)))
    wait_until(lambda: board(page.save()) == [(1, 0)], 20, "the gear did not follow a touch drag", page)

    # A second finger lands and slides while the first one drags: the first finger still owns
    # the drag and drops where it lifts.
    fingers = {1: target(page, cell(1, 0))}
    touch(page, "touchStart", fingers)
    slide(page, fingers, 1, target(page, cell(2, 0)), steps=4)
    fingers[2] = target(page, cell(3, 0))
    touch(page, "touchStart", fingers)
    slide(page, fingers, 2, target(page, cell(2, 2)))
    del fingers[2]
    touch(page, "touchMove", fingers)  # the second finger lifts
    slide(page, fingers, 1, target(page, cell(3, 1)), steps=4)
    touch(page, "touchEnd", {})
    wait_until(lambda: board(page.save()) == [(3, 1)], 20,
               f"with a second finger the drag ended with {board(page.save())}", page)


# Waits for the game's frame that counts the purchase and leaves the page in that same task
# (or, for a close, at once after it), before the frame's own write to IndexedDB can finish.
LEAVE_ON_PURCHASE = """new Promise(left => { function look() {
  var save = JSON.parse(Module.ccall('gearfall_save_json', 'string', [], []));
  if ((save.BuyTime_SAVE_KEY_W0_TBall || {}).value !== 1) return requestAnimationFrame(look);
  LEAVE; left(true);
} look(); })"""


def evaluate_while_leaving(page, expression):
    """Evaluates in a page that may be navigating away: None when it left before it answered."""
    try:
        return page.evaluate(expression)
    except RuntimeError as e:
        if "navigated or closed" not in str(e):
            raise
        return None


def leave_at_once(how):
    """Buys, then leaves the page at once: no hide comes first, so only the closing page's own
    write can keep the gear."""
    def play(browser, page, address):
        buy(page, cell(1, 1), wait=0)
        leave = "location.href = 'about:blank'" if how == "navigate" else ""
        evaluate_while_leaving(page, LEAVE_ON_PURCHASE.replace("LEAVE", leave))
        if how == "close":
            browser.send("Page.close", session=page.session)
            page = phone_page(browser)
        else:
            wait_until(lambda: evaluate_while_leaving(page, "location.href") == "about:blank", 20,
                       "the page was not left", page)
        page.navigate(f"http://{address}{TOUCHED}")
        page.wait_for("game state: Battle", 120)
        assert board(page.save()) == [(1, 1)] and bought(page) == 1, \
            f"after a purchase and a page {how} the board holds {board(page.save())}, bought {bought(page)}"
    return play


def network_play(browser, page, address):
    host = page.evaluate("location.hostname")
    assert not host.startswith("127."), f"the page came from {host}"
    buy(page, cell(1, 1))
    wait_until(lambda: board(page.save()) == [(1, 1)], 20, f"no gear on (1, 1) after a touch purchase from {host}", page)


def check_network(chromium, site, passed):
    """The game served for the local network (--host 0.0.0.0) and opened through this machine's
    network address, as a phone on the same network opens it, takes a touch purchase."""
    server, address = start_server(site, "0.0.0.0")
    try:
        if address is None:
            print("skipped: the network check, as this machine has no network address")
            return
        phone_browser(chromium, address, network_play)
        passed.append(f"phone over the network ({address}): a touch purchase")
    finally:
        server.terminate()
        server.wait(10)


def check_phone(chromium, address, passed):
    phone_browser(chromium, address, touch_play)
    passed.append("phone: touches buy a gear and move it, a second finger moves nothing")
    for how in ("navigate", "close"):
        phone_browser(chromium, address, leave_at_once(how))
        passed.append(f"phone: a purchase right before a page {how} is kept")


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
        passed += run_checks(Page(browser), address, out)
        check_phone(a.chromium, address, passed)
        check_network(a.chromium, a.site, passed)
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
