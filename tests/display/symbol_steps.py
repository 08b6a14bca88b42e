"""Steps of the display suite for Text > Insert Symbol...: while a text frame is being edited the
Symbol dialog opens over it; a click in its character grid picks a character, Insert puts it into
the frame's story at the caret and leaves the dialog open, a double-click on another cell puts
that one in as well, Close ends the dialog, and Edit > Undo takes back only the last character.
The suite registers them through steps(suite)."""

import importlib
import sys
import time

# The dialog's template: its size and the places of the controls the step works, in dialog units.
TEMPLATE = (208, 182)
MAP = (4, 28, 200, 132)
INSERT_BUTTON = (3, 164, 50, 14)
CLOSE_BUTTON = (61, 164, 50, 14)
COLUMNS, ROWS, FIRST_CODE = 20, 11, 32

TEXT = "Symbols"


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _cell_centre(dialog, code):
    """The middle of the grid's cell of a character code. The grid leaves a strip as wide as a
    scroll bar at its right; a scroll bar is taken as 8 dialog units, and a cell is wide enough
    that a guess off by a few pixels still lands in it."""
    index = code - FIRST_CODE
    x, y, w, h = MAP
    cell_w, cell_h = (w - 8) / COLUMNS, h / ROWS
    column, row = index % COLUMNS, index // COLUMNS
    return dialog.centre_of(x + column * cell_w, y + row * cell_h, cell_w, cell_h)


def step_insert_symbol_puts_picked_characters_into_the_edited_frame(suite):
    """Insert Symbol while a frame is edited: a click on 'q' and Insert, then a double-click on
    'W', each reach the story at the caret; the dialog stays open until Close; Undo takes back
    only the double-clicked character."""
    module = _suite()
    StepFailure = module.StepFailure
    app, x = suite.app, suite.x
    main, page, inch, at = suite.new_page()
    frame = at(1.0, 1.5) + at(6.5, 4.0)
    suite.draw_text_frame(main, frame[:2], frame[2:])
    suite.type_paragraphs(TEXT)

    app.choose("t", "s")
    dialog = app.wait_window("Symbol", template=TEMPLATE)
    app.wait_painted(dialog.window)
    suite.keep_shot("insert-symbol-open")

    # A click only picks: the story stays as it was.
    x.click(*_cell_centre(dialog, ord("q")))
    time.sleep(0.4)
    if suite.layout().story() != TEXT + "\r":
        raise StepFailure(f"a click in the character grid changed the story to {suite.layout().story()!r}")
    x.click(*dialog.centre_of(*INSERT_BUTTON))
    suite.wait_layout(lambda l: l.story() == TEXT + "q\r",
                      "Insert did not put the clicked character 'q' into the edited frame at the caret")
    if x.refresh(dialog.window) is None:
        raise StepFailure("Insert closed the Symbol dialog")

    x.click(*_cell_centre(dialog, ord("W")), repeat=2)
    suite.wait_layout(lambda l: l.story() == TEXT + "qW\r",
                      "a double-click on 'W' in the character grid did not insert it after 'q'")
    app.wait_painted(dialog.window)
    suite.keep_shot("insert-symbol-inserted")
    x.click(*dialog.centre_of(*CLOSE_BUTTON))
    app.wait_gone(dialog.window, 5, "Close did not end the Symbol dialog")

    # Each insertion is one step of its own.
    x.activate(main)
    x.key("ctrl+z")
    suite.wait_layout(lambda l: l.story() == TEXT + "q\r", "Undo did not take back exactly the last symbol")
    suite.leave_text(main, at(4.0, 7.0))


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_insert_symbol_puts_picked_characters_into_the_edited_frame)
