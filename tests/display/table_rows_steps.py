"""Steps of the display suite for a table's rows: a 4 x 4 table dragged out with the table tool,
whose first cell is being edited, gets a row below the current one from Table > Insert > Rows
Below; the page then shows five rows of the same height, the table a row taller, and Undo takes
the row out again. The suite registers the step through steps(suite)."""

import importlib
import sys
import time


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _row_lines(shot, left, right, top, cell_h, count):
    """The horizontal grid lines at top + k * cell_h (k = 0 .. count) that show along most of the
    middle half of the table's width."""
    shown = []
    for k in range(count + 1):
        y = top + k * cell_h
        ink = shot.dark_count(left + (right - left) / 4, y - 2, right - (right - left) / 4, y + 3)
        if ink >= 0.8 * (right - left) / 2:
            shown.append(k)
    return shown


def _draw_table(suite, main, table):
    app, x = suite.app, suite.x
    x.activate(main)
    x.key("ctrl+shift+c")
    x.drag(main.x + table[0], main.y + table[1], main.x + table[2], main.y + table[3])
    dialog = app.wait_window("Select rows and cols", 8)
    x.key("Return")
    app.wait_gone(dialog, 5, "Select rows and cols stayed open after Return")
    time.sleep(0.4)


def step_table_row_inserted(suite):
    """Table > Insert > Rows Below adds a fifth row as high as the others; Undo removes it."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    app, x = suite.app, suite.x
    main, page, inch, at = suite.new_page()
    table = (*at(1.5, 2.0), *at(5.5, 4.0))
    _draw_table(suite, main, table)
    cell_h = (table[3] - table[1]) / 4
    app.open_menu("b")
    x.key("i")
    time.sleep(0.5)
    x.key("b")
    try:
        wait_until(lambda: not app.popups(), 3, "the Table menu stayed open after Insert > Rows Below")
    except StepFailure:
        suite.keep_shot("table-row-menu")
        x.key("Escape", "Escape", "Escape")
        raise
    shot = suite.leave_text(main, at(4.0, 7.5))
    suite.keep_shot("table-row-inserted")
    lines = _row_lines(shot, table[0], table[2], table[1], cell_h, 5)
    if lines != [0, 1, 2, 3, 4, 5]:
        raise StepFailure(f"after Rows Below the table shows the row lines {lines}, not six lines a row apart")
    x.key("ctrl+z")
    time.sleep(0.4)

    def undone():
        again = app.wait_painted(main)
        return again if 5 not in _row_lines(again, table[0], table[2], table[1], cell_h, 5) else None
    try:
        wait_until(undone, 5, "")
    except StepFailure:
        suite.keep_shot("table-row-undone")
        raise StepFailure("Undo left the inserted row on the page")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_table_row_inserted)
