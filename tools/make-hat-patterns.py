#!/usr/bin/env python3
"""Pattern pictures of the party hats in the two cone figures.

Qt Svg has no clip paths or patterns, so each hat's paper pattern is drawn
here as a PNG that is already cut to the cone's outline (transparent outside,
antialiased edge) and written into the figure as a data URI:

    <image id="hatN-pattern" x= y= width= height= xlink:href="data:..."/>

Everything else in the figures (spots, shading, outline, ball) is ordinary
vector drawing on top of these pictures.  The hat geometry below must match
the transform and the local coordinates used by those vector elements.

Usage:
    python3 tools/make-hat-patterns.py            # rewrite the <image> tags
    python3 tools/make-hat-patterns.py --geometry # print the vector outlines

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

# Pixels of the picture per unit of the drawing; 2 keeps the pictures sharp
# on high-density screens and averages exactly to 1:1 at natural size.
RES = 2
# Samples per picture pixel along each axis (for the antialiased edge).
SS = 2


# ---------------------------------------------------------------- hat table
#
# Every hat is a cone in its own local frame: base ellipse centred at (0, 0)
# with semi-axes R (across) and r (depth, seen from a little above), apex at
# (0, -H).  In the figure the frame is placed by
#     transform="translate(cx cy) rotate(tilt)".

def hat(hid, cx, cy, tilt, H, R, r, pattern, seed=1, **opts):
    return dict(id=hid, cx=cx, cy=cy, tilt=tilt, H=H, R=R, r=r,
                pattern=pattern, seed=seed, opts=opts)


FIGS = {
    "party-hats-ovals.svg": dict(size=(358, 274), hats=[
        hat("hat2", 143, 232, -2, 196, 47, 13, "marble", seed=7, levels=10),
        hat("hat4", 296, 234, 9, 184, 45, 13, "rings", ring=15.0, width=6.5,
            ink=(0xD7, 0x19, 0x1C)),
        hat("hat1", 66, 252, -9, 192, 50, 14, "zigzag", seed=3),
        hat("hat3", 222, 254, 4, 190, 51, 14, "mosaic", seed=11),
    ]),
    "party-hats-dots.svg": dict(size=(361, 276), hats=[
        hat("hat1", 70, 236, -7, 202, 50, 14, "bands"),
        hat("hat3", 218, 232, 3, 200, 48, 13, "pinstripe",
            ground=(0xF4, 0x9C, 0xC0), ink=(0xF9, 0xC0, 0xD8), turn=-1.0),
        hat("hat2", 139, 258, -1, 172, 46, 13, "rings", ring=12.0, width=4.0,
            ink=(0xD8, 0x1B, 0x24)),
        hat("hat4", 294, 256, 8, 182, 48, 14, "pinstripe",
            ground=(0xFF, 0xD3, 0x3A), ink=(0xF2, 0xB8, 0x18), turn=1.0),
    ]),
}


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
# Colours are flat (the shading is drawn in vector on top).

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


# ------------------------------------------------------------------- PNG

def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def png_bytes(w, h, rows):
    """RGBA PNG; each row takes the filter that leaves the smallest sum."""
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    n = w * 4
    raw = bytearray()
    prev = bytearray(n)
    for row in rows:
        left = bytes(4) + bytes(row[:-4])
        upleft = bytes(4) + bytes(prev[:-4])
        cands = [
            (0, bytes(row)),
            (1, bytes((row[i] - left[i]) & 0xFF for i in range(n))),
            (2, bytes((row[i] - prev[i]) & 0xFF for i in range(n))),
            (3, bytes((row[i] - ((left[i] + prev[i]) >> 1)) & 0xFF
                      for i in range(n))),
            (4, bytes((row[i] - _paeth(left[i], prev[i], upleft[i])) & 0xFF
                      for i in range(n))),
        ]
        ftype, data = min(cands, key=lambda c: sum(
            v if v < 128 else 256 - v for v in c[1]))
        raw.append(ftype)
        raw += data
        prev = row
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# ------------------------------------------------------------ rendering

def bbox(cone):
    pts = [cone.to_figure(0, -cone.H)]
    for i in range(360):
        a = math.radians(i)
        pts.append(cone.to_figure(cone.R * math.cos(a), cone.r * math.sin(a)))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (math.floor(min(xs)) - 1, math.floor(min(ys)) - 1,
            math.ceil(max(xs)) + 1, math.ceil(max(ys)) + 1)


def render_hat(h):
    cone = Cone(h)
    colour = PATTERNS[h["pattern"]](cone, h)
    x0, y0, x1, y1 = bbox(cone)
    w, hh = (x1 - x0) * RES, (y1 - y0) * RES
    rows = []
    n = SS * SS
    # a few levels only, so that a cloudy picture packs small
    q = float(h["opts"].get("levels", 1))
    for py in range(hh):
        row = bytearray(w * 4)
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
                    t, th = cone.surface(lx, ly)
                    c = colour(t, th)
                    cr += c[0]
                    cg += c[1]
                    cb += c[2]
                    hits += 1
            if hits:
                o = px * 4
                row[o] = min(255, int(round(cr / hits / q) * q))
                row[o + 1] = min(255, int(round(cg / hits / q) * q))
                row[o + 2] = min(255, int(round(cb / hits / q) * q))
                row[o + 3] = int(round(255.0 * hits / n))
        rows.append(row)
    data = png_bytes(w, hh, rows)
    return (x0, y0, x1 - x0, y1 - y0), data


def image_tag(h, box, data):
    x, y, w, hh = box
    b64 = base64.b64encode(data).decode("ascii")
    return ('<image id="%s-pattern" x="%d" y="%d" width="%d" height="%d" '
            'xlink:href="data:image/png;base64,%s"/>'
            % (h["id"], x, y, w, hh, b64))


def update(name, fig):
    path = os.path.join(FIGURES, name)
    with open(path, encoding="utf-8") as fh:
        svg = fh.read()
    W, Hc = fig["size"]
    for h in fig["hats"]:
        box, data = render_hat(h)
        x, y, w, hh = box
        if x < 0 or y < 0 or x + w > W or y + hh > Hc:
            print("  warning: %s reaches outside the canvas: %r"
                  % (h["id"], box), file=sys.stderr)
        tag = image_tag(h, box, data)
        pat = re.compile(r'<image\b[^>]*\bid="%s-pattern"[^>]*/>' % h["id"])
        svg, count = pat.subn(lambda m: tag, svg)
        if count != 1:
            sys.exit("%s: no single <image id=\"%s-pattern\"/>"
                     % (name, h["id"]))
        print("  %s %s: %dx%d at %d,%d, %d bytes of PNG"
              % (name, h["id"], w, hh, x, y, len(data)))
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(svg)
    print("%s: %d bytes" % (name, len(svg.encode("utf-8"))))


# ------------------------------------------------------- vector geometry

def fmt(v):
    s = "%.1f" % v
    return "0" if s in ("0.0", "-0.0") else s.rstrip("0").rstrip(".")


def geometry(fig):
    """Print the local outline, shading slivers and spot places of each hat,
    as used by the vector elements of the figures."""
    for h in fig["hats"]:
        c = Cone(h)
        R, r, H = c.R, c.r, c.H

        def p(th):
            return "%s %s" % (fmt(R * math.cos(math.radians(th))),
                              fmt(r * math.sin(math.radians(th))))
        arc = "A%s %s 0" % (fmt(R), fmt(r))
        right = "%s %s" % (fmt(c.tx), fmt(c.ty))
        left = "%s %s" % (fmt(-c.tx), fmt(c.ty))
        print("%s: transform=\"translate(%s %s) rotate(%s)\""
              % (h["id"], fmt(h["cx"]), fmt(h["cy"]), fmt(h["tilt"])))
        print("  outline: M0 %s L%s %s 1 1 %s Z" % (fmt(-H), right, arc, left))
        # nested slivers from the tip: dark ones reach the right or the
        # left edge, light ones make a streak at the left front
        for a in (78, 66, 55, 45, 36, 28, 21, 14, 8):
            print("  dark  %3d: M0 %s L%s %s 0 0 %s Z"
                  % (a, fmt(-H), p(a), arc, right))
        for a in (148, 158, 168):
            print("  dark  %3d: M0 %s L%s %s 0 1 %s Z"
                  % (a, fmt(-H), p(a), arc, left))
        for a, b in ((96, 144), (102, 138), (108, 132), (113, 126)):
            print("  light %3d-%3d: M0 %s L%s %s 0 0 %s Z"
                  % (a, b, fmt(-H), p(b), arc, p(a)))
        # spots from the top down; half-width of the cone there
        for t in (0.64, 0.42, 0.19):
            rho = R * (1 - t)
            print("  spot t=%.2f: cy=%s  oval rx=%s ry=%s  circle r=%s"
                  % (t, fmt(r * (1 - t) - t * H), fmt(3 + 0.19 * rho),
                     fmt((3 + 0.19 * rho) * 1.4), fmt(3 + 0.2 * rho)))
        rb = 11 + (R - 45) * 0.3
        print("  ball: cy=%s r=%s" % (fmt(-H - rb * 0.6), fmt(rb)))


def main():
    if "--geometry" in sys.argv:
        for name, fig in FIGS.items():
            print("==", name)
            geometry(fig)
        return
    for name, fig in FIGS.items():
        update(name, fig)


if __name__ == "__main__":
    main()
