"""Steps of the display suite for frame text on the desktop's clipboard: text copied in one running
program is pasted into a second one, which composes it as the first did, and plain text offered by
another X client (xclip) arrives in a frame with the character that code page 1252 lacks replaced
and the status bar saying so once. Mixed into the suite's class."""

import importlib
import os
import shutil
import subprocess
import sys
import time


def _suite():
    """The suite's module, for its StepFailure, wait_until, Program and TextLayout."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


TEXT_OBJECT_MIME = 'application/x-qt-windows-mime;value="Text Object"'


class ClipboardSteps:
    """Uses the suite's app, new_page, draw_text_frame, type_paragraphs and wait_layout."""

    def clipboard_targets(self):
        """The MIME types the clipboard's owner offers, as another X client asks for them."""
        done = subprocess.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"], env=self.x.env(),
                              capture_output=True, text=True, timeout=10)
        return done.stdout.split("\n") if done.returncode == 0 else []

    def start_second_program(self):
        """A second copy of the program on the same display, with files of its own; its main
        window is the one that was not there before."""
        suite = _suite()
        root = os.path.join(self.root, "second")
        os.makedirs(root, exist_ok=True)
        second = suite.Program(self.x, self.args.program, root)
        second.skip_tips_at_start_up()
        before = {w.id for w in self.app.top_levels()}
        second.launch()

        def new_main():
            found = [w for w in self.app.top_levels()
                     if w.id not in before and w.name.startswith(suite.MAIN_TITLE) and w.width > 600]
            return max(found, key=lambda w: w.width * w.height) if found else None

        second.main = suite.wait_until(new_main, 25, "the second program showed no main window within 25 s")
        second.find_main = lambda: second.main
        second.wait_painted(second.main, 3)
        return second

    def status_message(self, log):
        """The status bar's message pane as the program's last paint wrote it."""
        try:
            with open(log) as f:
                lines = [line for line in f.read().splitlines() if line.startswith("status ")]
        except OSError:
            return None
        return lines[-1][len("status "):] if lines else None

    def step_text_between_programs(self):
        StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
        if shutil.which("xclip") is None:
            raise StepFailure("xclip is not installed (tools/install-deps.sh installs it)")
        first = self.app
        main, page, inch, at = self.new_page()
        frame = at(1.0, 1.5) + at(6.5, 4.0)
        self.draw_text_frame(main, frame[:2], frame[2:])
        copied = self.type_paragraphs("Copied between programs", "with its formats")
        # Select All takes the frame's characters; Copy offers them in both forms at once.
        self.x.key("ctrl+a")
        time.sleep(0.3)
        self.x.key("ctrl+c")
        targets = wait_until(lambda: (lambda t: t if TEXT_OBJECT_MIME in t else None)(self.clipboard_targets()), 5,
                             f"Copy put no {TEXT_OBJECT_MIME!r} on the clipboard (it offers {self.clipboard_targets()})")
        if not any(t.startswith("text/plain") or t in ("UTF8_STRING", "STRING") for t in targets):
            raise StepFailure(f"Copy put no plain text beside the program's own format (targets {targets})")

        second = self.start_second_program()
        self.app = second
        xclip = None
        try:
            main2, page2, inch2, at2 = self.new_page()
            frame2 = at2(1.0, 1.5) + at2(6.5, 4.0)
            self.draw_text_frame(main2, frame2[:2], frame2[2:])
            self.x.key("ctrl+v")
            text = "Copied between programs\rwith its formats\r"
            pasted = self.wait_layout(lambda l: l.story().startswith(text) and l.text().startswith(text),
                                      "the second program's paste did not bring the copied text")
            # The same characters, composed at the same places within the frame.
            fx, fy = copied.frames[0]["rect"][:2]
            gx, gy = pasted.frames[0]["rect"][:2]
            there = [(c, x - fx, y - fy) for c, x, y in copied.chars()[:len(text)]]
            here = [(c, x - gx, y - gy) for c, x, y in pasted.chars()[:len(text)]]
            if there != here:
                wrong = next(i for i, (a, b) in enumerate(zip(there, here)) if a != b)
                self.keep_shot("clipboard-second-program")
                raise StepFailure(f"the pasted text is composed differently from the copied text, first at "
                                  f"character {wrong}: {here[wrong]} against {there[wrong]}")

            # Plain text from another client, pasted at the caret after the text: one character
            # outside code page 1252.
            xclip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"], env=self.x.env(),
                                     stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            xclip.stdin.write("Caf\u00e9 \u2603 na\u00efve\n".encode("utf-8"))
            xclip.stdin.close()
            wait_until(lambda: "UTF8_STRING" in self.clipboard_targets() or
                       any(t.startswith("text/plain") for t in self.clipboard_targets()), 5,
                       "xclip did not take the clipboard")
            self.x.activate(main2)
            self.x.key("ctrl+v")
            plain = "Caf\u00e9 ? na\u00efve\r"
            layout = self.wait_layout(lambda l: plain in l.story(),
                                      f"the text from xclip did not arrive as {plain!r}")
            message = wait_until(lambda: self.status_message(second.layout_log), 5,
                                 "the program wrote no status line into its layout record")
            if "1 pasted character" not in message:
                self.keep_shot("clipboard-xclip")
                raise StepFailure(f"the status bar does not say that one character was replaced: {message!r}")
            if layout.story().count("?") != 1:
                raise StepFailure(f"the frame's story holds {layout.story()!r}")
            self.keep_shot("clipboard-xclip")
        finally:
            if xclip is not None and xclip.poll() is None:
                xclip.terminate()
                xclip.wait(timeout=5)
            second.stop()
            self.app = first
