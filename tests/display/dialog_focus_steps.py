"""Steps of the display suite for where the keyboard and the floating panels go: the JPEG Quality
dialog that follows Bitmap Export takes Return at once, the About box takes the keys again
after Copy right closes, and the Pages and Multicolor Gradient panels open inside the program's window
below its menu bar. The suite registers them through steps(suite)."""

import importlib
import os
import subprocess
import sys
import time


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _expect_key_closes(suite, key, window, shot_name, failure):
    """A key pressed without clicking or activating anything must close window."""
    StepFailure = _suite().StepFailure
    suite.x.key(key)
    try:
        suite.app.wait_gone(window, 4)
    except StepFailure:
        suite.keep_shot(shot_name)
        raise StepFailure(failure)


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
    suite.choose_export_path(path)
    # Its OK clicked with the mouse, as a user does: the click leaves the pointer's window behind.
    settings = app.wait_window("Bitmap Export", 8, (196, 150))
    app.wait_painted(settings.window)
    suite.x.click(*settings.centre_of(84, 131, 50, 14))
    app.wait_gone(settings.window, 6, "clicking OK did not close Bitmap Export")
    quality = app.wait_window("JPEG Quality", 8)
    app.wait_painted(quality)
    _expect_key_closes(suite, "Return", quality, "jpeg-quality-focus",
                       "Return did not close the JPEG Quality dialog that followed Bitmap Export "
                       "(it opened without the keyboard focus)")
    wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 15, f"the export wrote nothing at {path!r}")
    identified = subprocess.run(["identify", "-format", "%m", path], capture_output=True, text=True, timeout=30)
    if identified.stdout.strip() != "JPEG":
        raise StepFailure(f"{path!r} is not a JPEG picture: {identified.stdout!r} {identified.stderr.strip()!r}")


def step_about_takes_keys_after_copy_right(suite):
    """Copy right, opened from About and closed with Return, gives the keyboard back to About:
    Escape then closes About (Escape in the main window would leave it open)."""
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
    _expect_key_closes(suite, "Escape", about, "about-focus",
                       "after Copy right closed, Escape did not close the About box (the keyboard went elsewhere)")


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
    """Window > Pages and Window > Multi Color Gradient open inside the program's window, their
    title bars below its menu bar."""
    StepFailure = _suite().StepFailure
    app = suite.app
    main = app.main_window()
    menu_bar = 18
    for item, title in (("p", "Pages"), ("m", "Multicolor Gradient")):
        panel = _open_panel(suite, "w", item, title)
        try:
            suite.keep_shot(f"panel-{item}")
            inside = (main.x <= panel.x and panel.x + panel.width <= main.x + main.width and
                      panel.y + panel.height <= main.y + main.height)
            if not inside or panel.y < main.y + menu_bar:
                raise StepFailure(f"the {title} panel opened at {panel.width}x{panel.height}+{panel.x}+{panel.y}, "
                                  f"over the program window's menu bar or outside the window "
                                  f"({main.width}x{main.height}+{main.x}+{main.y})")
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
