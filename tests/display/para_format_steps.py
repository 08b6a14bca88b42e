"""Steps of the display suite for paragraph formats: a paragraph centred through the Text menu
and the centring undone, checked from the composed places the program records. Mixed into the
suite's class."""

import importlib
import sys
import time


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _paragraph_lines(layout, paragraph):
    """The composed characters of one paragraph of the first frame, each (code, x, y)."""
    lines, current = [], []
    for char in layout.chars():
        current.append(char)
        if char[0] == 13:
            lines.append(current)
            current = []
    return lines[paragraph] if paragraph < len(lines) else []


class ParaFormatSteps:
    """Steps of the suite given: its app, x, new_page, draw_text_frame, type_paragraphs,
    wait_layout and keep_shot are used as the suite's own."""

    def __init__(self, suite):
        self._suite = suite

    def __getattr__(self, name):
        return getattr(self._suite, name)

    def choose_text_alignment(self, item_letter):
        """Text > Attribute > Text Alignment and the item of that mnemonic."""
        app = self.app
        app.open_menu("t")
        for key in ("a", "t"):
            self.x.key(key)
            time.sleep(0.4)
        self.x.key(item_letter)
        _suite().wait_until(lambda: not app.popups(), 3,
                            f"the Text Alignment menu stayed open after {item_letter!r} (the item is greyed?)")

    def step_centred_paragraph(self):
        """Two paragraphs typed, the caret in the second, Text > Attribute > Text Alignment >
        Center: its line is centred in the frame and the first stays left; Edit > Undo puts it
        back at the left."""
        StepFailure = _suite().StepFailure
        app = self.app
        main, page, inch, at = self.new_page()
        frame = at(1.0, 1.5) + at(6.5, 4.0)
        self.draw_text_frame(main, frame[:2], frame[2:])
        layout = self.type_paragraphs("A first paragraph", "Centre me")
        left, _, right, _ = layout.frames[0]["rect"]
        first_x = _paragraph_lines(layout, 0)[0][1]
        second_x = _paragraph_lines(layout, 1)[0][1]
        if abs(first_x - second_x) > 2:
            raise StepFailure(f"the typed paragraphs do not start alike at the left: {first_x} and {second_x}")
        # The caret stands at the end of the second paragraph.
        self.choose_text_alignment("c")

        def centred(l):
            line = _paragraph_lines(l, 1)
            if len(line) < 2:
                return False
            start, end = line[0][1], line[-1][1]
            # The span from the first glyph to the paragraph's end mark sits in the middle of the
            # frame, to a tenth of an inch.
            return abs((start + end) / 2 - (left + right) / 2) <= inch / 10 and start > second_x + inch
        layout = self.wait_layout(centred, "Text > Attribute > Text Alignment > Center did not centre "
                                           "the second paragraph")
        self.keep_shot("para-centred")
        if abs(_paragraph_lines(layout, 0)[0][1] - first_x) > 2:
            raise StepFailure("centring the second paragraph moved the first one")
        app.choose("e", "u")
        self.wait_layout(lambda l: len(_paragraph_lines(l, 1)) > 1 and abs(_paragraph_lines(l, 1)[0][1] - second_x) <= 2,
                         "Edit > Undo did not put the second paragraph back at the left")
        self.keep_shot("para-undone")
