"""Steps of the display suite for frame text in exported files: a frame typed into and exported
through File > Export as PDF, whose text poppler reads back in order, and as plain text through
the Text Export dialog, one line a paragraph. The suite registers them through steps(suite)."""

import importlib
import os
import subprocess
import sys


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


PARAGRAPHS = ("Exported (framed) words", "and their second paragraph")


def expect_pdf_words(pdf, expected, whose):
    """qpdf accepts the file and pdftotext reads the expected words from it, in order."""
    StepFailure = _suite().StepFailure
    checked = subprocess.run(["qpdf", "--check", pdf], capture_output=True, text=True, timeout=60)
    if checked.returncode != 0:
        raise StepFailure(f"qpdf finds {pdf!r} damaged: {(checked.stdout + checked.stderr).strip()[-300:]}")
    read = subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True, text=True, timeout=60)
    words = read.stdout.split()
    if words != expected:
        raise StepFailure(f"pdftotext reads {words} from the exported page, not {whose} {expected}")


def step_frame_text_exported_to_pdf_and_text(suite):
    StepFailure = _suite().StepFailure
    main, page, inch, at = suite.new_page()
    frame = at(1.0, 1.5) + at(6.5, 3.5)
    suite.draw_text_frame(main, frame[:2], frame[2:])
    suite.type_paragraphs(*PARAGRAPHS)
    suite.leave_text(main, at(4.0, 7.0))
    folder = os.path.join(suite.app.documents, "frame-exports")
    os.makedirs(folder, exist_ok=True)

    pdf = os.path.join(folder, "frame-text.pdf")
    suite.export_through_dialog(pdf, "PDF Export Options")
    expect_pdf_words(pdf, " ".join(PARAGRAPHS).split(), "the frame's")

    text = os.path.join(folder, "frame-text.txt")
    suite.export_through_dialog(text, "Text Export")
    with open(text, "rb") as f:
        written = f.read()
    wanted = b"".join(p.encode("ascii") + b"\r\n" for p in PARAGRAPHS)
    if written != wanted:
        raise StepFailure(f"the text export wrote {written!r}, not the frame's paragraphs as lines {wanted!r}")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_frame_text_exported_to_pdf_and_text)
