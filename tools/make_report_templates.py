#!/usr/bin/env python3
"""Writes Tollibar's built-in HTML report templates and their lists.

For every language ("de", "en", "fr") it writes QMLUI/Templates/<language>/
Export/Templates.plist and the four templates it names. A template is cut
by the list's report code at its markers: the header up to
##SECTIONTITLE-START##, the section caption up to ##SECTIONTITLE-END##,
the task up to ##REPEAT-END## from ##REPEAT-START##, then the footer. Styles
are inline only; no template holds a script or loads anything from outside.
The previews beside them are drawn by tools/make_icons.py.

Usage: tools/make_report_templates.py [project-folder]
"""

import os
import sys

WORDS = {
    "en": {
        "titles": ["Action List", "Action List w RACI", "Action Table w RACI", "Action Table (full)"],
        "comments": ["The tasks with their project, review date and note.",
                     "The tasks with their dates, priority, roles and note.",
                     "One table row per task with its roles.",
                     "One table row per task with every field."],
        "task": "Task", "project": "Project", "review": "Review", "start": "Start", "due": "Due",
        "completed": "Completed", "created": "Created", "priority": "Priority", "type": "Type",
        "duration": "Duration", "progress": "Progress", "location": "Location", "repeat": "Repeat",
        "roles": "Roles", "note": "Note", "flag": "Flag", "made": "Made with Tollibar",
    },
    "de": {
        "titles": ["Aufgabenliste", "Aufgabenliste mit RACI", "Aufgabentabelle mit RACI",
                   "Aufgabentabelle (vollständig)"],
        "comments": ["Die Aufgaben mit Projekt, Wiedervorlage und Notiz.",
                     "Die Aufgaben mit Terminen, Priorität, Rollen und Notiz.",
                     "Eine Tabellenzeile je Aufgabe mit ihren Rollen.",
                     "Eine Tabellenzeile je Aufgabe mit allen Feldern."],
        "task": "Aufgabe", "project": "Projekt", "review": "Wiedervorlage", "start": "Beginn", "due": "Fällig",
        "completed": "Erledigt", "created": "Erstellt", "priority": "Priorität", "type": "Art",
        "duration": "Dauer", "progress": "Fortschritt", "location": "Ort", "repeat": "Wiederholung",
        "roles": "Rollen", "note": "Notiz", "flag": "Markierung", "made": "Erstellt mit Tollibar",
    },
    "fr": {
        "titles": ["Liste des actions", "Liste des actions avec RACI", "Tableau des actions avec RACI",
                   "Tableau des actions (complet)"],
        "comments": ["Les actions avec leur projet, leur date de revue et leur note.",
                     "Les actions avec leurs dates, leur priorité, leurs rôles et leur note.",
                     "Une ligne de tableau par action avec ses rôles.",
                     "Une ligne de tableau par action avec tous ses champs."],
        "task": "Action", "project": "Projet", "review": "Revue", "start": "Début", "due": "Échéance",
        "completed": "Terminée", "created": "Créée", "priority": "Priorité", "type": "Type",
        "duration": "Durée", "progress": "Avancement", "location": "Lieu", "repeat": "Répétition",
        "roles": "Rôles", "note": "Note", "flag": "Drapeau", "made": "Créé avec Tollibar",
    },
}

NAMES = ["ActionListHTMLMail2", "ActionListFull", "ActionTableRACI", "ActionTableFull"]

PAGE = ('<!DOCTYPE html>\n<html lang="{lang}">\n<head>\n<meta charset="utf-8">\n<title>##TITLE##</title>\n'
        '</head>\n<body style="margin: 0; padding: 24px; background-color: #ffffff; color: #202020; '
        'font-family: \'Segoe UI\', \'Open Sans\', Arial, sans-serif; font-size: 14px;">\n'
        '<h1 style="margin: 0 0 16px 0; padding: 8px 12px; background-color: #4d9adf; color: #ffffff; '
        'font-size: 20px; font-weight: normal;">##TITLE##</h1>\n')
FOOT = ('<p style="margin-top: 24px; color: #909090; font-size: 11px;">{made}</p>\n</body>\n</html>\n')
CELL = 'style="padding: 4px 6px; border-bottom: 1px solid #dedede; vertical-align: top;"'
HEAD_CELL = 'style="padding: 4px 6px; text-align: left; background-color: #e1e8f5; font-weight: 600;"'


def meta(label, placeholder):
    return ('<span style="color: #707070;">%s:</span> %s' % (label, placeholder))


def list_template(w, full):
    section = ('<h2 style="margin: 20px 0 6px 0; font-size: 16px; color: #00122c; border-bottom: 1px solid '
               '#4d9adf;">##SECTIONTITLE##</h2>\n')
    lines = [meta(w["project"], "##ACTIONPROJECT##"), meta(w["review"], "##ACTIONREVIEWDTS##")]
    if full:
        lines = [meta(w["project"], "##ACTIONPROJECT##"), meta(w["type"], "##ACTIONAIDTAG##"),
                 meta(w["priority"], "##ACTIONPRIORITY##"), meta(w["start"], "##ACTIONSTARTDTS##"),
                 meta(w["due"], "##ACTIONENDDTS##"), meta(w["review"], "##ACTIONREVIEWDTS##"),
                 meta(w["completed"], "##ACTIONCOMPLETEDDTS##"), meta(w["progress"], "##ACTIONPROGRESSPERCENT##%")]
    item = ('<div style="margin: 0 0 10px 0; padding: 6px 10px; border-left: 3px solid #4d9adf;">\n'
            '<div style="font-size: 15px; font-weight: 600; color: #00122c;">##ACTIONTITLE## '
            '<span style="color: #b32f34; font-weight: normal; font-size: 12px;">##ACTIONFLAGTAG##</span></div>\n'
            '<div style="font-size: 12px;">' + ' &middot; '.join(lines) + '</div>\n')
    if full:
        item += '<div style="margin-top: 4px; font-size: 12px;">##ACTIONRACIPILLS##</div>\n'
    item += '<div style="margin-top: 4px; color: #505050; font-size: 13px;">##ACTIONCOMMENT##</div>\n</div>\n'
    return section, item, ""


def table_template(w, full):
    columns = [("task", "##ACTIONTITLE##"), ("project", "##ACTIONPROJECT##"), ("review", "##ACTIONREVIEWDTS##")]
    if full:
        columns = [("task", "##ACTIONTITLE##"), ("project", "##ACTIONPROJECT##"), ("type", "##ACTIONAIDTAG##"),
                   ("priority", "##ACTIONPRIORITY##"), ("flag", "##ACTIONFLAGTAG##"),
                   ("created", "##ACTIONCREATEDDTS##"), ("start", "##ACTIONSTARTDTS##"),
                   ("due", "##ACTIONENDDTS##"), ("review", "##ACTIONREVIEWDTS##"),
                   ("completed", "##ACTIONCOMPLETEDDTS##"), ("repeat", "##ACTIONREPEAT##"),
                   ("duration", "##ACTIONDURATION##"), ("progress", "##ACTIONPROGRESSPERCENT##%"),
                   ("location", "##ACTIONLOCATION##"), ("note", "##ACTIONCOMMENT##")]
    columns.append(("roles", "##ACTIONRACIPILLS##"))
    head = ('<table style="width: 100%; border-collapse: collapse; font-size: 12px;">\n<tr>'
            + ''.join('<th %s>%s</th>' % (HEAD_CELL, w[key]) for key, _ in columns) + '</tr>\n')
    section = ('<tr><td colspan="%d" style="padding: 10px 6px 4px 6px; font-size: 14px; font-weight: 600; '
               'color: #00122c; border-bottom: 1px solid #4d9adf;">##SECTIONTITLE##</td></tr>\n' % len(columns))
    item = '<tr>' + ''.join('<td %s>%s</td>' % (CELL, value) for _, value in columns) + '</tr>\n'
    return section, item, head


def template_text(lang, index):
    w = WORDS[lang]
    make = list_template if index < 2 else table_template
    section, item, head = make(w, index in (1, 3))
    closing = '</table>\n' if index >= 2 else ''
    return (PAGE.format(lang=lang) + head + '##SECTIONTITLE-START##\n' + section + '##SECTIONTITLE-END##\n'
            + '##REPEAT-START##\n' + item + '##REPEAT-END##\n' + closing + FOOT.format(made=w["made"]))


def xml_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def plist_text(lang):
    w = WORDS[lang]
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', '<array>']
    for index, name in enumerate(NAMES):
        out += ['  <dict>',
                '    <key>uid</key><string>%s</string>' % name,
                '    <key>title</key><string>%s</string>' % xml_text(w["titles"][index]),
                '    <key>comment</key><string>%s</string>' % xml_text(w["comments"][index]),
                '    <key>image</key><string>%s.png</string>' % name,
                '    <key>template</key><string>%s.html</string>' % name,
                '  </dict>']
    out += ['</array>', '</plist>', '']
    return '\n'.join(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.dirname(here)
    for lang in WORDS:
        folder = os.path.join(root, "QMLUI", "Templates", lang, "Export")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Templates.plist"), "w", encoding="utf-8") as f:
            f.write(plist_text(lang))
        for index, name in enumerate(NAMES):
            with open(os.path.join(folder, name + ".html"), "w", encoding="utf-8") as f:
                f.write(template_text(lang, index))
    print("wrote the report templates of %s" % ", ".join(sorted(WORDS)))


if __name__ == "__main__":
    main()
