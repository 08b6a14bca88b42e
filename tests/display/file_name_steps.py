"""Steps of the display suite for file names outside ASCII: File > Export through the real file
dialog to "café.png" and "παράδειγμα.pdf", typed as a user types them, and the files checked with
ImageMagick's identify and qpdf. Mixed into the suite's class."""

import importlib
import os
import subprocess
import sys
import time


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


class FileNameSteps:
    """Uses the suite's app and accept_file_dialog."""

    def type_any_text(self, text):
        """Types text as the keyboard would. A character the keymap lacks gets a spare key of its
        own first (xmodmap), so that typing it is an ordinary key press: xdotool's own remapping
        of one key for each such character loses characters when the machine is busy."""
        self.map_characters(ch for ch in text if not ch.isascii())
        for ch in text:
            self.x.xdotool("type", "--delay", "60", ch)
            time.sleep(0.05)

    def map_characters(self, characters):
        wanted = sorted({f"U{ord(ch):04X}" for ch in characters})
        if not wanted:
            return
        table = subprocess.run(["xmodmap", "-pke"], env=self.x.env(), capture_output=True, text=True,
                               timeout=20, check=True).stdout
        mapped = set(table.split())
        spare = [int(line.split()[1]) for line in table.splitlines()
                 if line.startswith("keycode") and line.split("=")[1].strip() == ""]
        missing = [k for k in wanted if k not in mapped]
        if len(missing) > len(spare):
            raise _suite().StepFailure(f"no spare keys left for {missing}")
        # Each key carries its character unshifted and shifted, so no modifier state matters.
        expressions = [arg for code, keysym in zip(spare, missing)
                       for arg in ("-e", f"keycode {code} = {keysym} {keysym}")]
        if expressions:
            subprocess.run(["xmodmap", *expressions], env=self.x.env(), check=True, timeout=20)
            time.sleep(0.3)

    def choose_export_path(self, path):
        """Ctrl+E, the path typed into the file dialog and Return, which closes it."""
        wait_until = _suite().wait_until
        app = self.app
        app.x.activate(app.main_window())
        before = {w.id for w in app.dialogs()}
        app.x.key("ctrl+e")
        chooser = wait_until(lambda: next((w for w in app.dialogs() if w.id not in before), None), 8,
                             "Ctrl+E opened no file dialog")
        chooser = app._settled(chooser)
        app.x.activate(chooser)
        app.x.key("ctrl+a")
        self.type_any_text(path)
        self.accept_file_dialog(chooser, "the export's file dialog did not close on Return")

    def export_through_dialog(self, path, settings_title):
        """Ctrl+E, the path typed into the file dialog, then the export's own settings dialog
        (titled settings_title) accepted with Return."""
        StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
        app = self.app
        self.choose_export_path(path)
        settings = app.wait_window(settings_title, 8)
        app.x.activate(settings)
        app.x.key("Return")
        app.wait_gone(settings, 6, f"Return did not close {settings_title!r}")
        if not wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 15,
                          f"the export wrote nothing at {path!r} (the folder holds "
                          f"{sorted(os.listdir(os.path.dirname(path)))})"):
            raise StepFailure(f"no file at {path!r}")
        stray = [n for n in os.listdir(os.path.dirname(path)) if n.startswith("~qm") or "\ufffd" in n]
        if stray:
            raise StepFailure(f"the export left stray files beside {path!r}: {stray}")

    def step_export_to_foreign_names(self):
        StepFailure = _suite().StepFailure
        app = self.app
        folder = os.path.join(app.documents, "exports")
        os.makedirs(folder, exist_ok=True)

        png = os.path.join(folder, "café.png")
        self.export_through_dialog(png, "Bitmap Export")
        identified = subprocess.run(["identify", "-format", "%m %w %h", png], capture_output=True, text=True,
                                    timeout=30)
        fields = identified.stdout.split()
        if identified.returncode != 0 or len(fields) != 3 or fields[0] != "PNG" or int(fields[1]) < 1:
            raise StepFailure(f"{png!r} is not a PNG picture: {identified.stdout!r} {identified.stderr.strip()!r}")

        pdf = os.path.join(folder, "παράδειγμα.pdf")
        self.export_through_dialog(pdf, "PDF Export Options")
        checked = subprocess.run(["qpdf", "--check", pdf], capture_output=True, text=True, timeout=60)
        if checked.returncode != 0:
            raise StepFailure(f"qpdf finds {pdf!r} damaged: {(checked.stdout + checked.stderr).strip()[-300:]}")

        names = sorted(os.listdir(folder))
        if names != sorted(["café.png", "παράδειγμα.pdf"]):
            raise StepFailure(f"the exports folder holds {names}, not the two files under their names")
