#!/usr/bin/env python3
"""Fails when a file under src/ or tools/ includes a folder on a floor above its own, or when
two folders include each other (even on one floor).

The floors, bottom to top. A file may include its own floor or any floor below it. A name
with a slash is a sub-folder that sits on another floor than its parent: the saved records
are plain data, beside the core values they hold, so the model below persistence can use them;
the live part of localization is made of engine components, so it sits above the engine that
the rest of localization is below.

    scripts/check_layers.py [ROOT]     (ROOT defaults to the project folder)
"""
import os
import re
import sys

FLOORS = [
    ["platform"],
    ["base"],  # events
    ["core", "persistence/records"],  # big numbers, currencies, prices, timers, the tutorial's state; saved records
    # The game model. production, research and automation refer to each other both ways and
    # are built as one library. The model runs on the game scope's ticker, never on the engine.
    ["production", "research", "automation", "boosters", "economy", "rewards", "persistence", "analytics"],
    ["localization"],  # translation tables, languages, and what a text is rendered through
    ["engine"],  # scene objects, widgets, tweens, input, camera
    ["localization/live"],  # the run's translation service and the texts that follow it
    ["ui"],  # windows, animations, switches, pages
    ["screens", "audio", "ads", "notifications", "shop", "tutorial"],
    ["app"],  # the game-state root and the composition of the game scene
    ["scenes"],  # the scene builders, and the wiring that hands the game scene its screens
    ["simulation"],  # the autoplayers and the balance simulator, which play the game in a person's place
    ["hosts/shared"],  # what every host shares: start-up services, draw list, text layout, scripts
    ["hosts", "tools"],
]
FLOOR = {name: index for index, names in enumerate(FLOORS) for name in names}
# Folders that may include each other: production, research and automation are one library.
KNOT = {"production", "research", "automation"}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def unit(path):
    parts = path.split("/")
    two = "/".join(parts[:2])
    return two if two in FLOOR else parts[0]


def check(root):
    problems = []
    unknown = set()
    arrows = {}
    for top in ("src", "tools"):
        base = os.path.join(root, top)
        for folder, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".h", ".hpp", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, base)
                own = "tools" if top == "tools" else unit(relative)
                if own not in FLOOR:
                    unknown.add(own)
                    continue
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        included = unit(match.group(1))
                        if included in FLOOR and included != own:
                            arrows.setdefault((own, included), f"{top}/{relative}:{number}")
                        if included in FLOOR and FLOOR[included] > FLOOR[own]:
                            problems.append(f"{top}/{relative}:{number}: {own} includes {match.group(1)}, "
                                            f"a floor above its own ({included})")
    for (a, b), where in sorted(arrows.items()):
        if a >= b or (b, a) not in arrows or {a, b} <= KNOT:
            continue
        problems.append(f"{where}: {a} and {b} include each other (also {arrows[(b, a)]}); "
                        f"a pair of folders includes one way only")
    for folder in sorted(unknown):
        problems.append(f"src/{folder}/: a folder with no floor; add it to FLOORS in scripts/check_layers.py")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layering", file=sys.stderr)
        return 1
    print("layering: every include stays on its floor or below, and no two folders include each other")
    return 0


if __name__ == "__main__":
    sys.exit(main())
