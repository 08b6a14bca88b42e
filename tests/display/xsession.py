"""A private X server with a window manager, the program on it, and what a user sees and does there.

The server is Xvfb on a display it picks itself (-displayfd), so the suite runs beside other X
servers; openbox manages the windows. Windows are read with python3-xlib (names, places, map
state, pixels), input goes through xdotool (XTEST), as a user's keys and mouse would.
"""

import ctypes
import os
import signal
import subprocess
import time

import numpy as np
from Xlib import X, display, error

LIBC = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def die_with_parent():
    # A killed driver (a test timeout) must not leave a server or the program running.
    LIBC.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class SessionUnavailable(Exception):
    """The X server cannot start here: the suite is skipped, not failed."""


class Shot:
    """A screen capture of a rectangle, as an array of rows of RGB pixels."""

    def __init__(self, x, y, width, height, data):
        self.x, self.y, self.width, self.height = x, y, width, height
        self.data = data
        self._dark = {}
        if width and height:
            self.rgb_array = np.frombuffer(data, np.uint8).reshape(height, width, 4)[:, :, 2::-1]
        else:
            self.rgb_array = np.zeros((0, 0, 3), np.uint8)

    def rgb(self, x, y):
        return tuple(int(v) for v in self.rgb_array[y, x])

    def region(self, x0, y0, x1, y1):
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.width, int(x1)), min(self.height, int(y1))
        return self.rgb_array[y0:max(y0, y1), x0:max(x0, x1)]

    def dark(self, limit=100):
        """The mask of pixels darker than limit in every channel (kept: the rulers ask often)."""
        if limit not in self._dark:
            self._dark[limit] = self.rgb_array.max(axis=2) < limit
        return self._dark[limit]

    def is_dark(self, x, y, limit=100):
        return bool((self.rgb_array[y, x] < limit).all())

    def dark_count(self, x0, y0, x1, y1, limit=100):
        return int((self.region(x0, y0, x1, y1) < limit).all(axis=2).sum())

    def colour_count(self, x0, y0, x1, y1, rgb):
        return int((self.region(x0, y0, x1, y1) == np.array(rgb, np.uint8)).all(axis=2).sum())

    def white_count(self, x0, y0, x1, y1):
        return int((self.region(x0, y0, x1, y1) > 250).all(axis=2).sum())

    def region_bytes(self, x0, y0, x1, y1):
        return self.region(x0, y0, x1, y1).tobytes()

    def distinct_colours(self, x0, y0, x1, y1):
        pixels = self.region(x0, y0, x1, y1).reshape(-1, 3)
        return len(np.unique(pixels, axis=0)) if len(pixels) else 0

    def black_fraction(self):
        if self.width * self.height == 0:
            return 1.0
        return float((self.rgb_array < 8).all(axis=2).mean())


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class PixelReader:
    """Reads the screen's pixels through libX11 itself: the protocol library of python3-xlib is
    far too slow for whole-window captures."""

    ZPIXMAP = 2

    def __init__(self, display_name):
        self.lib = ctypes.CDLL("libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.lib.XGetImage.restype = ctypes.POINTER(_XImage)
        self.lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.lib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.lib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"libX11 cannot open {display_name}")
        self.root = self.lib.XDefaultRootWindow(self.display)

    def read(self, x, y, width, height):
        """BGRX rows of a rectangle of the screen."""
        image = self.lib.XGetImage(self.display, self.root, x, y, width, height, 0xFFFFFFFF, self.ZPIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            im = image.contents
            if im.bits_per_pixel != 32:
                raise RuntimeError(f"unexpected {im.bits_per_pixel} bits a pixel")
            raw = ctypes.string_at(im.data, im.bytes_per_line * height)
            if im.bytes_per_line != width * 4:
                rows = [raw[r * im.bytes_per_line:r * im.bytes_per_line + width * 4] for r in range(height)]
                raw = b"".join(rows)
            return raw
        finally:
            self.lib.XDestroyImage(image)

    def close(self):
        if self.display:
            self.lib.XCloseDisplay(self.display)
            self.display = None


class Window:
    def __init__(self, xwin, name, x, y, width, height, popup):
        self.xwin = xwin
        self.id = xwin.id
        self.name = name
        self.x, self.y, self.width, self.height = x, y, width, height
        self.popup = popup

    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    def __repr__(self):
        kind = "popup" if self.popup else "window"
        return f"{kind} 0x{self.id:x} {self.name!r} {self.width}x{self.height}+{self.x}+{self.y}"


class XSession:
    def __init__(self, workdir, width=1600, height=1200, number=None):
        self.workdir = workdir
        # A fixed display number, for a machine whose displays are shared out; else Xvfb picks.
        self.number = number
        self.width, self.height = width, height
        self.server = None
        self.wm = None
        self.display_name = None
        self.conn = None
        self.pixels = None

    # --- Start and stop ---

    def start(self):
        read_end, write_end = os.pipe()
        fixed = [f":{self.number}"] if self.number is not None else []
        try:
            self.server = subprocess.Popen(
                ["Xvfb", *fixed, "-displayfd", str(write_end), "-screen", "0", f"{self.width}x{self.height}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.workdir, "xvfb.log"), "w"),
                preexec_fn=die_with_parent)
        except OSError as e:
            raise SessionUnavailable(f"Xvfb cannot start: {e}")
        os.close(write_end)
        number = self._read_display_number(read_end)
        os.close(read_end)
        if number is None:
            self.stop()
            raise SessionUnavailable("Xvfb cannot start: it gave no display number (see xvfb.log)")
        self.display_name = f":{number}"
        try:
            self.conn = display.Display(self.display_name)
        except Exception as e:
            self.stop()
            raise SessionUnavailable(f"Xvfb started but cannot be reached: {e}")
        self.root = self.conn.screen().root
        self._start_window_manager()

    def _read_display_number(self, fd, timeout=15):
        deadline = time.monotonic() + timeout
        text = b""
        os.set_blocking(fd, False)
        while time.monotonic() < deadline:
            try:
                chunk = os.read(fd, 64)
            except BlockingIOError:
                chunk = None
            if chunk:
                text += chunk
                if text.endswith(b"\n"):
                    return int(text.strip())
            elif chunk == b"" or self.server.poll() is not None:
                return int(text.strip()) if text.strip() else None
            time.sleep(0.02)
        return None

    def _start_window_manager(self):
        env = self.env()
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(self.workdir, "openbox.log"), "w"),
                                   preexec_fn=die_with_parent)
        check = self.conn.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if self.root.get_full_property(check, X.AnyPropertyType) is not None:
                return
            if self.wm.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError("the window manager (openbox) did not start; see openbox.log")

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display_name
        return env

    def stop(self):
        if self.pixels is not None:
            self.pixels.close()
            self.pixels = None
        if self.conn is not None:
            try:
                self.conn.close()
            except Exception:
                pass
            self.conn = None
        for proc in (self.wm, self.server):
            if proc is None or proc.poll() is not None:
                continue
            proc.terminate()
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()

    # --- Windows ---

    def _name(self, win):
        try:
            net_name = win.get_full_property(self.conn.intern_atom("_NET_WM_NAME"), self.conn.intern_atom("UTF8_STRING"))
            if net_name is not None and net_name.value:
                value = net_name.value
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
            name = win.get_wm_name()
            if isinstance(name, bytes):
                return name.decode("latin-1")
            return name or ""
        except error.XError:
            return ""

    def _wm_class(self, win):
        try:
            cls = win.get_wm_class()
        except error.XError:
            return None
        return cls

    def _window(self, win, popup):
        geometry = win.get_geometry()
        place = self.root.translate_coords(win, 0, 0)
        return Window(win, self._name(win), place.x, place.y, geometry.width, geometry.height, popup)

    def windows(self, wm_class="quillomark"):
        """The program's viewable top-level windows and popups (menus, lists, tooltips)."""
        found = []
        try:
            children = self.root.query_tree().children
        except error.XError:
            return found
        for child in children:
            try:
                attrs = child.get_attributes()
                if attrs.map_state != X.IsViewable:
                    continue
                if attrs.override_redirect:
                    cls = self._wm_class(child)
                    if cls and wm_class in cls:
                        window = self._window(child, True)
                        if window.width > 4 and window.height > 4:
                            found.append(window)
                    continue
                client = self._find_client(child, wm_class, 3)
                if client is not None:
                    found.append(self._window(client, False))
            except error.XError:
                continue
        return found

    def _find_client(self, win, wm_class, depth):
        cls = self._wm_class(win)
        if cls and wm_class in cls:
            attrs = win.get_attributes()
            return win if attrs.map_state == X.IsViewable else None
        if depth == 0:
            return None
        for child in win.query_tree().children:
            found = self._find_client(child, wm_class, depth - 1)
            if found is not None:
                return found
        return None

    def refresh(self, window):
        """The window's current place and name, or None once it is gone or hidden."""
        try:
            attrs = window.xwin.get_attributes()
            if attrs.map_state != X.IsViewable:
                return None
            return self._window(window.xwin, window.popup)
        except error.XError:
            return None

    # --- Pixels ---

    def capture(self, x=0, y=0, width=None, height=None):
        width = self.width if width is None else width
        height = self.height if height is None else height
        x0, y0 = max(0, int(x)), max(0, int(y))
        x1, y1 = min(self.width, int(x + width)), min(self.height, int(y + height))
        if x1 <= x0 or y1 <= y0:
            return Shot(x0, y0, 0, 0, b"")
        if self.pixels is None:
            self.pixels = PixelReader(self.display_name)
        return Shot(x0, y0, x1 - x0, y1 - y0, self.pixels.read(x0, y0, x1 - x0, y1 - y0))

    def capture_window(self, window):
        return self.capture(window.x, window.y, window.width, window.height)

    def save_screen(self, path):
        subprocess.run(["import", "-display", self.display_name, "-window", "root", path],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)

    # --- Input ---

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env(), check=True, stdout=subprocess.DEVNULL, timeout=20)

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def type_text(self, text):
        self.xdotool("type", "--delay", "8", text)

    def click(self, x, y, repeat=1):
        self.xdotool("mousemove", "--sync", str(int(x)), str(int(y)))
        self.xdotool("click", "--repeat", str(repeat), "--delay", "80", "1")

    def move_mouse(self, x, y):
        self.xdotool("mousemove", "--sync", str(int(x)), str(int(y)))

    def drag(self, x0, y0, x1, y1, keys=(), steps=8, escape=False):
        """Presses the left button at one point and releases it at another, moving there in
        steps as a hand would, with modifier keys (e.g. "shift") held from before the press to
        after the release. With escape, Escape is pressed at the end, before the release."""
        self.move_mouse(x0, y0)
        for key in keys:
            self.xdotool("keydown", key)
        self.xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            self.move_mouse(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)
            time.sleep(0.02)
        if escape:
            self.key("Escape")
            time.sleep(0.1)
        self.xdotool("mouseup", "1")
        for key in reversed(keys):
            self.xdotool("keyup", key)

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", str(window.id))

    def wm_state(self, window, action, *states):
        """Adds or removes window-manager states (maximized_vert, ...) as a user's title bar would."""
        subprocess.run(["wmctrl", "-i", "-r", hex(window.id), "-b", f"{action}," + ",".join(states)],
                       env=self.env(), check=True, timeout=20)

    def move_resize(self, window, x, y, width, height):
        subprocess.run(["wmctrl", "-i", "-r", hex(window.id), "-e", f"0,{x},{y},{width},{height}"],
                       env=self.env(), check=True, timeout=20)
