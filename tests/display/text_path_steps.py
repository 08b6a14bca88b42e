"""Steps of the display suite for text on a path: a document holding an artistic text and an
ellipse (written by the text_on_path_writer fixture: ten box glyphs from (1, 1) inch, the ellipse
from (2, 4) to (6.5, 7) inches) is opened, both are selected and Text > Fit Text To Path > Fit
Text to Path lays the text along the ellipse; with Edit Text the text's yellow start mark is
dragged along the ellipse, and Edit > Undo twice puts the text back. Then the same with text
typed with the Artistic Text tool and an ellipse drawn with the ellipse tool on a new page. The
suite registers them through steps(suite)."""

import importlib
import sys
import time

import pictures
from text_block_steps import write_fixture_document

# The words typed for the text fitted to a drawn ellipse.
TYPED = "Quillomark rings"


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _ink(shot, region):
    """The dark pixels inside region (x0, y0, x1, y1) of the shot."""
    return int((shot.region(*[int(v) for v in region]) < 100).all(axis=2).sum())


def _open_text_and_ellipse(suite):
    """The fixture's document opened with the keyboard in its view: the main window and a
    function giving a place on its page in inches as main-window pixels."""
    StepFailure = _suite().StepFailure
    app = suite.app
    path = write_fixture_document(suite, "text_on_path_writer", "text-on-path.qmk", "text on path writer")
    suite.open_file(path)
    app.wait_main_title(lambda t: "text-on-path" in t, 8, "the text and ellipse document did not open")
    # A document opened and closed again over this one gives the keyboard back to its view.
    suite.new_document()
    app.choose("f", "c")
    app.wait_main_title(lambda t: "text-on-path" in t, 5, "closing the new document did not bring back the text's")
    main = app.main_window()
    page = pictures.find_page(suite.wait_page(app.wait_painted(main)))
    if page is None:
        raise StepFailure("the text and ellipse document shows no page")
    # A Letter page: its width is 8.5 inches.
    return main, lambda x, y: (page[0] + x * page[2] / 8.5, page[1] + y * page[2] / 8.5)


def step_fit_text_to_ellipse(suite):
    """An artistic text and an ellipse selected together: Fit Text to Path takes the text from
    its line above the ellipse and lays it along the ellipse's outline; its start mark dragged to
    the top takes it there; Undo of both brings it back."""
    StepFailure = _suite().StepFailure
    main, at = _open_text_and_ellipse(suite)
    line = at(0.9, 0.75) + at(3.0, 1.15)
    if _ink(suite.app.wait_painted(main), line) < 20:
        suite.keep_shot("text-path-before")
        raise StepFailure("the opened document shows no artistic text on its line")
    _fit_drag_and_undo(suite, main, at, line)


def step_typed_text_fitted_to_ellipse(suite):
    """Artistic text typed with the Artistic Text tool (Ctrl+Shift+A) and an ellipse drawn with
    the ellipse tool (Ctrl+Shift+E) on a new page, selected together: Fit Text to Path lays the
    typed letters along the ellipse's outline; with Edit Text their start mark dragged to the top
    takes them there; Undo of both brings them back to their line."""
    StepFailure = _suite().StepFailure
    app, x = suite.app, suite.x
    main, _, inch, at = suite.new_page()
    click = at(1.0, 1.2)
    # The letters stand on the click's line, to the right of it.
    line = (click[0] - 0.2 * inch, click[1] - 0.6 * inch, click[0] + 4.0 * inch, click[1] + 0.2 * inch)
    x.activate(main)
    x.key("ctrl+shift+a")
    time.sleep(0.3)
    x.click(main.x + click[0], main.y + click[1])
    time.sleep(0.5)
    x.type_text(TYPED)
    time.sleep(0.8)
    shot = suite.leave_text(main, at(5.0, 2.5))
    if _ink(shot, line) < 20:
        suite.keep_shot("typed-path-text")
        raise StepFailure(f"the typed artistic text does not show on its line beside the click at {click}")
    x.key("ctrl+shift+e")
    time.sleep(0.3)
    start, end = at(2.0, 4.0), at(6.5, 7.0)
    x.drag(main.x + start[0], main.y + start[1], main.x + end[0], main.y + end[1])
    time.sleep(0.5)
    shot = app.wait_painted(main)
    if _ink(shot, at(1.9, 5.3) + at(2.1, 5.7)) < 3:
        suite.keep_shot("typed-path-ellipse")
        raise StepFailure("the ellipse dragged out does not show its left end")
    x.key("F2")
    time.sleep(0.3)
    _fit_drag_and_undo(suite, main, at, line)


def _fit_drag_and_undo(suite, main, at, line):
    """Both objects selected (Ctrl+A) and fitted: the text leaves its line for the ellipse's
    outline, and its start mark is dragged to the top; Undo of the drag and of the fit brings
    it back to its line."""
    StepFailure = _suite().StepFailure
    app, x = suite.app, suite.x
    # The ring around the ellipse's outline, inside the page, and its hollow middle.
    around = at(1.7, 3.7) + at(6.8, 7.3)
    hollow = at(2.9, 4.8) + at(5.6, 6.2)
    ring_before = _ink(app.wait_painted(main), around)
    x.activate(main)
    x.key("ctrl+a")
    time.sleep(0.4)
    app.open_menu("t")
    x.key("t")
    time.sleep(0.4)
    x.key("f")
    time.sleep(0.8)
    shot = app.wait_painted(main)
    suite.keep_shot("text-path-fitted")
    if _ink(shot, line) > 5:
        raise StepFailure("Fit Text to Path left the text on its line")
    ring_after = _ink(shot, around)
    if ring_after < ring_before + 100:
        raise StepFailure(f"the text did not come to the ellipse: its ring holds {ring_after} dark pixels, "
                          f"{ring_before} before")
    if _ink(shot, hollow) > 5:
        raise StepFailure("the fitted text fell inside the ellipse rather than along its outline")
    _drag_start_mark(suite, main, at)
    # Undo of the drag, then of the fit: the text is back on its line.
    x.key("Escape")
    time.sleep(0.3)
    app.choose("e", "u")
    time.sleep(0.5)
    app.choose("e", "u")
    time.sleep(0.8)
    shot = app.wait_painted(main)
    if _ink(shot, line) < 20:
        suite.keep_shot("text-path-undone")
        raise StepFailure("Undo did not bring the text back to its line")


def _drag_start_mark(suite, main, at):
    """With Edit Text (F5) a click on the fitted text shows its start mark at the start of the
    ellipse's outline (its left end); dragging the mark to the top of the ellipse takes the
    text there."""
    StepFailure = _suite().StepFailure
    app, x = suite.app, suite.x
    start = at(2.0, 5.5)
    # The glyphs stand on the left quarter of the outline, from its left end upwards.
    left_arc = at(1.8, 4.1) + at(3.3, 5.6)
    top_right = at(4.3, 3.6) + at(6.2, 4.6)
    shot = app.wait_painted(main)
    dark = (shot.region(*[int(v) for v in left_arc]) < 100).all(axis=2).nonzero()
    if len(dark[0]) == 0:
        raise StepFailure("the fitted text shows no glyph to click")
    glyph = (int(left_arc[0]) + int(dark[1][len(dark[1]) // 2]), int(left_arc[1]) + int(dark[0][len(dark[0]) // 2]))
    x.activate(main)
    x.key("F5")
    time.sleep(0.3)
    x.click(main.x + glyph[0], main.y + glyph[1])
    time.sleep(0.6)
    shot = app.wait_painted(main)
    suite.keep_shot("text-path-editing")
    mark = shot.region(int(start[0]) - 6, int(start[1]) - 6, int(start[0]) + 6, int(start[1]) + 6)
    yellow = ((mark[..., 0] > 200) & (mark[..., 1] > 200) & (mark[..., 2] < 80)).sum()
    if yellow < 4:
        raise StepFailure("the edited text on a path shows no yellow start mark at the start of its path")
    before = _ink(shot, top_right)
    top = at(4.25, 4.0)
    x.drag(main.x + start[0], main.y + start[1], main.x + top[0], main.y + top[1], steps=12)
    time.sleep(0.8)
    shot = app.wait_painted(main)
    suite.keep_shot("text-path-moved")
    after = _ink(shot, top_right)
    if after < before + 50:
        raise StepFailure(f"dragging the start mark to the top did not take the text there ({after} dark pixels "
                          f"right of the top, {before} before)")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_fit_text_to_ellipse, step_typed_text_fitted_to_ellipse)
