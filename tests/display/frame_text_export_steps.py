"""Steps of the display suite for frame text in exported files: a typed frame exported through
File > Export as an Illustrator file, which holds the typed words as text and which Ghostscript
makes into a page with ink where the frame's words stand. The suite registers them through
steps(suite)."""

import importlib
import os
import subprocess
import sys

import numpy as np


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _ppm_pixels(path):
    """The RGB pixels of a binary PPM file as a height x width x 3 array."""
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    pixels = np.frombuffer(data[at + 1:at + 1 + width * height * 3], dtype=np.uint8)
    return pixels.reshape(height, width, 3)


def ghostscript_dark_pixels(path, picture):
    """Ghostscript's page of the file at 72 pixels an inch, written to picture: which pixels are
    dark, as a height x width array. Ghostscript must say nothing."""
    StepFailure = _suite().StepFailure
    rendered = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=ppmraw", "-r72",
                               "-dDEVICEWIDTHPOINTS=612", "-dDEVICEHEIGHTPOINTS=792", "-dFIXEDMEDIA",
                               "-sOutputFile=" + picture, path], capture_output=True, text=True, timeout=60)
    if rendered.returncode != 0 or rendered.stdout.strip() or rendered.stderr.strip():
        raise StepFailure(f"Ghostscript could not make a page of {path!r}: "
                          f"{(rendered.stdout + rendered.stderr).strip()[-300:]}")
    return (_ppm_pixels(picture) < 100).all(axis=2)


def step_frame_text_exported_to_illustrator(suite):
    """A frame typed into and exported as "words.ai": the file holds the words in one text
    object, and Ghostscript's page of it has their ink inside the frame's place and none below."""
    StepFailure = _suite().StepFailure
    main, page, inch, at = suite.new_page()
    frame = at(1.0, 1.0) + at(6.0, 2.5)
    suite.draw_text_frame(main, frame[:2], frame[2:])
    suite.type_paragraphs("Exported words")
    suite.leave_text(main, at(4.0, 7.0))
    folder = os.path.join(suite.app.documents, "frame-text")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "words.ai")
    suite.export_through_dialog(path, "Export Options")
    with open(path, "rb") as f:
        data = f.read()
    if b"0 A\n1 To\n" not in data or b"(Exported words" not in data or b" Tp\n" not in data:
        raise StepFailure(f"{path!r} holds no text object with the typed words")
    dark = ghostscript_dark_pixels(path, os.path.join(folder, "words.ppm"))
    # The frame stands from an inch to six inches across and from one to two and a half down;
    # at 72 pixels to the inch its first line lies in the top half inch of it.
    inside = int(np.count_nonzero(dark[72:180, 72:432]))
    below = int(np.count_nonzero(dark[200:, :]))
    if inside < 50 or below > 0:
        raise StepFailure(f"Ghostscript's page of {path!r} has {inside} dark pixels in the frame and {below} below it")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_frame_text_exported_to_illustrator)
