"""Steps of the display suite for the Select Font dialog: the first word of a frame's line picked
by a double-click and opened in Text > Select Font...; a size of 2,000 points is refused with its
message and the dialog stays open; 36 points and Underline then make the word three times as
wide on the page and draw a line under it, and Edit > Undo gives the word its size back. The
suite registers them through steps(suite)."""

import importlib
import sys
import time

# The dialog's template: its size and the places of the controls the step works, in dialog units.
TEMPLATE = (300, 192)
SIZE_FIELD = (207, 17, 30, 12)
UNDERLINE_BOX = (12, 88, 60, 10)
OK_BUTTON = (252, 7, 44, 14)


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


TEXT = "Select a font"
WORD_END = TEXT.index(" ")


def _word_width(layout):
    """From the first character of the line to the space after its first word, in client pixels."""
    chars = layout.chars()
    return chars[WORD_END][1] - chars[0][1] if len(chars) > WORD_END else 0


def _open_select_font(suite):
    app = suite.app
    app.choose("t", "f")
    return app.wait_window("Select Font", template=TEMPLATE)


def _type_size(suite, dialog, text):
    x = suite.x
    x.click(*dialog.centre_of(*SIZE_FIELD))
    time.sleep(0.3)
    x.key("ctrl+a")
    x.type_text(text)
    time.sleep(0.3)


def _message_beside(suite, dialog):
    """A message box the dialog put up: a window with the program's title beside the dialog."""
    title = _suite().MAIN_TITLE
    return next((w for w in suite.app.dialogs() if w.name == title and w.id != dialog.window.id and w.width < 900),
                None)


def step_select_font_refuses_a_size_then_sizes_and_underlines_the_selection(suite):
    """Select Font on the selected word: 2000 points is refused with "The number must be between
    1 and 720." and the dialog stays; 36 points with Underline makes the word three times as wide
    as at 12 points, with a line under it; Undo narrows it again."""
    module = _suite()
    StepFailure, wait_until = module.StepFailure, module.wait_until
    app, x = suite.app, suite.x
    main, page, inch, at = suite.new_page()
    frame = at(0.8, 1.5) + at(7.5, 4.5)
    suite.draw_text_frame(main, frame[:2], frame[2:])
    plain = suite.type_paragraphs(TEXT)
    plain_width = _word_width(plain)
    dx, dy = plain.offset(page)
    _, first_x, first_y = plain.chars()[1]
    x.click(main.x + first_x + dx + 1, main.y + first_y + dy + inch / 12, repeat=2)
    time.sleep(0.4)

    dialog = _open_select_font(suite)
    app.wait_painted(dialog.window)
    suite.keep_shot("select-font-open")
    _type_size(suite, dialog, "2000")
    x.click(*dialog.centre_of(*OK_BUTTON))
    box = wait_until(lambda: _message_beside(suite, dialog), 5,
                     f"OK with a size of 2000 points put up no message (windows: {app.top_levels()})")
    app.wait_painted(box)
    suite.keep_shot("select-font-refused")
    x.activate(box)
    x.key("Return")
    app.wait_gone(box, 4, "Return did not close the size message")
    time.sleep(0.3)
    if x.refresh(dialog.window) is None:
        raise StepFailure("the refused size closed the Select Font dialog")

    _type_size(suite, dialog, "36")
    x.click(*dialog.centre_of(*UNDERLINE_BOX))
    time.sleep(0.3)
    app.wait_painted(dialog.window)
    suite.keep_shot("select-font-36-underlined")
    x.click(*dialog.centre_of(*OK_BUTTON))
    app.wait_gone(dialog.window, 5, "OK did not close the Select Font dialog")
    sized = suite.wait_layout(lambda l: _word_width(l) > 2.5 * plain_width,
                              f"36 points did not widen the word (it spanned {plain_width} pixels at 12 points)")
    sized_width = _word_width(sized)
    if sized_width > 3.5 * plain_width:
        raise StepFailure(f"the word grew from {plain_width} to {sized_width} pixels: more than 36 points give")
    shot = suite.leave_text(main, at(4.0, 7.0))
    suite.keep_shot("select-font-applied")
    chars = sized.chars()
    left, right = int(chars[0][1] + dx), int(chars[WORD_END][1] + dx)
    # The underline runs below the glyphs, within the line's first half inch.
    top = int(chars[0][2] + dy)
    rows = [shot.dark_count(left, y, right, y + 1) for y in range(top, top + int(inch / 2))]
    if max(rows, default=0) < 0.8 * (right - left):
        raise StepFailure(f"no line runs under the 36-point text (the darkest row holds {max(rows, default=0)} "
                          f"dark pixels of {right - left})")

    x.activate(main)
    x.key("ctrl+z")
    suite.wait_layout(lambda l: _word_width(l) < 1.5 * plain_width, "Undo did not give the word its 12 points back")
    suite.keep_shot("select-font-undone")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_select_font_refuses_a_size_then_sizes_and_underlines_the_selection)
