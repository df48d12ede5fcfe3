#!/usr/bin/python3
"""Builds assets/fonts/ZolvekIcons.ttf (family "Zolvek-Icons") from the drawings in assets/icons/.

Needs FontForge's Python module (Debian: python3-fontforge). Only run it after changing a drawing,
and commit the built font with the drawing: the application build uses the committed file.

Usage: scripts/build-icon-font.py [OUTPUT.ttf]

The drawings sit on a 24-unit grid (viewBox 0 0 24 24), filled, single colour, made of <path>
elements only. Within one <path> a contour inside another is a hole (even-odd); separate <path>
elements are solid shapes that may overlap one another, and are merged here.
"""

import os
import sys
import tempfile
import xml.etree.ElementTree as ET

# Fixed timestamps in the 'head' table, so an unchanged drawing gives an identical font file.
os.environ.setdefault("SOURCE_DATE_EPOCH", "1704067200")

import fontforge  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICON_DIR = os.path.join(ROOT, "assets", "icons")
DEFAULT_OUTPUT = os.path.join(ROOT, "assets", "fonts", "ZolvekIcons.ttf")

FAMILY = "Zolvek-Icons"

# Code point and drawing of every glyph the pages use.
GLYPHS = [
    (0xE900, "share"),
    (0xE901, "logo"),
    (0xE902, "terms"),
    (0xE903, "contact"),
    (0xE904, "arrow_back"),
    (0xE905, "arrow_forward"),
    (0xE906, "error_outline"),
    (0xE907, "email"),
    (0xE908, "web"),
    (0xE909, "add"),
    (0xE90A, "close"),
    (0xE90B, "chevron_right"),
    (0xE90C, "attach_money"),
    (0xE90D, "menu"),
    (0xE90E, "refresh"),
    (0xE90F, "check"),
]

# The 24-unit square maps onto the whole em: ascent + descent = em, so an icon fills its line box
# and sits centred in a Text of the same pixel size.
EM = 1024
ASCENT = 896
DESCENT = EM - ASCENT


SVG_NS = "http://www.w3.org/2000/svg"


def split_paths(path):
    """Writes each <path> of a drawing to a temporary SVG of its own; returns their file names."""
    ET.register_namespace("", SVG_NS)
    root = ET.parse(path).getroot()
    parts = []
    for element in root.iter("{%s}path" % SVG_NS):
        single = ET.Element(root.tag, root.attrib)
        single.append(element)
        handle, name = tempfile.mkstemp(suffix=".svg")
        with os.fdopen(handle, "wb") as out:
            out.write(ET.tostring(single))
        parts.append(name)
    if not parts:
        sys.exit("no <path> in " + path)
    return parts


def build(output):
    font = fontforge.font()
    font.encoding = "UnicodeBmp"
    font.em = EM
    font.ascent = ASCENT
    font.descent = DESCENT
    font.familyname = FAMILY
    # PostScript name without the hyphen: FontForge would otherwise read "Icons" as the style.
    font.fontname = "ZolvekIcons-Regular"
    font.fullname = FAMILY
    font.weight = "Regular"
    font.version = "1.0"
    font.copyright = "Zolvek icons, drawn for Zolvek."
    font.appendSFNTName("English (US)", "Family", FAMILY)
    font.appendSFNTName("English (US)", "SubFamily", "Regular")
    font.appendSFNTName("English (US)", "Fullname", FAMILY)

    # Same vertical metrics everywhere, so every platform lays out the same line box.
    font.os2_winascent = ASCENT
    font.os2_windescent = DESCENT
    font.os2_winascent_add = False
    font.os2_windescent_add = False
    font.os2_typoascent = ASCENT
    font.os2_typodescent = -DESCENT
    font.os2_typolinegap = 0
    font.os2_typoascent_add = False
    font.os2_typodescent_add = False
    font.os2_use_typo_metrics = True
    font.hhea_ascent = ASCENT
    font.hhea_descent = -DESCENT
    font.hhea_linegap = 0
    font.hhea_ascent_add = False
    font.hhea_descent_add = False

    notdef = font.createChar(-1, ".notdef")
    notdef.width = EM
    space = font.createChar(0x20, "space")
    space.width = EM

    for code, name in GLYPHS:
        path = os.path.join(ICON_DIR, name + ".svg")
        if not os.path.exists(path):
            sys.exit("missing drawing: " + path)
        glyph = font.createChar(code, "icon_" + name)
        scratch = font.createChar(-1, "scratch")
        for part in split_paths(path):
            # FontForge maps the viewBox onto the em: y = ASCENT - svg_y * EM / 24.
            scratch.clear()
            scratch.importOutlines(part)
            os.remove(part)
            # Orient each shape by its own nesting (inner contours become holes) before merging,
            # so that one shape overlapping another is never taken for a hole.
            scratch.correctDirection()
            glyph.foreground += scratch.foreground
        font.removeGlyph(scratch)
        glyph.removeOverlap()
        glyph.correctDirection()
        glyph.addExtrema()
        glyph.round()
        glyph.width = EM
        if glyph.foreground.isEmpty():
            sys.exit("no outline imported from " + path)

    font.generate(output, flags=("opentype", "omit-instructions"))
    font.close()
    print("built " + output)


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT)
