#!/usr/bin/python3
"""Reads a .docx back with python-docx, as a word processor would, and prints
what the tests check, one record a line (fields separated by TAB):
  PAGE width_mm height_mm top_pt bottom_pt left_pt right_pt header_pt footer_pt
  GRID type line_pitch
  P pictures size_pt align before after line_rule line_pt page_break text
  MEDIA name   (then the pictures are written to the folder given second)
The text has TAB written as \\t."""
import os
import sys
import zipfile

import docx
from docx.oxml.ns import qn


def pt(length):
    return "-" if length is None else "%.2f" % length.pt


def main():
    path = sys.argv[1]
    out_dir = sys.argv[2] if len(sys.argv) > 2 else None
    document = docx.Document(path)
    s = document.sections[0]
    print("PAGE\t%.1f\t%.1f\t%s\t%s\t%s\t%s\t%s\t%s" % (
        s.page_width.mm, s.page_height.mm, pt(s.top_margin), pt(s.bottom_margin),
        pt(s.left_margin), pt(s.right_margin), pt(s.header_distance), pt(s.footer_distance)))
    grid = s._sectPr.find(qn("w:docGrid"))
    print("GRID\t%s\t%s" % (grid.get(qn("w:type")), grid.get(qn("w:linePitch"))))
    for p in document.paragraphs:
        pictures = len(p._p.findall(".//" + qn("w:drawing")))
        breaks = [b for b in p._p.findall(".//" + qn("w:br")) if b.get(qn("w:type")) == "page"]
        sizes = sorted({r.font.size.pt for r in p.runs if r.font.size is not None})
        fmt = p.paragraph_format
        text = "".join(
            "\t" if child.tag == qn("w:tab") else (child.text or "")
            for r in p.runs for child in r._r if child.tag in (qn("w:t"), qn("w:tab")))
        print("P\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%d\t%s" % (
            pictures, ",".join("%g" % x for x in sizes) or "-",
            fmt.alignment, pt(fmt.space_before), pt(fmt.space_after),
            fmt.line_spacing_rule, pt(fmt.line_spacing) if fmt.line_spacing is not None
            and hasattr(fmt.line_spacing, "pt") else "-", len(breaks),
            text.replace("\t", "\\t")))
    print("INLINE\t%d" % len(document.inline_shapes))
    if out_dir:
        with zipfile.ZipFile(path) as z:
            for name in sorted(n for n in z.namelist() if n.startswith("word/media/")):
                base = os.path.basename(name)
                with open(os.path.join(out_dir, base), "wb") as f:
                    f.write(z.read(name))
                print("MEDIA\t%s" % base)


main()
