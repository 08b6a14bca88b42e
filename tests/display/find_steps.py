"""Steps of the display suite for Find and Replace: Edit > Replace... opens beside a typed frame,
Replace All changes every occurrence, Find Next of a word the frame lacks ends with "Text Not
Found", and Edit's Undo takes the replacements back one by one. The suite registers them through
steps(suite)."""

import importlib
import sys


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def step_find_replace_all_and_undo(suite):
    """Replace All turns both "cat"s of a frame into "dog", Find Next of "owl" answers "Text Not
    Found", and two Undos bring the frame's own words back."""
    module = _suite()
    StepFailure = module.StepFailure
    app, x = suite.app, suite.x
    main, at, dialog = __import__("modeless_dialog").typed_frame_with_dialog(suite, "a cat sat by a cat", "e", "e",
                                                                             "Replace")
    shot = app.wait_painted(dialog)
    suite.keep_shot("find-replace-open")
    if shot.dark_count(0, 0, shot.width, shot.height) < 100:
        raise StepFailure("the Replace dialog shows no controls")
    x.activate(dialog)
    x.key("alt+n")
    x.key("ctrl+a")
    x.type_text("cat")
    x.key("alt+p")
    x.key("ctrl+a")
    x.type_text("dog")
    # Alt+A and Alt+F open the main window's Arrange and File menus even from the dialog: the
    # buttons are reached by Tab (past Match Case, Find Next and Replace) and Return.
    x.key("Tab", "Tab", "Tab", "Tab", "space")
    suite.wait_layout(lambda l: l.story() == "a dog sat by a dog\r",
                      "Replace All did not turn both \"cat\"s into \"dog\"")
    suite.keep_shot("find-replace-all")
    x.activate(dialog)
    x.key("alt+n")
    x.key("ctrl+a")
    x.type_text("owl")
    x.key("Return")
    __import__("modeless_dialog").answer_message_and_close(suite, dialog, "find-not-found",
                                                           "Find Next of a missing word", "Replace dialog")
    x.key("ctrl+z")
    suite.wait_layout(lambda l: l.story() == "a dog sat by a cat\r", "Undo did not take back the last replacement")
    x.key("ctrl+z")
    suite.wait_layout(lambda l: l.story() == "a cat sat by a cat\r", "Undo did not take back the first replacement")
    suite.keep_shot("find-undone")
    suite.leave_text(main, at(4.0, 7.0))


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_find_replace_all_and_undo)
