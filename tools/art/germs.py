#!/usr/bin/env python3
"""Writes content/Common/Germs/germs.svg: the germs, five looks of one family, and their bursts of paint.

Usage: tools/art/germs.py content/Common/Germs/germs.svg
"""
import math, sys

OUT = sys.argv[1]

def fmt(v):
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s

def closed_path(pts, tension=1.0):
    """Smooth closed path through the points (Catmull-Rom as cubic beziers)."""
    n = len(pts)
    d = f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += f" C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d + " Z"

def polar(cx, cy, rfun, n=48, sx=1.0, sy=1.0, rot=0.0):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n + rot
        r = rfun(t)
        pts.append((cx + r * math.cos(t) * sx, cy + r * math.sin(t) * sy))
    return pts

def ellipse(cx, cy, rx, ry):
    return (f"M{fmt(cx - rx)} {fmt(cy)} a{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(2 * rx)} 0"
            f" a{fmt(rx)} {fmt(ry)} 0 1 0 {fmt(-2 * rx)} 0 Z")

def shifted(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]

LOOKS = {
    #          fill       outline    pale       iris       blush
    "blue":   ("#55b5f0", "#285f9e", "#b8e4ff", "#f2a93b", "#ff969c"),
    "green":  ("#7ed657", "#2f7a42", "#c9f28a", "#b08cf0", "#ff969c"),
    "pink":   ("#ff8fb1", "#b03e6c", "#ffd3e1", "#3cc4b4", "#ff5f86"),
    "purple": ("#b08cf0", "#62409e", "#e2d5ff", "#7cc462", "#ff8fb1"),
    "red":    ("#ff6f6b", "#a83445", "#ffc2b4", "#58b8ee", "#ffd0c8"),
}

CY = -57  # centre of the body, above the ground between the feet


def body_points(look):
    if look == "blue":    # a plump ball, a little wider than tall
        return polar(0, CY, lambda t: 41 + 1.5 * math.sin(2 * t + 0.4), sx=1.07, sy=0.98)
    if look == "green":   # a soft wobbly blob
        return polar(0, CY, lambda t: 41 + 2.6 * math.sin(3 * t + 0.5) + 1.2 * math.sin(5 * t))
    if look == "pink":    # round, under its crown of soft spikes
        return polar(0, CY, lambda t: 39 + 1.2 * math.sin(4 * t), sx=1.02, sy=1.0)
    if look == "purple":  # a wide jelly bean
        return polar(0, CY + 4, lambda t: 40 - 4 * math.sin(t) ** 2 + 2.5 * math.cos(t) ** 3, sx=1.3, sy=0.92)
    if look == "red":     # a scalloped cloud of round bumps
        return polar(0, CY, lambda t: 38 + 4.2 * abs(math.cos(3.5 * (t + 0.22))) ** 0.8, n=84)
    raise KeyError(look)


def crown(look, fill, line):
    """What sits behind the body: knobs, spikes, an antenna, hairs or a tuft."""
    out = []
    if look == "green":
        # round-tipped knobs on short stalks, like the model sheet's germ, staggered
        for ang, dist in [(-168, 47), (-132, 49), (-95, 50), (-58, 49), (-22, 48), (150, 45), (32, 45)]:
            a = math.radians(ang)
            x, y = dist * math.cos(a), CY + dist * math.sin(a)
            rot = ang + 90
            out.append(f'<path class="small" transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(rot)})" '
                       f'd="M-5 16 Q-3 8 -4.5 4 C-15 -3 -8 -14 0 -14 C8 -14 15 -3 4.5 4 Q3 8 5 16 Z"/>')
            out.append(f'<ellipse class="flat" fill="#fff" fill-opacity=".45" transform="translate({fmt(x)} {fmt(y)}) '
                       f'rotate({fmt(rot)})" cx="-3" cy="-7" rx="2.6" ry="2.2"/>')
    elif look == "pink":
        # a puffy star of soft cones
        pts = polar(0, CY, lambda t: 44 + 11 * (0.5 + 0.5 * math.cos(9 * t)) ** 1.6, n=90, rot=-math.pi / 2)
        out.append(f'<path class="form" d="{closed_path(pts)}"/>')
        tips = polar(0, CY, lambda t: 50, n=9, rot=-math.pi / 2)
        out.append('<path class="flat" fill="#fff" fill-opacity=".35" d="' +
                   " ".join(ellipse(x, y, 2.4, 2.4) for x, y in tips) + '"/>')
    elif look == "blue":
        # a springy antenna with a ball on top
        out.append(f'<path fill="none" stroke="{line}" stroke-width="10" d="M2 -88 C0 -100 12 -104 10 -114 C8 -122 -2 -122 -3 -116"/>')
        out.append(f'<path fill="none" stroke="{fill}" stroke-width="4" d="M2 -88 C0 -100 12 -104 10 -114 C8 -122 -2 -122 -3 -116"/>')
        out.append(f'<path class="small" fill="#ffd34e" stroke="#b0681a" d="{ellipse(-6, -117, 7.5, 7.5)}"/>')
        out.append('<ellipse class="flat" fill="#fff" fill-opacity=".65" cx="-8.5" cy="-119.5" rx="2.4" ry="2.4"/>')
    elif look == "purple":
        # three wavy hairs, staggered
        for d in ["M-24 -84 C-30 -96 -20 -100 -26 -112", "M4 -88 C2 -100 14 -104 10 -118", "M30 -82 C38 -92 32 -100 40 -108"]:
            out.append(f'<path fill="none" stroke="{line}" stroke-width="10" d="{d}"/>')
            out.append(f'<path fill="none" stroke="{fill}" stroke-width="4" d="{d}"/>')
    elif look == "red":
        # a little tuft of two curls on top
        d = "M-4 -84 C-10 -96 -22 -98 -24 -90 C-26 -82 -14 -80 -14 -88"
        d2 = "M2 -86 C4 -100 20 -104 24 -96 C28 -88 16 -84 14 -92"
        for p in (d, d2):
            out.append(f'<path fill="none" stroke="{line}" stroke-width="11" d="{p}"/>')
            out.append(f'<path fill="none" stroke="{fill}" stroke-width="5" d="{p}"/>')
    if look in ("blue", "purple", "red"):  # drawn for a body centred 52 up
        return f'<g transform="translate(0 {CY + 52})">' + "".join(out) + "</g>"
    return "\n      ".join(out)


def spots(look):
    if look == "purple":
        s = [(-38, -62, 5.5, 4.5), (34, -38, 6, 5), (-28, -30, 3.6, 3.2), (44, -64, 3.2, 3)]
    elif look == "red":
        s = [(-30, -70, 4.5, 4.2), (30, -30, 5.5, 5), (-32, -30, 3.4, 3.2)]
    elif look == "pink":
        s = [(26, -80, 4.5, 4), (-32, -28, 5, 4.5), (34, -36, 3.2, 3)]
    elif look == "blue":
        s = [(-34, -64, 5, 4.6), (30, -82, 3.6, 3.4), (36, -34, 5.8, 5.2), (-24, -26, 3.2, 3)]
    else:
        s = [(4, -86, 4.8, 4), (34, -66, 4, 3.6), (-32, -30, 4.4, 4), (26, -26, 3.6, 3.2)]
    return " ".join(ellipse(x, y + CY + 52, rx, ry) for x, y, rx, ry in s)


def leg(side, look):
    """A chubby leg ending in a round foot that turns outward, its top hidden under the body."""
    k = -1 if side == "l" else 1
    hip = 15 if look != "purple" else 22
    x = k * hip
    # drawn for the right leg, mirrored for the left
    pts = [(x - 8 * k, -30), (x + 8 * k, -30), (x + 10 * k, -10), (x + 14 * k, -8), (x + 17 * k, -3),
           (x + 13 * k, 1.5), (x + 2 * k, 2), (x - 9 * k, 1), (x - 11 * k, -4), (x - 10 * k, -12)]
    if k < 0:
        pts = pts[::-1]
    return x, closed_path(pts, 0.9)


def arm(side, look):
    k = -1 if side == "l" else 1
    sx = 40 if look != "purple" else 52
    if look == "pink":
        sx = 37
    sy = CY + 10
    # a stubby mitten pointing out and a little down
    pts = [(k * (sx - 8), sy - 7), (k * (sx + 6), sy - 9), (k * (sx + 15), sy - 5), (k * (sx + 17), sy + 3),
           (k * (sx + 11), sy + 8), (k * (sx - 2), sy + 8), (k * (sx - 9), sy + 4)]
    if k < 0:
        pts = pts[::-1]
    return (k * (sx - 4), sy), closed_path(pts, 0.9)


def face_parts(look, fy):
    """Eyes, grin and blush round (0, fy)."""
    ex, es = 16, 0.5
    if look == "purple":
        ex = 18
    grin = []
    # the grin: a wide open smile with one tooth and a tongue
    m = [(-15, 10), (0, 14.5), (16, 9.5)]
    mouth = (f"M{fmt(m[0][0])} {fmt(fy + m[0][1])} Q{fmt(m[1][0])} {fmt(fy + m[1][1] + 1)} {fmt(m[2][0])} {fmt(fy + m[2][1])}"
             f" C{fmt(15)} {fmt(fy + 30)} {fmt(-13)} {fmt(fy + 31)} {fmt(-15)} {fmt(fy + 10)} Z")
    eyes = (f'<use href="#eye-open" transform="translate({fmt(-ex)} {fmt(fy - 7)}) scale({-es} {es})"/>'
            f'<use href="#eye-open" transform="translate({fmt(ex)} {fmt(fy - 7)}) scale({es})"/>'
            f'<use href="#eye-glints" transform="translate({fmt(-ex + 1)} {fmt(fy - 7)}) scale({es})"/>'
            f'<use href="#eye-glints" transform="translate({fmt(ex + 1)} {fmt(fy - 7)}) scale({es})"/>')
    closed = (f'<path class="feature" style="stroke-width: 4" d="M{fmt(-ex - 10)} {fmt(fy - 4)} Q{fmt(-ex)} {fmt(fy - 16)} {fmt(-ex + 10)} {fmt(fy - 4)}'
              f' M{fmt(ex - 10)} {fmt(fy - 4)} Q{fmt(ex)} {fmt(fy - 16)} {fmt(ex + 10)} {fmt(fy - 4)}"/>')
    clip = f"germ-{look}-mouth-clip"
    mouth_g = (f'<clipPath id="{clip}"><path d="{mouth}"/></clipPath>'
               f'<path fill="#8f2f45" d="{mouth}"/>'
               f'<g clip-path="url(#{clip})">'
               f'<path class="flat" fill="#ff8593" d="{ellipse(1, fy + 26, 9, 6)}"/>'
               f'<path class="flat" fill="#fff" d="M2 {fmt(fy + 9)} h7 v7 q-3.5 3 -7 0 Z"/>'
               f'</g>'
               f'<path fill="none" stroke="#43262b" stroke-width="3.5" d="{mouth}"/>')
    return eyes, closed, mouth_g


def body(look):
    fill, line, pale, iris, blush = LOOKS[look]
    pts = body_points(look)
    d = closed_path(pts)
    shade = "M-120 -160 H120 V40 H-120 Z " + closed_path(shifted(pts, -9, -11))
    cid = f"germ-{look}-clip"
    gloss_y = CY - 26
    if look == "purple":
        gloss = f"M-44 {fmt(CY - 10)} Q-40 {fmt(CY - 26)} -22 {fmt(CY - 32)}"
    else:
        gloss = f"M-30 {fmt(CY - 12)} Q-28 {fmt(CY - 28)} -12 {fmt(CY - 34)}"
    bx = 31 if look != "purple" else 36
    return (f'<clipPath id="{cid}"><path id="germ-{look}-shape" d="{d}"/></clipPath>\n'
            f'      <use href="#germ-{look}-shape" class="form"/>\n'
            f'      <g clip-path="url(#{cid})">\n'
            f'        <path class="flat" fill="{pale}" d="{spots(look)}"/>\n'
            f'        <path class="shade" fill-rule="evenodd" d="{shade}"/>\n'
            f'      </g>\n'
            f'      <path class="gloss" d="{gloss}"/>\n'
            f'      <ellipse class="flat" fill="#fff" fill-opacity=".65" cx="-34" cy="{fmt(CY - 2 if look != "purple" else CY + 2)}" rx="3" ry="3"/>\n'
            f'      <path class="flat" fill="{blush}" fill-opacity=".75" d="{ellipse(-bx, CY + 9, 7, 4.2)} {ellipse(bx, CY + 9, 7, 4.2)}"/>')


def pop(look):
    """A friendly burst of paint: a round splat with round lobes, a few drops and two sparkles."""
    fill, line, pale, iris, blush = LOOKS[look]
    import random
    rnd = random.Random(sum(map(ord, look)))
    lobes = 9
    # the splat: a fat flower whose petals are of unequal size
    amp = [rnd.uniform(9, 17) for _ in range(lobes)]
    def r(t):
        k = (t / (2 * math.pi)) * lobes
        i = int(math.floor(k)) % lobes
        f = k - math.floor(k)
        bump = math.sin(math.pi * f) ** 1.4
        return 40 + amp[i] * bump
    pts = polar(0, 0, r, n=lobes * 10)
    d = closed_path(pts)
    inner = closed_path(polar(0, 0, lambda t: 0.62 * r(t), n=lobes * 10))
    drops = []
    for i in range(lobes):
        a = 2 * math.pi * (i + 0.5) / lobes + rnd.uniform(-0.15, 0.15)
        if i % 2 == 0:
            dist, rr = rnd.uniform(64, 72), rnd.uniform(5, 8)
        else:
            dist, rr = rnd.uniform(58, 64), rnd.uniform(3, 5)
        drops.append(ellipse(dist * math.cos(a), dist * math.sin(a), rr, rr))
    sparkle = ("M0 -13 C1.5 -5 4 -1.5 11 0 C4 1.5 1.5 5 0 13 C-1.5 5 -4 1.5 -11 0 C-4 -1.5 -1.5 -5 0 -13 Z")
    return (f'<path fill="{fill}" stroke="{line}" stroke-width="10" paint-order="stroke" d="{d}"/>\n'
            f'    <path fill="{fill}" stroke="{line}" stroke-width="7" paint-order="stroke" d="{" ".join(drops)}"/>\n'
            f'    <path class="flat" fill="{pale}" d="{inner}"/>\n'
            f'    <path class="flat" fill="#fff" fill-opacity=".5" d="{ellipse(-14, -14, 9, 7)} {ellipse(6, -24, 3.5, 3.5)}"/>\n'
            f'    <path class="flat" fill="#fff" transform="translate(18 10)" d="{sparkle}"/>\n'
            f'    <path class="flat" fill="#fff" transform="translate(-20 20) scale(.6)" d="{sparkle}"/>')


def main():
    parts = []
    for look, (fill, line, pale, iris, blush) in LOOKS.items():
        fy = CY + (4 if look == "purple" else 0)
        eyes, closed, mouth = face_parts(look, fy)
        lx, legl = leg("l", look)
        rx, legr = leg("r", look)
        (alx, aly), arml = arm("l", look)
        (arx, ary), armr = arm("r", look)
        style = ""
        parts.append(f'''
  <!-- {look} -->
  <g id="{look}-crown" class="germ-{look}" data-pivot="0 {CY}">
      {crown(look, fill, line)}
  </g>
  <g id="{look}-arm-l" class="germ-{look}" data-pivot="{fmt(alx)} {fmt(aly)}">
    <path class="small" d="{arml}"/>
  </g>
  <g id="{look}-arm-r" class="germ-{look}" data-pivot="{fmt(arx)} {fmt(ary)}">
    <path class="small" d="{armr}"/>
  </g>
  <g id="{look}-leg-l" class="germ-{look}" data-pivot="{fmt(lx)} -24">
    <clipPath id="germ-{look}-leg-l-clip"><path id="germ-{look}-leg-l-shape" d="{legl}"/></clipPath>
    <use href="#germ-{look}-leg-l-shape" class="small"/>
    <path clip-path="url(#germ-{look}-leg-l-clip)" class="shade" d="M{fmt(lx - 30)} -3 H{fmt(lx + 30)} V10 H{fmt(lx - 30)} Z"/>
  </g>
  <g id="{look}-leg-r" class="germ-{look}" data-pivot="{fmt(rx)} -24">
    <clipPath id="germ-{look}-leg-r-clip"><path id="germ-{look}-leg-r-shape" d="{legr}"/></clipPath>
    <use href="#germ-{look}-leg-r-shape" class="small"/>
    <path clip-path="url(#germ-{look}-leg-r-clip)" class="shade" d="M{fmt(rx - 30)} -3 H{fmt(rx + 30)} V10 H{fmt(rx - 30)} Z"/>
  </g>
  <g id="{look}-body" class="germ-{look}" data-pivot="0 -18">
      {body(look)}
  </g>
  <g id="{look}-grin" data-pivot="0 {fmt(fy)}" color="{iris}">
    {eyes}
    {mouth}
  </g>
  <g id="{look}-blink" data-pivot="0 {fmt(fy)}">
    {closed}
    {mouth}
  </g>
  <g id="pop-{look}">
    {pop(look)}
  </g>''')
    styles = "\n".join(f"    .germ-{look} {{ fill: {v[0]}; stroke: {v[1]} }}  .germ-{look} .shade {{ fill: {v[1]} }}" for look, v in LOOKS.items())
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -140 200 160" data-include="Cast/style Common/props">
  <title>The germs: five looks of one family, with their bursts of paint</title>
  <!--
    Each look has the pieces crown, arm-l, arm-r, leg-l, leg-r, body, grin and blink, named "<look>-<piece>", drawn
    round the ground between the feet; the middle of the body is 57 above it. pop-<look> is its burst, centred on 0 0.
  -->
  <style>
{styles}
  </style>
{"".join(parts)}
</svg>
'''
    with open(OUT, "w") as f:
        f.write(svg)

main()
