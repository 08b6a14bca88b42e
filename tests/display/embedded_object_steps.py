"""Steps of the display suite for embedded files: a PDF dragged from another X client (a small
drag source that acts as a file manager does) and dropped on the page is embedded there and
shows its first page; the saved file holds it; a double-click hands it to the desktop's program
(a stand-in "xdg-open" first on PATH, which saves a new file over it) and the page shows the new
first page. The suite registers them through steps(suite)."""

import importlib
import os
import subprocess
import sys
import time


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _pdf(path, rgb):
    """A one-page PDF of 2 x 1 inches filled with one colour."""
    content = ("%.3f %.3f %.3f rg 0 0 144 72 re f\n" % tuple(c / 255 for c in rgb)).encode()
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
               b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 144 72] /Contents 4 0 R >>",
               b"<< /Length %d >>\nstream\n" % len(content) + content + b"endstream"]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    with open(path, "wb") as f:
        f.write(out)


def _stand_in_opener(folder, log, replacement):
    """An "xdg-open" that logs its arguments and saves the replacement over the file it is
    given by writing beside it and renaming, as editors do."""
    os.makedirs(folder, exist_ok=True)
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write("#!/bin/sh\n"
                f"printf '%s\\n' \"$#\" \"$1\" >> '{log}'\n"
                "sleep 1\n"
                f"cp '{replacement}' \"$1.part\" && mv \"$1.part\" \"$1\"\n")
    os.chmod(script, 0o755)


def _colour_count(suite, main, region, rgb, tolerance=40):
    shot = suite.app.wait_painted(main)
    x0, y0, x1, y1 = (int(v) for v in region)
    pixels = shot.region(x0, y0, x1, y1).reshape(-1, 3).astype(int)
    near = (abs(pixels - rgb) < tolerance).all(axis=1)
    return int(near.sum())


def step_file_dropped_and_edited(suite):
    """A PDF dropped from another client is embedded showing its red page; saved, the file keeps
    it; a double-click opens it with the stand-in program, whose save turns the page blue."""
    StepFailure = _suite().StepFailure
    wait_until = _suite().wait_until
    root = suite.app.root
    files = os.path.join(root, "embedded")
    os.makedirs(files, exist_ok=True)
    dropped = os.path.join(files, "report.pdf")
    replacement = os.path.join(files, "replacement.pdf")
    _pdf(dropped, (220, 0, 0))
    _pdf(replacement, (0, 0, 220))
    log = os.path.join(files, "opener.log")
    _stand_in_opener(os.path.join(files, "bin"), log, replacement)
    helper = os.path.join(os.path.dirname(os.path.abspath(suite.args.program)), "tests", "drag_source")
    if not os.path.exists(helper):
        raise StepFailure(f"the drag source helper {helper} was not built")

    saved_path = os.environ.get("PATH", "")
    os.environ["PATH"] = os.path.join(files, "bin") + ":" + saved_path
    source = None
    try:
        # The program finds the stand-in opener on the PATH it starts with.
        suite.restart()
        suite.make_ready()
        main, page, inch, at = suite.new_page()
        # A window on the X server, whatever platform the tests around the suite chose.
        env = dict(suite.x.env(), QT_QPA_PLATFORM="xcb")
        source = subprocess.Popen([helper, dropped], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Over whatever an earlier step left on the screen's corner, where the drag starts.
        suite.x.xdotool("search", "--sync", "--name", "Quillomark drag source", "windowraise")
        time.sleep(1.0)
        target = at(3.0, 3.0)
        suite.x.drag(60, 60, main.x + target[0], main.y + target[1], steps=20)
        time.sleep(1.0)
        # 2 x 1 inches from the drop point: the red page shows there.
        region = (target[0] + 0.2 * inch, target[1] + 0.2 * inch, target[0] + 1.8 * inch, target[1] + 0.8 * inch)
        area = (region[2] - region[0]) * (region[3] - region[1])
        try:
            wait_until(lambda: _colour_count(suite, main, region, (220, 0, 0)) > 0.8 * area, 10, "")
        except StepFailure:
            suite.keep_shot("embedded-dropped")
            raise StepFailure("the dropped PDF does not show its red first page where it was dropped")
        suite.keep_shot("embedded-dropped")

        path = os.path.join(suite.app.documents, "embedded.qmk")

        def press_ok(options):
            suite.x.click(*options.centre_of(52, 31, 50, 14))
        suite.save_as(path, press_ok)
        wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 5, f"Save As wrote no file at {path}")
        import olefile
        with olefile.OleFileIO(path) as ole:
            packages = [ole.openstream(e).read() for e in ole.listdir() if e[-1] == "\x03QmkPackage"]
        with open(dropped, "rb") as f:
            dropped_bytes = f.read()
        if len(packages) != 1 or b"report.pdf" not in packages[0] or dropped_bytes not in packages[0]:
            raise StepFailure("the saved document does not hold the dropped file and its name")

        centre = ((region[0] + region[2]) / 2, (region[1] + region[3]) / 2)
        suite.x.click(main.x + centre[0], main.y + centre[1], repeat=2)
        try:
            wait_until(lambda: _colour_count(suite, main, region, (0, 0, 220)) > 0.8 * area, 15, "")
        except StepFailure:
            suite.keep_shot("embedded-edited")
            opened = open(log).read() if os.path.exists(log) else "(never started)"
            raise StepFailure(f"the page does not show the file the desktop's program saved; opener log: {opened!r}")
        suite.keep_shot("embedded-edited")
        lines = open(log).read().splitlines()
        if len(lines) < 2 or lines[0] != "1" or not lines[1].endswith("/report.pdf") or not lines[1].startswith("/"):
            raise StepFailure(f"the opener was not given the written-out file as its one argument: {lines!r}")
    finally:
        os.environ["PATH"] = saved_path
        if source is not None:
            source.terminate()
            source.wait(timeout=5)
        # Later starts must not meet the stand-in opener.
        suite.app.stop()


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_file_dropped_and_edited)
