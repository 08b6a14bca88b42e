#!/usr/bin/python3
"""The real program on a real X server, used as a user would use it.

Starts Xvfb (on a display it picks itself) with openbox, runs build/quillomark there on the xcb
platform with a private HOME and XDG_CONFIG_HOME, and goes through start-up, the menus, New,
Save As (file dialog and Save Options), reopening, About, Tips of the Day, New From Template,
resizing and maximising with the rulers, Cascade and closing a maximised document, Print
Preview, Print to a PDF file, a text frame drawn, typed into and edited with the mouse and the keys,
saved and reopened, drawing a rectangle and a circle, moving, undoing and deleting, and Exit. Each step checks what the screen shows or what the program wrote. A failing step says why
and leaves a screenshot in the artifacts folder; the program is started afresh when a step
leaves it unusable, so the other steps still run.

Exit status: 0 all steps passed, 1 some failed, 77 skipped (no X server can start here).
"""

import argparse
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

import numpy as np

# The helpers beside this file are imported from the source tree, which stays clean of caches.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictures  # noqa: E402
import step_results  # noqa: E402
from pictures import Finding  # noqa: E402
from xsession import SessionUnavailable, XSession, die_with_parent  # noqa: E402
from file_name_steps import FileNameSteps  # noqa: E402
from frame_shape_steps import FrameShapeSteps  # noqa: E402
from char_format_steps import CharFormatSteps  # noqa: E402
from clipboard_steps import ClipboardSteps  # noqa: E402

SKIPPED = 77
MAIN_TITLE = "Quillomark"
OLE_MAGIC = bytes.fromhex("D0CF11E0A1B11AE1")


class StepFailure(Exception):
    pass


def wait_until(predicate, timeout, what, interval=0.05):
    """Polls until predicate() gives something true; fails the step with `what` otherwise."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise StepFailure(what)
        time.sleep(interval)


def bound_steps(suite, *functions):
    """The steps of a steps file, functions of the suite, bound to it and named as the suite
    names its own."""
    def bound(function):
        def step():
            function(suite)
        step.__name__ = function.__name__
        return step
    return [bound(f) for f in functions]


class Dialog:
    """A dialog of the program, with its controls' places from the template's dialog units."""

    def __init__(self, window, template_width, template_height):
        self.window = window
        self.sx = window.width / template_width
        self.sy = window.height / template_height

    def rect(self, x, y, w, h):
        return (self.window.x + x * self.sx, self.window.y + y * self.sy,
                self.window.x + (x + w) * self.sx, self.window.y + (y + h) * self.sy)

    def centre_of(self, x, y, w, h):
        x0, y0, x1, y1 = self.rect(x, y, w, h)
        return (x0 + x1) / 2, (y0 + y1) / 2

    def local(self, x, y, w, h):
        x0, y0, x1, y1 = self.rect(x, y, w, h)
        return x0 - self.window.x, y0 - self.window.y, x1 - self.window.x, y1 - self.window.y


class Program:
    """The program under test and the user's files."""

    def __init__(self, x, binary, root):
        self.x = x
        self.binary = binary
        self.root = root
        self.home = os.path.join(root, "home")
        self.config = os.path.join(self.home, ".config")
        self.documents = os.path.join(self.home, "Documents")
        for folder in (self.home, self.config, self.documents):
            os.makedirs(folder, exist_ok=True)
        runtime = os.path.join(root, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.runtime = runtime
        self.layout_log = os.path.join(root, "text-layout.txt")
        self.proc = None
        self.main = None
        self.starts = 0

    def env(self):
        env = self.x.env()
        env.update({"QT_QPA_PLATFORM": "xcb", "HOME": self.home, "XDG_CONFIG_HOME": self.config,
                    "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
                    "XDG_RUNTIME_DIR": self.runtime, "LC_ALL": "C.UTF-8",
                    # Every paint writes there what the page's text frames composed.
                    "QUILLOMARK_TEXT_LAYOUT_LOG": self.layout_log})
        for name in ("QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "SESSION_MANAGER"):
            env.pop(name, None)
        return env

    def launch(self):
        self.starts += 1
        log = open(os.path.join(self.root, f"quillomark-{self.starts}.log"), "w")
        self.proc = subprocess.Popen([self.binary], cwd=self.home, env=self.env(), stdout=log, stderr=log,
                                     preexec_fn=die_with_parent)
        self.main = None

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def stop(self):
        if self.proc is None:
            return
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc = None
        self.main = None

    def skip_tips_at_start_up(self):
        # A restart after a failure should not meet the start-up tip again.
        folder = os.path.join(self.config, "quillomark")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "quillomark.ini"), "w") as f:
            f.write("[Options]\nShowTipAtStartUp=0\n")

    # --- Windows of the program ---

    def windows(self):
        return self.x.windows()

    def top_levels(self):
        return [w for w in self.windows() if not w.popup]

    def popups(self):
        return [w for w in self.windows() if w.popup]

    def find_main(self):
        candidates = [w for w in self.top_levels() if w.name.startswith(MAIN_TITLE)
                      and w.name != MAIN_TITLE + " Save Options" and w.width > 600]
        return max(candidates, key=lambda w: w.width * w.height) if candidates else None

    def main_window(self):
        if self.main is not None:
            fresh = self.x.refresh(self.main)
            if fresh is not None:
                self.main = fresh
                return fresh
        self.main = self.find_main()
        return self.main

    def main_title(self):
        main = self.main_window()
        return main.name if main else ""

    def dialogs(self):
        main = self.main_window()
        return [w for w in self.top_levels() if main is None or w.id != main.id]

    def window_titled(self, title):
        for w in self.top_levels():
            if w.name == title:
                return w
        return None

    def wait_window(self, title, timeout=8, template=None):
        window = wait_until(lambda: self.window_titled(title), timeout,
                            f"no window titled {title!r} appeared within {timeout} s "
                            f"(windows: {self.top_levels()})")
        window = self._settled(window)
        return Dialog(window, *template) if template else window

    def _settled(self, window, timeout=2):
        # A new window can be moved by the window manager just after it maps: wait for a still place.
        last = None
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            fresh = self.x.refresh(window)
            if fresh is None:
                return window
            place = (fresh.x, fresh.y, fresh.width, fresh.height)
            if place == last:
                return fresh
            last, window = place, fresh
            time.sleep(0.1)
        return window

    def wait_gone(self, window, timeout=5, what=None):
        wait_until(lambda: self.x.refresh(window) is None, timeout,
                   what or f"{window.name!r} is still open {timeout} s later")

    def wait_main_title(self, test, timeout, what):
        return wait_until(lambda: test(self.main_title()), timeout, f"{what} (the title is {self.main_title()!r})")

    def capture_main_client(self):
        main = self.main_window()
        if main is None:
            raise StepFailure("the main window is gone")
        return self.x.capture_window(main)

    def wait_painted(self, window, timeout=5):
        """Waits for a window to stop changing (a paint after a change arrives a little later)."""
        previous = None
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            fresh = self.x.refresh(window) or window
            shot = self.x.capture_window(fresh)
            if previous is not None and shot.data == previous.data:
                return shot
            previous = shot
            time.sleep(0.15)
        return previous

    # --- Menus, as a user opens them ---

    def menu_bar_titles(self, shot):
        """The menu bar's titles: runs of dark text on the first text band of the main window."""
        dark = shot.dark(90)[:60, :min(shot.width, 900)]
        rows = np.flatnonzero(dark.any(axis=1))
        if len(rows) == 0:
            return []
        y0 = int(rows[0])
        used = dark[y0:y0 + 12].any(axis=0)
        # Letters of a title are close; titles are apart by more than a few pixels.
        titles = pictures.runs(pictures.close_gaps(used, 7), 1)
        return [(s + n / 2, y0 + 6) for s, n in titles]

    def open_menu(self, letter):
        """Opens a menu of the bar with its mnemonic and returns its popup, once it is drawn (a key
        pressed before the menu takes the keyboard would go to the frame)."""
        main = self.main_window()
        if self.popups():
            # A tooltip under a resting mouse, or a menu left open: move away, close it.
            self.x.move_mouse(main.x + main.width // 2, main.y + main.height // 2)
            self.x.key("Escape")
            wait_until(lambda: not self.popups(), 3, "a menu or tooltip stayed open")
        self.x.activate(main)
        self.x.key(f"alt+{letter}")
        popup = wait_until(lambda: (self.popups() or [None])[0], 4, f"Alt+{letter.upper()} opened no menu")
        popup = self._settled(popup, 1)
        self.wait_painted(popup, 1)
        return popup

    def choose(self, menu_letter, item_letter):
        """A menu's item by its mnemonic; "Return" takes the first item, which a menu opened
        from the keyboard highlights (Window's C is shared by several items)."""
        self.open_menu(menu_letter)
        self.x.key(item_letter)
        try:
            wait_until(lambda: not self.popups(), 3, f"the menu stayed open after pressing {item_letter!r} in it "
                                                     f"(the item is greyed or has no such mnemonic)")
        except StepFailure:
            self.x.key("Escape", "Escape")
            raise


class Suite(FileNameSteps, CharFormatSteps, FrameShapeSteps, ClipboardSteps):
    def __init__(self, args):
        self.args = args
        self.results = []
        self.artifacts = args.artifacts
        self.saved = None
        self.maximised_reference = None

    # --- Running ---

    def run(self):
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts, exist_ok=True)
        step_results.start(self.args.results)
        root = tempfile.mkdtemp(prefix="quillomark-display-")
        self.root = root
        x = XSession(root, number=self.args.display)
        try:
            try:
                x.start()
            except SessionUnavailable as e:
                print(f"SKIPPED: the display suite needs an X server: {e}")
                step_results.skip_all(self.args.results, str(e))
                return SKIPPED
            self.x = x
            self.app = Program(x, self.args.program, root)
            print(f"X server {x.display_name}, files in {root}")
            started = time.monotonic()
            self.run_step(self.step_start_up, recover=False)
            self.run_step(self.step_tip_at_start_up, recover=False)
            for step in self.steps():
                self.run_step(step)
            self.run_step(self.step_exit_from_menu, recover=False)
            elapsed = time.monotonic() - started
        finally:
            if hasattr(self, "app"):
                self.app.stop()
            x.stop()
        failed = [name for name, ok, _ in self.results if not ok]
        print(f"\n{len(self.results) - len(failed)} of {len(self.results)} steps passed in {elapsed:.0f} s")
        if failed:
            print("failed: " + ", ".join(failed))
            print(f"screenshots of failing steps and the program's output: {self.artifacts}")
            self._keep_logs()
        shutil.rmtree(root, ignore_errors=True)
        return 1 if failed else 0

    def _keep_logs(self):
        for name in os.listdir(self.root):
            if name.endswith(".log"):
                shutil.copy(os.path.join(self.root, name), self.artifacts)

    def steps(self):
        return [self.step_menus, self.step_rulers_at_start_up,
                self.step_new, self.step_save_as, self.step_reopen, self.step_empty_file_refused,
                self.step_about, self.step_tips_of_the_day, self.step_new_from_template,
                self.step_resize_and_maximise, self.step_close_maximised,
                # While the documents are still maximised: the next one after all are closed
                # opens as the last one was. Cascade then leaves them un-maximised.
                self.step_toolbars_without_document, self.step_cascade,
                self.step_print_preview, self.step_print_to_pdf,
                __import__("print_preview_steps").PrintPreviewSteps(self).step_preview_thin_lines,
                self.step_text_where_composed, self.step_text_frame_editing,
                self.step_frame_shape,
                self.step_bold_word,
                __import__("para_format_steps").ParaFormatSteps(self).step_centred_paragraph,
                self.step_text_between_programs,
                *__import__("dialog_focus_steps").steps(self),
                # Last: it leaves a drawing behind, which the printing steps must not meet.
                self.step_draw_shapes,
                # Exports the drawing left behind.
                self.step_export_to_foreign_names, *__import__("view_text_steps").steps(self),
                *__import__("group_handles_steps").steps(self), *__import__("keys_wheel_steps").steps(self),
                __import__("import_steps").ImportSteps(self).step_import_waits_and_escape_drops_it,
                __import__("import_steps").ImportSteps(self).step_pages_panel_shows_the_page_at_once,
                *__import__("snap_grid_steps").steps(self),
                *__import__("frame_text_export_steps").steps(self),
                *__import__("frame_pdf_text_steps").steps(self),
                *__import__("embedded_object_steps").steps(self),
                *__import__("text_block_steps").steps(self),
                *__import__("autoshape_text_steps").steps(self),
                *__import__("text_block_export_steps").steps(self),
                *__import__("text_block_turn_steps").steps(self),
                *__import__("text_block_clipboard_steps").steps(self),
                *__import__("scroll_backing_steps").steps(self),
                *__import__("open_focus_steps").steps(self),
                *__import__("table_steps").steps(self),
                *__import__("label_steps").steps(self),
                *__import__("speller_steps").steps(self),
                *__import__("paragraph_dialog_steps").steps(self),
                *__import__("select_font_steps").steps(self),
                *__import__("text_path_steps").steps(self),
                *__import__("artistic_text_steps").steps(self),
                *__import__("format_bar_steps").steps(self),
                *__import__("table_cells_steps").steps(self),
                *__import__("table_rows_steps").steps(self),
                *__import__("table_format_steps").steps(self),
                *__import__("find_steps").steps(self),
                *__import__("symbol_steps").steps(self),
                *__import__("graphic_symbol_steps").steps(self)]

    def run_step(self, step, recover=True):
        name = step.__name__[len("step_"):]
        started = time.monotonic()
        try:
            if recover:
                self.make_ready()
            step()
        except (StepFailure, Finding, subprocess.SubprocessError, OSError) as e:
            shot = os.path.join(self.artifacts, f"{len(self.results) + 1:02d}-{name}.png")
            self.x.save_screen(shot)
            self.record(name, False, f"{e} (screenshot: {shot})")
            print(f"FAIL {name} ({time.monotonic() - started:.1f} s): {e}\n     screenshot: {shot}", flush=True)
            return
        except Exception:
            shot = os.path.join(self.artifacts, f"{len(self.results) + 1:02d}-{name}.png")
            self.x.save_screen(shot)
            self.record(name, False, f"error in the driver (screenshot: {shot}):\n{traceback.format_exc()}")
            print(f"FAIL {name}: error in the driver\n{traceback.format_exc()}", flush=True)
            return
        self.record(name, True, "")
        print(f"ok   {name} ({time.monotonic() - started:.1f} s)", flush=True)

    def record(self, name, ok, message):
        """Keeps a step's outcome, and writes it at once to the results file when there is one, so
        that each step's own test can tell it even when the suite is cut off later."""
        self.results.append((name, ok, message))
        step_results.append(self.args.results, name, ok, message)

    def step_names(self):
        """The names of every step in the order they run, the first two and the last included."""
        every = [self.step_start_up, self.step_tip_at_start_up, *self.steps(), self.step_exit_from_menu]
        return [step.__name__[len("step_"):] for step in every]

    def make_ready(self):
        """The main window alone, with a document: what each step starts from. A program that
        cannot get there (a dialog that does not close, a crash) is started again."""
        app = self.app
        if app.running() and app.main_window() is not None:
            for _ in range(3):
                if not app.popups() and not app.dialogs():
                    break
                self.x.key("Escape")
                time.sleep(0.3)
        if not app.running() or app.main_window() is None or app.popups() or app.dialogs():
            self.restart()
        main = app.main_window()
        if main.width < self.x.width - 100:
            self.x.wm_state(main, "add", "maximized_vert", "maximized_horz")
            wait_until(lambda: (lambda w: w is not None and w.width >= self.x.width - 100)(self.x.refresh(main)), 5,
                       "the main window did not maximise again")
        if "Untitled" not in app.main_title() and ".qmk" not in app.main_title():
            app.choose("f", "n")
            app.wait_main_title(lambda t: "Untitled" in t, 5, "File > New opened no document")

    def restart(self):
        app = self.app
        print("     (starting the program again)", flush=True)
        app.stop()
        app.skip_tips_at_start_up()
        app.launch()
        wait_until(app.main_window, 20, "the program did not show its main window again")
        wait_until(lambda: not app.dialogs(), 5, "a window stayed open over the main window after start-up")
        self.wait_menu_bar(9, "after starting again")

    def wait_menu_bar(self, count, when):
        """Waits for the menu bar to show `count` titles in black (it is greyed while busy)."""
        app = self.app
        return wait_until(lambda: (lambda t: t if len(t) >= count else None)(
            app.menu_bar_titles(app.wait_painted(app.main_window(), 2))), 6,
            f"{when}: the menu bar does not show the document's {count} menus in black")

    # --- The steps ---

    def step_start_up(self):
        app = self.app
        app.launch()
        splash_shots = []
        deadline = time.monotonic() + 25
        while time.monotonic() < deadline:
            if not app.running():
                raise StepFailure(f"the program ended during start-up (status {app.proc.returncode})")
            for w in app.top_levels():
                if not w.name.startswith(MAIN_TITLE) and w.name != "Tips of the day" and w.width > 100:
                    splash_shots.append(self.x.capture_window(w))
            if app.find_main() is not None:
                break
            time.sleep(0.02)
        main = wait_until(app.main_window, 1, "no main window titled 'Quillomark ...' within 25 s")
        try:
            shot = wait_until(lambda: (lambda s: s if s.black_fraction() < 0.5 else None)(app.wait_painted(main, 2)), 6, "")
        except StepFailure:
            raise StepFailure("the main window stays mostly black: it was not painted")
        # Where a maximised document's caption lies, if it shows one: cascaded windows lie elsewhere.
        self.maximised_reference = pictures.maximised_caption(shot)
        if splash_shots:
            if not any(s.black_fraction() < 0.5 and s.distinct_colours(0, 0, s.width, s.height) > 8
                       for s in splash_shots):
                raise StepFailure(f"the start-up window was mapped but never painted "
                                  f"({len(splash_shots)} captures, all black or blank)")
        if len(app.menu_bar_titles(shot)) < 8:
            raise StepFailure("the main window shows no menu bar with the document's menus")
        if "Untitled1" not in main.name:
            raise StepFailure(f"the start-up document is not in the title: {main.name!r}")
        if not splash_shots:
            print("     (the start-up window came and went between two looks; not checked)")

    def maximised(self, shot):
        return pictures.document_maximised(shot, self.maximised_reference)

    def step_tip_at_start_up(self):
        app = self.app
        tip = app.wait_window("Tips of the day", 8, (238, 143))
        shot = self.check_tip_dialog(tip)
        self.x.key("Return")
        app.wait_gone(tip.window, 4, "Return did not close the start-up tip (its Close is the default button)")
        self.check_painted_over(tip, shot, "the start-up tip's text area")

    def check_painted_over(self, dialog, shot, what):
        """A control that shows what lay beneath it was never painted: compare with the screen
        once the dialog is gone."""
        x0, y0, x1, y1 = dialog.local(8, 34, 222, 78)
        self.app.wait_painted(self.app.main_window(), 2)
        after = self.x.capture_window(dialog.window)
        # The text's own pixels: a painted tip's text is not in the same places on the window beneath.
        text = shot.dark()[int(y0):int(y1), int(x0):int(x1)]
        beneath = after.dark()[int(y0):int(y1), int(x0):int(x1)]
        same = (text & beneath).sum() / max(1, text.sum())
        if same > 0.9:
            raise StepFailure(f"{what} was never painted: it showed the window beneath it")

    def check_tip_dialog(self, tip):
        app = self.app
        main = app.main_window()
        shot = app.wait_painted(tip.window)
        x0, y0, x1, y1 = tip.local(8, 34, 222, 78)
        if shot.dark_count(x0, y0, x1, y1) < 40:
            raise StepFailure("the Tips of the Day dialog shows no tip text")
        # Inside its border a tip is text: long straight lines are the window beneath showing through.
        inner = shot.dark()[int(y0) + 4:int(y1) - 4, int(x0) + 4:int(x1) - 4]
        if any(pictures.runs(row, 40) for row in inner) or any(pictures.runs(col, 40) for col in inner.T):
            raise StepFailure("the Tips of the Day text area was not painted: lines of the window beneath show through")
        mx, my = main.centre()
        dx, dy = tip.window.centre()
        if abs(mx - dx) > 40 or abs(my - dy) > 40:
            raise StepFailure(f"the Tips of the Day dialog is not centred over the main window "
                              f"(its centre {dx:.0f},{dy:.0f}, the frame's {mx:.0f},{my:.0f})")
        return shot

    def step_menus(self):
        app = self.app
        main = app.main_window()
        titles = self.wait_menu_bar(9, "with a document")
        seen = []
        for i, (tx, ty) in enumerate(titles):
            app.x.click(main.x + tx, main.y + ty)
            popup = wait_until(lambda: (app.popups() or [None])[0], 4, f"clicking menu title {i + 1} opened no menu")
            popup = app._settled(popup, 1)
            menu = app.wait_painted(popup, 2)
            if menu.dark_count(0, 0, menu.width, menu.height, 180) < 60:
                raise StepFailure(f"menu {i + 1} opened blank")
            if any(menu.data == other for other in seen):
                raise StepFailure(f"menu {i + 1} shows the same items as an earlier menu")
            seen.append(menu.data)
            if i == 0:
                # File's last item is Exit: its text must be black, not greyed.
                if menu.dark_count(0, menu.height - 24, menu.width, menu.height, 60) < 8:
                    raise StepFailure("File > Exit is greyed")
            self.x.key("Escape")
            app.wait_gone(popup, 3, f"Escape did not close menu {i + 1}")
            wait_until(lambda: not app.popups(), 3, "a menu stayed open after Escape")

    def page_and_rulers(self):
        shot = self.app.wait_painted(self.app.main_window())
        page = pictures.find_page(shot)
        if page is None:
            raise Finding("the view shows no page (no page border found)")
        horizontal, vertical = pictures.find_rulers(shot, page)
        return shot, page, horizontal, vertical

    def check_rulers(self, when):
        shot = self.app.wait_painted(self.app.main_window())
        deadline = time.monotonic() + 4
        while shot.black_fraction() > 0.2 and time.monotonic() < deadline:
            time.sleep(0.2)
            shot = self.app.wait_painted(self.app.main_window(), 1)
        if shot.black_fraction() > 0.2:
            raise StepFailure(f"{when}: the main window was not repainted (a black area covers "
                              f"{shot.black_fraction():.0%} of it)")
        shot, page, horizontal, vertical = self.page_and_rulers()
        try:
            pictures.check_ruler_zero(horizontal, page[0], "horizontal")
            pictures.check_ruler_zero(vertical, page[1], "vertical")
        except Finding as e:
            raise StepFailure(f"{when}: {e}")
        return shot, page, horizontal

    def step_rulers_at_start_up(self):
        shot, page, horizontal = self.check_rulers("at start-up")
        if not self.maximised(shot):
            raise StepFailure("the start-up document is not maximised (its window does not fill the frame)")
        view_width = horizontal.span_end - horizontal.span_start
        if page[2] < 0.75 * view_width:
            raise StepFailure(f"the start-up zoom is not Page Width: the page is {page[2]} px wide "
                              f"in a view {view_width} px wide")

    def step_new(self):
        app = self.app
        before = app.main_title()
        app.choose("f", "n")
        app.wait_main_title(lambda t: t != before and "Untitled" in t, 5, "File > New gave no new document")
        shot = app.wait_painted(app.main_window())
        if pictures.find_page(shot) is None:
            raise StepFailure("the new document shows no page")
        if not self.maximised(shot):
            raise StepFailure("the new document opened un-maximised beside a maximised one")

    def save_as(self, path, answer):
        """File > Save As, the path typed into the file dialog, then the Save Options dialog
        answered with `answer` (a function given the dialog)."""
        app = self.app
        app.choose("f", "a")
        chooser = app.wait_window("Save As", 8)
        app.x.activate(chooser)
        app.x.key("ctrl+a")
        app.x.type_text(path)
        self.accept_file_dialog(chooser, "the file dialog did not close on Return")
        options = app.wait_window("Quillomark Save Options", 6, (164, 52))
        shot = app.wait_painted(options.window)
        # A drop-down list shows one line: below it, down to the buttons, only the dialog's face.
        face = shot.rgb(int(3 * options.sx), int(3 * options.sy))
        x0, y0, x1, y1 = options.local(58, 22, 99, 7)
        band = shot.colour_count(x0, y0, x1, y1, face)
        if band < 0.9 * (x1 - x0) * (y1 - y0):
            raise StepFailure("the Save Options drop-down list is drawn taller than one line, over the buttons")
        for label, (bx, by, bw, bh) in (("OK", (52, 31, 50, 14)), ("Cancel", (107, 31, 50, 14))):
            lx0, ly0, lx1, ly1 = options.local(bx + 8, by + 3, bw - 16, bh - 6)
            if shot.dark_count(lx0, ly0, lx1, ly1, 80) < 5:
                raise StepFailure(f"the Save Options {label} button shows no black label (greyed or covered)")
        answer(options)
        app.wait_gone(options.window, 4, "the Save Options dialog did not close")

    def accept_file_dialog(self, chooser, what):
        """Return in the file name field; the first may only take the completer's suggestion."""
        for _ in range(3):
            self.x.key("Return")
            try:
                self.app.wait_gone(chooser, 1.5)
                return
            except StepFailure:
                continue
        raise StepFailure(what)

    def step_save_as(self):
        app = self.app
        path = os.path.join(app.documents, "first.qmk")
        self.save_as(path, lambda d: self.x.key("Escape"))
        time.sleep(0.3)
        if os.path.exists(path) and os.path.getsize(path) > 0:
            raise StepFailure("Escape in Save Options (Cancel) still saved the document")
        title_before = app.main_title()

        def press_ok(options):
            self.x.click(*options.centre_of(52, 31, 50, 14))

        self.save_as(path, press_ok)
        wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 5,
                   f"Save As wrote no file at {path}")
        with open(path, "rb") as f:
            head = f.read(8)
        if head != OLE_MAGIC:
            raise StepFailure(f"the saved file is not a compound document (starts {head.hex()})")
        app.wait_main_title(lambda t: "first" in t, 4, f"the title does not show the saved name after {title_before!r}")
        self.saved = path

    def open_file(self, path, from_menu=False):
        """File > Open, from its accelerator or from the menu bar, the path typed into the dialog."""
        app = self.app
        if from_menu:
            app.choose("f", "o")
        else:
            app.x.activate(app.main_window())
            app.x.key("ctrl+o")
        chooser = app.wait_window("Open", 8)
        app.x.activate(chooser)
        app.x.key("ctrl+a")
        app.x.type_text(path)
        self.accept_file_dialog(chooser, "the Open dialog did not close on Return")

    def step_reopen(self):
        app = self.app
        if self.saved is None:
            raise StepFailure("nothing was saved to reopen (Save As failed)")
        app.wait_main_title(lambda t: "first" in t, 2, "the saved document is not the active one")
        app.choose("f", "c")
        app.wait_main_title(lambda t: "first" not in t, 5, "File > Close did not close the saved document")
        self.open_file(self.saved)
        app.wait_main_title(lambda t: "first" in t, 8, "the saved document did not reopen")
        if pictures.find_page(app.wait_painted(app.main_window())) is None:
            raise StepFailure("the reopened document shows no page")

    def step_empty_file_refused(self):
        app = self.app
        empty = os.path.join(app.documents, "empty.qmk")
        open(empty, "wb").close()
        before = app.main_title()
        self.open_file(empty)
        box = wait_until(lambda: next((w for w in app.dialogs() if w.width < 900), None)
                         or "empty" in app.main_title(), 5, "opening a 0-byte file gave no message")
        if box is True:
            raise StepFailure("the 0-byte file opened silently as a document")
        if box.name != MAIN_TITLE:
            raise StepFailure(f"the message box is titled {box.name!r}, not {MAIN_TITLE!r}")
        shot = app.wait_painted(box)
        if shot.dark_count(0, 0, shot.width, shot.height) < 40:
            raise StepFailure("the message box shows no text")
        self.x.key("Return")
        app.wait_gone(box, 4, "Return did not close the message box")
        time.sleep(0.3)
        if "empty" in app.main_title() or app.main_title() != before:
            raise StepFailure(f"the 0-byte file opened as a document: {app.main_title()!r}")

    def new_document(self):
        """A second document, so that a wrong one can become active."""
        app = self.app
        before = app.main_title()
        app.choose("f", "n")
        app.wait_main_title(lambda t: t != before and "Untitled" in t, 5, "File > New gave no new document")
        app.wait_painted(app.main_window())

    def step_about(self):
        app = self.app
        self.new_document()
        active = app.main_title()
        app.choose("h", "a")
        about = app.wait_window("About Quillomark", 6, (250, 166))
        shot = app.wait_painted(about.window)
        x0, y0, x1, y1 = about.local(40, 10, 140, 30)
        if shot.dark_count(x0, y0, x1, y1) < 40:
            raise StepFailure("the About box shows no name and copyright")
        # The OK button has the focus; Tab moves it to Copy Right, Space presses it.
        self.x.key("Tab", "space")
        try:
            notice = app.wait_window("Copy right", 5, (260, 178))
        except StepFailure:
            raise StepFailure("Tab then Space in the About box did not press Copy Right "
                              "(the box has no keyboard focus, or Tab does not move it)")
        text = app.wait_painted(notice.window)
        x0, y0, x1, y1 = notice.local(7, 7, 246, 142)
        if text.dark_count(x0, y0, x1, y1) < 60:
            raise StepFailure("the Copy right dialog shows no text")
        self.x.key("Return")
        app.wait_gone(notice.window, 4, "Return did not close the Copy right dialog")
        wait_until(lambda: self.x.refresh(about.window), 2, "the About box closed with the Copy right dialog")
        self.x.click(*about.centre_of(192, 8, 50, 14))
        app.wait_gone(about.window, 4, "clicking OK did not close the About box")
        time.sleep(0.3)
        if app.main_title() != active:
            raise StepFailure(f"after the About box another document became active: "
                              f"{app.main_title()!r} instead of {active!r}")

    def step_tips_of_the_day(self):
        app = self.app
        self.new_document()
        active = app.main_title()
        app.choose("h", "t")
        tip = app.wait_window("Tips of the day", 6, (238, 143))
        first = self.check_tip_dialog(tip)
        self.x.click(*tip.centre_of(126, 121, 50, 14))
        x0, y0, x1, y1 = tip.local(8, 34, 222, 78)
        before = first.region_bytes(x0, y0, x1, y1)
        wait_until(lambda: self.x.capture_window(tip.window).region_bytes(x0, y0, x1, y1) != before, 3,
                   "clicking Next Tip did not show another tip")
        self.x.key("Escape")
        app.wait_gone(tip.window, 4, "Escape did not close Tips of the Day")
        self.check_painted_over(tip, first, "the tip's text area")
        time.sleep(0.3)
        if app.main_title() != active:
            raise StepFailure(f"after Tips of the Day another document became active: "
                              f"{app.main_title()!r} instead of {active!r}")

    def step_new_from_template(self):
        app = self.app
        before = app.main_title()
        app.choose("f", "t")
        chooser = app.wait_window("Template", 6, (484, 362))
        shot = app.wait_painted(chooser.window)
        # Inside the list's frame: an entry shows as text or as the highlight of the selected one.
        x0, y0, x1, y1 = chooser.local(9, 20, 96, 312)
        rows, columns = shot.region(x0, y0, x1, y1).shape[:2]
        if rows * columns - shot.white_count(x0, y0, x1, y1) < 20:
            raise StepFailure("the Template dialog lists no category")
        x0, y0, x1, y1 = chooser.local(114, 7, 363, 327)
        if shot.distinct_colours(x0, y0, x1, y1) < 4:
            raise StepFailure("the Template dialog shows no template preview")
        self.x.key("Return")
        app.wait_gone(chooser.window, 5, "Return (Create From Template) did not close the Template dialog")
        app.wait_main_title(lambda t: t != before and ("Untitled" in t or "Flyer" in t), 6,
                            "New From Template opened no document")
        if pictures.find_page(app.wait_painted(app.main_window())) is None:
            raise StepFailure("the document made from the template shows no page")

    def step_resize_and_maximise(self):
        app = self.app
        main = app.main_window()
        self.x.wm_state(main, "remove", "maximized_vert", "maximized_horz")
        self.x.move_resize(main, 40, 40, 1200, 900)
        wait_until(lambda: (lambda w: w is not None and abs(w.width - 1200) < 30)(self.x.refresh(main)), 5,
                   "the main window did not take its new size")
        self.check_rulers("after resizing the main window")
        self.x.wm_state(main, "add", "maximized_vert", "maximized_horz")
        wait_until(lambda: (lambda w: w is not None and w.width > 1500)(self.x.refresh(main)), 5,
                   "the main window did not maximise")
        self.check_rulers("after maximising the main window")

    def step_cascade(self):
        app = self.app
        self.new_document()
        app.choose("w", "Return")
        shot = wait_until(lambda: (lambda s: s if not self.maximised(s) else None)(
            app.wait_painted(app.main_window())), 4, "Window > Cascade left the documents maximised")
        shot = self.wait_page(shot)
        self.check_cascaded_window(shot, "the active document")
        # Each document in turn, from the Window menu's list: every cascaded window shows its page.
        for number in ("1", "2"):
            before = app.main_title()
            app.choose("w", number)
            time.sleep(0.3)
            shot = self.wait_page(app.wait_painted(app.main_window()))
            if self.maximised(shot):
                raise StepFailure(f"after Cascade, document {number} of the Window menu shows no window "
                                  f"of its own (title {app.main_title()!r}, before {before!r})")
            self.check_cascaded_window(shot, f"document {number} of the Window menu")

    def wait_page(self, shot, timeout=3):
        """The view repaints a little after its window changes size: wait for its page."""
        deadline = time.monotonic() + timeout
        while pictures.find_page(shot) is None and time.monotonic() < deadline:
            time.sleep(0.2)
            shot = self.app.wait_painted(self.app.main_window(), 1)
        return shot

    @staticmethod
    def check_cascaded_window(shot, which):
        page = pictures.find_page(shot)
        if page is None:
            raise StepFailure(f"after Cascade {which} shows no page: its window is a title stub")
        if page[2] < 300:
            raise StepFailure(f"after Cascade {which}'s window is too small ({page[2]} px of page)")

    def step_close_maximised(self):
        app = self.app
        self.new_document()
        if not self.maximised(app.wait_painted(app.main_window())):
            raise StepFailure("the new document is not maximised like the one before it")
        before = app.main_title()
        app.choose("f", "c")
        app.wait_main_title(lambda t: t != before, 5, "File > Close did not close the maximised document")
        # The window manager may show the next document a moment after the title changed.
        def next_maximised():
            shot = app.wait_painted(app.main_window())
            return [shot] if self.maximised(shot) else None
        shot = wait_until(next_maximised, 4, "after closing the maximised document the next one is not maximised")[0]
        if pictures.find_page(shot) is None:
            raise StepFailure("after closing the maximised document the next one shows no page")

    def step_print_preview(self):
        app = self.app
        before = app.wait_painted(app.main_window())
        known = {w.id for w in app.top_levels()}
        app.choose("f", "v")
        time.sleep(0.5)
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            extra = [w for w in app.top_levels() if w.id not in known]
            if extra:
                raise StepFailure(f"Print Preview opened a window of its own instead of taking the main frame: {extra}")
            time.sleep(0.1)
        shot = app.wait_painted(app.main_window())
        wait_until(lambda: not self.ruler_visible(), 3,
                   "Print Preview did not take the main frame's client area (the view and its rulers still show)")
        shot = app.wait_painted(app.main_window())
        if shot.white_count(0, 0, shot.width, shot.height) < 0.1 * shot.width * shot.height:
            raise StepFailure("Print Preview shows no page")
        self.x.key("Escape")
        try:
            wait_until(lambda: pictures.find_page(app.wait_painted(app.main_window())) is not None
                       and self.ruler_visible(), 3, "Escape did not close Print Preview")
        except StepFailure:
            self.x.key("alt+c")
            wait_until(lambda: self.ruler_visible(), 3, "neither Escape nor Close ended Print Preview")

    def ruler_visible(self):
        try:
            _, _, horizontal, _ = self.page_and_rulers()
        except Finding:
            return False
        return len(horizontal.ticks) >= 3

    def step_print_to_pdf(self):
        app = self.app
        before = set(self.pdfs())
        app.choose("f", "p")
        dialog = app.wait_window("Print", 8)
        app.x.activate(dialog)
        self.x.key("Return")
        app.wait_gone(dialog, 6, "Return did not start printing from the Print dialog")
        pdf = wait_until(lambda: next((p for p in self.pdfs() if p not in before and self.complete(p)), None), 15,
                         "printing wrote no PDF file")
        self.check_pdf(pdf)

    def pdfs(self):
        found = []
        for folder, _, names in os.walk(self.app.home):
            found += [os.path.join(folder, n) for n in names if n.lower().endswith(".pdf")]
        return found

    @staticmethod
    def complete(path):
        try:
            with open(path, "rb") as f:
                f.seek(max(0, os.path.getsize(path) - 32))
                return b"%%EOF" in f.read()
        except OSError:
            return False

    def check_pdf(self, pdf):
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, timeout=30)
        if info.returncode != 0 or "Pages:" not in info.stdout:
            raise StepFailure(f"the printed PDF does not open: {info.stderr.strip()}")
        images = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True, timeout=30).stdout
        lossy = [line for line in images.splitlines()[2:] if " jpeg " in line or " jpx " in line]
        if lossy:
            raise StepFailure(f"the printed page is a lossy picture: {lossy[0].split()}")
        # Rendered at the page picture's own resolution: poppler's downsampling of a large picture
        # turns pure white into 254, which would hide what the printer wrote.
        out = os.path.join(self.root, "printed")
        subprocess.run(["pdftoppm", "-r", str(_page_picture_ppi(images)), "-f", "1", "-l", "1", "-gray", pdf, out],
                       check=True, timeout=60)
        page = next(os.path.join(self.root, n) for n in os.listdir(self.root) if n.startswith("printed"))
        with open(page, "rb") as f:
            data = f.read()
        pixels = np.frombuffer(_pgm_pixels(data), dtype=np.uint8)
        white = int(np.count_nonzero(pixels == 255))
        if white < 0.98 * pixels.size:
            raise StepFailure(f"the printed empty page is not white: {white} of {pixels.size} pixels are 255 "
                              f"(most common value {int(np.bincount(pixels).argmax())})")

    # --- Text frames ---

    def new_page(self):
        """A new document's page: the main window, its page (x, y, width) and a function giving
        a place on the page in inches from its top-left corner as main-window pixels."""
        app = self.app
        self.new_document()
        main = app.main_window()
        page = pictures.find_page(self.wait_page(app.wait_painted(main)))
        if page is None:
            raise StepFailure("the new document shows no page to draw on")
        px, py, length = page
        inch = length / 8.5
        return main, page, inch, lambda x, y: (px + x * inch, py + y * inch)

    def layout(self):
        """What the page's text frames composed, as the program wrote it at its last paint."""
        try:
            with open(self.app.layout_log) as f:
                return TextLayout(f.read())
        except OSError:
            return None

    def wait_layout(self, test, what, timeout=6):
        def ready():
            layout = self.layout()
            return layout if layout is not None and layout.frames and test(layout) else None
        try:
            return wait_until(ready, timeout, "")
        except StepFailure:
            layout = self.layout()
            if layout is None or not layout.frames:
                raise StepFailure(f"{what} (the page holds no text frame)")
            raise StepFailure(f"{what} (the page's first frame has the story {layout.story()!r} and composed "
                              f"and shows {layout.text()!r} of it)")

    def draw_text_frame(self, main, start, end):
        """The Text Frame tool (Ctrl+Shift+T) drags out a frame; then Edit Text (F5) and a click
        into it start the editing."""
        self.x.activate(main)
        self.x.key("ctrl+shift+t")
        self.x.drag(main.x + start[0], main.y + start[1], main.x + end[0], main.y + end[1])
        self.wait_layout(lambda l: len(l.frames) == 1, "the frame tool's drag made no text frame")
        self.x.key("F5")
        self.x.click(main.x + start[0] + 20, main.y + start[1] + 20)

    def type_paragraphs(self, *paragraphs):
        for i, paragraph in enumerate(paragraphs):
            if i:
                self.x.key("Return")
            self.x.type_text(paragraph)
        expected = "\r".join(paragraphs) + "\r"
        self.wait_layout(lambda l: l.story() == expected, f"the typed text {expected!r} did not reach the frame's story")
        return self.wait_layout(lambda l: l.text() == expected,
                                f"the frame's story holds the typed text {expected!r}, but the frame did not compose it")

    def leave_text(self, main, away):
        """The select tool (F2), and a click beside the frame: no caret, no handles."""
        self.x.key("F2")
        self.x.click(main.x + away[0], main.y + away[1])
        time.sleep(0.3)
        return self.app.wait_painted(main)

    def step_text_where_composed(self):
        """Glyphs are on the screen where the composition put the characters, and nowhere else
        in the frame."""
        main, page, inch, at = self.new_page()
        frame = at(1.0, 1.5) + at(6.5, 4.0)
        self.draw_text_frame(main, frame[:2], frame[2:])
        layout = self.type_paragraphs("Frames hold flowing text", "and a second paragraph")
        shot = self.leave_text(main, at(4.0, 7.0))
        layout = self.layout()
        dx, dy = layout.offset(page)
        # A line of the default 12-point text is a sixth of an inch high; a glyph lies in its cell.
        height = inch / 6
        boxes = []
        for (code, x, y), following in zip(layout.chars(), layout.chars()[1:] + [None]):
            right = following[1] if following is not None and following[2] == y and following[1] > x else x + inch / 8
            # Two pixels of slack: the page the screen shows is found to a pixel or so.
            box = (x + dx - 2, y + dy - 2, right + dx + 2, y + dy + height + 3)
            if chr(code) not in " \r":
                boxes.append(box)
                if shot.dark_count(*(int(round(v)) for v in box)) == 0:
                    self.keep_shot("text-glyphs")
                    raise StepFailure(f"no glyph of {chr(code)!r} on the screen where it was composed, "
                                      f"in {tuple(round(v) for v in box)} of the main window")
        # Inside the frame (away from its outline and handles) every dark pixel belongs to a glyph.
        fx0, fy0, fx1, fy1 = (int(round(v)) for v in frame)
        dark = shot.dark()[fy0 + 8:fy1 - 8, fx0 + 8:fx1 - 8].copy()
        for x0, y0, x1, y1 in boxes:
            dark[max(0, int(y0) - fy0 - 8):max(0, int(y1) + 1 - fy0 - 8),
                 max(0, int(x0) - fx0 - 8):max(0, int(x1) + 1 - fx0 - 8)] = False
        stray = np.argwhere(dark)
        if len(stray):
            self.keep_shot("text-glyphs")
            y, x = stray[0]
            raise StepFailure(f"{len(stray)} dark pixels in the frame lie outside every composed character, "
                              f"e.g. at {(fx0 + 8 + int(x), fy0 + 8 + int(y))} of the main window")

    def step_text_frame_editing(self):
        """A frame typed into; the caret moved with the mouse and the arrow keys; a word picked by
        a double-click and deleted, then Edit > Undo; saved, reopened, and the page shows the
        same pixels."""
        app = self.app
        main, page, inch, at = self.new_page()
        frame = at(1.0, 1.5) + at(6.5, 4.0)
        self.draw_text_frame(main, frame[:2], frame[2:])
        layout = self.type_paragraphs("Alpha beta gamma", "Delta epsilon")
        dx, dy = layout.offset(page)
        height = inch / 6

        def click_before(index, repeat=1):
            _, x, y = layout.chars()[index]
            self.x.click(main.x + x + dx + 1, main.y + y + dy + height / 2, repeat)

        # The mouse puts the caret before "Delta".
        click_before(len("Alpha beta gamma\r"))
        self.x.type_text("Z")
        layout = self.wait_layout(lambda l: l.text() == "Alpha beta gamma\rZDelta epsilon\r",
                                  "a click before 'Delta' did not put the caret there")
        # Two steps left: before "Z", then before the first paragraph's end.
        self.x.key("Left", "Left")
        self.x.type_text("!")
        layout = self.wait_layout(lambda l: l.text() == "Alpha beta gamma!\rZDelta epsilon\r",
                                  "two Left keys did not move the caret back past 'Z' and the paragraph end")
        # A double-click picks "beta"; Delete takes it away; Edit > Undo gives it back.
        beta = layout.text().index("beta")
        _, x0, y = layout.chars()[beta + 1]
        self.x.click(main.x + x0 + dx + 1, main.y + y + dy + height / 2, repeat=2)
        time.sleep(0.3)
        self.x.key("Delete")
        layout = self.wait_layout(lambda l: "beta" not in l.text() and l.text().startswith("Alpha "),
                                  "a double-click on 'beta' and Delete did not remove the word")
        deleted = layout.text()
        app.choose("e", "u")
        layout = self.wait_layout(lambda l: l.text() == "Alpha beta gamma!\rZDelta epsilon\r",
                                  f"Edit > Undo did not bring 'beta' back after the text became {deleted!r}")
        shot = self.leave_text(main, at(4.0, 7.0))
        region = tuple(int(round(v)) for v in (page[0] + 1, page[1] + 1, page[0] + page[2] - 1,
                                                 page[1] + 5 * inch))
        before = shot.region(*region).copy()
        if shot.dark_count(*region) < 50:
            raise StepFailure("the frame's text is not on the screen before saving")
        path = os.path.join(app.documents, "frame-text.qmk")
        self.save_as(path, lambda options: self.x.click(*options.centre_of(52, 31, 50, 14)))
        wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 5, f"Save As wrote no file at {path}")
        app.wait_main_title(lambda t: "frame-text" in t, 4, "the title does not show the saved name")
        app.choose("f", "c")
        app.wait_main_title(lambda t: "frame-text" not in t, 5, "File > Close did not close the saved document")
        self.open_file(path)
        app.wait_main_title(lambda t: "frame-text" in t, 8, "the saved document did not reopen")
        main = app.main_window()
        reopened = self.wait_page(app.wait_painted(main))
        if pictures.find_page(reopened) != page:
            raise StepFailure(f"the reopened page lies at {pictures.find_page(reopened)}, not at {page}")
        layout = self.wait_layout(lambda l: l.text() == "Alpha beta gamma!\rZDelta epsilon\r",
                                  "the reopened frame does not hold the text that was saved")
        after = reopened.region(*region)
        if not np.array_equal(before, after):
            changed = np.argwhere((before != after).any(axis=2))
            y, x = changed[0]
            self.keep_shot("text-reopened")
            raise StepFailure(f"{len(changed)} pixels of the page differ after saving and reopening, "
                              f"e.g. at {(region[0] + int(x), region[1] + int(y))} of the main window")

    def step_draw_shapes(self):
        """Draws as a user would: a rectangle and, with Shift, a circle; moves the rectangle with
        the select tool; Edit > Undo puts it back; Edit > Delete takes it away. Then a drag of the
        circle that Escape ends leaves it where it was and records nothing: after a second drag,
        two undos give back the circle's place and the deleted rectangle."""
        app = self.app
        main, _, inch, at = self.new_page()

        def drag(start, end, keys=(), escape=False):
            self.x.drag(main.x + start[0], main.y + start[1], main.x + end[0], main.y + end[1], keys,
                        escape=escape)

        self.x.activate(main)
        self.x.key("ctrl+shift+r")
        rect = at(1.5, 2.0) + at(3.5, 3.5)
        drag(rect[:2], rect[2:])
        shot = app.wait_painted(main)
        self.expect_outline(shot, _rectangle_samples(rect), "the rectangle just dragged out", shot_name="rectangle")
        # Shift makes the side the horizontal distance: a circle as tall as it is wide.
        self.x.key("ctrl+shift+e")
        left, top = at(5.0, 2.0)
        diameter = 1.2 * inch
        drag((left, top), (left + diameter, top + diameter / 2), keys=("shift",))
        shot = app.wait_painted(main)
        self.expect_outline(shot, _circle_samples(left, top, diameter), "the circle dragged out with Shift",
                            shot_name="circle")
        self.expect_outline(shot, _rectangle_samples(rect), "the rectangle after the circle was drawn",
                            shot_name="circle")
        # The select tool takes the rectangle by its left edge and moves it.
        self.x.key("F2")
        grab = (rect[0], rect[1] + 0.3 * (rect[3] - rect[1]))
        dx, dy = 1.0 * inch, 2.0 * inch
        drag(grab, (grab[0] + dx, grab[1] + dy))
        moved = (rect[0] + dx, rect[1] + dy, rect[2] + dx, rect[3] + dy)
        shot = app.wait_painted(main)
        self.expect_outline(shot, _rectangle_samples(moved), "the rectangle after the move", shot_name="moved")
        self.expect_blank(shot, _rectangle_samples(rect), "where the rectangle was before the move", "moved")
        app.choose("e", "u")
        shot = app.wait_painted(main)
        self.expect_outline(shot, _rectangle_samples(rect), "the rectangle after Edit > Undo", shot_name="undone")
        self.expect_blank(shot, _rectangle_samples(moved), "where Edit > Undo took the rectangle from", "undone")
        app.choose("e", "d")
        shot = app.wait_painted(main)
        self.expect_blank(shot, _rectangle_samples(rect), "where Edit > Delete took the rectangle from", "deleted")
        self.expect_outline(shot, _circle_samples(left, top, diameter), "the circle after the rectangle was deleted",
                            shot_name="deleted")
        # Escape before the release: the circle stays where it was.
        # Taken by its outline below the left handle, which a press on the selected circle would resize.
        radius = diameter / 2
        circle_grab = (left + radius - radius * math.cos(math.radians(30)), top + radius + radius * 0.5)
        cdx, cdy = -2.0 * inch, 2.0 * inch
        circle_moved = (left + cdx, top + cdy)
        drag(circle_grab, (circle_grab[0] + cdx, circle_grab[1] + cdy), escape=True)
        shot = app.wait_painted(main)
        self.expect_outline(shot, _circle_samples(left, top, diameter), "the circle after a drag Escape ended",
                            shot_name="escaped")
        self.expect_blank(shot, _circle_samples(*circle_moved, diameter), "where the drag Escape ended went",
                          "escaped")
        drag(circle_grab, (circle_grab[0] + cdx, circle_grab[1] + cdy))
        shot = app.wait_painted(main)
        self.expect_outline(shot, _circle_samples(*circle_moved, diameter), "the circle after the second drag",
                            shot_name="dragged-again")
        self.expect_blank(shot, _circle_samples(left, top, diameter), "where the circle was before the second drag",
                          "dragged-again")
        # The first undo takes back the move; the second the delete, not a move Escape cancelled.
        app.choose("e", "u")
        app.choose("e", "u")
        shot = app.wait_painted(main)
        self.expect_outline(shot, _circle_samples(left, top, diameter), "the circle after two undos",
                            shot_name="undone-twice")
        self.expect_blank(shot, _circle_samples(*circle_moved, diameter), "where the circle was dragged to",
                          "undone-twice")
        self.expect_outline(shot, _rectangle_samples(rect), "the deleted rectangle after two undos",
                            shot_name="undone-twice")

    def expect_outline(self, shot, samples, what, shot_name):
        missing = [p for p in samples if not _dark_near(shot, p)]
        if missing:
            self.keep_shot(shot_name)
            raise StepFailure(f"{what} is not on the screen: no outline near {len(missing)} of {len(samples)} "
                              f"points, e.g. {tuple(round(v) for v in missing[0])} in the main window")

    def expect_blank(self, shot, samples, what, shot_name):
        left_behind = [p for p in samples if _dark_near(shot, p)]
        if left_behind:
            self.keep_shot(shot_name)
            raise StepFailure(f"{what} still shows lines near {len(left_behind)} of {len(samples)} points, "
                              f"e.g. {tuple(round(v) for v in left_behind[0])} in the main window")

    def keep_shot(self, name):
        self.x.save_screen(os.path.join(self.artifacts, f"draw-{name}.png"))

    def step_toolbars_without_document(self):
        app = self.app
        for _ in range(14):
            if "Untitled" not in app.main_title() and ".qmk" not in app.main_title() and "Flyer" not in app.main_title():
                break
            before = app.main_title()
            app.choose("f", "c")
            box = None
            try:
                app.wait_main_title(lambda t: t != before, 3, "")
            except StepFailure:
                box = next(iter(app.dialogs()), None)
                if box is None:
                    raise StepFailure(f"File > Close did not close {before!r}")
                self.x.key("n")
                app.wait_main_title(lambda t: t != before, 3, f"File > Close did not close {before!r}")
            # The title passes through the bare program name while the next window comes to the
            # front: only the title it settles on says whether a document is left.
            self.settled_main_title(app)
        shot = app.wait_painted(app.main_window())
        blocks = pictures.solid_grey_blocks(shot, 0, 0, shot.width, self.top_bars_bottom(shot))
        # One picture (the filled rectangle) is a flat square of its own; more are the fault.
        if len(blocks) > 1:
            raise StepFailure(f"{len(blocks)} toolbar buttons are drawn as solid grey blocks, e.g. at {blocks[0][:2]}")
        # The Standard toolbar's first button is New: it has a tooltip.
        main = app.main_window()
        spot = _first_white_block(shot, 20, 80)
        if spot is None:
            raise StepFailure("the Standard toolbar's New button is not to be seen")
        self.x.move_mouse(main.x + spot[0] + 20, main.y + spot[1] + 40)
        self.x.move_mouse(main.x + spot[0], main.y + spot[1])
        wait_until(lambda: any(p.height < 60 for p in app.popups()), 4, "the New button shows no tooltip")
        self.x.move_mouse(main.x + main.width // 2, main.y + main.height // 2)
        app.choose("f", "n")
        app.wait_main_title(lambda t: "Untitled" in t, 5, "File > New opened no document after all were closed")
        if not self.maximised(app.wait_painted(app.main_window())):
            raise StepFailure("after closing every document the next one opens un-maximised")

    @staticmethod
    def settled_main_title(app, quiet=0.6, limit=5.0):
        """The main window's title once it has stayed the same for `quiet` seconds."""
        deadline = time.monotonic() + limit
        title, since = app.main_title(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = app.main_title()
            if now != title:
                title, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
        return title

    @staticmethod
    def top_bars_bottom(shot):
        """The first row below the docked bars at the top: where one flat colour fills the width
        (the empty frame's background)."""
        a = shot.rgb_array
        for y in range(20, min(shot.height, 250)):
            row = a[y]
            if (row == row[shot.width // 2]).all(axis=1).mean() > 0.6 and tuple(row[shot.width // 2]) != (192, 192, 192):
                return y
        return min(shot.height, 140)

    def step_exit_from_menu(self):
        app = self.app
        if not app.running() or app.main_window() is None or app.dialogs():
            self.restart()
        app.open_menu("f")
        self.x.key("x")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and app.running():
            boxes = app.dialogs()
            if boxes:
                self.x.key("n")
                time.sleep(0.3)
            time.sleep(0.05)
        if app.running():
            self.x.key("Escape")
            raise StepFailure("File > Exit did not end the program")
        if app.proc.returncode != 0:
            raise StepFailure(f"the program ended with status {app.proc.returncode} on File > Exit")



class TextLayout:
    """The program's record of what the page's text frames composed (QUILLOMARK_TEXT_LAYOUT_LOG):
    the page and each frame in the view's client pixels, each frame's characters with their
    composed places."""

    def __init__(self, text):
        self.page = None
        self.frames = []
        for line in text.splitlines():
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "page" and len(fields) == 5:
                self.page = tuple(int(v) for v in fields[1:])
            elif fields[0] == "frame" and len(fields) == 5:
                self.frames.append({"rect": tuple(int(v) for v in fields[1:]), "story": "", "chars": []})
            elif fields[0] == "story" and self.frames:
                self.frames[-1]["story"] = "".join(chr(int(v)) for v in fields[1:])
            elif fields[0] == "char" and len(fields) == 4 and self.frames:
                self.frames[-1]["chars"].append(tuple(int(v) for v in fields[1:]))

    def chars(self, frame=0):
        return self.frames[frame]["chars"]

    def text(self, frame=0):
        """The characters the frame composed and shows."""
        return "".join(chr(code) for code, _, _ in self.chars(frame))

    def story(self, frame=0):
        """Every character of the frame's story, composed or not."""
        return self.frames[frame]["story"]

    def offset(self, page):
        """What turns the view's client pixels into the main window's: the page as the screen shows
        it (x, y, width) against the page the view placed."""
        if self.page is None:
            raise StepFailure("the program wrote no page into its text layout record")
        return page[0] - self.page[0], page[1] - self.page[1]


def _rectangle_samples(rect):
    """Points on a rectangle's sides a quarter and three quarters along, clear of the selection
    handles at its corners and middles."""
    x0, y0, x1, y1 = rect
    w, h = x1 - x0, y1 - y0
    return [(x0 + f * w, y) for f in (0.25, 0.75) for y in (y0, y1)] + \
           [(x, y0 + f * h) for f in (0.25, 0.75) for x in (x0, x1)]


def _circle_samples(left, top, diameter):
    """Points of a circle between its handles, two of them lower than an ellipse drawn without
    Shift (half as tall) would reach."""
    r = diameter / 2
    cx, cy = left + r, top + r
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in (45, 135, 225, 315, 60, 120)]


def _dark_near(shot, point, reach=2):
    x, y = int(round(point[0])), int(round(point[1]))
    return shot.dark_count(x - reach, y - reach, x + reach + 1, y + reach + 1) > 0


def _pgm_pixels(data):
    # P5 header: magic, width, height, maximum, then the bytes.
    fields, i = [], 0
    while len(fields) < 4:
        while data[i:i + 1].isspace():
            i += 1
        j = i
        while not data[j:j + 1].isspace():
            j += 1
        fields.append(data[i:j])
        i = j
    return data[i + 1:]


def _page_picture_ppi(listing):
    # pdfimages -list: page num type width height color comp bpc enc interp object ID x-ppi ...
    for line in listing.splitlines()[2:]:
        fields = line.split()
        if len(fields) > 12 and fields[12].isdigit():
            return int(fields[12])
    return 72


def _first_white_block(shot, y0, y1):
    """The first white spot on the top toolbar row (the New button's sheet of paper)."""
    for x in range(0, min(200, shot.width)):
        for y in range(y0, min(y1, shot.height)):
            if all(pictures.is_white(shot.rgb(x + dx, y + dy)) for dx in range(3) for dy in range(3)):
                return x + 1, y + 1
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required="--list-steps" not in sys.argv, help="the quillomark executable")
    parser.add_argument("--artifacts", required="--list-steps" not in sys.argv, help="folder for screenshots of failing steps")
    parser.add_argument("--display", type=int, help="the X display number to start Xvfb on (default: a free one)")
    parser.add_argument("--results", help="a file to write each step's outcome to, as it ends")
    parser.add_argument("--list-steps", action="store_true", help="print the steps' names, one a line, and stop")
    parser.add_argument("--steps-judged-apart", action="store_true",
                        help="exit 0 when the suite ran, whatever its steps gave: each step's own test judges it")
    args = parser.parse_args()
    if args.list_steps:
        print("\n".join(Suite(args).step_names()))
        return 0
    if shutil.which("Xvfb") is None:
        print("SKIPPED: the display suite needs an X server: Xvfb is not installed")
        step_results.skip_all(args.results, "Xvfb is not installed")
        return SKIPPED
    status = Suite(args).run()
    if args.steps_judged_apart and status == 1:
        return 0
    return status


if __name__ == "__main__":
    sys.exit(main())
