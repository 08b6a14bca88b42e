"""Steps of the display suite for the Formatting toolbar's boxes: a word of a typed line picked by
a double-click, a size typed into the size box and entered, the word's characters wider and the
rest of the line moved on; a size the view cannot apply refused with its message and nothing
changed; then Edit > Undo. The suite registers them through steps(suite)."""

import importlib
import sys
import time

# A box's field is white and much wider than a button's edge.
FIELD_HEIGHT = 10
FIELD_WIDEST_EDGE = 24


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def box_fields(shot, bars_bottom):
    """The white fields of the Formatting toolbar's boxes (font, size, leading) on the lowest bar
    above bars_bottom: (left, right, middle row) each, left to right."""
    a = shot.rgb_array
    top = max(0, bars_bottom - 28)
    white = (a[top:bars_bottom] == 255).all(axis=2)
    # The text in a field breaks its white columns; they stay white above and below it.
    columns = [x for x in range(white.shape[1]) if white[:, x].sum() >= FIELD_HEIGHT]
    fields = []
    for x in columns:
        if fields and fields[-1][1] == x - 1:
            fields[-1][1] = x
        else:
            fields.append([x, x])
    wide = [(left, right) for left, right in fields if right - left > FIELD_WIDEST_EDGE]
    rows = [y for y in range(white.shape[0]) if wide and white[y, wide[0][0]:wide[0][1]].all()]
    middle = top + (rows[0] + rows[-1]) // 2 if rows else top + 14
    return [(left, right, middle) for left, right in wide]


def step_size_box_sizes_the_selected_word(suite):
    """The size box: 24 entered for a double-clicked word widens its characters and moves the
    rest of the line on; 1000 is refused with the box's message and changes nothing."""
    StepFailure = _suite().StepFailure
    app = suite.app
    main, page, inch, at = suite.new_page()
    frame = at(1.0, 1.5) + at(6.5, 4.0)
    suite.draw_text_frame(main, frame[:2], frame[2:])
    text = "Alpha beta gamma\r"
    plain = suite.type_paragraphs(text[:-1])
    dx, dy = plain.offset(page)
    beta = text.index("beta")
    end = beta + len("beta")
    _, x, y = plain.chars()[beta + 1]
    suite.x.click(main.x + x + dx + 1, main.y + y + dy + inch / 12, repeat=2)
    time.sleep(0.3)

    shot = app.wait_painted(main)
    fields = box_fields(shot, suite.top_bars_bottom(shot))
    if len(fields) < 3:
        suite.keep_shot("size-box-missing")
        raise StepFailure(f"the Formatting toolbar shows {len(fields)} boxes, not the font, size and leading boxes")
    left, right, middle = fields[1]

    def enter_size(typed):
        suite.x.click(main.x + (left + right) // 2, main.y + middle)
        time.sleep(0.3)
        suite.x.key("ctrl+a")
        suite.x.type_text(typed)
        suite.x.key("Return")
        time.sleep(0.4)

    # A size above what the view applies: the box says so, and the text stays.
    enter_size("1000")
    box = app.wait_window("Quillomark", 5)
    suite.keep_shot("size-box-refused")
    suite.x.key("Return")
    app.wait_gone(box, 5, "the size box's message did not close")
    time.sleep(0.5)
    if app.window_titled("Quillomark") is not None:
        raise StepFailure("the size box's message came again after it was closed")
    time.sleep(0.3)
    now = suite.layout()
    if now is None or [c[1:] for c in now.chars()] != [c[1:] for c in plain.chars()]:
        raise StepFailure("a refused size still moved the line's characters")

    enter_size("24")

    def grown(layout):
        return layout.text() == text and layout.chars()[end][1] > plain.chars()[end][1]
    sized = suite.wait_layout(grown, "24 points entered in the size box did not move the characters after 'beta'")
    before, after = plain.chars(), sized.chars()
    plain_width = before[end][1] - before[beta][1]
    sized_width = after[end][1] - after[beta][1]
    suite.keep_shot("size-box-sized")
    if sized_width < 1.6 * plain_width:
        raise StepFailure(f"'beta' at 24 points is {sized_width} pixels wide, at 12 points {plain_width}: "
                          f"it did not grow with the size")
    for i in range(beta):
        if after[i][1] != before[i][1]:
            raise StepFailure(f"{text[i]!r} before the sized word moved from {before[i][1:]} to {after[i][1:]}")

    app.choose("e", "u")
    suite.wait_layout(lambda l: [c[1] for c in l.chars()] == [c[1] for c in before],
                      "Edit > Undo did not put the characters back where they stood before the size")
    suite.leave_text(main, at(4.0, 7.0))


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_size_box_sizes_the_selected_word)
