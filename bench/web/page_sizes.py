#!/usr/bin/env python3
"""What a browser downloads for the game, part by part, against the targets (under 6 MB raw and
3 MB compressed for the whole page):

    cmake --build --preset web --target chainworks_web_names    (the game again, with names)
    python3 bench/web/page_sizes.py [BUILD]       (default build/web)

- every file of BUILD/dist, raw and gzip -9 (what a static host sends compressed);
- the content package (chainworks.data) by folder: art, sounds, fonts, the rest;
- the wasm by where its code comes from: OpenSSL's libcrypto, the other libraries, the game.
  The code of each function is counted in BUILD/names/chainworks.wasm (the same link, with
  function names kept); a function is OpenSSL's when libcrypto.a defines its name. The data
  section cannot be split by name: its size is printed whole, and beside it the read-only data
  of the libcrypto objects that the wasm uses code of (what OpenSSL can add to it at most).

Run it on two builds (before and after a change) to compare them.
"""
import collections
import gzip
import json
import os
import pathlib
import re
import subprocess
import sys


def mb(n):
    return f"{n / 1e6:.2f} MB"


def packed(data):
    return len(gzip.compress(data, 9, mtime=0))


def page_files(dist):
    total_raw = total_gz = 0
    print(f"page {dist}:")
    for path in sorted(p for p in dist.rglob("*") if p.is_file()):
        body = path.read_bytes()
        raw, gz = len(body), packed(body)
        total_raw += raw
        total_gz += gz
        if raw > 50000:
            print(f"  {path.relative_to(dist)}: {mb(raw)} raw, {mb(gz)} gzip")
    print(f"  whole page: {mb(total_raw)} raw (target < 6), {mb(total_gz)} gzip (target < 3)\n")


def content_parts(dist):
    script = (dist / "chainworks.js").read_text(encoding="utf-8", errors="replace")
    at = script.find('loadPackage({"files":')
    if at < 0:
        print("  (no package list in chainworks.js)")
        return
    files = json.JSONDecoder().raw_decode(script, at + len("loadPackage("))[0]["files"]
    data = (dist / "chainworks.data").read_bytes()
    groups = collections.defaultdict(list)
    for entry in files:
        parts = entry["filename"].strip("/").split("/")
        group = parts[1] if len(parts) > 2 else "(top)"
        if group not in ("Art", "Audio", "Fonts"):
            group = "texts and the rest"
        groups[group].append(data[int(entry["start"]):int(entry["end"])])
    print("content package (chainworks.data):")
    for group in sorted(groups):
        body = b"".join(groups[group])
        print(f"  {group}: {len(groups[group])} files, {mb(len(body))} raw, {mb(packed(body))} gzip")


def defined_names(archive):
    listing = subprocess.run(["llvm-nm", "--defined-only", str(archive)], capture_output=True, text=True).stdout
    names = {}
    member = None
    for line in listing.splitlines():
        if line.endswith(":") and not line.startswith(" "):
            member = line[:-1]
            continue
        fields = line.split()
        if len(fields) == 3 and fields[1] in "TtW":
            names[fields[2]] = member
    return names


def readonly_bytes(archive, members):
    """The data of the named archive members (llvm-size -A)."""
    listing = subprocess.run(["llvm-size", "-A", str(archive)], capture_output=True, text=True).stdout
    total = 0
    member = None
    for line in listing.splitlines():
        head = re.match(r"(\S+)\s+\(ex \S+\):", line)
        if head:
            member = head.group(1)
            continue
        fields = line.split()
        if member in members and len(fields) >= 2 and fields[0] in ("DATA", ".data", ".rodata"):
            total += int(fields[1])
    return total


def wasm_parts(build, prefix):
    named = build / "names" / "chainworks.wasm"
    if not named.exists():
        print(f"wasm: no {named}; build the target chainworks_web_names for the split by origin")
        return
    dump = subprocess.run(["wasm-objdump", "-x", "-j", "Code", str(named)], capture_output=True, text=True).stdout
    sections = subprocess.run(["wasm-objdump", "-h", str(named)], capture_output=True, text=True).stdout
    functions = re.findall(r"- func\[\d+\] size=(\d+) <([^>]*)>", dump)
    libraries = {}
    for archive in sorted((prefix / "lib").glob("*.a")):
        for name, member in defined_names(archive).items():
            libraries.setdefault(name, (archive.name, member))
    by_origin = collections.Counter()
    crypto_members = set()
    for size, name in functions:
        origin = libraries.get(name)
        by_origin[origin[0] if origin else "the game, libc and libc++"] += int(size)
        if origin and origin[0] == "libcrypto.a":
            crypto_members.add(origin[1])
    code = sum(by_origin.values())
    data = 0
    for line in sections.splitlines():
        found = re.match(r"\s*Data start=\S+ end=\S+ \(size=(0x[0-9a-f]+)\)", line)
        if found:
            data = int(found.group(1), 16)
    print(f"wasm code by origin ({named.name} with names; code {mb(code)}, data section {mb(data)}):")
    for origin, size in by_origin.most_common():
        print(f"  {origin}: {mb(size)} of code ({100 * size / code:.1f} %)")
    crypto_data = readonly_bytes(prefix / "lib" / "libcrypto.a", crypto_members)
    print(f"  libcrypto objects in use: {len(crypto_members)}, their data at most {mb(crypto_data)}")
    print(f"  OpenSSL's share of the wasm: {mb(by_origin['libcrypto.a'])} code + up to {mb(crypto_data)} data")


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/web").resolve()
    cache = pathlib.Path(os.environ.get("CHAINWORKS_WEB_CACHE", pathlib.Path.home() / ".cache/chainworks/web"))
    cached = re.search(r"CHAINWORKS_WEB_PREFIX:\w*=(.*)", (build / "CMakeCache.txt").read_text())
    prefix = pathlib.Path(cached.group(1)) if cached else cache / "prefix"
    page_files(build / "dist")
    content_parts(build / "dist")
    wasm_parts(build, prefix)


if __name__ == "__main__":
    main()
