"""Steps of the display suite for the selection handles of a group: two rectangles drawn, Select
All and Group, then the group's bottom-right corner handle dragged out with the select tool; both
rectangles must grow with it away from the group's top-left corner. The suite registers them
through steps(suite)."""

import importlib
import sys


def _suite():
    """The suite's module, for its StepFailure and pixel helpers: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _scaled(rect, anchor, fx, fy):
    ax, ay = anchor
    return (ax + (rect[0] - ax) * fx, ay + (rect[1] - ay) * fy,
            ax + (rect[2] - ax) * fx, ay + (rect[3] - ay) * fy)


def step_group_resized_by_corner(suite):
    """A group of two rectangles shows the select tool's eight handles; dragging its bottom-right
    corner stretches both rectangles away from the group's top-left corner."""
    suite_module = _suite()
    main, _, inch, at = suite.new_page()
    app, x = suite.app, suite.x

    def drag(start, end):
        x.drag(main.x + start[0], main.y + start[1], main.x + end[0], main.y + end[1])

    x.activate(main)
    first = at(1.5, 2.0) + at(2.5, 3.0)
    second = at(3.0, 2.5) + at(4.0, 3.5)
    for rect in (first, second):
        x.key("ctrl+shift+r")
        drag(rect[:2], rect[2:])
    x.key("F2")
    x.key("ctrl+a")
    x.key("ctrl+g")
    app.wait_painted(main)
    group = (first[0], first[1], second[2], second[3])
    corner = group[2:]
    target = (corner[0] + 1.0 * inch, corner[1] + 0.5 * inch)
    drag(corner, target)
    # A click on empty paper takes the handles away, which would hide points of the sides.
    empty = at(6.5, 8.0)
    x.click(main.x + empty[0], main.y + empty[1])
    shot = app.wait_painted(main)
    suite.keep_shot("group-resized")
    fx = (target[0] - group[0]) / (group[2] - group[0])
    fy = (target[1] - group[1]) / (group[3] - group[1])
    samples = suite_module._rectangle_samples
    for rect, what in ((first, "the group's first rectangle"), (second, "the group's second rectangle")):
        grown = _scaled(rect, group[:2], fx, fy)
        suite.expect_outline(shot, samples(grown), f"{what} after the corner drag", shot_name="group-resized")
    suite.expect_blank(shot, samples(second), "where the second rectangle was before the corner drag",
                       "group-resized")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    def step():
        step_group_resized_by_corner(suite)
    step.__name__ = step_group_resized_by_corner.__name__
    return [step]
