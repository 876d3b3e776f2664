#!/usr/bin/env python3
"""Prints figures about the shape of the code, for comparing two versions of the tree.

    scripts/code_figures.py [ROOT] [--top N]

- folders: the units of scripts/check_layers.py (top folders of src/, and the sub-folders it
  places on a floor of their own) that hold at least one source file;
- include arrows: ordered folder pairs (A, B), A != B, where a file of A includes a file of B,
  with the number of include lines behind them;
- arrows running up: arrows whose target sits above the source in the floors of
  scripts/check_layers.py, which is what the layering is meant to reach;
- mutual pairs: folder pairs that include each other;
- namespaces: the namespace names that hold a definition, and the folders of
  scripts/check_namespaces.py whose files define in more than one of its folder namespaces;
- the largest files (lines) and the largest functions (lines from a definition that starts at
  the left margin to its closing brace at the left margin; a heuristic that sees the functions
  of this code base's style, not every function C++ allows).
"""
import os
import re
import sys
from collections import defaultdict

# The floors of the layering check, bottom to top: the project holds the order once.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layers import FLOORS as ORDER  # noqa: E402
import check_namespaces  # noqa: E402

FLOOR = {name: index for index, names in enumerate(ORDER) for name in names}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')
SOURCE = (".h", ".hpp", ".cpp")
# A definition at the left margin: a line that starts with a name character (not a keyword
# of a declaration that has no body worth counting) and ends with an opening brace.
DEFINITION = re.compile(r'^(?!namespace\b|struct\b|class\b|enum\b|union\b|extern\b|template\b)[A-Za-z_~].*\)\s*'
                        r'(const\s*)?(noexcept\s*)?(override\s*)?(->\s*[^{]+)?\{\s*$')


def unit(path):
    parts = path.split("/")
    two = "/".join(parts[:2])
    return two if two in FLOOR else parts[0]


def sources(root):
    for top in ("src", "tools"):
        base = os.path.join(root, top)
        for folder, _, files in os.walk(base):
            for name in sorted(files):
                if name.endswith(SOURCE):
                    path = os.path.join(folder, name)
                    relative = os.path.relpath(path, base)
                    own = "tools" if top == "tools" else unit(relative)
                    yield own, path, os.path.relpath(path, root)


def functions(lines):
    start = None
    for number, line in enumerate(lines):
        if start is None:
            if DEFINITION.match(line):
                start = number
                name = line.strip()
        elif line.startswith("}"):
            yield number - start + 1, name
            start = None


def figures(root):
    arrows = defaultdict(int)
    folders = set()
    files = []
    funcs = []
    for own, path, shown in sources(root):
        folders.add(own)
        with open(path, encoding="utf-8", errors="replace") as text:
            lines = text.read().splitlines()
        files.append((len(lines), shown))
        if path.endswith(".cpp"):
            for length, name in functions(lines):
                funcs.append((length, f"{shown}: {name[:90]}"))
        for line in lines:
            match = INCLUDE.match(line)
            if not match:
                continue
            target = unit(match.group(1))
            if target != own and (target in FLOOR or os.path.isdir(os.path.join(root, "src", target))):
                arrows[(own, target)] += 1
    up = {pair: n for pair, n in arrows.items()
          if pair[0] in FLOOR and pair[1] in FLOOR and FLOOR[pair[1]] > FLOOR[pair[0]]}
    mutual = sorted({tuple(sorted(pair)) for pair in arrows if (pair[1], pair[0]) in arrows})
    return folders, arrows, up, mutual, sorted(files, reverse=True), sorted(funcs, reverse=True)


def namespaces(root):
    """(names that hold a definition, {folder: the folder namespaces its files define in})."""
    names = set()
    owners = defaultdict(set)
    for top in ("src", "tools"):
        base = os.path.join(root, top)
        for folder, _, files in os.walk(base):
            for name in files:
                if not name.endswith(SOURCE):
                    continue
                path = os.path.join(folder, name)
                where = os.path.dirname(os.path.relpath(path, base))
                if top == "tools":
                    where = os.path.join("tools", where) if where else "tools"
                key, _ = check_namespaces.folder_namespace(where)
                with open(path, encoding="utf-8", errors="replace") as handle:
                    text = check_namespaces.strip(handle.read())
                for namespace, body, _ in check_namespaces.blocks(text):
                    if namespace.startswith("(anonymous)") or namespace.split("::")[0] in check_namespaces.LIBRARY:
                        continue
                    if check_namespaces.only_forward(check_namespaces.own_body(body)):
                        continue
                    names.add(namespace.replace("::(anonymous)", ""))
                    owners[key or where].add(check_namespaces.owner(namespace) or namespace)
    return names, {folder: found for folder, found in owners.items() if len(found) > 1}


def main():
    args = [a for a in sys.argv[1:]]
    top = 10
    if "--top" in args:
        index = args.index("--top")
        top = int(args[index + 1])
        del args[index:index + 2]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    folders, arrows, up, mutual, files, funcs = figures(root)
    print(f"folders: {len(folders)}")
    print(f"include arrows: {len(arrows)} folder pairs, {sum(arrows.values())} include lines")
    print(f"arrows running up: {len(up)} folder pairs, {sum(up.values())} include lines")
    for (source, target), count in sorted(up.items()):
        print(f"  {source} -> {target}: {count}")
    print(f"mutual pairs: {len(mutual)}")
    for a, b in mutual:
        print(f"  {a} <-> {b}: {arrows[(a, b)]} / {arrows[(b, a)]}")
    names, mixed = namespaces(root)
    print(f"namespaces holding a definition: {len(names)}")
    print(f"folders defining in more than one folder namespace: {len(mixed)}")
    for folder, found in sorted(mixed.items()):
        print(f"  {folder}: {', '.join(sorted(found))}")
    print(f"largest files (lines), of {len(files)}:")
    for length, name in files[:top]:
        print(f"  {length:5d} {name}")
    print(f"largest functions (lines), of {len(funcs)}:")
    for length, name in funcs[:top]:
        print(f"  {length:5d} {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
