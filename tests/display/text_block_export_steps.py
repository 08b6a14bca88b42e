"""Steps of the display suite for text blocks in exported files: the program's own document with
one empty text block (the text_block_writer fixture) opened, words typed into the block, and the
page exported through File > Export as PDF, which qpdf accepts and whose words pdftotext reads
back, and as an Illustrator file, which holds the words as area text and which Ghostscript makes
into a page with ink inside the block's place and none below it. The suite registers them
through steps(suite)."""

import importlib
import os
import sys
import time

import numpy as np

WORDS = "Exported block words"


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _blocks():
    return importlib.import_module("text_block_steps")


def step_text_block_exported_to_pdf_and_illustrator(suite):
    """The block's typed words in the exported PDF and Illustrator files, read back and shown."""
    StepFailure = _suite().StepFailure
    app, x = suite.app, suite.x
    blocks = _blocks()
    _, main, layout, page, offset = blocks.open_block_document(suite)
    left, top, _, _ = layout.blocks[0]["rect"]
    x.activate(main)
    x.key("F5")
    x.click(main.x + offset[0] + left + 30, main.y + offset[1] + top + 15)
    time.sleep(0.3)
    x.type_text(WORDS)
    blocks._wait_block_text(suite, WORDS + "\r", "the typed words did not reach the block")
    inch = page[2] / 8.5
    suite.leave_text(main, (page[0] + inch, page[1] + 5 * inch))
    app.wait_painted(main)

    folder = os.path.join(app.documents, "block-exports")
    os.makedirs(folder, exist_ok=True)
    pdf = os.path.join(folder, "block-text.pdf")
    suite.export_through_dialog(pdf, "PDF Export Options")
    importlib.import_module("frame_pdf_text_steps").expect_pdf_words(pdf, WORDS.split(), "the block's")

    ai = os.path.join(folder, "block-text.ai")
    suite.export_through_dialog(ai, "Export Options")
    with open(ai, "rb") as f:
        data = f.read()
    if b"0 A\n1 To\n" not in data or WORDS.encode("ascii") not in data:
        raise StepFailure(f"{ai!r} holds no text object with the typed words")
    dark = importlib.import_module("frame_text_export_steps").ghostscript_dark_pixels(
        ai, os.path.join(folder, "block-text.ppm"))
    # The block stands from 1.5 to 3 inches down the page: at 72 pixels an inch, its words'
    # ink lies between rows 108 and 216 and nothing is inked below.
    rows = [int(y) for y in np.nonzero(dark.any(axis=1))[0]]
    if not rows or rows[0] < 108 or rows[-1] > 216:
        raise StepFailure(f"Ghostscript's page of {ai!r} has ink on rows {rows[:1]}..{rows[-1:]}, "
                          "not inside the block's place")
    # Closed without keeping the typed words.
    before = app.main_title()
    app.choose("f", "c")
    try:
        app.wait_main_title(lambda t: t != before, 3, "")
    except StepFailure:
        if next(iter(app.dialogs()), None) is None:
            raise StepFailure(f"File > Close did not close {before!r}")
        x.key("n")
        app.wait_main_title(lambda t: t != before, 3, f"File > Close did not close {before!r}")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_text_block_exported_to_pdf_and_illustrator)
