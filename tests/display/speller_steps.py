"""Steps of the display suite for spelling: a frame holding a misspelled word is checked from
Tools > Spell Check Object...; the Speller shows the word and a suggestion, Change puts the
suggestion into the story, the check ends with its message, and Edit's Undo brings the word back.
The suite registers them through steps(suite)."""

import importlib
import sys
import time


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def step_speller_changes_a_word_and_undo_restores_it(suite):
    """The Speller finds "speling" in a frame, offers "spelling", changes it, ends with "Finished
    the spelling check", and Undo gives the frame its own word back."""
    module = _suite()
    StepFailure = module.StepFailure
    app, x = suite.app, suite.x
    # The check starts at the caret: from the start of the text.
    main, at, speller = __import__("modeless_dialog").typed_frame_with_dialog(suite, "A speling test", "o", "s",
                                                                              "Speller: ")
    x.activate(speller)
    x.key("alt+s")
    time.sleep(0.8)
    suite.wait_layout(lambda l: l.story() == "A speling test\r", "Start changed the story")
    shot = app.wait_painted(speller)
    suite.keep_shot("speller-word")
    if shot.dark_count(0, 0, shot.width, shot.height) < 200:
        raise StepFailure("the Speller shows no word and no suggestion after Start")
    x.activate(speller)
    x.key("alt+c")
    layout = suite.wait_layout(lambda l: l.story() == "A spelling test\r",
                               "Change did not put the suggestion \"spelling\" into the story")
    __import__("modeless_dialog").answer_message_and_close(suite, speller, "speller-finished",
                                                           "the check after Change", "Speller")
    x.key("ctrl+z")
    suite.wait_layout(lambda l: l.story() == "A speling test\r", "Undo did not bring the misspelled word back")
    suite.keep_shot("speller-undone")
    if layout is None:
        raise StepFailure("no layout of the checked frame")
    suite.leave_text(main, at(4.0, 7.0))


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_speller_changes_a_word_and_undo_restores_it)
