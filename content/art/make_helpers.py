"""Helpers for the scripts that write the game's vector art and scenes (content/art/*/make_*.py):
the shapes of the sprite format (docs/art-format.md, canvas pixels, y down) and interface objects."""
import math


def box(x, y, w, h):
    """An invisible rectangle fixing an interface sprite's bounds (an Image stretches the bounds to its box)."""
    return dict(type='roundedRect', rect=[x, y, w, h], radius=0, fill='#FFFFFF00', order=-100)


def shade(c, s=0.08): return {"color": c, "shade": s}
def ell(c, r, fill, **k): return dict(type='ellipse', center=c, radius=r, fill=fill, **k)
def rect(r, fill, radius=0, **k): return dict(type='roundedRect', rect=r, radius=radius, fill=fill, **k)
def poly(pts, fill, **k): return dict(type='polygon', points=pts, fill=fill, **k)


def outlined(width):
    """ell, rect and poly that outline every shape `width` wide unless told o=0: the style of
    the food and bath art, whose outline is a darker shade of each fill."""
    def with_outline(o): return {'outline': o} if o else {}
    def oell(c, r, fill, o=width, **k): return ell(c, r, fill, **with_outline(o), **k)
    def orect(r, fill, radius=0, o=width, **k): return rect(r, fill, radius, **with_outline(o), **k)
    def opoly(pts, fill, o=width, **k): return poly(pts, fill, **with_outline(o), **k)
    return oell, orect, opoly
def line(pts, width, color, **k): return dict(type='line', points=pts, width=width, color=color, **k)


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    """The points of an n-pointed star around (cx, cy), its first point at `rot` degrees."""
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append([round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)])
    return pts


# Scene objects of the interface: a box of `size` canvas pixels at `pos` (relative to the parent).
def ui(name, pos, size, comps=(), children=(), active=True):
    o = {"name": name, "position": [pos[0], pos[1], 0],
         "components": [{"type": "UIRect", "fields": {"size": list(size)}}] + list(comps)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def image(sprite=None, color=None, radius=None, raycast=False):
    f = {"raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if radius is not None:
        f["cornerRadius"] = radius
    return {"type": "Image", "fields": f}


def text(t, size, color, bold=True, **extra):
    f = {"text": t, "fontSize": size, "color": color, "bold": bold}
    f.update(extra)
    return {"type": "Text", "fields": f}
