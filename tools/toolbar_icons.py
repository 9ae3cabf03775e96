"""The ribbon panels' command pictures, drawn with the shapes of make_icons.

Each glyph lies on a 20-unit grid (the help panel's on a 24-unit one) and is
written as ToolbarIcons/png/<name><White|Black><20px|24px>[@2x].png, at the
grid size and at twice it. make_icons.main() calls write_all().
"""

import math

import make_icons as m
from make_icons import add, cut, rect, rounded_rect, frame, circle, ring, arc, polygon, line, shifted

WHITE_RGB = (255, 255, 255)
BLACK_RGB = (34, 34, 34)
STROKE = 1.5


def on_20(ops_24):
    """A glyph of the 24-unit library set drawn on the 20-unit grid."""
    return shifted(ops_24, 0.0, 0.0, 20.0 / 24.0)


def plus(cx, cy, half, width=STROKE):
    return [add(line([(cx - half, cy), (cx + half, cy)], width)),
            add(line([(cx, cy - half), (cx, cy + half)], width))]


def with_plus(base):
    """The base glyph with a plus in its lower right corner, set off by a gap."""
    return base + [cut(circle(15.5, 15.5, 5.0))] + plus(15.5, 15.5, 3.2)


def document():
    return [add(line([(11.5, 2.0), (4.0, 2.0), (4.0, 18.0), (16.0, 18.0), (16.0, 6.5), (11.5, 2.0),
                      (11.5, 6.5), (16.0, 6.5)], STROKE))]


def cloud():
    return [add(circle(6.5, 12.0, 3.6)), add(circle(11.0, 9.0, 5.0)), add(circle(15.0, 12.5, 3.1)),
            add(rounded_rect(3.0, 12.0, 18.1, 15.6, 1.0))]


def arrow(x, y_from, y_to):
    """An arrow from y_from to y_to with its head at y_to."""
    head = 2.6 if y_to > y_from else -2.6
    return [line([(x, y_from), (x, y_to)], 1.6), line([(x - 2.6, y_to - head), (x, y_to), (x + 2.6, y_to - head)], 1.6)]


def chevron(y, up):
    tip, ends = (y - 2.0, y + 2.0) if up else (y + 2.0, y - 2.0)
    return add(line([(6.0, ends), (10.0, tip), (14.0, ends)], 1.6))


def funnel_mark(mark):
    """A filled funnel at the left and the filter's mark at the lower right."""
    return [add(polygon([(1.5, 3.0), (14.5, 3.0), (9.5, 9.0), (9.5, 16.5), (6.5, 14.5), (6.5, 9.0)]))] + mark


def gear():
    ops = [add(circle(10.0, 10.0, 6.0))]
    for k in range(8):
        a = math.radians(k * 45.0)
        dx, dy = math.cos(a), math.sin(a)
        px, py = -dy * 1.4, dx * 1.4
        ops.append(add(polygon([(10 + 4.5 * dx + px, 10 + 4.5 * dy + py), (10 + 8.8 * dx + px, 10 + 8.8 * dy + py),
                                (10 + 8.8 * dx - px, 10 + 8.8 * dy - py), (10 + 4.5 * dx - px, 10 + 4.5 * dy - py)])))
    ops.append(cut(circle(10.0, 10.0, 2.6)))
    return ops


def tag():
    outline = polygon([(2.0, 2.5), (10.0, 2.5), (17.5, 10.0), (10.0, 17.5), (2.0, 9.5)])
    inner = polygon([(3.8, 4.3), (9.3, 4.3), (15.0, 10.0), (10.0, 15.0), (3.8, 8.8)])
    return [add(outline), cut(inner), add(circle(6.8, 7.3, 1.5))]


def expand_all():
    return [add(line([(3.0, 10.0), (17.0, 10.0)], 1.6)), chevron(4.5, True), chevron(15.5, False)]


def expand_active():
    return [add(circle(10.0, 4.5, 2.2)), add(line([(3.0, 10.0), (17.0, 10.0)], 1.6)), chevron(15.5, False)]


def collapse_all():
    return [add(line([(3.0, 10.0), (17.0, 10.0)], 1.6)), chevron(4.5, False), chevron(15.5, True)]


def printer():
    return [add(frame(6.0, 2.0, 14.0, 7.5, 1.4)), add(frame(2.0, 7.0, 18.0, 14.5, STROKE, 1.5)),
            cut(rect(5.0, 11.0, 15.0, 20.0)), add(frame(6.0, 11.0, 14.0, 18.0, 1.4))]


def table():
    return [add(frame(2.0, 3.0, 18.0, 17.0, 1.4)),
            add(rect(2.0, 7.4, 18.0, 8.6)), add(rect(2.0, 11.4, 18.0, 12.6)),
            add(rect(7.2, 3.0, 8.4, 17.0)), add(rect(11.6, 3.0, 12.8, 17.0))]


def picture():
    return [add(frame(2.0, 3.0, 18.0, 17.0, 1.4, 1.0)),
            add(polygon([(4.0, 15.5), (8.5, 9.0), (11.5, 13.0), (13.5, 11.0), (16.0, 15.5)])),
            add(circle(13.8, 7.2, 1.7))]


def envelope():
    return [add(frame(2.0, 4.0, 18.0, 16.0, 1.4, 1.0)), add(line([(2.8, 4.8), (10.0, 11.0), (17.2, 4.8)], 1.4))]


def tray_in():
    return [add(line([(3.0, 11.0), (3.0, 17.0), (17.0, 17.0), (17.0, 11.0)], 1.6))] + [add(s) for s in arrow(10.0, 2.5, 12.5)]


def mind_map():
    ops = [add(circle(10.0, 10.0, 2.8))]
    for x, y in ((3.5, 4.0), (16.5, 4.0), (3.5, 16.0), (16.5, 16.0)):
        ops += [add(line([(10.0, 10.0), (x, y)], 1.2)), add(circle(x, y, 2.0))]
    return ops


def breakdown():
    return [add(rect(7.0, 2.0, 13.0, 6.5)), add(rect(9.4, 6.5, 10.6, 12.0)),
            add(rect(4.0, 9.0, 16.0, 10.2)), add(rect(4.0, 9.0, 5.2, 12.0)), add(rect(14.8, 9.0, 16.0, 12.0)),
            add(rect(2.0, 12.0, 7.0, 17.0)), add(rect(7.5, 12.0, 12.5, 17.0)), add(rect(13.0, 12.0, 18.0, 17.0))]


def board():
    return [add(rounded_rect(2.0, 3.0, 6.5, 17.0, 1.0)), add(rounded_rect(7.75, 3.0, 12.25, 12.0, 1.0)),
            add(rounded_rect(13.5, 3.0, 18.0, 14.5, 1.0))]


def padlock():
    return [add(arc(10.0, 8.0, 4.8, 3.3, 180.0, 360.0)), add(rect(5.2, 8.0, 6.7, 9.5)), add(rect(13.3, 8.0, 14.8, 9.5)),
            add(rounded_rect(4.0, 9.0, 16.0, 18.0, 1.5)), cut(circle(10.0, 12.5, 1.4)), cut(rect(9.4, 12.5, 10.6, 15.5))]


def preview_lines():
    ops = []
    for y in (3.0, 11.0):
        ops += [add(rect(3.0, y, 17.0, y + 2.2)), add(rect(3.0, y + 3.6, 14.0, y + 4.7))]
    return ops


def duplicate():
    return [add(frame(2.0, 2.0, 13.0, 13.0, STROKE, 1.5)), cut(rect(6.0, 6.0, 19.0, 19.0)),
            add(frame(6.5, 6.5, 18.0, 18.0, STROKE, 1.5))]


def dashed_frame():
    return [add(frame(3.0, 3.0, 17.0, 17.0, 1.6)), cut(rect(8.0, 0.0, 12.0, 20.0)), cut(rect(0.0, 8.0, 20.0, 12.0))]


def paper_clip():
    return [add(line([(13.5, 7.5), (13.5, 14.5), (10.0, 18.0), (6.5, 14.5), (6.5, 4.5), (9.0, 2.0), (11.5, 4.5),
                      (11.5, 13.5), (10.0, 15.0), (8.5, 13.5), (8.5, 7.5)], 1.3))]


def bolt():
    return [add(polygon([(11.5, 1.5), (4.0, 11.0), (9.0, 11.0), (7.5, 18.5), (16.0, 8.0), (11.0, 8.0), (13.0, 1.5)]))]


def sort_arrows():
    return [add(s) for s in arrow(6.0, 17.0, 3.0) + arrow(14.0, 3.0, 17.0)]


def star_mark():
    return [add(polygon(m.star_points(15.5, 14.5, 4.4, 1.8)))]


def diamond_mark():
    return [add(polygon([(15.5, 10.0), (19.5, 14.5), (15.5, 19.0), (11.5, 14.5)])),
            cut(polygon([(15.5, 12.2), (17.5, 14.5), (15.5, 16.8), (13.5, 14.5)]))]


# 20-unit glyphs of the panels' buttons, by base name.
GLYPHS_20 = {
    "ToolbarAdd2Button": lambda: [add(ring(10.0, 10.0, 8.3, 6.8))] + plus(10.0, 10.0, 4.0),
    "ToolbarShowQuickAddButton": bolt,
    "ToolbarDuplicateButton": duplicate,
    "ToolbarDeselectButton": dashed_frame,
    "ToolbarAddAttachmentButton": paper_clip,
    "ToolbarDelete2Button": lambda: on_20(m.trash_glyph()),
    "ToolbarListModeButton": lambda: on_20(m.everything_glyph()),
    "ToolbarPreviewModeButton": preview_lines,
    "ToolbarArrangeButton": sort_arrows,
    "ToolbarAIDFilterOff": lambda: [add(line([(2.0, 3.0), (18.0, 3.0), (11.5, 10.5), (11.5, 17.0), (8.5, 15.0),
                                              (8.5, 10.5), (2.0, 3.0)], 1.4))],
    "ToolbarAIDFilterAI": lambda: funnel_mark(star_mark()),
    "ToolbarAIDFilterA": lambda: funnel_mark([add(ring(15.5, 14.5, 3.9, 2.5))]),
    "ToolbarAIDFilterI": lambda: funnel_mark([add(circle(15.5, 10.6, 1.2)), add(rect(14.7, 12.6, 16.3, 18.5))]),
    "ToolbarAIDFilterD": lambda: funnel_mark(diamond_mark()),
    "ToolbarAutomate": gear,
    "ToolbarAddProjectButton": lambda: with_plus(on_20(m.project_glyph())),
    "ToolbarAddFolderButton": lambda: with_plus(on_20(m.folder_glyph())),
    "ToolbarAddMeetingButton": lambda: with_plus(on_20(m.meeting_glyph())),
    "ToolbarAddContextButton": lambda: with_plus(tag()),
    "ToolbarExpandAllButton": expand_all,
    "ToolbarExpandActiveButton": expand_active,
    "ToolbarCollapseAllButton": collapse_all,
    "ToolbarAddFromTemplateButton": lambda: with_plus(document()),
    "ToolbarCloudTemplateButton": lambda: cloud() + [cut(s) for s in arrow(10.5, 7.0, 14.0)],
    "ToolbarCloudShareButton": lambda: cloud() + [cut(s) for s in arrow(10.5, 14.5, 7.5)],
    "ToolbarTemplateButton": lambda: document() + [add(rect(6.5, 9.5, 13.5, 10.7)), add(rect(6.5, 13.0, 13.5, 14.2))],
    "ToolbarPrintButton": printer,
    "ToolbarExportAsCSVButton": table,
    "ToolbarExportAsImageButton": picture,
    "ToolbarMailButton": envelope,
    "ToolbarImportButton": tray_in,
    "ToolbarMapModeButton": mind_map,
    "ToolbarWBSModeButton": breakdown,
    "ToolbarKanbanModeButton": board,
    "ToolbarAuthorizeButton": padlock,
}


def keyboard():
    ops = [add(frame(2.0, 6.0, 22.0, 18.0, 1.6, 2.0))]
    for y in (8.8, 11.6):
        for x in (5.0, 8.6, 12.2, 15.8):
            ops.append(add(rect(x, y, x + 2.0, y + 1.6)))
    return ops + [add(rect(7.0, 14.3, 17.0, 15.5))]


def question():
    return [add(ring(12.0, 12.0, 10.0, 8.3)), add(arc(12.0, 9.6, 3.9, 2.4, 180.0, 45.0)),
            add(line([(14.4, 12.0), (12.0, 13.6), (12.0, 15.0)], 1.6)), add(circle(12.0, 17.8, 1.2))]


# 24-unit glyphs of the help panel.
GLYPHS_24 = {
    "ToolbarHelpKeyboardButton": keyboard,
    "ToolbarHelpButton": question,
    "ToolbarHelpHeartbeat": lambda: [add(line([(2.0, 13.0), (7.0, 13.0), (9.0, 8.0), (12.0, 18.0), (15.0, 5.0),
                                               (17.0, 13.0), (22.0, 13.0)], 1.8))],
    "ToolbarHelpRate": m.star_glyph,
    "ToolbarCloudButton": lambda: shifted(cloud(), 0.0, 0.0, 24.0 / 20.0),
    "ToolbarHelpUpdate": m.repeating_glyph,
}


def text_lines(x0, ys, x1s, width=1.4):
    """Horizontal strokes, one per y, from x0 to the matching right end."""
    return [add(line([(x0, y), (x1, y)], width)) for y, x1 in zip(ys, x1s)]


def letter_t(x, top, bottom, half, width):
    return [add(line([(x - half, top), (x + half, top)], width)), add(line([(x, top), (x, bottom)], width))]


def list_marks(marks):
    """Three list rows: the mark on the left, a line of text to the right."""
    ops = []
    for y in (5.0, 10.0, 15.0):
        ops += marks(y)
        ops.append(add(line([(8.0, y), (17.5, y)], 1.4)))
    return ops


def numbered_mark(y):
    return [add(line([(3.5, y - 1.8), (4.6, y - 2.3), (4.6, y + 2.2)], 1.1))]


def align(offsets):
    """Four lines of text, each set by its left and right ends."""
    return [add(line([(a, y), (b, y)], 1.4)) for y, (a, b) in zip((4.0, 8.0, 12.0, 16.0), offsets)]


def indent_arrow(right):
    tip, tail = (7.0, 3.0) if right else (3.0, 7.0)
    return align([(2.5, 17.5), (9.0, 17.5), (9.0, 17.5), (2.5, 17.5)])[1:3] + \
        [add(polygon([(tail, 7.5), (tip, 10.0), (tail, 12.5)]))] + \
        [add(line([(2.5, 4.0), (17.5, 4.0)], 1.4)), add(line([(2.5, 16.0), (17.5, 16.0)], 1.4))]


def calendar():
    return [add(frame(3.0, 4.0, 17.0, 17.0, 1.4, 1.5)), add(rect(3.0, 4.0, 17.0, 7.5)),
            add(line([(7.0, 2.5), (7.0, 5.0)], 1.4)), add(line([(13.0, 2.5), (13.0, 5.0)], 1.4)),
            add(rect(6.0, 10.0, 8.0, 12.0)), add(rect(12.0, 10.0, 14.0, 12.0)), add(rect(6.0, 13.5, 8.0, 15.5))]


def chain():
    return [add(line([(4.0, 12.0), (8.0, 8.0)], 3.4)), cut(line([(4.0, 12.0), (8.0, 8.0)], 1.2)),
            add(line([(12.0, 12.0), (16.0, 8.0)], 3.4)), cut(line([(12.0, 12.0), (16.0, 8.0)], 1.2)),
            add(line([(7.5, 12.5), (12.5, 7.5)], 1.4))]


def clipboard(sheet):
    return [add(frame(4.0, 4.0, 16.0, 18.0, 1.4, 1.0)), add(rounded_rect(7.5, 2.5, 12.5, 5.5, 1.0))] + sheet


def scissors():
    return [add(ring(6.0, 14.5, 3.0, 1.6)), add(ring(14.0, 14.5, 3.0, 1.6)),
            add(line([(7.5, 12.0), (14.0, 2.5)], 1.4)), add(line([(12.5, 12.0), (6.0, 2.5)], 1.4))]


def two_sheets():
    return [add(frame(3.0, 2.5, 12.5, 13.5, 1.3, 1.0)), cut(rect(7.0, 6.5, 17.0, 17.5)),
            add(frame(7.5, 6.5, 17.0, 17.5, 1.3, 1.0))]


def dashed_selection():
    ops = []
    for x in (3.0, 7.5, 12.0):
        ops += [add(rect(x, 3.0, x + 2.5, 4.3)), add(rect(x + 2.5, 15.7, x + 5.0, 17.0))]
    for y in (3.0, 7.5, 12.0):
        ops += [add(rect(2.5, y + 2.0, 3.8, y + 4.0)), add(rect(16.2, y, 17.5, y + 2.0))]
    return ops


# The note ribbon's pictures on the 20-unit grid, by resource path without
# the resolution tag, with the size in pixels they are drawn for.
NOTE_GLYPHS = {
    "DialogAndEditorIcons/png/Formatting2/FontQuickTitle": (lambda: letter_t(10.0, 3.5, 16.5, 6.0, 2.6), 22),
    "DialogAndEditorIcons/png/Formatting2/FontQuickHeader": (lambda: letter_t(7.0, 4.0, 15.0, 4.0, 2.2)
                                                             + text_lines(12.5, (8.0, 12.0), (17.5, 16.0)), 22),
    "DialogAndEditorIcons/png/Formatting2/FontQuickBody": (lambda: text_lines(2.5, (5.0, 9.0, 13.0, 17.0),
                                                                              (17.5, 17.5, 17.5, 12.0)), 22),
    "DialogAndEditorIcons/png/Formatting2/FontLI": (lambda: list_marks(lambda y: [add(circle(4.0, y, 1.5))]), 22),
    "DialogAndEditorIcons/png/Formatting2/FontNumbered": (lambda: list_marks(numbered_mark), 22),
    "DialogAndEditorIcons/png/Formatting2/FontDate32px": (calendar, 32),
    "DialogAndEditorIcons/png/Formatting2/FontLink": (chain, 22),
    "DialogAndEditorIcons/png/Formatting2/FontFamily": (lambda: [add(line([(3.0, 17.0), (8.0, 3.0), (13.0, 17.0)], 1.8)),
                                                                 add(line([(5.0, 12.0), (11.0, 12.0)], 1.5)),
                                                                 add(ring(15.0, 14.5, 2.8, 1.5))], 22),
    "DialogAndEditorIcons/png/Formatting2/FontSize": (lambda: letter_t(7.0, 3.5, 17.0, 4.5, 2.2)
                                                      + letter_t(15.0, 9.0, 17.0, 3.0, 1.6), 22),
    "DialogAndEditorIcons/png/Formatting2/FontBold": (lambda: [add(line([(6.0, 3.5), (6.0, 16.5)], 3.0)),
                                                               add(arc(10.0, 7.0, 4.8, 2.4, 270.0, 90.0)),
                                                               add(arc(10.5, 13.0, 5.0, 2.4, 270.0, 90.0)),
                                                               add(rect(6.0, 2.2, 10.0, 4.6)),
                                                               add(rect(6.0, 8.6, 10.5, 10.6)),
                                                               add(rect(6.0, 15.6, 10.5, 18.0))], 22),
    "DialogAndEditorIcons/png/Formatting2/FontItalic": (lambda: [add(line([(11.5, 3.5), (8.5, 16.5)], 1.8)),
                                                                 add(line([(9.0, 3.5), (14.5, 3.5)], 1.6)),
                                                                 add(line([(5.5, 16.5), (11.0, 16.5)], 1.6))], 22),
    "DialogAndEditorIcons/png/Formatting2/FontUnderlined": (lambda: [add(arc(10.0, 9.0, 5.5, 4.0, 0.0, 180.0)),
                                                                     add(line([(5.25, 2.5), (5.25, 9.0)], 1.5)),
                                                                     add(line([(14.75, 2.5), (14.75, 9.0)], 1.5)),
                                                                     add(line([(3.5, 17.5), (16.5, 17.5)], 1.4))], 22),
    "DialogAndEditorIcons/png/Formatting2/FontAlignLeft": (lambda: align([(2.5, 17.5), (2.5, 12.0), (2.5, 17.5),
                                                                          (2.5, 12.0)]), 22),
    "DialogAndEditorIcons/png/Formatting2/FontAlignCenter": (lambda: align([(2.5, 17.5), (5.5, 14.5), (2.5, 17.5),
                                                                            (5.5, 14.5)]), 22),
    "DialogAndEditorIcons/png/Formatting2/FontAlignRight": (lambda: align([(2.5, 17.5), (8.0, 17.5), (2.5, 17.5),
                                                                           (8.0, 17.5)]), 22),
    "DialogAndEditorIcons/png/Formatting2/FontOutdent": (lambda: indent_arrow(False), 22),
    "DialogAndEditorIcons/png/Formatting2/FontIndent": (lambda: indent_arrow(True), 22),
    "IconSetScreenDark/Small/png/isbClipboardPaste32px": (lambda: clipboard(text_lines(7.0, (9.0, 12.0, 15.0),
                                                                                       (13.0, 13.0, 11.0))), 32),
    "IconSetScreenDark/Small/png/ToolbarEditCut18px": (scissors, 18),
    "IconSetScreenDark/Small/png/isbClipboardCopy18px": (two_sheets, 18),
    "IconSetScreenDark/Small/png/isbDeselect18px": (dashed_selection, 18),
}


# The action bar names the dark form of these without a colour.
UNNAMED_BLACK = ("ToolbarAdd2Button", "ToolbarDuplicateButton")


def write_all(out):
    """Writes every picture; returns their paths relative to out."""
    files = []
    for glyphs, grid in ((GLYPHS_20, 20), (GLYPHS_24, 24)):
        for name, make in glyphs.items():
            ops = make()
            colours = (("White", WHITE_RGB), ("Black", BLACK_RGB))
            if name in UNNAMED_BLACK:
                colours += (("", BLACK_RGB),)
            for scale, suffix in ((1, ""), (2, "@2x")):
                alpha = m.coverage(ops, grid * scale, grid * scale, grid)
                for colour, rgb in colours:
                    relative = "ToolbarIcons/png/%s%s%dpx%s.png" % (name, colour, grid, suffix)
                    files.append(m.write_png(out, relative, alpha, rgb))
    for base, (make, size) in NOTE_GLYPHS.items():
        ops = make()
        for scale, suffix in ((1, ""), (2, "@2x")):
            alpha = m.coverage(ops, size * scale, size * scale, 20)
            files.append(m.write_png(out, "%s%s.png" % (base, suffix), alpha, BLACK_RGB))
    return files
