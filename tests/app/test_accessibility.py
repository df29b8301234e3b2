# SPDX-License-Identifier: MIT
# The checks of test_accessibility.sh: the preview is named and exposes its slots, the
# first five categories among them, each saying whether it holds an icon; every well of
# the information panel is named and says its slot and its picture's size.
import re
import subprocess
import sys
import time

import pyatspi

CATEGORIES = ["icon_user", "icon_setting", "icon_photo", "icon_music", "icon_video"]
WELLS = ["Author icon", "Theme icon", "Notification", "Arrow", "Click", "Hand", "Grab", "Finger", "Pen"]


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_application(name, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                # The information panel opens once the sample is read.
                if any(node.getRoleName() == "dialog" and node.name == "Theme Information" for node in walk(app)):
                    return app
        time.sleep(0.5)
    return None


def main():
    studio = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    failures = []
    try:
        app = find_application("p3t-studio", 60)
        if app is None:
            print("the editor never appeared on the accessibility bus", file=sys.stderr)
            return 1
        nodes = list(walk(app))
        previews = [node for node in nodes if node.name == "Menu preview"]
        if len(previews) != 1:
            failures.append("%d accessibles named 'Menu preview'" % len(previews))
        else:
            preview = previews[0]
            if not preview.description:
                failures.append("the preview has no description")
            slots = {}
            for i in range(preview.childCount):
                child = preview.getChildAtIndex(i)
                slots[child.name] = child.description
            for category in CATEGORIES:
                if category not in slots:
                    failures.append("no slot %s among %s" % (category, sorted(slots)))
                elif not re.fullmatch(r"empty|filled: an icon of \d+x\d+", slots[category]):
                    failures.append("slot %s says %r" % (category, slots[category]))
        panel = [node for node in nodes if node.getRoleName() == "dialog" and node.name == "Theme Information"][0]
        described = {node.name: node.description for node in walk(panel)}
        for well in WELLS:
            description = described.get(well, "")
            if not re.fullmatch(re.escape(well) + r": (empty|a picture of \d+x\d+)", description):
                failures.append("well %s says %r" % (well, description))
    finally:
        studio.kill()
        studio.wait()
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())
