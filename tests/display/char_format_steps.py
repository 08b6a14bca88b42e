"""Steps of the display suite for character formats: a word of a typed line picked by a
double-click and made bold from the Formatting toolbar, its glyphs wider and darker and the rest
of the line moved on by just the word's growth, then Edit > Undo. Mixed into the suite's class."""

import importlib
import sys
import time


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


# The Formatting toolbar's buttons: a raised button shows a white left edge as tall as the
# button.
BUTTON_EDGE_HEIGHT = 14
BUTTON_WIDTHS = (20, 26)


def formatting_button_lefts(shot, bars_bottom):
    """The left edges of the buttons on the lowest bar above bars_bottom, left to right."""
    a = shot.rgb_array
    top = max(0, bars_bottom - 28)
    white = (a[top:bars_bottom] == 255).all(axis=2)
    edges = [x for x in range(white.shape[1]) if _longest_run(white[:, x]) >= BUTTON_EDGE_HEIGHT]
    # A button's edge may be two pixels wide: one left edge per group of columns.
    return [x for i, x in enumerate(edges) if i == 0 or edges[i - 1] != x - 1], top


def bold_button_left(lefts):
    """Bold, Italic and Underline are the bar's first three buttons side by side, equally wide;
    the font, size and leading boxes before them show edges of their own."""
    for i in range(len(lefts) - 2):
        first, second = lefts[i + 1] - lefts[i], lefts[i + 2] - lefts[i + 1]
        if first == second and BUTTON_WIDTHS[0] <= first <= BUTTON_WIDTHS[1]:
            return lefts[i]
    return None


def _longest_run(column):
    best = run = 0
    for v in column:
        run = run + 1 if v else 0
        best = max(best, run)
    return best


class CharFormatSteps:
    """Uses the suite's app, x, new_page, draw_text_frame, type_paragraphs, wait_layout,
    leave_text and keep_shot."""

    def press_bold(self, main):
        """The Formatting toolbar's Bold button."""
        StepFailure = _suite().StepFailure
        shot = self.app.wait_painted(main)
        lefts, top = formatting_button_lefts(shot, self.top_bars_bottom(shot))
        bold = bold_button_left(lefts)
        if bold is None:
            self.keep_shot("bold-no-toolbar")
            raise StepFailure(f"the Formatting toolbar's buttons are not to be found (edges at {lefts} "
                              f"from row {top})")
        self.x.click(main.x + bold + 11, main.y + top + 14)

    @staticmethod
    def ink(shot, box):
        """How dark a box of the screen is: the sum of every pixel's distance from white. Bold
        glyphs may be drawn smoothed, in greys that a count of dark pixels misses."""
        x0, y0, x1, y1 = box
        return int((255 - shot.rgb_array[y0:y1, x0:x1].astype(int).mean(axis=2)).sum())

    @staticmethod
    def word_box(layout, first, last, dx, dy, height):
        """The main-window box of characters first to last of one line, up to the next one."""
        chars = layout.chars()
        x0, y = chars[first][1], chars[first][2]
        x1 = chars[last + 1][1]
        return (int(x0 + dx), int(y + dy), int(x1 + dx), int(y + dy + height))

    def step_bold_word(self):
        StepFailure = _suite().StepFailure
        app = self.app
        main, page, inch, at = self.new_page()
        frame = at(1.0, 1.5) + at(6.5, 4.0)
        self.draw_text_frame(main, frame[:2], frame[2:])
        text = "Alpha beta gamma\r"
        plain = self.type_paragraphs(text[:-1])
        dx, dy = plain.offset(page)
        height = inch / 6
        beta = text.index("beta")
        end = beta + len("beta")
        _, x, y = plain.chars()[beta + 1]
        self.x.click(main.x + x + dx + 1, main.y + y + dy + height / 2, repeat=2)
        time.sleep(0.3)
        self.press_bold(main)

        def moved(layout):
            return layout.text() == text and layout.chars()[end][1] != plain.chars()[end][1]
        bold = self.wait_layout(moved, "Bold did not change where the characters after 'beta' stand")
        before, after = plain.chars(), bold.chars()
        for i in range(beta + 1):
            if after[i][1:] != before[i][1:]:
                self.keep_shot("bold-before-word")
                raise StepFailure(f"{text[i]!r} before the bold word moved from {before[i][1:]} to {after[i][1:]}")
        growth = after[end][1] - before[end][1]
        if growth <= 0:
            self.keep_shot("bold-word")
            raise StepFailure(f"the bold 'beta' is not wider: the text after it moved by {growth} pixels")
        # The log rounds twips to pixels: a character may land a pixel either side.
        for i in range(end, len(text) - 1):
            shift = after[i][1] - before[i][1]
            if shift <= 0 or abs(shift - growth) > 1 or after[i][2] != before[i][2]:
                self.keep_shot("bold-after-word")
                raise StepFailure(f"{text[i]!r} after the bold word moved from {before[i][1:]} to {after[i][1:]}, "
                                  f"not by the word's growth of {growth} pixels")
        shot = self.leave_text(main, at(4.0, 7.0))
        bold_ink = self.ink(shot, self.word_box(bold, beta, end - 1, dx, dy, height))

        app.choose("e", "u")
        self.wait_layout(lambda l: [c[1:] for c in l.chars()] == [c[1:] for c in before],
                         "Edit > Undo did not put the characters back where they stood before Bold")
        shot = app.wait_painted(main)
        plain_ink = self.ink(shot, self.word_box(plain, beta, end - 1, dx, dy, height))
        if bold_ink <= plain_ink * 1.1:
            self.keep_shot("bold-darkness")
            raise StepFailure(f"the bold 'beta' holds {bold_ink} of ink, the plain one {plain_ink}: bold is not darker")
