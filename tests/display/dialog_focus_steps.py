"""Steps of the display suite for where the keyboard and the floating panels go: the JPEG Quality
dialog that follows Bitmap Export takes Return at once, the About box takes Return again after
Copy right closes, and the Pages and Multicolor Gradient panels open inside the program's window
with their captions readable in their title bars. The suite registers them through steps(suite)."""

import importlib
import os
import subprocess
import sys
import time

import numpy as np


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def step_jpeg_quality_takes_return(suite):
    """File > Export to a .jpg: after Bitmap Export the JPEG Quality dialog must have the
    keyboard, so that Return alone (no click, no window activation) writes the file."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    app = suite.app
    main, _, inch, at = suite.new_page()
    suite.x.activate(main)
    suite.x.key("ctrl+shift+r")
    rect = at(1.5, 2.0) + at(3.5, 3.5)
    suite.x.drag(main.x + rect[0], main.y + rect[1], main.x + rect[2], main.y + rect[3])
    app.wait_painted(main)
    folder = os.path.join(app.documents, "focus")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "quality.jpg")
    if os.path.exists(path):
        os.remove(path)
    before = {w.id for w in app.dialogs()}
    suite.x.key("ctrl+e")
    chooser = wait_until(lambda: next((w for w in app.dialogs() if w.id not in before), None), 8,
                         "Ctrl+E opened no file dialog")
    chooser = app._settled(chooser)
    suite.x.activate(chooser)
    suite.x.key("ctrl+a")
    suite.x.type_text(path)
    suite.accept_file_dialog(chooser, "the export's file dialog did not close on Return")
    settings = app.wait_window("Bitmap Export", 8)
    suite.x.activate(settings)
    suite.x.key("Return")
    app.wait_gone(settings, 6, "Return did not close Bitmap Export")
    quality = app.wait_window("JPEG Quality", 8)
    app.wait_painted(quality)
    suite.x.key("Return")
    try:
        app.wait_gone(quality, 4)
    except StepFailure:
        suite.keep_shot("jpeg-quality-focus")
        raise StepFailure("Return did not close the JPEG Quality dialog that followed Bitmap Export "
                          "(it opened without the keyboard focus)")
    wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 15, f"the export wrote nothing at {path!r}")
    identified = subprocess.run(["identify", "-format", "%m", path], capture_output=True, text=True, timeout=30)
    if identified.stdout.strip() != "JPEG":
        raise StepFailure(f"{path!r} is not a JPEG picture: {identified.stdout!r} {identified.stderr.strip()!r}")


def step_about_takes_keys_after_copy_right(suite):
    """Copy right, opened from About and closed with Return, gives the keyboard back to About:
    Escape then closes About (Escape in the main window would leave it open)."""
    StepFailure = _suite().StepFailure
    app = suite.app
    app.choose("h", "a")
    about = app.wait_window("About Quillomark", 6)
    app.wait_painted(about)
    suite.x.key("Tab", "space")
    notice = app.wait_window("Copy right", 5)
    app.wait_painted(notice)
    suite.x.key("Return")
    app.wait_gone(notice, 4, "Return did not close the Copy right dialog")
    time.sleep(0.5)
    suite.x.key("Escape")
    try:
        app.wait_gone(about, 4)
    except StepFailure:
        suite.keep_shot("about-focus")
        raise StepFailure("after Copy right closed, Escape did not close the About box "
                          "(the keyboard went elsewhere)")


def _title_text_width(suite, window):
    """How wide the caption's letters are in the window manager's title bar above a window:
    the span of columns whose pixels stand out from the bar's own shading, leaving out the
    buttons at either end (square blocks as tall as the bar)."""
    bar_height = 18
    shot = suite.x.capture(window.x, window.y - bar_height, window.width, bar_height - 2)
    if shot.width == 0:
        return 0
    pixels = shot.region(0, 0, shot.width, shot.height).astype(int)
    background = np.median(pixels, axis=1, keepdims=True)
    differs = (np.abs(pixels - background).sum(axis=2) > 120)
    columns = differs.sum(axis=0)
    # Letters are thin strokes: a column of ink touches only part of the bar's height.
    text = np.flatnonzero((columns > 0) & (columns < shot.height * 0.8))
    return 0 if text.size == 0 else int(text[-1] - text[0] + 1)


def _open_panel(suite, menu, item, title):
    app = suite.app
    suite.x.activate(app.main_window())
    app.choose(menu, item)
    panel = app.wait_window(title, 6)
    return app.wait_painted(panel) and app._settled(panel)


def _close_panel(suite, panel):
    app = suite.app
    suite.x.activate(panel)
    suite.x.key("alt+F4")
    try:
        app.wait_gone(panel, 3)
    except _suite().StepFailure:
        subprocess.run(["xdotool", "windowclose", str(panel.id)], env=suite.x.env(), timeout=20)


def step_floating_panels_in_place(suite):
    """Window > Pages and Window > Multi Color Gradient open inside the program's window, below
    its menu bar, and show their captions in their title bars."""
    StepFailure = _suite().StepFailure
    app = suite.app
    main = app.main_window()
    menu_bar = 18
    for item, title in (("p", "Pages"), ("m", "Multicolor Gradient")):
        panel = _open_panel(suite, "w", item, title)
        try:
            shot_name = f"panel-{item}"
            suite.keep_shot(shot_name)
            if panel.x < main.x or panel.y < main.y + menu_bar:
                raise StepFailure(f"the {title} panel opened at ({panel.x}, {panel.y}), over the program "
                                  f"window's menu bar (its client area starts at ({main.x}, {main.y}))")
            width = _title_text_width(suite, panel)
            if width < 4 * len(title):
                raise StepFailure(f"the {title} panel's title bar shows {width} pixels of caption, "
                                  f"not the {len(title)} letters of {title!r}")
        finally:
            _close_panel(suite, panel)


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    def bound(function):
        def step():
            function(suite)
        step.__name__ = function.__name__
        return step
    return [bound(step_jpeg_quality_takes_return), bound(step_about_takes_keys_after_copy_right),
            bound(step_floating_panels_in_place)]
