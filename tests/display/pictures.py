"""What the suite reads in a window's pixels: the page, the rulers and their zero, caption bars,
grey blocks on toolbars."""

import numpy as np


class Finding(Exception):
    """A picture does not show what it should; the message says what was seen."""


def runs(mask_row, min_length):
    """(start, length) of each run of True at least min_length long in a 1-D mask."""
    padded = np.concatenate(([False], mask_row, [False]))
    edges = np.flatnonzero(padded[1:] != padded[:-1])
    starts, ends = edges[::2], edges[1::2]
    keep = (ends - starts) >= min_length
    return list(zip(starts[keep].tolist(), (ends - starts)[keep].tolist()))


def find_page(shot, min_run=150):
    """The page's top-left corner: the first long black run of its border, with a black left edge
    under it. Returns (x, y, border_length) or None."""
    black = shot.dark(70)
    candidates = np.flatnonzero(black.sum(axis=1) >= min_run)
    for y in candidates.tolist():
        # Guides a pixel or two wide may cross the border: they do not break it.
        for start, length in runs(close_gaps(black[y], 4), min_run):
            edge = close_gaps(black[y:y + 60, start], 4)
            if len(edge) >= 20 and edge.all():
                return start, y, length
    return None


NO_CAPTION = "no caption"


def maximised_caption(shot):
    """The caption of a document that fills the frame's client area: (row, start, length);
    NO_CAPTION when it shows none, None when its caption is narrower (it is not maximised)."""
    y = has_caption_bar(shot)
    if y is None:
        return NO_CAPTION
    span = caption_span(shot, y)
    if span is None or span[1] < 0.85 * shot.width:
        return None
    return (y,) + tuple(span)


def document_maximised(shot, reference=None):
    """A maximised document fills the frame's client area: it shows no caption of its own, or
    its caption lies where a maximised document's lay (a cascaded front window can be nearly as
    wide, but lies lower)."""
    y = has_caption_bar(shot)
    if y is None:
        return True
    span = caption_span(shot, y)
    if span is None:
        return False
    if reference == NO_CAPTION:
        return False
    if reference is None:
        return span[1] >= 0.85 * shot.width
    ry, rs, rl = reference
    return abs(y - ry) <= 2 and abs(span[0] - rs) <= 3 and abs(span[1] - rl) <= 4


def has_caption_bar(shot, min_run=300):
    """A document window's caption bar (a long saturated blue run) inside the frame's client area:
    a maximised document shows none. Returns its row or None."""
    blue = _saturated_blue(shot.rgb_array)
    for y in np.flatnonzero(blue.sum(axis=1) >= min_run).tolist():
        if runs(blue[y], min_run):
            return y
    return None


def caption_span(shot, y):
    blue = _saturated_blue(shot.rgb_array[y:y + 1])[0]
    found = runs(blue, 100)
    return max(found, key=lambda r: r[1]) if found else None


def _saturated_blue(rgb):
    """The blue of an active caption: strong blue, little red."""
    return (rgb[..., 2] > 150) & (rgb[..., 0] < 110)


def is_white(rgb):
    return all(c > 245 for c in rgb)


class Ruler:
    """One ruler band: where it lies, its major ticks and the label drawn before a tick."""

    def __init__(self, shot, horizontal, band_start, band_end, span_start, span_end):
        self.shot = shot
        self.horizontal = horizontal
        # band: rows of the horizontal ruler (columns of the vertical); span: along the ruler.
        self.band_start, self.band_end = band_start, band_end
        self.span_start, self.span_end = span_start, span_end
        dark = shot.dark()
        if horizontal:
            self.dark = dark[band_start:band_end, :].T  # [along, across]
        else:
            self.dark = dark[:, band_start:band_end]
        self.ticks = self._major_ticks()

    def _major_ticks(self):
        depth = self.band_end - self.band_start
        if depth <= 2 or self.span_end <= self.span_start:
            return []
        counts = self.dark[self.span_start:self.span_end].sum(axis=1)
        tall = counts >= 0.6 * depth
        return [self.span_start + start for start, _ in runs(tall, 1)]

    def spacing(self):
        gaps = sorted(b - a for a, b in zip(self.ticks, self.ticks[1:]))
        return gaps[len(gaps) // 2] if gaps else 0

    def tick_near(self, position, tolerance=2):
        near = [t for t in self.ticks if abs(t - position) <= tolerance]
        return near[0] if near else None

    def label_glyphs(self, tick):
        """The glyphs of the label drawn just before a tick, each a tight 2-D mask, split on blank
        screen columns (both rulers write their numbers left to right)."""
        d = self.spacing()
        depth = self.band_end - self.band_start
        # The label sits against its tick: as wide as three digits, as tall as one line of the
        # ruler's font, and short of the half-unit tick.
        reach = 26 if self.horizontal else 14
        lo, hi = int(tick - min(0.48 * d, reach)), tick - 1
        if lo < self.span_start:
            return None
        mask = self.shot.dark(160)  # the labels are antialiased: their grey edges belong to them
        if self.horizontal:
            label = mask[self.band_start:self.band_start + int(0.55 * depth), lo:hi]
        else:
            label = mask[lo:hi, self.band_start:self.band_start + int(0.5 * depth)]
        used = label.any(axis=0)
        glyphs = [_trim(label[:, s:s + n]) for s, n in runs(used, 1)]
        # A stray pixel or two (the tip of a tick) is no digit.
        return [g for g in glyphs if g.sum() >= 4]


def _trim(mask):
    rows = np.flatnonzero(mask.any(axis=1))
    return mask[rows[0]:rows[-1] + 1]


def glyphs_equal(a, b):
    """The same digit, allowing a pixel of difference in where the rasteriser put its edges."""
    if a is None or b is None:
        return False
    if abs(a.shape[0] - b.shape[0]) > 1 or abs(a.shape[1] - b.shape[1]) > 1:
        return False
    h, w = max(a.shape[0], b.shape[0]) + 2, max(a.shape[1], b.shape[1]) + 2
    pa = np.zeros((h, w), bool)
    pa[1:1 + a.shape[0], 1:1 + a.shape[1]] = a
    best = 0.0
    for dy in (0, 1, 2):
        for dx in (0, 1, 2):
            pb = np.zeros((h, w), bool)
            pb[dy:dy + b.shape[0], dx:dx + b.shape[1]] = b[:h - dy, :w - dx]
            union = (pa | pb).sum()
            best = max(best, (pa & pb).sum() / union if union else 0.0)
    return best >= 0.6


def _most_common(pixels):
    values, counts = np.unique(pixels.reshape(-1, 3), axis=0, return_counts=True)
    return tuple(int(v) for v in values[counts.argmax()])


def find_rulers(shot, page):
    """The horizontal and vertical rulers beside the view that shows the page."""
    px, py, _ = page
    a = shot.rgb_array
    # Up from just inside the page's corner, over the view's background, to the ruler's edge.
    y = py - 1
    while y > 0 and is_white(a[y, px + 3]):
        y -= 1
    h_bottom = y
    span = slice(px + 3, min(shot.width, px + 200))
    colour = _most_common(a[h_bottom - 3, span])
    top = h_bottom - 3
    while top > 0 and (a[top, span] == colour).all(axis=1).mean() >= 0.3:
        top -= 1
    h_left, h_right = _extent(a[top + 1 + (h_bottom - top) // 4, :], colour, px + 3)
    horizontal = Ruler(shot, True, top + 1, h_bottom + 1, h_left, h_right)

    x = px - 1
    while x > 0 and is_white(a[py + 3, x]):
        x -= 1
    v_right = x
    span = slice(py + 3, min(shot.height, py + 200))
    colour = _most_common(a[span, v_right - 3])
    left = v_right - 3
    while left > 0 and (a[span, left] == colour).all(axis=1).mean() >= 0.3:
        left -= 1
    v_top, v_bottom = _extent(a[:, left + 1 + (v_right - left) // 4], colour, py + 3)
    vertical = Ruler(shot, False, left + 1, v_right + 1, v_top, v_bottom)
    return horizontal, vertical


def _extent(line, colour, inside):
    """How far a ruler of this background colour runs either side of a point inside it."""
    band = (line == colour).all(axis=1) | (line < 110).all(axis=1)
    found = [r for r in runs(close_gaps(band, 6), 1) if r[0] <= inside < r[0] + r[1]]
    if not found:
        return inside, inside
    start, length = found[0]
    return start, start + length


def close_gaps(mask, gap):
    out = mask.copy()
    for start, length in runs(~mask, 1):
        if length < gap and start > 0 and start + length < len(mask):
            out[start:start + length] = True
    return out


def check_ruler_zero(ruler, page_edge, what):
    """The ruler's zero lies at the page's edge: a major tick there, labelled as zero."""
    if len(ruler.ticks) < 3:
        raise Finding(f"the {what} ruler shows no scale (major ticks found: {ruler.ticks})")
    tick = ruler.tick_near(page_edge)
    if tick is None:
        nearest = min(ruler.ticks, key=lambda t: abs(t - page_edge))
        raise Finding(f"the {what} ruler's zero is not at the page's edge: no major tick at {page_edge}, "
                      f"the nearest is at {nearest}, ticks every {ruler.spacing()} px")
    d = ruler.spacing()
    zero = ruler.label_glyphs(tick)
    if not zero or len(zero) != 1:
        raise Finding(f"the {what} ruler's label at the page's edge is not one digit "
                      f"({0 if not zero else len(zero)} glyphs)")
    ten = ruler.tick_near(tick + 10 * d, 3)
    if ten is not None and ten < ruler.span_end - 2:
        glyphs = ruler.label_glyphs(ten)
        if not glyphs or len(glyphs) != 2 or not glyphs_equal(glyphs[-1], zero[0]):
            raise Finding(f"the {what} ruler's label at the page's edge is not the 0 that ends "
                          f"the label ten units on")
        return
    before, after = ruler.tick_near(tick - d, 3), ruler.tick_near(tick + d, 3)
    if before is not None and after is not None:
        a, b = ruler.label_glyphs(before), ruler.label_glyphs(after)
        if a is not None and b is not None and (len(a) != len(b) or not all(map(glyphs_equal, a, b))):
            raise Finding(f"the {what} ruler's labels either side of the page's edge differ: "
                          f"the edge is not its zero")


def solid_grey_blocks(shot, x0, y0, x1, y1, face=(192, 192, 192)):
    """Squares of one flat grey (not the face colour, not white, not black) of a button's picture
    size: the look of a disabled picture whose white parts were filled. Returns (x, y, w, h)."""
    a = shot.region(x0, y0, x1, y1).astype(np.int16)
    grey = (a[:, :, 0] == a[:, :, 1]) & (a[:, :, 1] == a[:, :, 2]) & (a[:, :, 0] >= 60) & (a[:, :, 0] <= 200)
    grey &= ~(a == np.array(face)).all(axis=2)
    value = a[:, :, 0]
    blocks = []
    size = 9
    h, w = grey.shape
    if h < size or w < size:
        return blocks
    # A pixel starts a block when the size x size square from it is one grey value.
    same = grey.copy()
    for dy in range(size):
        for dx in range(size):
            if dx == 0 and dy == 0:
                continue
            shifted = np.zeros_like(same)
            shifted[:h - dy, :w - dx] = grey[dy:, dx:] & (value[dy:, dx:] == value[:h - dy, :w - dx])
            same &= shifted
    taken = np.zeros_like(same)
    for y, x in zip(*np.nonzero(same)):
        if taken[max(0, y - 26):y + 1, max(0, x - 26):x + 27].any():
            continue
        taken[y, x] = True
        # A button's picture is small: a flat area wider or taller than a button is a background.
        cy, cx = y + size // 2, x + size // 2
        across = _flat_run(value[cy], grey[cy], cx)
        down = _flat_run(value[:, cx], grey[:, cx], cy)
        if across <= 26 and down <= 26:
            blocks.append((x0 + int(x), y0 + int(y), across, down))
    return blocks


def _flat_run(values, usable, at):
    """The length of the run of one value through position `at` of a line."""
    v = values[at]
    lo = at
    while lo > 0 and usable[lo - 1] and values[lo - 1] == v:
        lo -= 1
    hi = at
    while hi < len(values) - 1 and usable[hi + 1] and values[hi + 1] == v:
        hi += 1
    return hi - lo + 1
