"""Steps of the display suite for where the keyboard goes when a document opens: with two
documents open and the second one's view holding the keyboard, a third opened from File > Open
takes the keys, so that the arrow keys move its selected frame and nothing of the window now
hidden behind it. The suite registers them through steps(suite)."""

import importlib
import os
import sys
import time


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _save_and_close_frame_document(suite, path, words):
    """A new document with one typed frame, saved at path and closed again."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    app = suite.app
    main, _, _, at = suite.new_page()
    frame = at(1.0, 1.5) + at(4.5, 2.5)
    suite.draw_text_frame(main, frame[:2], frame[2:])
    suite.type_paragraphs(words)
    suite.leave_text(main, at(4.0, 7.0))
    name = os.path.splitext(os.path.basename(path))[0]
    suite.save_as(path, lambda options: suite.x.click(*options.centre_of(52, 31, 50, 14)))
    wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 5, f"Save As wrote no file at {path}")
    app.wait_main_title(lambda t: name in t, 4, "the title does not show the saved name")
    app.choose("f", "c")
    app.wait_main_title(lambda t: name not in t, 5, "File > Close did not close the saved document")
    if not os.path.exists(path):
        raise StepFailure(f"{path} is gone after closing")


def step_opened_document_takes_the_keys(suite):
    """Two documents, the keyboard in the second one's view (a click on its page); a third,
    saved earlier with a typed frame, opened from File > Open; Ctrl+A selects its frame and the
    Right arrow nudges it: the frame moves in the opened document's view."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    app = suite.app
    words = "Keys land here"
    path = os.path.join(app.documents, "open-focus.qmk")
    _save_and_close_frame_document(suite, path, words)
    # The document each step starts with, and a second one.
    main, _, _, at = suite.new_page()
    # The second document's view takes the keyboard as a user's click gives it.
    suite.x.key("F2")
    suite.x.click(*(v + o for v, o in zip(at(4.0, 7.0), (main.x, main.y))))
    time.sleep(0.3)
    behind = app.main_title()
    suite.open_file(path, from_menu=True)
    app.wait_main_title(lambda t: "open-focus" in t, 8, f"File > Open did not open {path} over {behind!r}")
    opened = suite.wait_layout(lambda l: len(l.frames) == 1 and l.story() == words + "\r",
                               "the opened document does not show its typed frame")
    start = opened.frames[0]["rect"]
    # Ctrl+A is the frame window's accelerator and reaches the active view wherever the keyboard
    # is; the arrow keys go to the window that holds the keyboard.
    suite.x.key("ctrl+a")
    time.sleep(0.4)
    for _ in range(4):
        suite.x.key("Right")
        time.sleep(0.1)
    try:
        suite.wait_layout(lambda l: len(l.frames) == 1 and l.frames[0]["rect"][0] > start[0],
                          "the Right arrow did not move the opened document's selected frame")
    except StepFailure as e:
        suite.keep_shot("open-focus")
        raise StepFailure(f"{e}: the keyboard stayed with another window than the document just opened")
    if "open-focus" not in app.main_title():
        raise StepFailure(f"the keys made {app.main_title()!r} the active document instead of the opened one")
    app.choose("f", "c")
    box = None
    try:
        app.wait_main_title(lambda t: "open-focus" not in t, 3, "")
    except StepFailure:
        box = wait_until(lambda: next(iter(app.dialogs()), None), 2, "File > Close did not close the opened document")
    if box is not None:
        # The nudge changed the document: it is closed without saving.
        suite.x.key("n")
        app.wait_main_title(lambda t: "open-focus" not in t, 4, "File > Close did not close the opened document")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_opened_document_takes_the_keys)
