"""Steps of the display suite for the paragraph dialogs: Text > Paragraph..., Bullets... and
Numbering... opened on a typed frame, a distance typed into each and OK pressed, the frame's text
then composed that far in; and Window > Paragraph Style...: a new style, its paragraph format
set through Modify... and the Paragraph dialog, and Apply moving the edited paragraph in. Each
dialog is found by its caption and worked from the keyboard, as a user does with its mnemonics.
The suite registers them through steps(suite)."""

import importlib
import sys
import time


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _first_x(layout):
    """Where the first shown character of the first frame was composed, in client pixels."""
    chars = layout.chars()
    return chars[0][1] if chars else None


def _typed_frame(suite, words):
    """A frame on a new page with the words typed into it, and where its first character stands."""
    main, page, inch, at = suite.new_page()
    frame = at(1.0, 1.5) + at(6.5, 3.5)
    suite.draw_text_frame(main, frame[:2], frame[2:])
    layout = suite.type_paragraphs(words)
    return main, page, inch, _first_x(layout)


def _fill_and_close(suite, title, mnemonic, value, shot_name):
    """In the dialog of that caption: Alt and the field's mnemonic, the value typed over what the
    field shows, a picture kept, and Return for OK; the dialog must close."""
    app, x = suite.app, suite.x
    dialog = app.wait_window(title)
    x.activate(dialog)
    time.sleep(0.3)
    x.key(f"alt+{mnemonic}")
    time.sleep(0.2)
    x.type_text(value)
    time.sleep(0.3)
    app.wait_painted(dialog)
    suite.keep_shot(shot_name)
    x.key("Return")
    app.wait_gone(dialog, 5, f"Return did not close the {title} dialog with {value!r} typed (was it refused?)")


def _wait_moved_in(suite, start_x, inch, inches, what):
    """The frame's first character is composed at least that far right of where it began."""
    return suite.wait_layout(lambda l: _first_x(l) is not None and _first_x(l) >= start_x + inches * inch,
                             f"{what}: the text did not move {inches} inch in (it began at {start_x})")


def step_paragraph_dialog_indents_the_text(suite):
    """Text > Paragraph... with a left indent of 1 inch typed: the paragraph's text is composed an
    inch in, and Edit > Undo puts it back."""
    main, page, inch, start_x = _typed_frame(suite, "Indented words")
    suite.app.choose("t", "p")
    _fill_and_close(suite, "Paragraph", "l", "1", "paragraph-dialog")
    _wait_moved_in(suite, start_x, inch, 0.9, "Paragraph... with a left indent of 1")
    suite.keep_shot("paragraph-indented")
    suite.app.choose("e", "u")
    suite.wait_layout(lambda l: abs(_first_x(l) - start_x) <= 2, "Edit > Undo did not take the indent back")


def _list_made(suite, words, item, title, mnemonic, kind):
    """Text > Bullets... or Numbering... on a typed frame with the text indent at 0.75 inch: the
    text begins that far in, and its marker stands between the margin and the text."""
    main, page, inch, start_x = _typed_frame(suite, words)
    suite.app.choose("t", item)
    _fill_and_close(suite, title, mnemonic, "0.75", f"{kind}-dialog")
    _wait_moved_in(suite, start_x, inch, 0.6, f"{title} with a text indent of 0.75")
    shot = suite.app.wait_painted(main)
    suite.keep_shot(f"{kind}-list")
    layout = suite.layout()
    dx, dy = layout.offset(page)
    y = layout.chars()[0][2] + dy
    if shot.dark_count(int(start_x + dx), int(y), int(_first_x(layout) + dx - 4), int(y + inch / 6)) == 0:
        raise _suite().StepFailure(f"no {kind} marker is drawn between the margin and the indented text")


def step_bullet_dialog_makes_a_bulleted_list(suite):
    """Text > Bullets...: the text moves in behind its bullet."""
    _list_made(suite, "Bulleted words", "b", "Bullet", "i", "bullet")


def step_numbering_dialog_makes_a_numbered_list(suite):
    """Text > Numbering...: the text moves in behind its number."""
    _list_made(suite, "Numbered words", "n", "Numbering", "t", "numbering")


def step_bullet_character_picked_in_the_symbol_picker(suite):
    """Bullet... of the Bullet dialog opens the symbol character picker on a grid of characters;
    a cell clicked and OK give the selected preset that character: its cell in the Bullet
    dialog's grid shows something else than before."""
    StepFailure = _suite().StepFailure
    app, x = suite.app, suite.x
    main, page, inch, start_x = _typed_frame(suite, "Picked bullet")
    app.choose("t", "b")
    bullet = app.wait_window("Bullet", template=(216, 156))
    first_cell = bullet.local(13, 19, 27, 28)
    before = x.capture_window(bullet.window).region_bytes(*(int(v) for v in first_cell))
    x.activate(bullet.window)
    time.sleep(0.3)
    x.key("alt+b")
    picker = app.wait_window("Symbol ", template=(250, 150))
    shot = app.wait_painted(picker.window)
    suite.keep_shot("symbol-picker")
    grid = picker.local(7, 26, 186, 117)
    if shot.dark_count(*(int(v) for v in grid)) < 2000:
        raise StepFailure("the symbol character picker shows no grid of characters")
    # Column 19 of row 4: a letter in every face.
    x.click(*picker.centre_of(7 + 186 * 18.5 / 20, 26 + 117 * 3.5 / 11, 1, 1))
    time.sleep(0.3)
    x.key("Return")
    app.wait_gone(picker.window, 5, "Return did not close the symbol character picker")
    after = app.wait_painted(bullet.window).region_bytes(*(int(v) for v in first_cell))
    suite.keep_shot("symbol-picked")
    if after == before:
        raise StepFailure("the picked character did not reach the selected preset's cell")
    x.activate(bullet.window)
    x.key("Escape")
    app.wait_gone(bullet.window, 5, "Escape did not close the Bullet dialog")


def step_paragraph_style_applied_from_its_window(suite):
    """Window > Paragraph Style...: New makes a style, Modify... opens its options, whose
    Paragraph... gets a left indent of 1.5 inch; Apply then moves the edited paragraph in."""
    module = _suite()
    app, x = suite.app, suite.x
    main, page, inch, start_x = _typed_frame(suite, "Styled words")
    app.choose("w", "s")
    panel = app.wait_window("Paragraph Styles", template=(128, 132))
    # The window's buttons are clicked: a modal dialog closing hands the activation back to
    # the main window a moment later, where Alt and a letter would open a menu.
    x.click(*panel.centre_of(7, 95, 55, 14))
    time.sleep(0.5)
    # The new style is the list's last entry.
    x.click(*panel.centre_of(7, 7, 114, 84))
    time.sleep(0.2)
    x.key("End")
    time.sleep(0.3)
    app.wait_painted(panel.window)
    suite.keep_shot("paragraph-styles-new")
    x.click(*panel.centre_of(66, 95, 55, 14))
    options = app.wait_window("Paragraph Style Options")
    x.activate(options)
    time.sleep(0.3)
    x.key("alt+p")
    _fill_and_close(suite, "Paragraph", "l", "1.5", "paragraph-style-paragraph")
    x.activate(options)
    time.sleep(0.3)
    x.key("Return")
    app.wait_gone(options, 5, "Return did not close the Paragraph Style Options dialog")
    time.sleep(0.5)
    x.click(*panel.centre_of(66, 112, 55, 14))
    try:
        _wait_moved_in(suite, start_x, inch, 1.4, "Apply of the new style with a left indent of 1.5")
    finally:
        suite.keep_shot("paragraph-style-applied")
    x.activate(panel.window)
    x.key("Escape")
    module.wait_until(lambda: app.x.refresh(panel.window) is None or not app.window_titled("Paragraph Styles"), 4,
                      "Escape did not put the Paragraph Styles window away")
    x.activate(main)


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_paragraph_dialog_indents_the_text,
                                step_bullet_dialog_makes_a_bulleted_list,
                                step_numbering_dialog_makes_a_numbered_list,
                                step_bullet_character_picked_in_the_symbol_picker,
                                step_paragraph_style_applied_from_its_window)
