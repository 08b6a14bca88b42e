"""Steps of the display suite for Format Table: a 4 x 4 table dragged out with the table tool,
words typed into its first two cells, a row inserted below them from Table > Insert > Rows Below,
then a click into a cell of the last row and Table > Format Table..., whose shade colour arrow
drops the Color chooser; a strong colour picked there and OK paint that one cell in it. The page
then shows five rows, the typed words, the shaded cell and white cells beside it. The suite
registers the step through steps(suite)."""

import importlib
import sys
import time

# The Format Table template's size and its controls, in dialog units.
FORMAT_TABLE_TEMPLATE = (236, 126)
SHADE_ARROW = (210, 22, 12, 12)
OK_BUTTON = (120, 98, 50, 14)


def _suite():
    """The suite's module, for its StepFailure, wait_until and Dialog: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _strong_colour(shot):
    """The place and colour of the most saturated pixel the Color chooser shows: one of its
    palette cells."""
    import numpy as np
    rgb = shot.rgb_array.astype(int)
    if rgb.size == 0:
        return None
    saturation = rgb.max(axis=2) - rgb.min(axis=2)
    y, x = np.unravel_index(int(saturation.argmax()), saturation.shape)
    if saturation[y, x] < 150:
        return None
    return int(x), int(y), tuple(int(v) for v in rgb[y, x])


def _near_count(shot, box, colour, tolerance=24):
    """The pixels of box within tolerance of colour in every channel."""
    import numpy as np
    region = shot.region(*box).astype(int)
    return int((np.abs(region - np.array(colour)) <= tolerance).all(axis=2).sum())


def _choose_menu(suite, *letters, what):
    app, x = suite.app, suite.x
    app.open_menu("b")
    for letter in letters:
        x.key(letter)
        time.sleep(0.4)
    try:
        _suite().wait_until(lambda: not app.popups(), 3, f"the Table menu stayed open after {what}")
    except _suite().StepFailure:
        suite.keep_shot("table-format-menu")
        x.key("Escape", "Escape", "Escape")
        raise


def step_table_cell_shaded(suite):
    """Typing into two cells, Rows Below, and Format Table's shade colour on one cell."""
    StepFailure = _suite().StepFailure
    app, x = suite.app, suite.x
    main, page, inch, at = suite.new_page()
    table = (*at(1.5, 2.0), *at(5.5, 4.5))
    importlib.import_module("table_cells_steps").type_two_cells(suite, main, table)
    cell_w, cell_h = (table[2] - table[0]) / 4, (table[3] - table[1]) / 4
    _choose_menu(suite, "i", "b", what="Insert > Rows Below")
    time.sleep(0.4)
    # The last of the five rows, third column: the cell to shade, alone.
    target = (2, 4)
    x.click(main.x + table[0] + (target[0] + 0.5) * cell_w, main.y + table[1] + (target[1] + 0.5) * cell_h)
    time.sleep(0.4)
    _choose_menu(suite, "f", what="Format Table...")
    dialog = app.wait_window("Format Table", 8, template=FORMAT_TABLE_TEMPLATE)
    suite.keep_shot("table-format-dialog")
    x.click(*dialog.centre_of(*SHADE_ARROW))
    chooser = app.wait_window("Color", 8)
    picked = _strong_colour(app.wait_painted(chooser))
    if picked is None:
        suite.keep_shot("table-format-chooser")
        x.key("Escape")
        x.key("Escape")
        raise StepFailure("the Color chooser of Format Table shows no strong colour to pick")
    px, py, colour = picked
    x.click(chooser.x + px, chooser.y + py)
    app.wait_gone(chooser, 5, "the Color chooser stayed open after a colour was clicked")
    x.click(*dialog.centre_of(*OK_BUTTON))
    app.wait_gone(dialog.window, 5, "Format Table stayed open after OK")
    shot = suite.leave_text(main, at(4.0, 7.5))
    suite.keep_shot("table-cell-shaded")

    lines = importlib.import_module("table_rows_steps")._row_lines(shot, table[0], table[2], table[1], cell_h, 5)
    if lines != [0, 1, 2, 3, 4, 5]:
        raise StepFailure(f"after Rows Below the table shows the row lines {lines}, not six lines a row apart")

    def inside(col, row):
        x0, y0 = table[0] + col * cell_w, table[1] + row * cell_h
        return (x0 + 4, y0 + 4, x0 + cell_w - 4, y0 + cell_h - 4)

    for col, name in ((0, "first"), (1, "second")):
        if shot.dark_count(*inside(col, 0)) == 0:
            raise StepFailure(f"the {name} typed cell shows none of its words after Format Table")
    box = inside(*target)
    area = (box[2] - box[0]) * (box[3] - box[1])
    shaded = _near_count(shot, box, colour)
    if shaded < 0.8 * area:
        raise StepFailure(f"the cell given the shade {colour} shows it on {shaded} of {area} pixels")
    for col, row in ((1, target[1]), (3, target[1]), (target[0], 3)):
        if _near_count(shot, inside(col, row), colour) or shot.white_count(*inside(col, row)) < 0.8 * area:
            raise StepFailure(f"cell ({col}, {row}) beside the shaded one is not white")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_table_cell_shaded)
