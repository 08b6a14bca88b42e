"""What the display steps of the program's modeless text dialogs (the Speller, Find and Replace)
share: the message box such a dialog's request ends with, answered, and the dialog closed."""

import importlib
import sys


def _suite():
    """The suite's module: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def message_box_beside(suite, dialog):
    """A message box among the windows beside the main one and the dialog, or None."""
    title = _suite().MAIN_TITLE
    return next((w for w in suite.app.dialogs() if w.name == title and w.id != dialog.id and w.width < 900), None)


def answer_message_and_close(suite, dialog, shot, what, dialog_name):
    """Waits for the message box the dialog's request shows (what names the request), keeps a
    screenshot named shot, answers it with Return, then closes the dialog with Escape and
    activates the main window again."""
    app, x = suite.app, suite.x
    box = _suite().wait_until(lambda: message_box_beside(suite, dialog), 5,
                              f"{what} showed no message (windows: {app.top_levels()})")
    app.wait_painted(box)
    suite.keep_shot(shot)
    x.key("Return")
    app.wait_gone(box, 4, f"Return did not close the message after {what}")
    x.activate(dialog)
    x.key("Escape")
    app.wait_gone(dialog, 4, f"Escape did not close the {dialog_name}")
    x.activate(app.main_window())


def typed_frame_with_dialog(suite, text, menu_letter, item_letter, title):
    """A new page's frame typed with the text, the caret put back at its start, and the dialog
    the menu item opens; answers the main window, the page's inch-to-screen mapping and the
    dialog."""
    import time
    app, x = suite.app, suite.x
    main, page, inch, at = suite.new_page()
    frame = at(1.0, 1.5) + at(6.0, 3.0)
    suite.draw_text_frame(main, frame[:2], frame[2:])
    suite.type_paragraphs(text)
    # The dialogs work from the caret: from the start of the text.
    x.key("ctrl+Home")
    time.sleep(0.3)
    app.choose(menu_letter, item_letter)
    return main, at, app.wait_window(title)
