"""Steps of the display suite for custom text frames: a frame drawn, Text > Convert to Custom Text
Frame, one node dragged with the shape tool, and Text > Wrap Text... with a new mode. Mixed into
the suite's class."""

import importlib
import sys
import time


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


# The Drawing toolbar docks at the main window's left; its buttons are 22 pixels high, the shape
# tool second below the select tool.
TOOL_BUTTON_PITCH = 22
# Where the Text Wrap dialog's picture grid and OK button lie, as parts of its client area (the
# template's dialog units over its size).
WRAP_CELL_CENTRES = [(28.0 / 158, 27.0 / 94), (71.0 / 158, 27.0 / 94), (28.0 / 158, 67.0 / 94),
                     (71.0 / 158, 67.0 / 94)]
WRAP_CELL_HALF = (18.0 / 158, 16.0 / 94)
WRAP_OK = (126.0 / 158, 14.0 / 94)


def _inked(shot, point, reach):
    """Pixels near the point that are not white: the shape tool draws the outline in a dotted
    coloured pen, which is not dark."""
    x, y = int(round(point[0])), int(round(point[1]))
    area = shot.region(x - reach, y - reach, x + reach + 1, y + reach + 1)
    return int((area.min(axis=2) < 200).sum())


class FrameShapeSteps:
    """Uses the suite's app, x, new_page, wait_layout and keep_shot."""

    def step_frame_shape(self):
        """A frame becomes a custom frame whose corner node the shape tool drags out: its bounds
        grow by the drag and its outline runs bent to the new corner. Then Wrap Text... picks
        another mode, which the dialog shows framed when it opens again."""
        StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
        app = self.app
        main, _, inch, at = self.new_page()
        frame = at(1.0, 1.5) + at(4.0, 3.5)
        self.x.activate(main)
        self.x.key("ctrl+shift+t")
        self.x.drag(main.x + frame[0], main.y + frame[1], main.x + frame[2], main.y + frame[3])
        layout = self.wait_layout(lambda l: len(l.frames) == 1, "the frame tool's drag made no text frame")
        drawn = layout.frames[0]["rect"]
        # The log is in the view's client pixels: the offset of the view in the main window.
        ox, oy = frame[0] - drawn[0], frame[1] - drawn[1]
        self.x.key("F2")
        self.x.click(main.x + (frame[0] + frame[2]) / 2, main.y + frame[1] + 3)
        time.sleep(0.3)
        app.choose("t", "c")
        self.choose_shape_tool(main)
        corner = (drawn[2] + ox, drawn[3] + oy)
        dx, dy = 1.2 * inch, 0.8 * inch
        target = (corner[0] + dx, corner[1] + dy)
        self.x.drag(main.x + corner[0], main.y + corner[1], main.x + target[0], main.y + target[1])
        layout = self.wait_layout(lambda l: l.frames[0]["rect"][2] > drawn[2] + dx / 2
                                  and l.frames[0]["rect"][3] > drawn[3] + dy / 2,
                                  "the node drag did not take the frame's corner out")
        shot = app.wait_painted(main)
        self.keep_shot("frame-shape-bent")
        # The right side now runs from the top-right corner down to the dragged node, and the
        # bottom from there to the bottom-left corner.
        right = ((drawn[2] + ox + target[0]) / 2, (drawn[1] + oy + target[1]) / 2)
        bottom = ((drawn[0] + ox + target[0]) / 2, (drawn[3] + oy + target[1]) / 2)
        old_right = (drawn[2] + ox, (drawn[1] + drawn[3]) / 2 + oy)
        for point, what in ((right, "the bent right side"), (bottom, "the bent bottom side")):
            if _inked(shot, point, 4) == 0:
                raise StepFailure(f"{what} of the custom frame is not on the screen near "
                                  f"{tuple(round(v) for v in point)}")
        if _inked(shot, old_right, 4) > 0:
            raise StepFailure("the frame's old right side still shows after the node drag")

        # Text > Wrap Text...: the second picture, OK; opened again, it is the framed one.
        self.x.key("F2")
        self.x.click(main.x + (frame[0] + frame[2]) / 2, main.y + (frame[1] + frame[3]) / 2)
        time.sleep(0.3)
        before = self.wrap_dialog_cells(pick=1)
        after = self.wrap_dialog_cells(pick=None)
        if after[1] <= before[1] or after[0] >= before[0]:
            raise StepFailure(f"Wrap Text... opened again does not frame the mode chosen before "
                              f"(dark pixels of the first two pictures {before[:2]} then {after[:2]})")

    def choose_shape_tool(self, main):
        """The Drawing toolbar's second button: its first icon is the select tool's arrow."""
        StepFailure = _suite().StepFailure
        shot = self.app.wait_painted(main)
        top = self.top_bars_bottom(shot)
        for y in range(top, min(top + 120, shot.height)):
            xs = [x for x in range(0, 40) if shot.dark_count(x, y, x + 1, y + 1)]
            if xs:
                arrow_top, arrow_x = y, (min(xs) + max(xs)) / 2
                break
        else:
            raise StepFailure("no Drawing toolbar at the main window's left")
        self.x.click(main.x + arrow_x + 2, main.y + arrow_top + TOOL_BUTTON_PITCH + 6)
        time.sleep(0.3)

    def wrap_dialog_cells(self, pick):
        """Opens Text > Wrap Text..., counts the dark pixels of each picture's cell, clicks the
        cell pick and OK (or Escape for None); the counts as the dialog opened."""
        StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
        app = self.app
        known = {w.id for w in app.dialogs()}
        app.choose("t", "w")
        dialog = wait_until(lambda: next((w for w in app.dialogs() if w.id not in known), None), 5,
                            "Text > Wrap Text... opened no dialog")
        dialog = app._settled(dialog)
        if dialog.name != "Text Wrap":
            raise StepFailure(f"Wrap Text... opened {dialog.name!r}, not the Text Wrap dialog")
        shot = app.wait_painted(dialog)
        self.keep_shot("frame-shape-wrap-dialog")
        w, h = dialog.width, dialog.height
        hx, hy = WRAP_CELL_HALF[0] * w, WRAP_CELL_HALF[1] * h
        counts = [shot.dark_count(int(cx * w - hx), int(cy * h - hy), int(cx * w + hx), int(cy * h + hy))
                  for cx, cy in WRAP_CELL_CENTRES]
        if pick is None:
            self.x.key("Escape")
        else:
            cx, cy = WRAP_CELL_CENTRES[pick]
            self.x.click(dialog.x + cx * w, dialog.y + cy * h)
            time.sleep(0.2)
            self.x.click(dialog.x + WRAP_OK[0] * w, dialog.y + WRAP_OK[1] * h)
        app.wait_gone(dialog, 4, "the Text Wrap dialog did not close")
        return counts
