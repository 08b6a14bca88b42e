"""Steps of the display suite for a text block's clipboard. The block comes in a document written by
the program's own code (text_block_steps' writer); the step types two words into it, selects the
first by a double click and copies it (the desktop's clipboard then offers exactly that word as
plain text, its last letter too), pastes it at the end of the text, undoes the paste, cuts the
second word and undoes the cut, and pastes plain text that another X client (xclip) offers. The
program's text layout record says what the block holds after each step."""

import importlib
import shutil
import subprocess
import sys
import time

import pictures
import text_block_steps


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _clipboard_text(suite):
    """The clipboard's plain text as another X client reads it; None when there is none."""
    done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=suite.x.env(), capture_output=True,
                          timeout=10)
    return done.stdout.decode("utf-8", "replace").rstrip("\0") if done.returncode == 0 else None


def step_text_block_clipboard(suite):
    """A word of a text block copied, pasted, undone, cut and undone, and plain text pasted from
    another program."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    if shutil.which("xclip") is None:
        raise StepFailure("xclip is not installed (tools/install-deps.sh installs it)")
    app, x = suite.app, suite.x
    path = text_block_steps._write_block_document(suite)
    suite.open_file(path)
    app.wait_main_title(lambda t: "text-block" in t, 8, "the text block document did not open")
    # The file dialog gives the keyboard back to the window it came from; a document opened and
    # closed again over this one brings the keyboard to its view.
    suite.new_document()
    app.choose("f", "c")
    app.wait_main_title(lambda t: "text-block" in t, 5, "closing the new document did not bring back the block's")
    main = app.main_window()
    shot = app.wait_painted(main)
    layout = wait_until(lambda: (lambda l: l if l is not None and l.blocks else None)(
        text_block_steps._block_layout(suite)), 6, "the opened document's page shows no text block")
    page = pictures.find_page(shot)
    if page is None:
        raise StepFailure("the text block document shows no page")
    offset = (page[0] - layout.page[0], page[1] - layout.page[1])
    left, top, _, _ = layout.blocks[0]["rect"]
    height = page[2] / 8.5 / 6

    def click_at(char, dx, repeat=1):
        x.click(main.x + offset[0] + char[1] + dx, main.y + offset[1] + char[2] + height / 2, repeat)
        time.sleep(0.3)

    x.activate(main)
    x.key("F5")
    x.click(main.x + offset[0] + left + 30, main.y + offset[1] + top + 15)
    time.sleep(0.3)
    x.type_text("alpha beta")
    layout = text_block_steps._wait_block_text(suite, "alpha beta\r", "the typed words did not reach the block")

    # Copy of a selected word: the plain text holds the whole word.
    click_at(layout.chars()[2], 1, repeat=2)
    x.key("ctrl+c")
    wait_until(lambda: _clipboard_text(suite) == "alpha", 5,
               f"Copy of the word 'alpha' left {_clipboard_text(suite)!r} on the clipboard")

    # Pasted at the end of the text, and undone.
    click_at(layout.chars()[10], 1)
    x.key("ctrl+v")
    layout = text_block_steps._wait_block_text(suite, "alpha betaalpha\r", "Paste at the end of the text did not bring the word")
    x.key("ctrl+z")
    layout = text_block_steps._wait_block_text(suite, "alpha beta\r", "Undo did not take the pasted word out")

    # Cut of the second word, and undone.
    click_at(layout.chars()[7], 1, repeat=2)
    x.key("ctrl+x")
    layout = text_block_steps._wait_block_text(suite, "alpha \r", "Cut did not take the word out")
    wait_until(lambda: _clipboard_text(suite) == "beta", 5,
               f"Cut of the word 'beta' left {_clipboard_text(suite)!r} on the clipboard")
    x.key("ctrl+z")
    layout = text_block_steps._wait_block_text(suite, "alpha beta\r", "Undo did not bring the cut word back")

    # Plain text from another program, pasted at the end.
    xclip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"], env=x.env(),
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        xclip.stdin.write(b" gamma")
        xclip.stdin.close()
        wait_until(lambda: _clipboard_text(suite) == " gamma", 5, "xclip did not take the clipboard")
        x.activate(main)
        click_at(layout.chars()[10], 1)
        x.key("ctrl+v")
        text_block_steps._wait_block_text(suite, "alpha beta gamma\r", "plain text from another program did not reach the block")
    finally:
        xclip.kill()
        xclip.wait()
    suite.keep_shot("text-block-clipboard")

    # Closed without saving.
    inch = page[2] / 8.5
    suite.leave_text(main, (page[0] + inch, page[1] + 4 * inch))
    before = app.main_title()
    app.choose("f", "c")
    try:
        app.wait_main_title(lambda t: t != before, 3, "")
    except StepFailure:
        if next(iter(app.dialogs()), None) is None:
            raise StepFailure("File > Close did not close the text block document")
        x.key("n")
        app.wait_main_title(lambda t: t != before, 3, "File > Close did not close the text block document")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_text_block_clipboard)
