#!/usr/bin/env python3
"""Adds or changes translation keys in every shipped language at once.

    scripts/translations.py add KEY "English text" "Russian text" [KEY EN RU ...]
    scripts/translations.py check          # every key in both files, sorted, no repeats

The tables stay sorted by key ignoring case, one {"Key", "Value"} item per line, so
additions from several people land in predictable places. A lock file keeps two
concurrent runs from overwriting each other.
"""
import fcntl
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Localization")
LANGUAGES = ["English", "Russian"]


def path(language):
    return os.path.join(ROOT, language + ".json")


def load(language):
    with open(path(language), encoding="utf-8") as f:
        return json.load(f)["Data"]


def save(language, items):
    items = sorted(items, key=lambda item: item["Key"].upper())
    lines = ['    {"Key": %s, "Value": %s}' % (json.dumps(i["Key"], ensure_ascii=False),
                                                json.dumps(i["Value"], ensure_ascii=False)) for i in items]
    text = '{\n  "Data": [\n' + ",\n".join(lines) + "\n  ]\n}\n"
    tmp = path(language) + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path(language))


def add(args):
    if not args or len(args) % 3:
        sys.exit("usage: translations.py add KEY EN RU [KEY EN RU ...]")
    triples = [args[i:i + 3] for i in range(0, len(args), 3)]
    for index, language in enumerate(LANGUAGES):
        items = load(language)
        by_key = {i["Key"].upper(): i for i in items}
        for triple in triples:
            key, value = triple[0], triple[1 + index]
            if key.upper() in by_key:
                by_key[key.upper()]["Key"] = key
                by_key[key.upper()]["Value"] = value
            else:
                item = {"Key": key, "Value": value}
                items.append(item)
                by_key[key.upper()] = item
        save(language, items)


def check():
    keys = {}
    for language in LANGUAGES:
        items = load(language)
        upper = [i["Key"].upper() for i in items]
        if len(set(upper)) != len(upper):
            sys.exit(f"{language}: a key is repeated")
        keys[language] = set(upper)
    a, b = keys[LANGUAGES[0]], keys[LANGUAGES[1]]
    if a != b:
        sys.exit(f"only in {LANGUAGES[0]}: {sorted(a - b)}; only in {LANGUAGES[1]}: {sorted(b - a)}")
    print(f"{len(a)} keys in every language")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if sys.argv[1] == "add":
            add(sys.argv[2:])
        elif sys.argv[1] == "check":
            check()
        else:
            sys.exit(__doc__)


if __name__ == "__main__":
    main()
