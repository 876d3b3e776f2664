#!/usr/bin/env python3
"""Fails when a file under src/ or tools/ defines something outside its folder's namespace.

Each folder has one namespace, written once in NAMESPACES below; a sub-folder without its own
line takes its parent's. A file may define things in its folder's namespace and in namespaces
nested inside it (`detail`, `Events`), and may declare names of any namespace ahead
(`namespace engine { class GameObject; }`), but nothing else. Code outside every namespace is
left alone: `main`, file-local helpers in an unnamed namespace, and the specialisations a library asks to be written in its own namespace
(`fmt::formatter`, `std::hash`, `nlohmann::adl_serializer`).

    scripts/check_namespaces.py [ROOT]     (ROOT defaults to the project folder)
"""
import os
import re
import sys

# Folder -> namespace. The game model shares the game's own namespace; the saved records and
# the authored resource records sit in Game::Data, each in a sub-folder of the folder that
# needs them; the in-house library parts keep the QuelLibrary names they are known by.
NAMESPACES = {
    "platform": "Game::Platform",
    "platform/time": "Game",  # the game's own time types, which every layer above uses
    "base": "Game",
    "core": "Game",
    "core/data": "Game::Data",
    "production": "Game",
    "production/data": "Game::Data",
    "research": "Game",
    "automation": "Game",
    "boosters": "Game",
    "economy": "Game",
    "rewards": "Game",
    "persistence": "Game",
    "persistence/json": "Game::Json",
    "persistence/records": "Game::Data",
    "persistence/records/previous": "Game::Data::Previous",
    "localization": "QuelLibrary::LocalizationSpace",
    "engine": "engine",
    "engine/common": "QuelLibrary::Common",
    "ui": "QuelLibrary::UI",
    "screens": "Game::UI",
    "audio": "QuelLibrary::Audio",
    "ads": "QuelLibrary::Ads",
    "notifications": "QuelLibrary::Notification",
    "shop": "Game::Purchasing",
    "tutorial": "Game::Tutorial",
    "analytics": "Game::Analytics",
    "app": "Game",
    "scenes": "Game::Scenes",
    "simulation": "Game::Simulation",
    "hosts/shared": "Game::Hosts",
    "hosts/desktop": "Game::Desktop",
    "hosts/headless": "Game::Headless",
    "hosts/web": "Game::Web",
    "tools": "Tools",
    "tools/sheets/google": "QuelLibrary::GoogleSheets",
}
# Namespaces a library owns, where it asks its users to add specialisations.
LIBRARY = ("std", "fmt", "nlohmann", "testing")

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'')
RAW_STRING = re.compile(r'R"([^(]*)\((?:.|\n)*?\)\1"')
NAMESPACE = re.compile(r"\bnamespace\s+([A-Za-z_][\w:]*)?\s*\{")
FORWARD = re.compile(r"^(?:template\s*<[^>]*>\s*)?(?:class|struct|enum\s+class|enum\s+struct)\s+\w+(?:\s*:\s*[\w:]+)?\s*;$")


def strip(text):
    text = RAW_STRING.sub('""', text)
    text = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    return STRING.sub('""', text)


def blocks(text):
    """Yields (namespace, body, line) for each named namespace block, nested names joined."""
    stack = []  # (full name or None for other braces, start of body)
    pending = {}
    position = 0
    for match in re.finditer(r"\bnamespace\s+([A-Za-z_][\w:]*)?\s*\{|[{}]", text):
        token = match.group(0)
        if token.startswith("namespace"):
            outer = next((name for name, _ in reversed(stack) if name is not None), None)
            own = match.group(1) or "(anonymous)"
            full = f"{outer}::{own}" if outer else own
            stack.append((full, match.end()))
        elif token == "{":
            stack.append((None, match.end()))
        elif stack:
            name, start = stack.pop()
            if name is not None:
                yield name, text[start:match.start()], text.count("\n", 0, start) + 1


def only_forward(body):
    body = re.sub(r"\bnamespace\s+[\w:]*\s*\{", "", body).replace("}", "")
    statements = [s.strip() + ";" for s in body.split(";") if s.strip()]
    return all(FORWARD.match(" ".join(s.split())) for s in statements)


def owner(namespace):
    """The folder namespace a namespace belongs to: the longest one it is or lies inside."""
    best = None
    for candidate in set(NAMESPACES.values()):
        if namespace == candidate or namespace.startswith(candidate + "::"):
            if best is None or len(candidate) > len(best):
                best = candidate
    return best


def folder_namespace(relative_folder):
    parts = relative_folder.split("/")
    for length in range(len(parts), 0, -1):
        key = "/".join(parts[:length])
        if key in NAMESPACES:
            return key, NAMESPACES[key]
    return None, None


def own_body(body):
    """The body with the nested namespace blocks taken out, so each block answers for itself."""
    out, depth, index = [], 0, 0
    for match in re.finditer(r"\bnamespace\s+[\w:]*\s*\{|[{}]", body):
        if depth == 0:
            out.append(body[index:match.start()])
        token = match.group(0)
        if token.startswith("namespace") or token == "{":
            if token.startswith("namespace") and depth == 0:
                depth = 1
                index = match.end()
                continue
            if depth:
                depth += 1
            else:
                out.append(token)
        else:
            if depth:
                depth -= 1
                index = match.end()
                continue
            out.append(token)
        index = match.end()
    if depth == 0:
        out.append(body[index:])
    return "".join(out)


def check(root):
    problems = []
    for top in ("src", "tools"):
        base = os.path.join(root, top)
        for folder, folders, files in os.walk(base):
            folders.sort()
            for name in sorted(files):
                if not name.endswith((".h", ".hpp", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, base)
                where = os.path.dirname(relative)
                if top == "tools":
                    where = os.path.join("tools", where) if where else "tools"
                key, expected = folder_namespace(where)
                if expected is None:
                    problems.append(f"{top}/{relative}: its folder has no namespace; "
                                    f"add it to NAMESPACES in scripts/check_namespaces.py")
                    continue
                with open(path, encoding="utf-8", errors="replace") as handle:
                    text = strip(handle.read())
                for namespace, body, line in blocks(text):
                    if owner(namespace) == expected:
                        continue
                    if namespace.split("::")[0] in LIBRARY or namespace.startswith("(anonymous)"):
                        continue  # a library's own, or file-local helpers
                    if only_forward(own_body(body)):
                        continue
                    problems.append(f"{top}/{relative}:{line}: namespace {namespace} in {key}/, "
                                    f"whose namespace is {expected}")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} namespace problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
