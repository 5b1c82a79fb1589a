#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The two party-hat figures, src/figures/party-hats-ovals.svg and
src/figures/party-hats-dots.svg, written whole from the table below.

Qt Svg has no clip paths or patterns, so the paper is drawn in one of two
ways.  Striped paper (rings, bands, pinstripes, zigzags) is vector drawing:
each stripe is a band between two curves of the cone's surface, so it stays
crisp at any scale; its shading (darker towards the edges, a light streak at
the left front) is laid over it as translucent fans from the tip, which is
exactly how the shading of the picture is made.  Marbled and mosaic paper,
which have no straight stripes to keep sharp, are one PNG picture each,
written into the figure as a data URI: the pattern, cut to the cone's shape
(transparent outside, antialiased edge), with its shading.  Everything else
with a sharp edge is vector drawing over it: the spots down the front, the
cone's outline (which covers the picture's soft edge) and the ball on the
tip.  The soft floor shadows are one more picture.  The pictures have one
pixel per unit of the drawing, the size at which they are shown.

A <title> or <desc> that a figure already holds is kept.

Usage:
    python3 tools/make-hat-patterns.py          # rewrite both figures
    python3 tools/make-hat-patterns.py --check  # fail if they differ from
                                                # what it would write

Python 3 standard library only; the output is deterministic.
"""

import base64
import math
import os
import random
import re
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FIGURES = os.path.join(HERE, "..", "src", "figures")

# Pixels of the picture per unit of the drawing: the size at which it is
# shown.  Twice that keeps the paper sharper at device pixel ratio 2, but the
# four times as many pixels make the figure too slow to read and to paint.
RES = 1
# Samples per picture pixel along each axis (antialiased edges of the cone,
# the spots and the shading).
SS = 4


# ---------------------------------------------------------------- hat table
#
# Every hat is a cone in its own local frame: base ellipse centred at (0, 0)
# with semi-axes R (across) and r (depth, seen from a little above), apex at
# (0, -H).  In the figure the frame is placed by
#     transform="translate(cx cy) rotate(tilt)".
# The hats are listed in drawing order (back row first); the i-th hat's ball
# gradient is "ball<i>".  Spots: fill and stroke colour of each, top first.

def hat(hid, cx, cy, tilt, H, R, r, pattern, what, spots, outline, ball,
        seed=1, **opts):
    return dict(id=hid, cx=cx, cy=cy, tilt=tilt, H=H, R=R, r=r,
                pattern=pattern, what=what, spots=spots, outline=outline,
                ball=ball, seed=seed, opts=opts)


FIGS = {
    "party-hats-ovals.svg": dict(size=(358, 274), spot="oval", hats=[
        hat("hat2", 143, 232, -2, 196, 47, 13, "marble",
            "grey marbled paper, white ball, white spots",
            [("#FFFFFF", "#6E7378")] * 3, "#3E4246",
            ("#FFFFFF", "#F4F4F2", "#C7C7C7", "#8C8C8C"), seed=7),
        hat("hat4", 296, 234, 9, 184, 45, 13, "rings",
            "white paper with red rings, red ball, red spots",
            [("#E0201B", "#861310")] * 3, "#8A1A1A",
            ("#F7C7C6", "#E0201B", "#921512", "#70100E"),
            ring=15.0, width=6.5, ink=(0xD7, 0x19, 0x1C)),
        hat("hat1", 66, 252, -9, 192, 50, 14, "zigzag",
            "yellow, green and red zigzag paper, green ball, purple, green "
            "and blue spots",
            [("#8E3FB8", "#55266E"), ("#35B84A", "#206E2C"),
             ("#2F6FDB", "#1C4383")], "#7A5A00",
            ("#CAECD2", "#2DB34A", "#1D7430", "#165A25"), seed=3),
        hat("hat3", 222, 254, 4, 190, 51, 14, "mosaic",
            "many-coloured mosaic, yellow ball, cream spots",
            [("#FFF3C8", "#999278")] * 3, "#2C2630",
            ("#FFF4BF", "#FFD400", "#A68A00", "#806A00"), seed=11),
    ]),
    "party-hats-dots.svg": dict(size=(361, 276), spot="circle", hats=[
        hat("hat1", 70, 236, -7, 202, 50, 14, "bands",
            "bands of many colours, magenta ball, yellow, orange and green "
            "spots",
            [("#FFE135", "#998720"), ("#FF8A1A", "#995310"),
             ("#3CB043", "#246A28")], "#3A2A40",
            ("#F7C7E9", "#E020A8", "#92156D", "#701054")),
        hat("hat3", 218, 232, 3, 200, 48, 13, "pinstripe",
            "pink paper, light blue ball, teal, blue and purple spots",
            [("#17A398", "#0E625B"), ("#2A5FD6", "#193980"),
             ("#7B3FB3", "#4A266B")], "#9A3A62",
            ("#E3F4FC", "#8ED3F5", "#5C899F", "#476A7A"),
            ground=(0xF4, 0x9C, 0xC0), ink=(0xF9, 0xC0, 0xD8), turn=-1.0),
        hat("hat2", 139, 258, -1, 172, 46, 13, "rings",
            "white paper with red rings, pink ball, lilac, crimson and grey "
            "spots",
            [("#C9A3EC", "#79628E"), ("#B5123C", "#6D0B24"),
             ("#9C9C9C", "#5E5E5E")], "#8A1A1A",
            ("#FFE2EF", "#FF8CC0", "#A65B7D", "#804660"),
            ring=12.0, width=4.0, ink=(0xD8, 0x1B, 0x24)),
        hat("hat4", 294, 256, 8, 182, 48, 14, "pinstripe",
            "yellow paper, blue ball, green, purple and red spots",
            [("#2FA84A", "#1C652C"), ("#7D3CB5", "#4B246D"),
             ("#D8262B", "#82171A")], "#8A6400",
            ("#CBDBF7", "#2F6FE0", "#1F4892", "#183870"),
            ground=(0xFF, 0xD3, 0x3A), ink=(0xF2, 0xB8, 0x18), turn=1.0),
    ]),
}

# Shading of the paper, as fans from the tip to points of the base ellipse
# (angles in degrees: 0 right, 90 front, 180 left).  Each dark fan darkens
# by DARK, each light one lightens by LIGHTEN, and they nest, so the paper
# darkens step by step towards the edges.
DARK_RIGHT = (78, 66, 55, 45, 36, 28, 21, 14, 8)   # from the angle to the right edge
DARK_LEFT = (148, 158, 168)                        # from the angle to the left edge
LIGHT = ((96, 144), (102, 138), (108, 132), (113, 126))
DARK, LIGHTEN = 0.035, 0.07
SPOT_STROKE = 0.8


# ------------------------------------------------------------- cone mapping

class Cone:
    def __init__(self, h):
        self.cx, self.cy = h["cx"], h["cy"]
        a = math.radians(h["tilt"])
        self.ca, self.sa = math.cos(a), math.sin(a)
        self.H, self.R, self.r = float(h["H"]), float(h["R"]), float(h["r"])
        # viewing elevation: sin e = r / R; true height and slant length
        cos_e = math.sqrt(1.0 - (self.r / self.R) ** 2)
        self.h = self.H / cos_e
        self.L = math.hypot(self.h, self.R)
        # right tangent point of the outline
        self.ty = -self.r * self.r / self.H
        self.tx = self.R * math.sqrt(1.0 - (self.r / self.H) ** 2)

    def to_local(self, X, Y):
        dx, dy = X - self.cx, Y - self.cy
        return dx * self.ca + dy * self.sa, -dx * self.sa + dy * self.ca

    def to_figure(self, x, y):
        return (self.cx + x * self.ca - y * self.sa,
                self.cy + x * self.sa + y * self.ca)

    def inside(self, x, y):
        R, r, H = self.R, self.r, self.H
        if (x / R) ** 2 + (y / r) ** 2 <= 1.0:
            return True
        if y < -H or y > self.ty:
            return False
        # triangle apex - tangent points
        half = self.tx * (y + H) / (self.ty + H)
        return abs(x) <= half

    def surface(self, x, y):
        """Front surface point under local (x, y): returns (t, theta), where
        t is the height fraction (0 at the base, 1 at the apex) and theta the
        angle round the axis (0 right, pi/2 front, pi left)."""
        R, r, H = self.R, self.r, self.H
        k = r / R
        a = H * H - r * r
        b = 2.0 * (y * H + r * r)
        c = y * y - r * r + (k * x) ** 2
        disc = max(b * b - 4.0 * a * c, 0.0)
        best = None
        for t in ((-b + math.sqrt(disc)) / (2 * a),
                  (-b - math.sqrt(disc)) / (2 * a)):
            if t < -1e-6 or t > 1.0 + 1e-6:
                continue
            t = min(max(t, 0.0), 1.0)
            q = y + t * H
            if q < -1e-6:
                continue
            if best is None or t < best:
                best = t
        t = 0.0 if best is None else best
        rho = max(R * (1.0 - t), 1e-9)
        q = max(y + t * H, 0.0)
        theta = math.atan2(q / k, x)
        if rho <= 1e-6:
            theta = math.pi / 2
        return t, theta

    def develop(self, t, theta):
        """Slant distance from the apex and arc length across the surface,
        both in drawing units (the cone unrolled flat)."""
        ell = self.L * (1.0 - t)
        phi = theta * self.R / self.L
        return ell, ell * phi, phi


# ------------------------------------------------------------------ noise

class Noise:
    def __init__(self, seed):
        rnd = random.Random(seed)
        self.perm = list(range(256))
        rnd.shuffle(self.perm)
        self.perm += self.perm
        self.val = [rnd.random() for _ in range(256)]

    def value(self, x, y):
        xi, yi = math.floor(x), math.floor(y)
        xf, yf = x - xi, y - yi
        xi &= 255
        yi &= 255
        p, v = self.perm, self.val
        a = v[p[p[xi] + yi]]
        b = v[p[p[xi + 1] + yi]]
        c = v[p[p[xi] + yi + 1]]
        d = v[p[p[xi + 1] + yi + 1]]
        u = xf * xf * (3 - 2 * xf)
        w = yf * yf * (3 - 2 * yf)
        return (a + (b - a) * u) * (1 - w) + (c + (d - c) * u) * w

    def fbm(self, x, y, octaves=5):
        s, amp, tot = 0.0, 1.0, 0.0
        for _ in range(octaves):
            s += amp * self.value(x, y)
            tot += amp
            x, y, amp = x * 2.03 + 17.1, y * 2.03 + 5.3, amp * 0.5
        return s / tot


def lerp(c1, c2, f):
    return tuple(a + (b - a) * f for a, b in zip(c1, c2))


def hexrgb(s):
    return tuple(int(s[i:i + 2], 16) for i in (1, 3, 5))


# --------------------------------------------------------------- patterns
#
# Each pattern maker returns a function of (cone, t, theta) -> (r, g, b).
# Colours are flat; the spots and the shading are laid on per sample.

def pat_zigzag(cone, h):
    yellow, red, green = hexrgb("#FFD61F"), hexrgb("#E2231A"), hexrgb("#2C9B3C")
    period, amp, zig = 26.0, 3.2, 11.0

    def f(t, th):
        ell, arc, _ = cone.develop(t, th)
        tri = abs(((arc / zig) % 2.0) - 1.0) * 2.0 - 1.0
        u = ((ell + amp * tri) % period) / period
        if u < 0.2:
            return red
        if 0.5 <= u < 0.7:
            return green
        return yellow
    return f


def pat_marble(cone, h):
    nz = Noise(h["seed"])
    dark, mid, light = hexrgb("#5C6166"), hexrgb("#9EA3A8"), hexrgb("#E4E6E8")

    def f(t, th):
        ell, arc, _ = cone.develop(t, th)
        x, y = arc, ell
        turb = nz.fbm(x / 30.0, y / 30.0, 4)
        v = math.sin((x * 0.55 + y * 0.85) / 7.5 + 9.0 * turb)
        vein = 1.0 - abs(v)                 # 1 on the veins
        cloud = nz.fbm(x / 22.0 + 40.0, y / 22.0 + 40.0, 3)
        base = lerp(mid, light, min(1.0, max(0.0, cloud * 1.6 - 0.35)))
        return lerp(base, dark, vein ** 5)
    return f


def pat_mosaic(cone, h):
    palette = [hexrgb(c) for c in (
        "#E53935", "#FB8C00", "#FDD835", "#7CB342", "#2E9E4F", "#00A5B8",
        "#1E73D8", "#5E35B1", "#C2185B", "#F06292", "#FFB74D", "#26C6DA")]
    grout = hexrgb("#3A3440")
    cell = 9.0
    seeds = {}

    def seed_of(i, j):
        key = (i, j)
        if key not in seeds:
            r2 = random.Random("%d:%d:%d" % (h["seed"], i, j))
            seeds[key] = ((i + 0.15 + 0.7 * r2.random()) * cell,
                          (j + 0.15 + 0.7 * r2.random()) * cell,
                          palette[r2.randrange(len(palette))])
        return seeds[key]

    def f(t, th):
        ell, _, phi = cone.develop(t, th)
        x, y = ell * math.cos(phi), ell * math.sin(phi)
        i0, j0 = math.floor(x / cell), math.floor(y / cell)
        d1 = d2 = 1e9
        col = None
        for i in range(i0 - 1, i0 + 2):
            for j in range(j0 - 1, j0 + 2):
                sx, sy, c = seed_of(i, j)
                d = math.hypot(x - sx, y - sy)
                if d < d1:
                    d1, d2, col = d, d1, c
                elif d < d2:
                    d2 = d
        if d2 - d1 < 1.1:
            return grout
        return col
    return f


def pat_rings(cone, h):
    white = (255, 255, 255)
    ink = h["opts"]["ink"]
    ring, width = h["opts"]["ring"], h["opts"]["width"]

    def f(t, th):
        ell = cone.L * (1.0 - t)
        if ell < width * 0.9:             # small cap at the tip
            return ink
        return ink if ((ell - width * 0.9) % ring) > ring - width else white
    return f


def pat_bands(cone, h):
    cols = [hexrgb(c) for c in (
        "#E53935", "#FB8C00", "#FDD835", "#43A047", "#00ACC1", "#1E63D6",
        "#8E24AA", "#EC407A")]
    period, turn = 13.0, 12.0

    def f(t, th):
        ell = cone.L * (1.0 - t)
        k = math.floor((ell + turn * th) / period)
        return cols[k % len(cols)]
    return f


def pat_pinstripe(cone, h):
    ground, ink = h["opts"]["ground"], h["opts"]["ink"]
    turn = h["opts"]["turn"]
    period, width = 9.0, 2.6

    def f(t, th):
        ell, arc, _ = cone.develop(t, th)
        u = (ell + turn * 0.6 * arc) % period
        return ink if u < width else ground
    return f


PATTERNS = dict(zigzag=pat_zigzag, marble=pat_marble, mosaic=pat_mosaic,
                rings=pat_rings, bands=pat_bands, pinstripe=pat_pinstripe)


# ------------------------------------------------------- striped paper
#
# A striped paper is told by a stripe coordinate s(ell, theta) that grows
# along the slant from the tip (ell, in drawing units) at every angle round
# the axis (theta, radians: 0 right, pi/2 front, pi left), and by the
# colours of the intervals of s: its stripes lie between the curves where s
# takes their bounds.  The ground colour fills the cone first.

def stripes_rings(cone, h):
    ink = "#%02X%02X%02X" % h["opts"]["ink"]
    ring, width = h["opts"]["ring"], h["opts"]["width"]
    cap = width * 0.9
    bands = [(0.0, cap, ink)]
    k = 0
    while cap + k * ring + ring - width < cone.L:
        bands.append((cap + k * ring + ring - width, cap + (k + 1) * ring, ink))
        k += 1
    return (lambda ell, th: ell), "#FFFFFF", bands


def stripes_bands(cone, h):
    cols = ("#E53935", "#FB8C00", "#FDD835", "#43A047", "#00ACC1", "#1E63D6",
            "#8E24AA", "#EC407A")
    period, turn = 13.0, 12.0
    top = cone.L + turn * math.pi
    # each band reaches a little into the next, which is drawn over it, so
    # that no seam of the ground shows between them
    bands = [(k * period, (k + 1) * period + 0.4, cols[k % len(cols)])
             for k in range(int(top // period) + 1)]
    return (lambda ell, th: ell + turn * th), cols[0], bands


def stripes_pinstripe(cone, h):
    ground = "#%02X%02X%02X" % h["opts"]["ground"]
    ink = "#%02X%02X%02X" % h["opts"]["ink"]
    turn = h["opts"]["turn"]
    period, width = 9.0, 2.6
    R, L = cone.R, cone.L

    def s(ell, th):
        return ell * (1.0 + turn * 0.6 * th * R / L)
    top = max(s(L, 0.0), s(L, math.pi))
    bands = [(k * period, k * period + width, ink)
             for k in range(int(top // period) + 1)]
    return s, ground, bands


def stripes_zigzag(cone, h):
    red, green = "#E2231A", "#2C9B3C"
    period, amp, zig = 26.0, 3.2, 11.0
    R, L = cone.R, cone.L

    def s(ell, th):
        arc = ell * th * R / L
        tri = abs(((arc / zig) % 2.0) - 1.0) * 2.0 - 1.0
        return ell + amp * tri
    bands = []
    for k in range(int((L + amp) // period) + 1):
        bands.append((k * period, k * period + 0.2 * period, red))
        bands.append((k * period + 0.5 * period, k * period + 0.7 * period, green))
    return s, "#FFD61F", bands


STRIPES = dict(rings=stripes_rings, bands=stripes_bands,
               pinstripe=stripes_pinstripe, zigzag=stripes_zigzag)

# Steps round the visible half of the cone; each curve is then thinned to
# the points that keep it within three hundredths of a unit (an eighth of a
# pixel at 400 %).
STEPS = 360
TOLERANCE = 0.03


def visible_angles(cone):
    """The angle round the axis where the outline touches the base ellipse,
    a little behind the right end of its horizontal axis."""
    return math.asin(max(-1.0, min(1.0, cone.ty / cone.r)))


def surface_point(cone, ell, th):
    """Local (x, y) of the surface point at slant distance ell, angle th."""
    f = ell / cone.L
    return cone.R * f * math.cos(th), -cone.H + f * (cone.H + cone.r * math.sin(th))


def solve_ell(s, c, th, L):
    """The slant distance at which s(., th) = c, clamped to [0, L]; s grows
    along the slant."""
    if s(0.0, th) >= c:
        return 0.0
    if s(L, th) <= c:
        return L
    lo, hi = 0.0, L
    for _ in range(40):
        mid = (lo + hi) / 2
        if s(mid, th) < c:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def thinned(points, tol=TOLERANCE):
    """The points of a polyline that keep it within `tol` (Douglas-Peucker)."""
    if len(points) < 3:
        return points
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        a, b = stack.pop()
        (ax, ay), (bx, by) = points[a], points[b]
        dx, dy = bx - ax, by - ay
        norm = math.hypot(dx, dy)
        worst, at = -1.0, -1
        for i in range(a + 1, b):
            px, py = points[i]
            if norm < 1e-12:
                d = math.hypot(px - ax, py - ay)
            else:
                d = abs(dx * (py - ay) - dy * (px - ax)) / norm
            if d > worst:
                worst, at = d, i
        if worst > tol:
            keep[at] = True
            stack.append((a, at))
            stack.append((at, b))
    return [p for p, k in zip(points, keep) if k]


def fmt2(v):
    s = "%.2f" % v
    return "0" if s in ("0.00", "-0.00") else s.rstrip("0").rstrip(".")


def path_of(points):
    return "M " + " L ".join("%s,%s" % (fmt2(x), fmt2(y)) for x, y in points) + " Z"


def stripe_paths(cone, h):
    """(colour, path) of the ground and of every stripe, in local units."""
    s, ground, bands = STRIPES[h["pattern"]](cone, h)
    t0 = visible_angles(cone)
    angles = [t0 + (math.pi - 2 * t0) * i / STEPS for i in range(STEPS + 1)]
    L = cone.L
    tx, ty = cone.tx, cone.ty
    out = [(ground, "M %s,%s L 0,%s L %s,%s A %s,%s 0 1 1 %s,%s Z"
            % (fmt2(-tx), fmt2(ty), fmt2(-cone.H), fmt2(tx), fmt2(ty),
               fmt2(cone.R), fmt2(cone.r), fmt2(-tx), fmt2(ty)))]
    for lo, hi, colour in bands:
        near = [solve_ell(s, lo, th, L) for th in angles]
        far = [solve_ell(s, hi, th, L) for th in angles]
        if all(b - a < 1e-6 for a, b in zip(near, far)):
            continue
        lower = thinned([surface_point(cone, e, th) for e, th in zip(near, angles)])
        upper = thinned([surface_point(cone, e, th) for e, th in zip(far, angles)])
        out.append((colour, path_of(lower + upper[::-1])))
    return out


def fan_path(cone, a, b):
    """The fan from the tip to the base ellipse between angles a and b."""
    R, r = cone.R, cone.r
    large = 1 if b - a > math.pi else 0
    return "M 0,%s L %s,%s A %s,%s 0 %d 1 %s,%s Z" % (
        fmt2(-cone.H), fmt2(R * math.cos(a)), fmt2(r * math.sin(a)),
        fmt2(R), fmt2(r), large, fmt2(R * math.cos(b)), fmt2(r * math.sin(b)))


def shading_fans(cone):
    """(colour, opacity, path) of the shading fans: each dark fan darkens
    what lies under it by DARK, each light one lightens it by LIGHTEN, as
    the shading of the pictures does."""
    t0 = visible_angles(cone)
    out = []
    for deg in DARK_RIGHT:
        out.append(("#000000", DARK, fan_path(cone, t0, math.radians(deg))))
    for deg in DARK_LEFT:
        out.append(("#000000", DARK, fan_path(cone, math.radians(deg), math.pi - t0)))
    for a, b in LIGHT:
        out.append(("#FFFFFF", LIGHTEN, fan_path(cone, math.radians(a), math.radians(b))))
    return out


# ------------------------------------------------------------------- PNG
#
# The pictures are palette PNGs (one byte a pixel, with a transparency
# table): a quarter of the bytes of full colour, so they are read and
# unpacked quickly, and Qt turns them into premultiplied pixels, which it
# draws on the fast path.  A picture with more than 256 colours is reduced
# by median cut; the shading steps and edges need no more.

def quantise(pixels):
    """Palette of at most 256 RGBA colours for a {colour: count} table, and
    the palette index of every colour."""
    colours = sorted(pixels)
    if len(colours) <= 256:
        return colours, {c: i for i, c in enumerate(colours)}

    def spread(box):
        return max(max(c[k] for c in box) - min(c[k] for c in box)
                   for k in range(4))
    boxes = [colours]
    while len(boxes) < 256:
        # split the box whose colours lie furthest apart, weighted by use
        best = max(range(len(boxes)), key=lambda i: (
            spread(boxes[i]) * math.sqrt(sum(pixels[c] for c in boxes[i])),
            -i) if len(boxes[i]) > 1 else (-1, -i))
        box = boxes[best]
        if len(box) < 2:
            break
        k = max(range(4), key=lambda k: max(c[k] for c in box) -
                min(c[k] for c in box))
        box = sorted(box, key=lambda c: (c[k], c))
        total = sum(pixels[c] for c in box)
        run, cut = 0, 1
        for i, c in enumerate(box[:-1]):
            run += pixels[c]
            cut = i + 1
            if run * 2 >= total:
                break
        boxes[best:best + 1] = [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        n = sum(pixels[c] for c in box)
        palette.append(tuple(int(round(sum(c[k] * pixels[c] for c in box) / n))
                             for k in range(4)))
    palette = sorted(set(palette))
    index = {}
    for c in colours:
        index[c] = min(range(len(palette)), key=lambda i: (
            (palette[i][0] - c[0]) ** 2 + (palette[i][1] - c[1]) ** 2 +
            (palette[i][2] - c[2]) ** 2 + 4 * (palette[i][3] - c[3]) ** 2, i))
    return palette, index


def png_bytes(w, h, rows):
    """Palette PNG of rows of RGBA tuples; of the filters None, Sub and Up
    (all quick to undo) the one that packs smallest."""
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    pixels = {}
    for row in rows:
        for c in row:
            pixels[c] = pixels.get(c, 0) + 1
    palette, index = quantise(pixels)
    lines = [bytes(index[c] for c in row) for row in rows]
    packed = []
    for ftype in (0, 1, 2):
        raw = bytearray()
        prev = bytes(w)
        for line in lines:
            raw.append(ftype)
            if ftype == 0:
                raw += line
            elif ftype == 1:
                raw += bytes((line[i] - (line[i - 1] if i else 0)) & 0xFF
                             for i in range(w))
            else:
                raw += bytes((line[i] - prev[i]) & 0xFF for i in range(w))
            prev = line
        packed.append(zlib.compress(bytes(raw), 9))
    idat = min(packed, key=len)
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)
    plte = b"".join(bytes(c[:3]) for c in palette)
    trns = bytes(c[3] for c in palette)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"PLTE", plte) + chunk(b"tRNS", trns) +
            chunk(b"IDAT", idat) + chunk(b"IEND", b""))


# -------------------------------------------------------------- the paper

def fmt(v):
    s = "%.1f" % v
    return "0" if s in ("0.0", "-0.0") else s.rstrip("0").rstrip(".")


def rim(cone, deg):
    """Point of the base ellipse at an angle, rounded as written."""
    a = math.radians(deg)
    return float(fmt(cone.R * math.cos(a))), float(fmt(cone.r * math.sin(a)))


def spots(cone, shape):
    """(cy, rx, ry) of the three spots, top first."""
    R, r, H = cone.R, cone.r, cone.H
    out = []
    for t in (0.64, 0.42, 0.19):
        rho = R * (1 - t)
        cy = float(fmt(r * (1 - t) - t * H))
        if shape == "oval":
            rx = float(fmt(3 + 0.19 * rho))
            ry = float(fmt((3 + 0.19 * rho) * 1.4))
        else:
            rx = ry = float(fmt(3 + 0.2 * rho))
        out.append((cy, rx, ry))
    return out


class Shading:
    """How many dark and light fans cover a point of the paper.  A fan from
    the tip is told by the slope x / (y + H) of the line from the tip."""

    def __init__(self, cone):
        H = cone.H

        def slope(deg):
            x, y = rim(cone, deg)
            return x / (y + H)
        self.H = H
        self.right = [slope(a) for a in DARK_RIGHT]
        self.left = [slope(a) for a in DARK_LEFT]
        self.light = [(slope(b), slope(a)) for a, b in LIGHT]

    def apply(self, c, x, y):
        u = x / max(y + self.H, 1e-9)
        dark = sum(1 for s in self.right if u > s) + \
            sum(1 for s in self.left if u < s)
        light = sum(1 for lo, hi in self.light if lo < u < hi)
        k = (1.0 - DARK) ** dark
        r, g, b = c[0] * k, c[1] * k, c[2] * k
        for _ in range(light):
            r = r + (255.0 - r) * LIGHTEN
            g = g + (255.0 - g) * LIGHTEN
            b = b + (255.0 - b) * LIGHTEN
        return r, g, b


def bbox(cone):
    pts = [cone.to_figure(0, -cone.H)]
    for i in range(360):
        a = math.radians(i)
        pts.append(cone.to_figure(cone.R * math.cos(a), cone.r * math.sin(a)))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (math.floor(min(xs)) - 1, math.floor(min(ys)) - 1,
            math.ceil(max(xs)) + 1, math.ceil(max(ys)) + 1)


def render_paper(h):
    """The hat's picture: the paper's pattern with its shading, cut to the
    cone's shape; the spots and the outline are drawn over it as vectors."""
    cone = Cone(h)
    colour = PATTERNS[h["pattern"]](cone, h)
    shading = Shading(cone)
    x0, y0, x1, y1 = bbox(cone)
    w, hh = (x1 - x0) * RES, (y1 - y0) * RES
    rows = []
    n = SS * SS
    for py in range(hh):
        row = []
        for px in range(w):
            cr = cg = cb = 0.0
            hits = 0
            for sy in range(SS):
                Y = y0 + (py + (sy + 0.5) / SS) / RES
                for sx in range(SS):
                    X = x0 + (px + (sx + 0.5) / SS) / RES
                    lx, ly = cone.to_local(X, Y)
                    if not cone.inside(lx, ly):
                        continue
                    c = shading.apply(colour(*cone.surface(lx, ly)), lx, ly)
                    cr += c[0]
                    cg += c[1]
                    cb += c[2]
                    hits += 1
            if hits:
                row.append((min(255, int(round(cr / hits))),
                            min(255, int(round(cg / hits))),
                            min(255, int(round(cb / hits))),
                            int(round(255.0 * hits / n))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return (x0, y0, x1 - x0, y1 - y0), png_bytes(w, hh, rows)


def shadow_ellipses(fig):
    """(cx, cy, rx, ry) of the floor shadow of each hat, as written."""
    return [(float(fmt(h["cx"] + 4)), float(fmt(h["cy"] + 3)),
             float(fmt(h["R"] * 1.12)), float(fmt(h["r"] * 1.3)))
            for h in fig["hats"]]


def render_shadows(fig):
    """One picture of the soft floor shadows: black, most opaque under the
    middle of each hat and fading out to its rim, as a radial gradient would
    be; where two shadows meet they darken as two layers would."""
    ellipses = shadow_ellipses(fig)
    x0 = math.floor(min(cx - rx for cx, cy, rx, ry in ellipses))
    y0 = math.floor(min(cy - ry for cx, cy, rx, ry in ellipses))
    x1 = math.ceil(max(cx + rx for cx, cy, rx, ry in ellipses))
    y1 = math.ceil(max(cy + ry for cx, cy, rx, ry in ellipses))
    w, hh = x1 - x0, y1 - y0
    rows = []
    for py in range(hh):
        row = []
        for px in range(w):
            total = 0.0
            for sy in range(SS):
                Y = y0 + py + (sy + 0.5) / SS
                for sx in range(SS):
                    X = x0 + px + (sx + 0.5) / SS
                    clear = 1.0
                    for cx, cy, rx, ry in ellipses:
                        t = math.hypot((X - cx) / rx, (Y - cy) / ry)
                        if t < 1.0:
                            clear *= 1.0 - shadow_opacity(t)
                    total += 1.0 - clear
            row.append((0, 0, 0, int(round(255.0 * total / (SS * SS)))))
        rows.append(row)
    return (x0, y0, w, hh), png_bytes(w, hh, rows)


def shadow_opacity(t):
    """Opacity of a floor shadow at a fraction t of the way to its rim."""
    if t < 0.6:
        return 0.28 + (0.14 - 0.28) * t / 0.6
    return 0.14 * (1.0 - t) / 0.4


# ------------------------------------------------------------- the figure

def kept_texts(path):
    """The <title> and <desc> elements of an existing figure, by the id of
    the element that holds them (None for the root), as written."""
    kept = {}
    if not os.path.exists(path):
        return kept
    with open(path, encoding="utf-8") as fh:
        svg = fh.read()
    # Walk the start and end tags, keeping a stack of the holders' ids.
    stack = []
    for m in re.finditer(r'<(title|desc)\b[^>]*>.*?</\1>'
                         r'|<(/?)([A-Za-z]+)\b([^>]*?)(/?)>', svg, re.S):
        if m.group(1):
            kept.setdefault(stack[-1] if stack else None, []).append(m.group(0))
        elif m.group(2):
            stack.pop()
        elif not m.group(5):
            ident = re.search(r'\bid="([^"]*)"', m.group(4))
            stack.append(ident.group(1) if ident else
                         (stack[-1] if stack else None))
    return kept


def figure_svg(name, fig, kept):
    W, Hc = fig["size"]
    shape = fig["spot"]
    out = []
    add = out.append

    def texts(holder, indent):
        for t in kept.get(holder, []):
            add(indent + t)

    add('<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d" '
        'viewBox="0 0 %d %d">' % (W, Hc, W, Hc))
    texts(None, "  ")
    add("  <defs>")
    for i, h in enumerate(fig["hats"], 1):
        light, mid, dark, _ = h["ball"]
        add('    <radialGradient id="ball%d" cx="0.4" cy="0.38" r="0.62" '
            'fx="0.34" fy="0.3">' % i)
        add('      <stop offset="0" stop-color="%s"/>' % light)
        add('      <stop offset="0.45" stop-color="%s"/>' % mid)
        add('      <stop offset="1" stop-color="%s"/>' % dark)
        add("    </radialGradient>")
    add("  </defs>")
    add("")
    add("  <!-- soft shadows on the floor under the hats -->")
    add('  <g id="shadows">')
    texts("shadows", "    ")
    (x, y, w, hh), data = render_shadows(fig)
    print("  %s shadows: %dx%d at %d,%d, %d bytes of PNG"
          % (name, w, hh, x, y, len(data)))
    add('    <image id="shadows-picture" x="%d" y="%d" width="%d" height="%d" '
        'xlink:href="data:image/png;base64,%s"/>'
        % (x, y, w, hh, base64.b64encode(data).decode("ascii")))
    add("  </g>")
    for i, h in enumerate(fig["hats"], 1):
        cone = Cone(h)
        H, R, r = cone.H, cone.R, cone.r
        add("")
        add("  <!-- %s: %s -->" % (h["id"].replace("hat", "hat "), h["what"]))
        add('  <g id="%s">' % h["id"])
        texts(h["id"], "    ")
        striped = h["pattern"] in STRIPES
        if not striped:
            box, data = render_paper(h)
            x, y, w, hh = box
            if x < 0 or y < 0 or x + w > W or y + hh > Hc:
                print("  warning: %s reaches outside the canvas: %r"
                      % (h["id"], box), file=sys.stderr)
            print("  %s %s: %dx%d at %d,%d, %d bytes of PNG"
                  % (name, h["id"], w, hh, x, y, len(data)))
            add("    <!-- the paper: its pattern and shading -->")
            add('    <image id="%s-pattern" x="%d" y="%d" width="%d" height="%d" '
                'xlink:href="data:image/png;base64,%s"/>'
                % (h["id"], x, y, w, hh, base64.b64encode(data).decode("ascii")))
        add('    <g transform="translate(%s %s) rotate(%s)">'
            % (fmt(h["cx"]), fmt(h["cy"]), fmt(h["tilt"])))
        if striped:
            paths = stripe_paths(cone, h)
            print("  %s %s: %d stripes" % (name, h["id"], len(paths) - 1))
            add("      <!-- the paper: its ground, then its stripes -->")
            add('      <g id="%s-pattern" stroke="none">' % h["id"])
            for colour, d in paths:
                add('        <path d="%s" fill="%s"/>' % (d, colour))
            add("      </g>")
            add("      <!-- its shading: darker towards the edges, a light "
                "streak at the left front -->")
            add('      <g id="%s-shading" stroke="none">' % h["id"])
            for colour, opacity, d in shading_fans(cone):
                add('        <path d="%s" fill="%s" fill-opacity="%s"/>'
                    % (d, colour, fmt2(opacity) if opacity >= 0.01 else opacity))
            add("      </g>")
        add("      <!-- spots down the front, top first -->")
        for (cy, rx, ry), (fill, stroke) in zip(spots(cone, shape), h["spots"]):
            add('      <ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="%s" '
                'stroke="%s" stroke-width="%s"/>'
                % (fmt(cy), fmt(rx), fmt(ry), fill, stroke, fmt(SPOT_STROKE)))
        tx, ty = fmt(cone.tx), fmt(cone.ty)
        add("      <!-- outline: the slant edges from the tip and the front of "
            "the base -->")
        add('      <path d="M -%s,%s L 0,%s L %s,%s A %s,%s 0 1 1 -%s,%s Z" '
            'fill="none" stroke="%s" stroke-width="1" stroke-linejoin="round"/>'
            % (tx, ty, fmt(-H), tx, ty, fmt(R), fmt(r), tx, ty, h["outline"]))
        rb = 11 + (R - 45) * 0.3
        add("      <!-- ball on the tip -->")
        add('      <circle cx="0" cy="%s" r="%s" fill="url(#ball%d)" '
            'stroke="%s" stroke-width="0.8"/>'
            % (fmt(-H - rb * 0.6), fmt(rb), i, h["ball"][3]))
        add("    </g>")
        add("  </g>")
    add("</svg>")
    return "\n".join(out) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, fig in FIGS.items():
        path = os.path.join(FIGURES, name)
        svg = figure_svg(name, fig, kept_texts(path))
        if check:
            with open(path, encoding="utf-8") as fh:
                if fh.read() != svg:
                    stale.append(name)
            continue
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(svg)
        print("%s: %d bytes" % (name, len(svg.encode("utf-8"))))
    if stale:
        sys.exit("not as this tool writes them (edited by hand, or the tool "
                 "changed and was not run): " + ", ".join(stale))


if __name__ == "__main__":
    main()
