#!/usr/bin/env python3
"""taskwarrior_export.py DATABASE.tdb > tasks.json

The tasks of a Tollibar database as Taskwarrior's import reads them (one
JSON object a line), for comparing `task next` with a whole process that
builds Next Actions (bench_nextactions_process). Every task but the purged
ones: its name, project (by name), priority, start date (as the date
Taskwarrior schedules it for) and due date, completion or trash, and its
contexts as tags. Needs only Python's own sqlite3 module.
"""

import json
import re
import sqlite3
import sys
import uuid

PRIORITIES = {3: "H", 2: "M", 0: "L"}
NAMESPACE = uuid.UUID("6f1d2a4e-5b3c-4e8a-9d7f-2c1b0a9e8d7c")


def stamp(stored):
    """'yyyy-MM-dd HH:mm:ss +0000' (UTC, as stored) in Taskwarrior's form."""
    match = re.match(r"(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)", stored or "")
    return "%s%s%sT%s%s%sZ" % match.groups() if match else None


def tag(text):
    return re.sub(r"[^A-Za-z0-9_]", "_", text)[:40] or "context"


def main(path):
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    projects = dict(db.execute("select uid, name from aiprojects"))
    contexts = dict(db.execute("select uid, subject from aicontexts"))
    tags = {}
    for item, context in db.execute(
            "select itemuid, contextuid from aiitemcontext where coalesce(deleted_flag, 0) = 0"):
        if context in contexts:
            tags.setdefault(item, set()).add(tag(contexts[context]))
    rows = db.execute("select uid, name, aiprojects_uid, priority, start_dt, end_dt, completed_dt, created_dt, "
                      "deleted_flag, deleted_dt from aiitems where coalesce(deleted_flag, 0) < 2")
    out = sys.stdout
    for uid, name, project, priority, start, due, completed, created, deleted, deleted_at in rows:
        task = {"uuid": str(uuid.uuid5(NAMESPACE, uid or "")), "description": name or "untitled",
                "entry": stamp(created) or stamp(start) or "20190101T000000Z"}
        if deleted == 1:
            task["status"] = "deleted"
            task["end"] = stamp(deleted_at) or stamp(completed) or task["entry"]
        elif completed:
            task["status"] = "completed"
            task["end"] = stamp(completed) or task["entry"]
        else:
            task["status"] = "pending"
        name = projects.get(project)
        if name and not project.startswith("GLOBAL"):
            task["project"] = name
        if priority in PRIORITIES:
            task["priority"] = PRIORITIES[priority]
        for key, value in (("scheduled", start), ("due", due)):
            if stamp(value):
                task[key] = stamp(value)
        if uid in tags:
            task["tags"] = sorted(tags[uid])
        out.write(json.dumps(task) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
