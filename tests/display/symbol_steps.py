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

TEXT = "Symbolsq"


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _line_places(mask):
    """The first index of each run of True in a row of flags."""
    return [i for i, on in enumerate(mask) if on and (i == 0 or not mask[i - 1])]


def _grid_lines(suite, dialog):
    """Where the character grid drew its lines, in the dialog window's pixels: the vertical lines
    (the left edge and one after each column) and the horizontal ones (the top and one between
    rows), found as the rows and columns of the grid's area that are dark nearly throughout."""
    shot = suite.x.capture_window(suite.x.refresh(dialog.window) or dialog.window)
    x0, y0, x1, y1 = (int(round(v)) for v in dialog.local(*MAP))
    dark = shot.dark()[y0:y1, x0:x1]
    columns = _line_places(list(dark.mean(axis=0) > 0.8))
    rows = _line_places(list(dark.mean(axis=1) > 0.8))
    if len(columns) < COLUMNS + 1 or len(rows) < ROWS:
        raise _suite().StepFailure(f"the Symbol dialog shows no grid of {COLUMNS} by {ROWS} cells "
                                   f"({len(columns)} vertical and {len(rows)} horizontal lines found)")
    return [x0 + c for c in columns], [y0 + r for r in rows]


def _cell_centre(dialog, lines, code):
    """The middle of the grid's cell of a character code, on the screen."""
    columns, rows = lines
    index = code - FIRST_CODE
    column, row = index % COLUMNS, index // COLUMNS
    x = (columns[column] + columns[column + 1]) / 2
    y = (rows[row] + rows[row + 1]) / 2
    return dialog.window.x + x, dialog.window.y + y


def _glyph_mask(shot, layout, page, inch, index):
    """The dark pixels of a character of the frame's first line, from its composed place to the
    next character's."""
    dx, dy = layout.offset(page)
    chars = layout.chars()
    _, x0, y = chars[index]
    x1 = chars[index + 1][1]
    top = int(round(y + dy))
    return shot.dark()[top:top + int(inch / 6), int(round(x0 + dx)):int(round(x1 + dx))]


def step_insert_symbol_puts_picked_characters_into_the_edited_frame(suite):
    """Insert Symbol while a frame is edited: a click on 'q' and Insert, then a double-click on
    'W', each reach the story at the caret, drawn in the dialog's symbol font (the inserted 'q'
    looks unlike the typed one); the dialog stays open until Close; Undo takes back only the
    double-clicked character."""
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
    lines = _grid_lines(suite, dialog)

    # A click only picks: the story stays as it was.
    x.click(*_cell_centre(dialog, lines, ord("q")))
    time.sleep(0.4)
    if suite.layout().story() != TEXT + "\r":
        raise StepFailure(f"a click in the character grid changed the story to {suite.layout().story()!r}")
    x.click(*dialog.centre_of(*INSERT_BUTTON))
    suite.wait_layout(lambda l: l.story() == TEXT + "q\r",
                      "Insert did not put the clicked character 'q' into the edited frame at the caret")
    if x.refresh(dialog.window) is None:
        raise StepFailure("Insert closed the Symbol dialog")

    x.click(*_cell_centre(dialog, lines, ord("W")), repeat=2)
    suite.wait_layout(lambda l: l.story() == TEXT + "qW\r",
                      "a double-click on 'W' in the character grid did not insert it after 'q'")
    app.wait_painted(dialog.window)
    x.click(*dialog.centre_of(*CLOSE_BUTTON))
    app.wait_gone(dialog.window, 5, "Close did not end the Symbol dialog")
    layout = suite.wait_layout(lambda l: l.text() == TEXT + "qW\r", "the frame did not compose the inserted symbols")
    shot = app.wait_painted(main)
    suite.keep_shot("insert-symbol-inserted")
    typed = _glyph_mask(shot, layout, page, inch, len(TEXT) - 1)
    inserted = _glyph_mask(shot, layout, page, inch, len(TEXT))
    if not inserted.any():
        raise StepFailure("the inserted 'q' left no glyph on the screen")
    width = min(typed.shape[1], inserted.shape[1])
    if typed.shape == inserted.shape and (typed[:, :width] != inserted[:, :width]).sum() < 4:
        raise StepFailure("the inserted 'q' looks like the typed one: it was not drawn in the symbol font")

    # Each insertion is one step of its own.
    x.activate(main)
    x.key("ctrl+z")
    suite.wait_layout(lambda l: l.story() == TEXT + "q\r", "Undo did not take back exactly the last symbol")
    suite.leave_text(main, at(4.0, 7.0))


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_insert_symbol_puts_picked_characters_into_the_edited_frame)
