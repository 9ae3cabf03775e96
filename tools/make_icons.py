#!/usr/bin/env python3
"""Draws Tollibar's own library sidebar icons as PNG files.

Every glyph is described on a 24 x 24 grid as a sequence of boolean shape
operations ("add" a shape, "cut" a shape out) and rasterised with 4 x 4
supersampling at 24 x 24 (1x) and 48 x 48 (@2x). The light set holds white
glyphs (names ending in "White"), the dark set dark grey ones. Only the
standard library is used; the output is deterministic (no time stamps).

Usage: tools/make_icons.py [resources-folder]   (default: resources/ next to tools/)
It writes resources/IconSetScreen{Light,Dark}/Regular/png/*.png, the images of
the shared controls, the ribbon and the action bar under resources/Elements/png/
and resources/IconSetScreen{Light,Dark}/{Small,Regular}/png/, the ribbon panels'
and the action bar's pictures under resources/ToolbarIcons/png/
(tools/toolbar_icons.py), the splash mark under
resources/welcome/ (drawn on a grid of their own size, one colour each), the
welcome panel's drawing of the main window under resources/QMLUI/Intro/ and
resources/icons.qrc.
"""

import math
import os
import struct
import sys
import zlib

SAMPLES = 4  # supersamples per pixel along each axis

LIGHT_RGB = (255, 255, 255)
DARK_RGB = (64, 64, 64)


# ---------------------------------------------------------------- shapes
# A shape is a predicate p(x, y) -> bool on the 24-unit grid.

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def frame(x0, y0, x1, y1, width, r=0.0):
    outer = rounded_rect(x0, y0, x1, y1, r)
    inner = rounded_rect(x0 + width, y0 + width, x1 - width, y1 - width, max(0.0, r - width))
    return lambda x, y: outer(x, y) and not inner(x, y)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def arc(cx, cy, r_out, r_in, start_deg, end_deg):
    """Part of a ring between two angles (degrees, 0 = right, clockwise on screen)."""
    def inside(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if not (r_in * r_in <= d2 <= r_out * r_out):
            return False
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360.0
        s, e = start_deg % 360.0, end_deg % 360.0
        return s <= a <= e if s <= e else (a >= s or a <= e)
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        n = len(points)
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y):
                if x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
            j = i
        return result
    return inside


def line(points, width):
    """A polyline of the given stroke width with round joins and caps."""
    half2 = (width / 2.0) ** 2
    segments = list(zip(points[:-1], points[1:]))

    def inside(x, y):
        for (ax, ay), (bx, by) in segments:
            dx, dy = bx - ax, by - ay
            length2 = dx * dx + dy * dy
            t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            px, py = ax + t * dx - x, ay + t * dy - y
            if px * px + py * py <= half2:
                return True
        return False
    return inside


def add(shape):
    return ("add", shape)


def cut(shape):
    return ("cut", shape)


def shifted(ops, dx, dy, scale=1.0):
    """The operations drawn scaled about the origin, then moved by (dx, dy)."""
    def wrap(shape):
        return lambda x, y: shape((x - dx) / scale, (y - dy) / scale)
    return [(kind, wrap(shape)) for kind, shape in ops]


# ---------------------------------------------------------------- glyphs

def flag_ops(x, y, h):
    """A small flag whose pole starts at (x, y) and is h high."""
    return [
        add(rect(x, y, x + 1.6, y + h)),
        add(polygon([(x + 1.6, y), (x + 0.62 * h + 1.6, y + 0.25 * h), (x + 1.6, y + 0.5 * h)])),
    ]


def with_flag(base):
    """The base glyph with a flag in its lower right corner, set off by a gap."""
    return base + [cut(rect(13.0, 11.0, 24.0, 24.0))] + flag_ops(15.0, 12.5, 10.5)


def project_glyph():
    return [
        add(frame(3, 3, 21, 21, 2.0, 3.0)),
        add(line([(7.5, 9), (16.5, 9)], 2.0)),
        add(line([(7.5, 13), (16.5, 13)], 2.0)),
        add(line([(7.5, 17), (13, 17)], 2.0)),
    ]


def folder_glyph():
    outer = polygon([(2, 5), (9, 5), (11, 7.5), (22, 7.5), (22, 20), (2, 20)])
    inner = polygon([(4, 7), (8.2, 7), (10.2, 9.5), (20, 9.5), (20, 18), (4, 18)])
    return [add(outer), cut(inner), add(rect(4, 10.5, 20, 11.8))]


def meeting_glyph():
    return [
        add(rounded_rect(2, 3, 22, 17, 3)),
        add(polygon([(6, 16), (12, 16), (6, 22)])),
        cut(rounded_rect(4, 5, 20, 15, 1.5)),
        add(circle(8, 10, 1.4)),
        add(circle(12, 10, 1.4)),
        add(circle(16, 10, 1.4)),
    ]


def person_glyph():
    return [
        add(circle(12, 7.5, 4.5)),
        add(ellipse(12, 21.5, 8.5, 7.5)),
        cut(rect(0, 21.5, 24, 24)),
        cut(ring(12, 7.5, 6.0, 4.5)),
    ]


def pin_glyph():
    return [
        add(circle(12, 9, 7)),
        add(polygon([(6, 12.5), (18, 12.5), (12, 22.5)])),
        cut(circle(12, 9, 3)),
    ]


def calendar_glyph():
    ops = [
        add(frame(3, 5, 21, 21, 2.0, 2.0)),
        add(rect(3, 5, 21, 9.5)),
        add(rounded_rect(6.5, 2, 8.5, 7, 1)),
        add(rounded_rect(15.5, 2, 17.5, 7, 1)),
    ]
    for cx in (7.5, 12, 16.5):
        for cy in (13, 17):
            ops.append(add(rect(cx - 1.2, cy - 1.2, cx + 1.2, cy + 1.2)))
    return ops


def desktop_glyph():
    return [
        add(frame(2, 4, 22, 17, 2.0, 1.5)),
        add(rect(10.5, 17, 13.5, 20)),
        add(rounded_rect(7, 19.5, 17, 21.5, 1)),
    ]


def dashboard_glyph():
    return [
        add(rounded_rect(3, 3, 11, 11, 1.5)),
        add(rounded_rect(13, 3, 21, 11, 1.5)),
        add(rounded_rect(3, 13, 11, 21, 1.5)),
        add(rounded_rect(13, 13, 21, 21, 1.5)),
        cut(rounded_rect(15, 15, 19, 19, 0.5)),
    ]


def next_steps_glyph():
    return [
        add(line([(3, 12), (16, 12)], 2.4)),
        add(polygon([(14, 6), (21.5, 12), (14, 18)])),
        add(rect(3, 4, 5, 8)),
        add(rect(3, 16, 5, 20)),
    ]


def duration_glyph():
    return [
        add(ring(12, 12, 9.5, 7.5)),
        add(line([(12, 12), (12, 6.5)], 2.0)),
        add(line([(12, 12), (16, 14.5)], 2.0)),
    ]


def progress_glyph():
    # A ring filled from twelve o'clock round to six: half done.
    return [
        add(ring(12, 12, 9.5, 7.5)),
        add(arc(12, 12, 7.5, 0, 270, 90)),
    ]


def review_flagged_glyph():
    return flag_ops(5.5, 3.0, 18.0) + [cut(rect(5.5, 3.0, 24, 3.0))]


def urgent_glyph():
    return [add(polygon([(14, 1.5), (5, 13.5), (11, 13.5), (9, 22.5), (19, 9.5), (13, 9.5), (15.5, 1.5)]))]


def important_glyph():
    return [
        add(ring(12, 12, 10, 8)),
        add(rounded_rect(10.8, 5.5, 13.2, 14, 1.2)),
        add(circle(12, 17.3, 1.5)),
    ]


def urgent_and_important_glyph():
    return [
        add(circle(12, 12, 10)),
        cut(polygon([(13.5, 3.5), (7, 13), (11, 13), (9.5, 20.5), (17, 10.5), (13, 10.5), (15, 3.5)])),
    ]


def prioritized_glyph():
    return [
        add(rounded_rect(3, 4, 21, 7, 1.5)),
        add(rounded_rect(3, 10.5, 16, 13.5, 1.5)),
        add(rounded_rect(3, 17, 10, 20, 1.5)),
    ]


def repeating_glyph():
    return [
        add(arc(12, 12, 9, 7, 300, 230)),
        add(polygon([(16.5, 1.5), (22.5, 7.0), (14.0, 9.0)])),
    ]


def everything_glyph():
    ops = []
    for y in (6, 12, 18):
        ops.append(add(circle(4.5, y, 1.8)))
        ops.append(add(line([(9, y), (21, y)], 2.2)))
    return ops


def checkbox_glyph():
    return [
        add(frame(3, 3, 21, 21, 2.0, 3.0)),
        add(line([(7, 12.5), (10.5, 16), (17.5, 8)], 2.6)),
    ]


def trash_glyph():
    return [
        add(line([(3.5, 6), (20.5, 6)], 2.0)),
        add(frame(9, 2.5, 15, 7, 1.8, 0.8)),
        add(polygon([(5, 7.5), (19, 7.5), (17.5, 21.5), (6.5, 21.5)])),
        cut(polygon([(7.1, 9.3), (16.9, 9.3), (15.8, 19.7), (8.2, 19.7)])),
        add(line([(10, 10.5), (10.3, 18)], 1.4)),
        add(line([(14, 10.5), (13.7, 18)], 1.4)),
    ]


def inbox_glyph():
    return [
        add(frame(2.5, 11, 21.5, 21.5, 2.0, 2.0)),
        cut(rect(4.5, 10, 19.5, 13)),
        add(polygon([(4.5, 13), (8.5, 13), (10, 15.5), (14, 15.5), (15.5, 13), (19.5, 13),
                     (19.5, 14.8), (16.5, 14.8), (15, 17.3), (9, 17.3), (7.5, 14.8), (4.5, 14.8)])),
        add(line([(12, 2), (12, 9)], 2.2)),
        add(polygon([(8, 7.5), (16, 7.5), (12, 12)])),
    ]


# Dark set name -> glyph; the light set name is derived (see light_name).
GLYPHS = {
    "isbContextPeople": person_glyph,
    "isbContextLocation": pin_glyph,
    "isbContextEvent": calendar_glyph,
    "isbContextDesktop": desktop_glyph,
    "isbDashboard": dashboard_glyph,
    "isbReviewNextSteps": next_steps_glyph,
    "isbReviewDuration": duration_glyph,
    "isbReviewFlagged": review_flagged_glyph,
    "isbReviewUrgent": urgent_glyph,
    "isbReviewImportant": important_glyph,
    "isbReviewUrgentAndImportant": urgent_and_important_glyph,
    "isbReviewPrioritized": prioritized_glyph,
    "isbReviewRepeating": repeating_glyph,
    "isbReviewEverything": everything_glyph,
    "ActionCheckboxTaskOn24": checkbox_glyph,
    "isbTrash": trash_glyph,
    "isbInbox": inbox_glyph,
    "isbProjectFolderFlagged": lambda: with_flag(folder_glyph()),
    "isbProjectFolder": folder_glyph,
    "isbProjectMeetingFlagged": lambda: with_flag(meeting_glyph()),
    "isbProjectMeeting": meeting_glyph,
    "isbProjectFlagged": lambda: with_flag(project_glyph()),
    "isbProject": project_glyph,
}


def tick_glyph():
    """A tick that starts inside the ring of a 22-unit checkbox and reaches past
    its upper right side."""
    return [add(line([(5.5, 11.5), (10.0, 16.0), (21.5, 4.0)], 2.6))]


def startup_check_glyph():
    """The splash mark: a tick inside a ring, on a 22-unit grid."""
    return [add(ring(11.0, 11.0, 10.5, 8.9)),
            add(line([(6.2, 11.4), (9.6, 14.8), (16.0, 7.6)], 2.0))]


def dialog_glyph():
    """The message box picture on a 72-unit grid: a tick inside a ring."""
    return [add(ring(36.0, 36.0, 33.0, 28.5)),
            add(line([(21.0, 37.0), (31.5, 47.5), (51.0, 25.5)], 5.0))]


def dialog_badge_check_glyph():
    """The windowed dialogs' badge: an outlined tick on a 75-unit grid, drawn
    white on the badge's accent circle."""
    return [add(line([(18.5, 39.0), (31.5, 52.0), (57.0, 24.5)], 7.5)),
            cut(line([(18.5, 39.0), (31.5, 52.0), (57.0, 24.5)], 3.5))]


def dialog_badge_warning_glyph():
    """The windowed dialogs' badge of an error or a warning: an exclamation
    mark on the same grid, so it never reads as done."""
    return [add(line([(37.5, 19.0), (37.5, 43.0)], 7.5)), add(circle(37.5, 54.5, 4.5))]


def panel_close_glyph():
    """The alert window's close control: a cross in a ring on a 14-unit grid."""
    return [add(ring(7.0, 7.0, 6.6, 5.4)),
            add(line([(4.6, 4.6), (9.4, 9.4)], 1.3)),
            add(line([(9.4, 4.6), (4.6, 9.4)], 1.3))]


def small_check_glyph():
    """The message box window icon: a tick on a 16-unit grid."""
    return [add(line([(2.8, 8.6), (6.4, 12.2), (13.4, 4.0)], 2.2))]


def magnifier_glyph():
    """A lens with its handle to the lower right (16-unit grid)."""
    return [add(ring(6.5, 6.5, 5.2, 3.6)), add(line([(10.2, 10.2), (14.2, 14.2)], 2.2))]


def small_magnifier_glyph():
    """The lens of the search fields at 12 units."""
    return shifted(magnifier_glyph(), 0.0, 0.0, 0.75)


def clear_mark_glyph():
    """A round mark with a cross cut out, the reset of a search field (15-unit grid)."""
    return [add(circle(7.5, 7.5, 7.0)),
            cut(line([(4.8, 4.8), (10.2, 10.2)], 1.6)),
            cut(line([(10.2, 4.8), (4.8, 10.2)], 1.6))]


def menu_flap_glyph():
    """A small chevron pointing down (8-unit grid)."""
    return [add(line([(1.5, 2.8), (4.0, 5.3), (6.5, 2.8)], 1.3))]


def paper_clip_glyph():
    """An upright paper clip: an open outer leg, a wide top bend, the right
    leg, a narrow bottom bend and the inner leg (14 x 13 grid)."""
    return [
        add(line([(3.5, 11.0), (3.5, 4.0)], 1.2)),
        add(arc(6.25, 4.0, 3.35, 2.15, 180.0, 360.0)),
        add(line([(9.0, 4.0), (9.0, 10.0)], 1.2)),
        add(arc(7.75, 10.0, 1.85, 0.65, 0.0, 180.0)),
        add(line([(6.5, 10.0), (6.5, 5.0)], 1.2)),
    ]


def run_status_glyph(mark):
    """A disc with the run status cut out of it (10-unit grid)."""
    return lambda: [add(circle(5.0, 5.0, 4.8))] + [cut(shape) for shape in mark]


def shared_badge_glyph():
    """Three dots joined by two lines, the share mark of a badge (10-unit grid)."""
    return [
        add(circle(7.4, 2.6, 1.5)), add(circle(2.6, 5.0, 1.5)), add(circle(7.4, 7.4, 1.5)),
        add(line([(7.4, 2.6), (2.6, 5.0), (7.4, 7.4)], 0.9)),
    ]


def repeat_arrow_glyph(inner):
    """A circular arrow running clockwise with a head at its end, and a mark
    inside it (16-unit grid)."""
    return lambda: [
        add(arc(8.0, 8.0, 6.6, 5.0, 300.0, 240.0)),
        add(polygon([(1.6, 4.2), (6.2, 3.0), (3.4, 7.6)])),
    ] + [add(shape) for shape in inner]


def diagonal_hatch_glyph():
    """Stripes rising to the right on an 8-unit tile that repeats seamlessly."""
    return [add(lambda x, y: (x + y) % 8.0 < 2.5)]


def info_glyph():
    """An "i" in a ring (32-unit grid): the library selection's inspector."""
    return [add(ring(16.0, 16.0, 12.5, 10.9)), add(circle(16.0, 10.6, 1.7)),
            add(rect(14.8, 14.0, 17.2, 22.5))]


def edit_glyph():
    """A pencil over a line (32-unit grid): the rename of a library row."""
    return [add(polygon([(9.0, 19.5), (19.5, 9.0), (23.0, 12.5), (12.5, 23.0)])),
            add(polygon([(9.0, 19.5), (12.5, 23.0), (7.0, 25.0)])),
            add(polygon([(20.5, 8.0), (22.0, 6.5), (25.5, 10.0), (24.0, 11.5)])),
            add(rect(7.0, 26.5, 25.0, 27.8))]


def tree_plus_glyph():
    """A plus of two crossed bars for a collapsed branch (14 x 14 grid)."""
    return [add(rect(3.0, 6.0, 11.0, 8.0)), add(rect(6.0, 3.0, 8.0, 11.0))]


def tree_minus_glyph():
    """The plus's crossbar alone for an expanded branch (14 x 14 grid)."""
    return [add(rect(3.0, 6.0, 11.0, 8.0))]


def resize_grip_glyph():
    """Three strokes across the lower right corner, the note window's resize
    handle (15-unit grid)."""
    return [add(line([(13.5, 4.5), (4.5, 13.5)], 1.1)), add(line([(13.5, 8.0), (8.0, 13.5)], 1.1)),
            add(line([(13.5, 11.5), (11.5, 13.5)], 1.1))]


TICK_RGB = (0x4D, 0x9A, 0xDF)
WHITE_RGB = (255, 255, 255)
AMBER_RGB = (0xE6, 0xC8, 0x00)
RED_RGB = (0xC6, 0x2D, 0x37)
PAUSE_RGB = (0xE7, 0x95, 0x1D)
STOP_RGB = (0xB3, 0x2F, 0x34)
DONE_RGB = (0x3E, 0xAA, 0x09)
FLAP_RGB = (88, 88, 88)
SEARCH_DARK_RGB = (64, 64, 64)
CLEAR_MARK_RGB = (142, 142, 147)
SHARED_GREY_RGB = (0x80, 0x80, 0x80)

# Image path without density tag -> (glyph, width, height, colour); the grid
# is the 1x size. A colour with a fourth value is drawn at that opacity (0..255).
ELEMENTS = {
    "Elements/png/ActionCheckboxTaskOn25": (tick_glyph, 25, 22, TICK_RGB),
    # The tick of a completed row on the dark My Day panel.
    "Elements/png/ActionCheckboxTaskOnWhite25": (tick_glyph, 25, 22, WHITE_RGB),
    "Elements/png/Checkmark16blue": (small_check_glyph, 16, 16, TICK_RGB),
    "DialogAndEditorIcons/png/DialogIcon72px": (dialog_glyph, 72, 72, TICK_RGB),
    "DialogAndEditorIcons/png/CheckmarkWhite75px": (dialog_badge_check_glyph, 75, 75, WHITE_RGB),
    "DialogAndEditorIcons/png/WarningWhite75px": (dialog_badge_warning_glyph, 75, 75, WHITE_RGB),
    "Elements/png/PanelCloseButton14": (panel_close_glyph, 14, 14, SHARED_GREY_RGB),
    # The stand-alone calendar's close picture, on its dark ground.
    "Elements/png/PanelCloseButtonWhite14": (panel_close_glyph, 14, 14, WHITE_RGB),
    "welcome/QMLUI/Welcome/pics/KDStartupCheck22px": (startup_check_glyph, 22, 22, WHITE_RGB),
    "Elements/png/kdMenuFlapDown": (menu_flap_glyph, 8, 8, FLAP_RGB),
    "IconSetScreenDark/Small/png/isbFind": (magnifier_glyph, 16, 16, SEARCH_DARK_RGB),
    "IconSetScreenLight/Small/png/isbFindWhite": (magnifier_glyph, 16, 16, WHITE_RGB),
    "IconSetScreenDark/Small/png/isbFind12px": (small_magnifier_glyph, 12, 12, SEARCH_DARK_RGB),
    "Elements/png/SearchFieldClearButton15px": (clear_mark_glyph, 15, 15, CLEAR_MARK_RGB),
    "IconSetScreenDark/Regular/png/770-mini-paper-clip": (paper_clip_glyph, 14, 13, SEARCH_DARK_RGB),
    # The header's run status and share badges, and the task's repeat kinds.
    "Elements/png/RunStatusPause10px": (run_status_glyph([rect(3.0, 2.6, 4.3, 7.4), rect(5.7, 2.6, 7.0, 7.4)]),
                                        10, 10, PAUSE_RGB),
    "Elements/png/RunStatusStop10px": (run_status_glyph([rect(3.0, 3.0, 7.0, 7.0)]), 10, 10, STOP_RGB),
    "Elements/png/RunStatusCompleted10px": (run_status_glyph([line([(2.6, 5.2), (4.4, 7.0), (7.6, 3.2)], 1.3)]),
                                            10, 10, DONE_RGB),
    "Elements/png/RunStatusSharedWhite10px": (shared_badge_glyph, 10, 10, WHITE_RGB),
    "Elements/png/RunStatusSharedGrey10px": (shared_badge_glyph, 10, 10, SHARED_GREY_RGB),
    "Elements/png/PreviewRepeatButtonBlue16px": (repeat_arrow_glyph([]), 16, 16, TICK_RGB),
    "Elements/png/PreviewRepeatTButtonBlue16px": (repeat_arrow_glyph([rect(5.4, 5.0, 10.6, 6.4), rect(7.3, 5.0, 8.7, 11.0)]),
                                                  16, 16, TICK_RGB),
    "Elements/png/PreviewRepeatInstanceButtonBlue16px": (repeat_arrow_glyph([circle(8.0, 8.0, 2.0)]), 16, 16, TICK_RGB),
    "Elements/png/rightDiagonalAmberSmall": (diagonal_hatch_glyph, 8, 8, AMBER_RGB),
    "Elements/png/rightDiagonalRedSmall": (diagonal_hatch_glyph, 8, 8, RED_RGB),
    "IconSetScreenLight/Regular/png/ActionInfo32": (info_glyph, 32, 32, WHITE_RGB),
    "IconSetScreenLight/Regular/png/ActionEdit32": (edit_glyph, 32, 32, WHITE_RGB),
    "Elements/png/TreeExpand14px": (tree_plus_glyph, 14, 14, WHITE_RGB),
    "Elements/png/TreeCollapse14px": (tree_minus_glyph, 14, 14, WHITE_RGB),
    # The review row's buttons, white on the blue button.
    "Elements/png/PickerTabClock14px": (lambda: picker_clock_glyph(), 14, 14, WHITE_RGB),
    "Elements/png/PickerTabRepeat14px": (lambda: picker_repeat_glyph(), 14, 14, WHITE_RGB),
    # The task inspector's protection picker button and progress add button.
    "Elements/png/PickerTabSecurity14px": (lambda: shifted(lock_glyph(), 0, 0, 0.7), 14, 14, WHITE_RGB),
    "Elements/png/kdProgressAdd": (lambda: plus_glyph(), 24, 24, WHITE_RGB),
    "Elements/png/PreviewCornerResizeHandle15px": (resize_grip_glyph, 15, 15, SHARED_GREY_RGB),
}


def star_points(cx, cy, r_out, r_in):
    points = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 36 * i)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def star_glyph():
    """An outlined five-pointed star for the important flag."""
    return [add(polygon(star_points(12.0, 12.6, 11.0, 4.6))),
            cut(polygon(star_points(12.0, 12.9, 7.6, 2.7)))]


def rocket_glyph():
    """An upright rocket with two fins and a flame for the urgent flag."""
    return [
        add(ellipse(12.0, 9.5, 4.2, 8.0)),
        cut(circle(12.0, 8.0, 1.7)),
        add(polygon([(7.8, 12.0), (4.5, 17.5), (8.5, 16.5)])),
        add(polygon([(16.2, 12.0), (19.5, 17.5), (15.5, 16.5)])),
        add(polygon([(10.0, 18.5), (14.0, 18.5), (12.0, 23.0)])),
    ]


def chevron_glyph(points, width):
    return lambda: [add(line(points, width))]


def share_box_glyph():
    """A tray with an arrow leaving it upwards (20-unit grid)."""
    return [
        add(line([(3.0, 9.0), (3.0, 17.0), (17.0, 17.0), (17.0, 9.0)], 1.6)),
        add(line([(10.0, 2.5), (10.0, 12.5)], 1.6)),
        add(line([(6.5, 6.0), (10.0, 2.5), (13.5, 6.0)], 1.6)),
    ]


def share_nodes_glyph():
    """Three dots joined by two lines (20-unit grid)."""
    return [
        add(circle(15.0, 4.5, 2.6)), add(circle(5.0, 10.0, 2.6)), add(circle(15.0, 15.5, 2.6)),
        add(line([(15.0, 4.5), (5.0, 10.0), (15.0, 15.5)], 1.4)),
    ]


def share_corner_glyph():
    """A frame with an arrow leaving its upper right corner (20-unit grid)."""
    return [
        add(line([(9.0, 3.5), (3.0, 3.5), (3.0, 17.0), (16.5, 17.0), (16.5, 11.0)], 1.6)),
        add(line([(8.0, 12.0), (17.0, 3.0)], 1.6)),
        add(line([(11.5, 3.0), (17.0, 3.0), (17.0, 8.5)], 1.6)),
    ]


def sun_glyph():
    """A sun: a ring with eight short rays (20-unit grid), for My Day."""
    ops = [add(ring(10.0, 10.0, 4.4, 2.8))]
    for i in range(8):
        a = math.radians(45 * i)
        ops.append(add(line([(10.0 + 6.3 * math.cos(a), 10.0 + 6.3 * math.sin(a)),
                             (10.0 + 8.6 * math.cos(a), 10.0 + 8.6 * math.sin(a))], 1.6)))
    return ops


def lock_glyph():
    """A padlock: shackle over a body with a keyhole (20-unit grid)."""
    return [
        add(arc(10.0, 8.0, 5.0, 3.4, 180, 360)),
        add(rect(5.0, 8.0, 6.6, 10.0)),
        add(rect(13.4, 8.0, 15.0, 10.0)),
        add(rounded_rect(3.5, 9.5, 16.5, 18.0, 1.5)),
        cut(circle(10.0, 13.0, 1.5)),
        cut(rect(9.4, 13.0, 10.6, 16.0)),
    ]


def users_glyph():
    """Two people, one half behind the other (20-unit grid)."""
    front = [add(circle(8.0, 7.0, 3.2)), add(ellipse(8.0, 17.5, 6.0, 5.5)), cut(rect(0.0, 17.5, 20.0, 20.0))]
    back = [add(circle(13.5, 5.5, 2.8)), add(ellipse(13.5, 15.0, 5.0, 5.0)), cut(rect(0.0, 15.0, 20.0, 20.0))]
    gap = [cut(circle(8.0, 7.0, 4.4)), cut(ellipse(8.0, 17.5, 7.2, 6.7))]
    return back + gap + front


def person_outline_glyph():
    """One person: head and shoulders (20-unit grid)."""
    return [add(circle(10.0, 6.0, 3.6)), add(ellipse(10.0, 18.0, 7.0, 6.5)), cut(rect(0.0, 18.0, 20.0, 20.0))]


def up_down_glyph():
    """An arrow up over an arrow down, the sync backlog's mark (8 x 23 grid)."""
    return [
        add(polygon([(4.0, 2.0), (7.5, 6.5), (0.5, 6.5)])),
        add(rect(3.2, 6.0, 4.8, 10.5)),
        add(polygon([(4.0, 21.0), (7.5, 16.5), (0.5, 16.5)])),
        add(rect(3.2, 12.5, 4.8, 17.0)),
    ]


def plus_glyph():
    return [add(line([(4.5, 12), (19.5, 12)], 2.4)), add(line([(12, 4.5), (12, 19.5)], 2.4))]


def close_glyph():
    """A cross of two diagonal strokes, for the close buttons of windows."""
    return [add(line([(5.5, 5.5), (18.5, 18.5)], 2.0)), add(line([(18.5, 5.5), (5.5, 18.5)], 2.0))]


def user_glyph():
    """A head over a pair of shoulders, in outline."""
    return [add(ring(12, 7.5, 5.0, 3.2)), add(arc(12, 22.5, 9.0, 7.2, 180, 360))]


def palette_glyph():
    """A painter's palette: a thumb hole with its notch and four paint holes."""
    return [
        add(ellipse(12, 12, 10.5, 9.0)),
        cut(circle(15.5, 16.0, 2.6)),
        cut(line([(15.5, 16.0), (21.0, 20.5)], 2.0)),
        cut(circle(6.8, 10.5, 1.8)),
        cut(circle(10.5, 6.5, 1.8)),
        cut(circle(15.5, 7.2, 1.8)),
        cut(circle(8.0, 15.5, 1.8)),
    ]


def gear_glyph():
    """A wheel with eight teeth round a hole."""
    ops = [add(circle(12, 12, 7.2))]
    for i in range(8):
        a = math.radians(45 * i + 22.5)
        ops.append(add(line([(12 + 7.0 * math.cos(a), 12 + 7.0 * math.sin(a)),
                             (12 + 9.3 * math.cos(a), 12 + 9.3 * math.sin(a))], 3.4)))
    ops.append(cut(circle(12, 12, 3.2)))
    return ops


def sort_glyph():
    """An arrow up beside an arrow down (16-unit grid)."""
    return [
        add(line([(5.0, 13.5), (5.0, 2.5)], 1.5)), add(line([(2.0, 5.5), (5.0, 2.5), (8.0, 5.5)], 1.5)),
        add(line([(11.0, 2.5), (11.0, 13.5)], 1.5)), add(line([(8.0, 10.5), (11.0, 13.5), (14.0, 10.5)], 1.5)),
    ]


def shield_glyph():
    """An outlined shield with a keyhole, for the protection level row."""
    outer = [(12.0, 2.0), (20.5, 5.0), (20.0, 12.5), (12.0, 22.5), (4.0, 12.5), (3.5, 5.0)]
    inner = [(12.0, 4.2), (18.6, 6.5), (18.2, 12.0), (12.0, 19.8), (5.8, 12.0), (5.4, 6.5)]
    return [add(polygon(outer)), cut(polygon(inner)),
            add(circle(12.0, 10.5, 2.0)), add(rect(11.2, 11.0, 12.8, 15.5))]


# The library deck's buttons and the My Day window's close button, drawn
# for the size tag of each kind of platform: dark set name -> (light set
# name, glyph), written as <name><size>px[@2x].png at that size and twice it.
BUTTONS = {
    "isbAdd": ("isbAddWhite", plus_glyph),
    "769-male": ("769-male", user_glyph),
    "837-palette": ("837-palette", palette_glyph),
    "740-gear": ("740-gear", gear_glyph),
    "kdClose": ("kdClose", close_glyph),
}
BUTTON_SIZES = (18, 28)


def side_bar_glyph(left):
    """A window with its side bar and an arrow pointing to the side bar's edge (19-unit grid)."""
    bar = (6.5, 7.5) if left else (11.5, 12.5)
    tip, back = (10.0, 13.5) if left else (9.0, 5.5)
    return [
        add(frame(2.0, 3.5, 17.0, 15.5, 1.2, 1.5)),
        add(rect(bar[0], 3.5, bar[1], 15.5)),
        add(line([(back, 7.0), (tip, 9.5), (back, 12.0)], 1.3)),
    ]


def review_date_glyph():
    """A calendar page with a clock hand in its field, for the review row."""
    return [
        add(frame(3.0, 5.0, 21.0, 21.0, 1.6, 2.0)),
        add(rect(3.0, 5.0, 21.0, 9.0)),
        add(rect(7.0, 2.5, 8.6, 6.5)), add(rect(15.4, 2.5, 17.0, 6.5)),
        add(line([(12.0, 11.5), (12.0, 15.5), (15.0, 17.0)], 1.5)),
    ]


def context_glyph():
    """An at sign: a ring round a small ring with its tail, for the contexts row."""
    return [
        add(arc(12.0, 12.0, 9.0, 7.4, 45, 360)),
        add(ring(12.0, 12.0, 4.4, 2.8)),
        add(line([(16.4, 8.5), (16.4, 14.5), (18.0, 16.2), (19.6, 15.0)], 1.6)),
    ]


def comment_glyph():
    """A speech bubble with three text lines, for the note row."""
    return [
        add(frame(3.0, 4.0, 21.0, 17.0, 1.6, 2.5)),
        add(polygon([(7.0, 16.0), (12.0, 16.0), (7.0, 21.0)])),
        add(rect(6.5, 7.8, 17.5, 9.0)), add(rect(6.5, 10.4, 17.5, 11.6)), add(rect(6.5, 13.0, 13.5, 14.2)),
    ]


def picker_clock_glyph():
    """A clock face with two hands (14-unit grid), for the review date button."""
    return [add(ring(7.0, 7.0, 6.0, 4.7)), add(line([(7.0, 3.6), (7.0, 7.0), (9.6, 8.6)], 1.3))]


def picker_repeat_glyph():
    """Two arrows chasing each other round a circle (14-unit grid), for the repeat button."""
    return [
        add(arc(7.0, 7.0, 5.6, 4.3, 20, 160)), add(arc(7.0, 7.0, 5.6, 4.3, 200, 340)),
        add(polygon([(10.2, 1.2), (13.6, 4.4), (9.4, 5.2)])),
        add(polygon([(3.8, 12.8), (0.4, 9.6), (4.6, 8.8)])),
    ]


GRAY_RGB = (142, 142, 147)
BAR_DARK_RGB = (64, 64, 64)

def caret_variant(name, points, size):
    """A thin chevron of the ribbon on a square grid, white and dark grey."""
    return ("Elements/png/%s{}" % name, "White", "", chevron_glyph(points, 1.6), size, size, BAR_DARK_RGB, size)


# Pictures of the side bar in a white and a dark form: (path without the
# variant, white name suffix, dark name suffix, glyph, width, height, dark
# colour, grid width). The names follow the documents that show them.
VARIANTS = [
    ("Elements/png/RightArrow{}", "White", "Gray",
     chevron_glyph([(13.5, 5.0), (19.5, 11.0), (13.5, 17.0)], 2.0), 32, 22, GRAY_RGB, 32),
    ("Elements/png/LeftArrow{}", "White", "Gray",
     chevron_glyph([(18.5, 5.0), (12.5, 11.0), (18.5, 17.0)], 2.0), 32, 22, GRAY_RGB, 32),
    ("Elements/png/iconmonstr-star-2-24{}", "White", "", star_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/iconmonstr-rocket-13-24{}", "White", "", rocket_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/iconmonstr-star-2-12{}", "White", "", star_glyph, 12, 12, BAR_DARK_RGB, 24),
    ("Elements/png/iconmonstr-rocket-13-12{}", "White", "", rocket_glyph, 12, 12, BAR_DARK_RGB, 24),
    ("Elements/png/Share_win{}20px", "White", "", share_corner_glyph, 20, 20, BAR_DARK_RGB, 20),
    ("Elements/png/Share_android{}20px", "White", "", share_nodes_glyph, 20, 20, BAR_DARK_RGB, 20),
    ("Elements/png/Share_ios{}20px", "White", "", share_box_glyph, 20, 20, BAR_DARK_RGB, 20),
    ("Elements/png/UpArrow{}20px", "White", "",
     chevron_glyph([(4.5, 13.0), (10.0, 7.0), (15.5, 13.0)], 1.8), 20, 20, BAR_DARK_RGB, 20),
    ("Elements/png/DownArrow{}20px", "White", "",
     chevron_glyph([(4.5, 7.0), (10.0, 13.0), (15.5, 7.0)], 1.8), 20, 20, BAR_DARK_RGB, 20),
    ("Elements/png/LeftArrow{}20px", "White", "",
     chevron_glyph([(12.5, 4.5), (7.0, 10.0), (12.5, 15.5)], 1.8), 20, 20, BAR_DARK_RGB, 20),
    ("Elements/png/RightArrow{}20px", "White", "",
     chevron_glyph([(7.5, 4.5), (13.0, 10.0), (7.5, 15.5)], 1.8), 20, 20, BAR_DARK_RGB, 20),
    ("Elements/png/ToolbarMyDayButton{}20px", "White", "", sun_glyph, 20, 20, BAR_DARK_RGB, 20),
    ("Elements/png/sort{}", "White", "", sort_glyph, 16, 16, BAR_DARK_RGB, 16),
    caret_variant("carretUp", [(4.0, 10.0), (8.0, 6.0), (12.0, 10.0)], 16),
    caret_variant("carretDown", [(4.0, 6.0), (8.0, 10.0), (12.0, 6.0)], 16),
    caret_variant("carretRight", [(6.0, 4.0), (10.0, 8.0), (6.0, 12.0)], 16),
    caret_variant("carretLeft", [(10.0, 4.0), (6.0, 8.0), (10.0, 12.0)], 16),
    ("Elements/png/scopeBarCollapseLeft2{}", "White", "", lambda: side_bar_glyph(True), 19, 19, BAR_DARK_RGB, 19),
    ("Elements/png/scopeBarCollapseRight2{}", "White", "", lambda: side_bar_glyph(False), 19, 19, BAR_DARK_RGB, 19),
    caret_variant("scopeBarExpandList", [(6.0, 8.0), (9.5, 11.5), (13.0, 8.0)], 19),
    ("Elements/png/updown{}", "White", "", up_down_glyph, 8, 23, BAR_DARK_RGB, 8),
    ("Elements/png/RibbonBackstageBackArrow2{}", "White", "Dark",
     lambda: [add(line([(2.5, 7.5), (19.0, 7.5)], 2.0)),
              add(line([(8.5, 1.5), (2.5, 7.5), (8.5, 13.5)], 2.0))], 21, 15, BAR_DARK_RGB, 21),
] + [
    # The action bar's screen set icons keep their name in both sets; the size
    # tag follows the platform (20px on the desktop, 22px on iOS, 28px on Android).
    ("IconSetScreen{}/Regular/png/%s%dpx" % (name, size), "Light", "Dark", glyph, size, size, DARK_RGB, 20)
    for name, glyph in (("744-locked", lock_glyph), ("779-users", users_glyph), ("769-male", person_outline_glyph))
    # The deck's buttons already draw their own sizes of the same name.
    for size in (20, 22, 28) if not (name in BUTTONS and size in BUTTON_SIZES)
] + [
    # The task inspector's row icons.
    ("Elements/png/reviewdate{}", "White", "", review_date_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/kdContext{}", "White", "", context_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/kdComment{}", "White", "", comment_glyph, 24, 24, BAR_DARK_RGB, 24),
    # The task inspector's protection level row and progress history.
    ("Elements/png/security{}", "White", "", shield_glyph, 24, 24, BAR_DARK_RGB, 24),
]


# The task inspector's timeline, people, project and lane rows: their row
# icons, white and dark, and the white faces of their picker buttons.
def timeline_glyph():
    """Three staggered bars over a time axis."""
    return [
        add(rounded_rect(3.0, 4.0, 12.0, 7.5, 1.2)),
        add(rounded_rect(8.0, 9.5, 18.0, 13.0, 1.2)),
        add(rounded_rect(13.0, 15.0, 21.0, 18.5, 1.2)),
        add(line([(2.5, 21.0), (21.5, 21.0)], 1.4)),
    ]


def kanban_glyph():
    """Three lanes holding cards of their own heights."""
    return [
        add(rounded_rect(2.5, 3.5, 8.0, 20.5, 1.2)),
        add(rounded_rect(9.3, 3.5, 14.7, 14.5, 1.2)),
        add(rounded_rect(16.0, 3.5, 21.5, 10.0, 1.2)),
    ]


def start_tab_glyph():
    """A bar with a triangle leaving it to the right."""
    return [add(rect(5.0, 5.0, 7.5, 19.0)), add(polygon([(10.0, 5.5), (19.5, 12.0), (10.0, 18.5)]))]


def end_tab_glyph():
    """A triangle running into a bar."""
    return [add(polygon([(4.5, 5.5), (14.0, 12.0), (4.5, 18.5)])), add(rect(16.5, 5.0, 19.0, 19.0))]


VARIANTS += [
    ("Elements/png/timeline{}", "White", "", timeline_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/raci{}", "White", "", users_glyph, 24, 24, BAR_DARK_RGB, 20),
    ("Elements/png/project{}", "White", "", project_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/kanbanButton{}24px", "White", "", kanban_glyph, 24, 24, BAR_DARK_RGB, 24),
]

# The buttons' faces are the 24-unit glyphs drawn on a 14-unit grid.
ELEMENTS.update({
    "Elements/png/PickerTab%s14px" % name: (lambda make=make: shifted(make(), 0, 0, 14 / 24), 14, 14, WHITE_RGB)
    for name, make in (("Start", start_tab_glyph), ("End", end_tab_glyph), ("Duration", duration_glyph),
                       ("Project", project_glyph), ("Kanban", kanban_glyph),
                       ("Progress", progress_glyph))
})

# ---------------------------------------------------- task inspector rows

def subtasks_glyph():
    """A parent line over two indented child lines, each with its dot (24 grid)."""
    ops = [add(circle(5.0, 6.0, 1.8)), add(line([(9.0, 6.0), (20.0, 6.0)], 2.0))]
    for y in (12.5, 18.5):
        ops += [add(circle(10.0, y, 1.6)), add(line([(13.5, y), (20.0, y)], 1.8))]
    ops.append(add(line([(5.0, 8.0), (5.0, 18.5), (7.5, 18.5)], 1.2)))
    ops.append(add(line([(5.0, 12.5), (7.5, 12.5)], 1.2)))
    return ops


def small_list_glyph():
    """Three short lines, the lower two indented (14 grid)."""
    return [add(line([(2.0, 3.5), (12.0, 3.5)], 1.6)), add(line([(5.0, 7.0), (12.0, 7.0)], 1.6)),
            add(line([(5.0, 10.5), (12.0, 10.5)], 1.6))]


def context_mark_glyph():
    """A ring round a dot with a short tail, the mark of a context (12 grid)."""
    return [add(ring(6.0, 6.0, 5.4, 4.2)), add(circle(6.0, 6.0, 2.0)), add(line([(8.0, 6.0), (8.0, 8.2)], 1.0))]


def role_glyph(bar):
    """A small head and shoulders with a role's bar beside them (12 grid)."""
    return lambda: [add(circle(4.5, 3.8, 2.2)), add(arc(4.5, 11.0, 4.2, 0.0, 180, 360)),
                    add(rect(9.0, 1.0 + bar * 2.5, 11.0, 3.5 + bar * 2.5))]


def note_slice_glyph(top, bottom):
    """A strip of note paper (300 grid): the top slice rounds its upper corners
    and rules a line under the title, the bottom slice rounds its lower ones."""
    def make():
        if top:
            return [add(rounded_rect(0.0, 0.0, 300.0, 40.0, 4.0)), cut(rect(12.0, 22.0, 288.0, 22.8))]
        if bottom:
            return [add(rounded_rect(0.0, -20.0, 300.0, 12.0, 4.0))]
        return [add(rect(0.0, 0.0, 300.0, 8.0))]
    return make


INSPECTOR_ROW_RGB = (64, 64, 64)
PAPER_RGB = (0xFF, 0xFA, 0xE0)
ROLE_RGB = {"R": (0xB3, 0x2F, 0x34), "A": (0xE7, 0x95, 0x1D), "C": (0x4D, 0x9A, 0xDF), "I": (0x3E, 0xAA, 0x09)}

VARIANTS += [
    ("Elements/png/kdSubtasks{}", "White", "", subtasks_glyph, 24, 24, INSPECTOR_ROW_RGB, 24),
    ("Elements/png/attachment{}", "White", "", lambda: shifted(paper_clip_glyph(), 3.0, 2.5, 24.0 / 14.0),
     24, 24, INSPECTOR_ROW_RGB, 24),
]

def checkbox_small_glyph(checked):
    """The picker rows' 16-unit check box: a rounded frame, ticked when set."""
    ops = [add(frame(2.0, 2.0, 14.0, 14.0, 1.2, 2.0))]
    if checked:
        ops.append(add(line([(4.8, 8.3), (7.0, 10.5), (11.4, 5.6)], 1.6)))
    return ops


# Dark boxes sit on light rows, white ones on dark rows.
VARIANTS += [
    ("Elements/png/CheckBox2{}Checked16px", "White", "Dark", lambda: checkbox_small_glyph(True), 16, 16,
     SEARCH_DARK_RGB, 16),
    ("Elements/png/CheckBox2{}Unchecked16px", "White", "Dark", lambda: checkbox_small_glyph(False), 16, 16,
     SEARCH_DARK_RGB, 16),
]

ELEMENTS.update({
    # The My Day window's strip button (a downward chevron) and the
    # introduction's Next arrow (a right-pointing one), light set only.
    "IconSetScreenLight/Regular/png/iconmonstr-arrow-65-16":
        (chevron_glyph([(3.5, 6.0), (8.0, 10.5), (12.5, 6.0)], 1.6), 16, 16, WHITE_RGB),
    "IconSetScreenLight/Regular/png/iconmonstr-arrow-20-12":
        (chevron_glyph([(4.0, 2.0), (8.0, 6.0), (4.0, 10.0)], 1.5), 12, 12, WHITE_RGB),
    "Elements/png/PickerTabSubtasks14px": (small_list_glyph, 14, 14, WHITE_RGB),
    "Elements/png/PickerTabExpand14px": (chevron_glyph([(3.0, 5.0), (7.0, 9.0), (11.0, 5.0)], 1.6), 14, 14, WHITE_RGB),
    "Elements/png/PickerTabCollapse14px": (chevron_glyph([(3.0, 9.0), (7.0, 5.0), (11.0, 9.0)], 1.6), 14, 14,
                                           WHITE_RGB),
    "DialogAndEditorIcons/png/NoteBackgroundTopSlice001": (note_slice_glyph(True, False), 300, 24, PAPER_RGB),
    "DialogAndEditorIcons/png/NoteBackgroundMiddleSlice001": (note_slice_glyph(False, False), 300, 8, PAPER_RGB),
    "DialogAndEditorIcons/png/NoteBackgroundBottomSlice001": (note_slice_glyph(False, True), 300, 12, PAPER_RGB),
})
ELEMENTS.update({"Elements/png/PreviewIconRACI_%s_12px" % role: (role_glyph(i), 12, 12, ROLE_RGB[role])
                 for i, role in enumerate("RACI")})


def bookmark_glyph():
    """A bookmark ribbon with a V notch cut into its lower end (22 x 32 grid)."""
    return [add(polygon([(0.0, 0.0), (22.0, 0.0), (22.0, 32.0), (11.0, 24.0), (0.0, 32.0)]))]


# The title input's flag: red when flagged, a faint grey when not.
ELEMENTS.update({
    "Elements/png/PreviewFlagNewOn32px": (bookmark_glyph, 22, 32, STOP_RGB),
    "Elements/png/PreviewFlagNewOff32px": (bookmark_glyph, 22, 32, (0xC9, 0xC9, 0xCE, 128)),
})

# The review-date calendar's month steps and its way back to today, in the
# grey of its month label (12-unit grid).
CALENDAR_NAV_RGB = (0x90, 0x90, 0x90)
ELEMENTS.update({
    "Elements/png/CalendarBackButton12px": (chevron_glyph([(7.5, 2.5), (4.0, 6.0), (7.5, 9.5)], 1.6), 12, 12,
                                            CALENDAR_NAV_RGB),
    "Elements/png/CalendarTodayButton12px": (lambda: [add(circle(6.0, 6.0, 2.5))], 12, 12, CALENDAR_NAV_RGB),
    "Elements/png/CalendarNextButton12px": (chevron_glyph([(4.5, 2.5), (8.0, 6.0), (4.5, 9.5)], 1.6), 12, 12,
                                            CALENDAR_NAV_RGB),
})

# The project inspector's view style, dashboard and defaults rows.
def view_style_glyph():
    """A window whose body is split into a narrow list and a wide pane."""
    return [
        add(frame(3, 4, 21, 20, 2.0, 2.5)),
        add(rect(3, 8, 21, 9.6)),
        add(rect(9, 9, 10.6, 20)),
    ]


def template_glyph():
    """A sheet with a folded corner, its lines already set out."""
    return [
        add(polygon([(5, 3), (15, 3), (19, 7), (19, 21), (5, 21)])),
        cut(polygon([(7, 5), (14, 5), (14, 8), (17, 8), (17, 19), (7, 19)])),
        add(line([(9, 11), (15, 11)], 1.6)),
        add(line([(9, 14.5), (15, 14.5)], 1.6)),
    ]


VARIANTS += [
    ("Elements/png/projectViewStyle{}", "White", "", view_style_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/projectDashboard{}", "White", "", dashboard_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/projectTemplate{}", "White", "", template_glyph, 24, 24, BAR_DARK_RGB, 24),
]

def template_sheet_glyph():
    """A sheet with a folded corner holding three ticked lines (24-unit grid)."""
    ops = [
        add(polygon([(5, 2.5), (15.5, 2.5), (19.5, 6.5), (19.5, 21.5), (5, 21.5)])),
        cut(polygon([(6.6, 4.1), (14.5, 4.1), (14.5, 7.5), (17.9, 7.5), (17.9, 19.9), (6.6, 19.9)])),
    ]
    for y in (10.0, 13.5, 17.0):
        ops.append(add(line([(8.2, y), (9.2, y + 1.0), (10.8, y - 1.0)], 1.1)))
        ops.append(add(line([(12.2, y), (16.2, y)], 1.1)))
    return ops


# The template browser's rows of the user's own templates: the sheet at
# the row's picture size.
ELEMENTS.update({
    "Elements/png/ProjectTemplate%dpx" % size: (lambda size=size: shifted(template_sheet_glyph(), 0, 0, size / 24),
                                                size, size, TICK_RGB)
    for size in (36, 48)
})

# Pictures written at their own size only, with no "@2x" form: the plain
# context mark of the detail rows, which its documents name without the tag.
PLAIN_ELEMENTS = {
    "Elements/png/PreviewIconContext12px": (context_mark_glyph, 12, 12, TICK_RGB),
}

def light_name(dark_name):
    if dark_name == "ActionCheckboxTaskOn24":
        return "ActionCheckboxTaskOnWhite24"
    return dark_name + "White"


# ---------------------------------------------------------------- raster

def coverage(ops, size, height=None, grid=24.0):
    """Alpha (0..255) per pixel, row by row; the grid spans the image width."""
    height = size if height is None else height
    unit = grid / size
    step = unit / SAMPLES
    offsets = [(i + 0.5) * step for i in range(SAMPLES)]
    total = SAMPLES * SAMPLES
    rows = []
    for py in range(height):
        row = []
        for px in range(size):
            hits = 0
            for oy in offsets:
                y = py * unit + oy
                for ox in offsets:
                    x = px * unit + ox
                    inside = False
                    for kind, shape in ops:
                        if kind == "add":
                            if not inside and shape(x, y):
                                inside = True
                        elif inside and shape(x, y):
                            inside = False
                    if inside:
                        hits += 1
            row.append((hits * 255 + total // 2) // total)
        rows.append(row)
    return rows


def png_bytes(alpha_rows, rgb):
    height = len(alpha_rows)
    width = len(alpha_rows[0])
    opacity = rgb[3] if len(rgb) > 3 else 255
    raw = bytearray()
    for row in alpha_rows:
        raw.append(0)  # filter: none
        for a in row:
            raw.extend((rgb[0], rgb[1], rgb[2], (a * opacity + 127) // 255))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def png_rgb_bytes(rows):
    """An opaque PNG from rows of (r, g, b) pixels."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b in row:
            raw.extend((r, g, b, 255))
    width, height = len(rows[0]), len(rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def intro_screen_rows(width=480, height=300):
    """A flat drawing of the main window: title bar, ribbon, library sidebar
    and a task list with check circles, for the welcome panel."""
    title, ribbon, sidebar, page, row_line = (
        (0x25, 0x25, 0x25), (0x3E, 0x84, 0xD4), (0xEC, 0xEC, 0xF0), (0xFF, 0xFF, 0xFF), (0xE2, 0xE4, 0xE8))
    text, circle = (0x9A, 0xA0, 0xA8), (0x4D, 0x9A, 0xDF)
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            if y < 16:
                colour = title
            elif y < 48:
                colour = ribbon
            elif x < 120:
                band = (y - 56) % 22
                colour = text if 8 <= band <= 11 and 16 <= x < 16 + 60 + (y // 22) % 3 * 12 else sidebar
            else:
                band = (y - 48) % 28
                cy = 48 + (y - 48) // 28 * 28 + 14
                if band == 27:
                    colour = row_line
                elif (x - 140) ** 2 + (y - cy) ** 2 <= 36 and (x - 140) ** 2 + (y - cy) ** 2 >= 16:
                    colour = circle
                elif 12 <= band <= 15 and 156 <= x < 156 + 120 + (y // 28) % 4 * 30:
                    colour = text
                else:
                    colour = page
            row.append(colour)
        rows.append(row)
    return rows


def write_png(out, relative, alpha, rgb):
    path = os.path.join(out, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_bytes(alpha, rgb))
    return relative


# ------------------------------------------------- context inspector rows

def email_glyph():
    """An envelope with its flap, for the e-mail row."""
    return [
        add(frame(3.0, 6.0, 21.0, 18.0, 1.6, 1.5)),
        add(line([(4.0, 7.0), (12.0, 13.0), (20.0, 7.0)], 1.6)),
    ]


def company_glyph():
    """An office block with rows of windows and a door, for the company row."""
    ops = [add(frame(5.0, 3.0, 19.0, 21.0, 1.6, 0.5))]
    for cy in (7.0, 11.0, 15.0):
        for cx in (9.0, 15.0):
            ops.append(add(rect(cx - 1.2, cy - 1.0, cx + 1.2, cy + 1.0)))
    ops.append(add(rect(10.8, 17.5, 13.2, 21.0)))
    return ops


def direction_glyph():
    """A signpost pointing right on its pole, for the street row."""
    return [
        add(polygon([(4.0, 5.0), (17.0, 5.0), (20.5, 8.5), (17.0, 12.0), (4.0, 12.0)])),
        cut(rect(6.5, 7.8, 15.5, 9.2)),
        add(rect(10.8, 12.0, 13.2, 21.0)),
        add(rect(7.5, 20.0, 16.5, 21.5)),
    ]


def map_glyph():
    """A folded map of three panels, for the location rows."""
    return [
        add(polygon([(3.0, 5.5), (9.0, 3.5), (15.0, 5.5), (21.0, 3.5), (21.0, 18.5), (15.0, 20.5),
                     (9.0, 18.5), (3.0, 20.5)])),
        cut(polygon([(4.6, 6.6), (8.2, 5.4), (8.2, 17.4), (4.6, 18.6)])),
        cut(polygon([(9.8, 5.4), (14.2, 6.8), (14.2, 18.8), (9.8, 17.4)])),
        cut(polygon([(15.8, 6.6), (19.4, 5.4), (19.4, 17.4), (15.8, 18.6)])),
    ]


VARIANTS += [
    ("Elements/png/email{}", "White", "", email_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/company{}", "White", "", company_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/direction{}", "White", "", direction_glyph, 24, 24, BAR_DARK_RGB, 24),
    ("Elements/png/map{}", "White", "", map_glyph, 24, 24, BAR_DARK_RGB, 24),
]


# ------------------------------------------------ printing and reports

def list_mode_glyph():
    """Three rows, each a dot and a line, for the list mode of the report
    manager (20 x 20 grid)."""
    ops = []
    for y in (5.0, 10.0, 15.0):
        ops.append(add(rect(3.0, y - 1.0, 5.0, y + 1.0)))
        ops.append(add(rect(7.0, y - 1.0, 17.0, y + 1.0)))
    return ops


def icon_mode_glyph():
    """Four tiles, for the picture mode of the report manager (20 x 20 grid)."""
    return [add(rounded_rect(x, y, x + 6.0, y + 6.0, 1.0)) for x in (3.5, 10.5) for y in (3.5, 10.5)]


ELEMENTS.update({
    # The printed attachment mark, black on paper.
    "IconSetPrint/png/PreviewAttachmentIconMono14px": (paper_clip_glyph, 14, 14, (0, 0, 0)),
    "Elements/png/ToolbarListModeButton20px": (list_mode_glyph, 20, 20, SHARED_GREY_RGB),
    "Elements/png/ToolbarIconModeButton20px": (icon_mode_glyph, 20, 20, SHARED_GREY_RGB),
})


# ------------------------------------------------ cloud account forms

def mail_field_glyph():
    """An envelope with its flap, for the e-mail fields (21-unit grid)."""
    return [
        add(frame(3.0, 5.5, 18.0, 15.5, 1.4, 1.2)),
        add(line([(3.8, 6.3), (10.5, 11.3), (17.2, 6.3)], 1.4)),
    ]


def padlock_field_glyph():
    """A closed padlock with its keyhole, for the password fields (21-unit grid)."""
    return [
        add(arc(10.5, 8.5, 4.6, 3.2, 180.0, 360.0)),
        add(rect(5.9, 8.5, 7.3, 10.0)),
        add(rect(13.7, 8.5, 15.1, 10.0)),
        add(rounded_rect(4.5, 9.5, 16.5, 18.0, 1.2)),
        cut(circle(10.5, 13.0, 1.3)),
        cut(rect(10.0, 13.0, 11.0, 16.0)),
    ]


def user_id_field_glyph():
    """A head and shoulders, for the name fields (21-unit grid)."""
    return [
        add(circle(10.5, 7.0, 3.4)),
        add(arc(10.5, 18.5, 7.0, 0.0, 180.0, 360.0)),
    ]


def fat_check_glyph(ticked, scale):
    """The terms box: a heavy frame, filled and ticked when on (16-unit
    grid, drawn scale times as large)."""
    if ticked:
        ops = [add(rounded_rect(1.5, 1.5, 14.5, 14.5, 2.0)),
               cut(line([(4.3, 8.2), (7.0, 10.9), (11.9, 5.2)], 1.9))]
    else:
        ops = [add(frame(1.5, 1.5, 14.5, 14.5, 1.8, 2.0))]
    return lambda: shifted(ops, 0.0, 0.0, scale)


CLOUD_FIELD_RGB = (0x9A, 0x9A, 0x9A)
CLOUD_CHECK_ON_RGB = (0x52, 0x91, 0xD2)

ELEMENTS.update({
    "Elements/png/mail": (mail_field_glyph, 21, 21, CLOUD_FIELD_RGB),
    "Elements/png/padlock": (padlock_field_glyph, 21, 21, CLOUD_FIELD_RGB),
    "Elements/png/user-id": (user_id_field_glyph, 21, 21, CLOUD_FIELD_RGB),
    "Elements/png/checkOnFat": (fat_check_glyph(True, 1.0), 16, 16, CLOUD_CHECK_ON_RGB),
    "Elements/png/checkOffFat": (fat_check_glyph(False, 1.0), 16, 16, CLOUD_FIELD_RGB),
    "Elements/png/checkOnFat32px": (fat_check_glyph(True, 2.0), 32, 32, CLOUD_CHECK_ON_RGB),
    "Elements/png/checkOffFat32px": (fat_check_glyph(False, 2.0), 32, 32, CLOUD_FIELD_RGB),
})


# ---------------------------------------------- report template previews

REPORT_PREVIEWS = {
    # name -> (table layout, with role pills)
    "ActionListHTMLMail2": (False, False),
    "ActionListFull": (False, True),
    "ActionTableRACI": (True, True),
    "ActionTableFull": (True, False),
}
REPORT_LANGUAGES = ("de", "en", "fr")


def report_preview_rows(table, pills, width=147, height=168):
    """A page of the report: a title band, then task rows with a circle and
    text lines, or a table with a header row; role pills in colour."""
    ground, page, band, text, rule = (60, 60, 60), (255, 255, 255), (0x4D, 0x9A, 0xDF), (120, 120, 120), (210, 210, 210)
    pill_colours = [(0xB3, 0x2F, 0x34), (0xE7, 0x95, 0x1D), (0x4D, 0x9A, 0xDF), (0x3E, 0xAA, 0x09)]
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            colour = ground
            if 8 <= x < width - 8 and 6 <= y < height - 6:
                colour = page
                if 14 <= y < 26:
                    colour = band if 14 <= x < width - 14 else page
                elif y >= 34 and 14 <= x < width - 14:
                    step = 14 if table else 18
                    line = (y - 34) // step
                    within = (y - 34) % step
                    if table:
                        if line == 0 and within < 10:
                            colour = (225, 232, 245)
                        elif within == step - 1 or (x - 14) % 40 == 0:
                            colour = rule
                        elif 5 <= within <= 7 and (x - 14) % 40 < 28:
                            colour = text
                        if pills and line > 0 and x >= 96 and 3 <= within <= 9 and (x - 96) % 12 < 9:
                            colour = pill_colours[(line + (x - 96) // 12) % 4]
                    else:
                        cy = 34 + line * step + 6
                        if (x - 20) ** 2 + (y - cy) ** 2 <= 16 and (x - 20) ** 2 + (y - cy) ** 2 >= 6:
                            colour = text
                        elif 4 <= within <= 6 and 30 <= x < 30 + 60 + line % 3 * 15:
                            colour = (40, 40, 40)
                        elif 10 <= within <= 11 and 30 <= x < 30 + 40 + line % 2 * 20:
                            colour = text
                        elif pills and 9 <= within <= 13 and 95 <= x < 125 and (x - 95) % 15 < 12:
                            colour = pill_colours[(line + (x - 95) // 15) % 4]
            row.append(colour)
        rows.append(row)
    return rows


def write_report_previews(out):
    files = []
    for name, (table, pills) in REPORT_PREVIEWS.items():
        data = png_rgb_bytes(report_preview_rows(table, pills))
        for language in REPORT_LANGUAGES:
            relative = "QMLUI/Templates/%s/Export/%s.png" % (language, name)
            os.makedirs(os.path.dirname(os.path.join(out, relative)), exist_ok=True)
            with open(os.path.join(out, relative), "wb") as f:
                f.write(data)
            files.append(relative)
    return files


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(os.path.dirname(here), "resources")
    sets = [("IconSetScreenLight", LIGHT_RGB, light_name), ("IconSetScreenDark", DARK_RGB, lambda n: n)]
    files = []
    for dark_name, make in GLYPHS.items():
        ops = make()
        for size, suffix in ((24, ""), (48, "@2x")):
            alpha = coverage(ops, size)
            for folder, rgb, naming in sets:
                relative = "%s/Regular/png/%s%s.png" % (folder, naming(dark_name), suffix)
                files.append(write_png(out, relative, alpha, rgb))
    for dark_name, (light, make) in BUTTONS.items():
        ops = make()
        names = {"IconSetScreenLight": light, "IconSetScreenDark": dark_name}
        for size in BUTTON_SIZES:
            for scale, suffix in ((1, ""), (2, "@2x")):
                alpha = coverage(ops, size * scale)
                for folder, rgb, _ in sets:
                    relative = "%s/Regular/png/%s%dpx%s.png" % (folder, names[folder], size, suffix)
                    files.append(write_png(out, relative, alpha, rgb))
    for name, (make, width, height, rgb) in ELEMENTS.items():
        ops = make()
        for scale, suffix in ((1, ""), (2, "@2x")):
            relative = "%s%s.png" % (name, suffix)
            files.append(write_png(out, relative, coverage(ops, width * scale, height * scale, width), rgb))
    for name, (make, width, height, rgb) in PLAIN_ELEMENTS.items():
        files.append(write_png(out, "%s.png" % name, coverage(make(), width, height, width), rgb))
    for pattern, white, dark, make, width, height, rgb, grid in VARIANTS:
        ops = make()
        for scale, suffix in ((1, ""), (2, "@2x")):
            alpha = coverage(ops, width * scale, height * scale, grid)
            for variant, colour in ((white, WHITE_RGB), (dark, rgb)):
                relative = "%s%s.png" % (pattern.format(variant), suffix)
                files.append(write_png(out, relative, alpha, colour))
    # The ribbon panels' pictures; that module draws with the shapes above.
    import toolbar_icons
    files += toolbar_icons.write_all(out)
    intro = "QMLUI/Intro/mac/images/screen.png"
    os.makedirs(os.path.dirname(os.path.join(out, intro)), exist_ok=True)
    with open(os.path.join(out, intro), "wb") as f:
        f.write(png_rgb_bytes(intro_screen_rows()))
    files.append(intro)
    files += write_report_previews(out)
    files.sort()
    with open(os.path.join(out, "icons.qrc"), "w") as f:
        f.write("<!DOCTYPE RCC>\n<!-- Generated by tools/make_icons.py; do not edit. -->\n")
        f.write('<RCC version="1.0">\n  <qresource prefix="/">\n')
        for relative in files:
            f.write("    <file>%s</file>\n" % relative)
        f.write("  </qresource>\n</RCC>\n")
    print("wrote %d images and icons.qrc under %s" % (len(files), out))


if __name__ == "__main__":
    main()
