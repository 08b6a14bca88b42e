"""Steps of the display suite for text blocks. The text block tool stands on no menu, toolbar or
accelerator, so the block comes in a document written by the program's own code (the
text_block_writer fixture: one empty block from (1, 1.5) to (5, 3) inches); the step opens it,
enters the block with Edit Text (F5) and a click, types words, clicks to move the caret and types
there, selects a word by a double click and types over it, undoes, and saves and reopens the
document. The program's text layout record (its "block", "blocktext" and "blockchar" lines) says
what the block holds and where each character was composed; the screenshot must show ink there."""

import importlib
import os
import subprocess
import sys
import time

import pictures


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


class BlockLayout:
    """The text blocks of the program's text layout record, in the view's client pixels."""

    def __init__(self, text):
        self.page = None
        self.blocks = []
        for line in text.splitlines():
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "page" and len(fields) == 5:
                self.page = tuple(int(v) for v in fields[1:])
            elif fields[0] == "block" and len(fields) == 5:
                self.blocks.append({"rect": tuple(int(v) for v in fields[1:]), "text": "", "chars": []})
            elif fields[0] == "blocktext" and self.blocks:
                self.blocks[-1]["text"] = "".join(chr(int(v)) for v in fields[1:])
            elif fields[0] == "blockchar" and len(fields) == 4 and self.blocks:
                self.blocks[-1]["chars"].append(tuple(int(v) for v in fields[1:]))

    def text(self):
        return self.blocks[0]["text"] if self.blocks else None

    def chars(self):
        return self.blocks[0]["chars"] if self.blocks else []


def _block_layout(suite):
    try:
        with open(suite.app.layout_log) as f:
            return BlockLayout(f.read())
    except OSError:
        return None


def _wait_block_text(suite, expected, what):
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until

    def ready():
        layout = _block_layout(suite)
        if layout is None or layout.text() != expected:
            return None
        # Every character composed, on one line here, left to right.
        xs = [x for _, x, _ in layout.chars()]
        return layout if len(xs) == len(expected) and xs == sorted(xs) else None
    try:
        return wait_until(ready, 8, "")
    except StepFailure:
        layout = _block_layout(suite)
        shown = layout.text() if layout is not None else None
        raise StepFailure(f"{what}: the block holds {shown!r}, not {expected!r}")


def write_fixture_document(suite, writer_name, file_name, what):
    """The document the fixture program writer_name (built beside the program's tests) writes,
    in the suite's documents folder as file_name; what names the writer in a failure."""
    StepFailure = _suite().StepFailure
    writer = os.path.join(os.path.dirname(os.path.abspath(suite.args.program)), "tests", writer_name)
    if not os.path.exists(writer):
        raise StepFailure(f"the {what} {writer} is not built")
    path = os.path.join(suite.app.documents, file_name)
    done = subprocess.run([writer, path], env={**os.environ, "QT_QPA_PLATFORM": "offscreen"},
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0 or not os.path.exists(path):
        raise StepFailure(f"the {what} failed: {done.stderr.strip()}")
    return path


def _write_block_document(suite):
    return write_fixture_document(suite, "text_block_writer", "text-block.qmk", "text block writer")


def open_block_document(suite):
    """The fixture's document written and opened with the keyboard in its view: its path, the
    main window, the block layout, the page (x, y, width) and the offset that makes the view's
    client pixels pixels of the main window."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    app = suite.app
    path = _write_block_document(suite)
    suite.open_file(path)
    app.wait_main_title(lambda t: "text-block" in t, 8, "the text block document did not open")
    # The file dialog gives the keyboard back to the window it came from; a document opened and
    # closed again over this one brings the keyboard to its view, as the suite's own steps have it.
    suite.new_document()
    app.choose("f", "c")
    app.wait_main_title(lambda t: "text-block" in t, 5, "closing the new document did not bring back the block's")
    main = app.main_window()
    shot = app.wait_painted(main)
    layout = wait_until(lambda: (lambda l: l if l is not None and l.blocks else None)(_block_layout(suite)), 6,
                        "the opened document's page shows no text block")
    page = pictures.find_page(shot)
    if page is None:
        raise StepFailure("the text block document shows no page")
    offset = (page[0] - layout.page[0], page[1] - layout.page[1])
    return path, main, layout, page, offset


def _char_x(layout, index, offset):
    """The client x of character index's cell plus offset, as main-window pixels."""
    return layout.chars()[index][1] + offset[0]


def step_text_block_editing(suite):
    """A text block typed into, its caret moved by a click, a word selected by a double click and
    typed over, the last typing undone, saved and reopened with the same text, the characters
    inked where they were composed."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    app, x = suite.app, suite.x
    path, main, layout, page, offset = open_block_document(suite)
    left, top, _, _ = layout.blocks[0]["rect"]
    # A line of the default 12-point text is a sixth of an inch high.
    height = page[2] / 8.5 / 6

    def click_at(char, dx, repeat=1):
        x.click(main.x + offset[0] + char[1] + dx, main.y + offset[1] + char[2] + height / 2, repeat)
        time.sleep(0.3)

    # Edit Text and a click into the block: the caret stands in it; type.
    x.activate(main)
    x.key("F5")
    x.click(main.x + offset[0] + left + 30, main.y + offset[1] + top + 15)
    time.sleep(0.3)
    x.type_text("Quick brown fox")
    layout = _wait_block_text(suite, "Quick brown fox\r", "the typed words did not reach the block")

    # A click just after "Quick" puts the caret there.
    click_at(layout.chars()[5], 1)
    x.type_text("ly")
    layout = _wait_block_text(suite, "Quickly brown fox\r", "typing after a click in the text did not go in there")

    # A double click on "brown" selects it; typing replaces it.
    click_at(layout.chars()[10], 2, repeat=2)
    x.type_text("red")
    layout = _wait_block_text(suite, "Quickly red fox\r", "a double click and typing did not replace the word")

    # Undo takes the last typed character out again.
    x.key("ctrl+z")
    layout = _wait_block_text(suite, "Quickly re fox\r", "Edit > Undo did not take the last typed character out")

    # Ink where the characters were composed.
    inch = page[2] / 8.5
    suite.leave_text(main, (page[0] + inch, page[1] + 4 * inch))
    shot = app.wait_painted(main)
    layout = _wait_block_text(suite, "Quickly re fox\r", "leaving the block changed its text")
    suite.keep_shot("text-block")
    missing = []
    chars = layout.chars()
    for (code, cx, cy), (_, nx, _) in zip(chars, chars[1:]):
        if chr(code) == " ":
            continue
        # Two pixels of slack: the page the screen shows is found to a pixel or so.
        box = (cx + offset[0] - 2, cy + offset[1] - 2, max(nx, cx + 2) + offset[0] + 2, cy + offset[1] + height + 3)
        if shot.dark_count(*(int(round(v)) for v in box)) == 0:
            missing.append(chr(code))
    if missing:
        raise StepFailure(f"no ink where the block composed {''.join(missing)!r}")

    # Saved and reopened, the block holds the same text.
    x.key("ctrl+s")
    time.sleep(0.5)
    for _ in range(2):
        options = next((w for w in app.dialogs() if "Save Options" in w.name), None)
        if options is None:
            break
        x.key("Return")
        time.sleep(0.5)
    app.choose("f", "c")
    app.wait_main_title(lambda t: "text-block" not in t, 5, "File > Close did not close the text block document")
    suite.open_file(path)
    app.wait_main_title(lambda t: "text-block" in t, 8, "the saved text block document did not reopen")
    app.wait_painted(app.main_window())
    _wait_block_text(suite, "Quickly re fox\r", "the reopened document's block lost its text")
    app.choose("f", "c")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_text_block_editing)
