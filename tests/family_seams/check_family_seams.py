#!/usr/bin/env python3
"""Shared code names no family: no comparison with a Family:: value, no test of
a family letter and no reader-series literal outside the kits, the family
folders and files (a path with family_<letter>) and the rule tables.

Usage: check_family_seams.py <source root> <allowed list> [<model list>]

The allowed list holds the places that still do, one per line:
    <path> <kind>    # why
where kind is family-comparison, letter-test or series-literal. A listed place
that no longer offends fails the check too, so the list only ever shrinks.
The series come from the model list (data/ini/model.dat): the letters of every
product name, as a literal starts with them followed by a digit ("LM41").
"""
import os
import re
import sys

SOURCE_FOLDERS = ["platform", "launch_data", "launcher", "modelselect", "settings", "agent",
                  "adf_interpreter"]
SOURCE_ENDINGS = (".cpp", ".h", ".c", ".hpp")

FAMILY_COMPARISON = re.compile(
    r"[=!]=\s*(\w+::)*Family::\w+|(\w+::)*Family::\w+\s*[=!]=|case\s+(\w+::)*Family::\w+")
LETTER_TEST = re.compile(
    r"\b\w*(letter|family)\w*(\(\))?\s*[=!]=\s*(\"[A-Z]\"|'[A-Z]')"
    r"|(\"[A-Z]\"|'[A-Z]')\s*[=!]=\s*\w*(letter|family)", re.IGNORECASE)
# A family's own file or folder: family_a/..., family_a_kit.cpp, rows_family_b_x.cpp.
FAMILY_PATH = re.compile(r"family_[a-z][/_.]")
KIT_FOLDER = "settings/kit/"


def series_literal_pattern(model_list):
    prefixes = set()
    with open(model_list, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("#"):
                continue
            columns = line.rstrip("\n").split("\t")
            if len(columns) < 3:
                continue
            m = re.match(r"([A-Z]+)-?[0-9]", columns[2])
            if m:
                prefixes.add(m.group(1))
    if not prefixes:
        sys.exit(f"no series found in {model_list}")
    names = "|".join(sorted(prefixes, key=len, reverse=True))
    return re.compile(r"\"(" + names + r")-?[0-9]")


def is_rule_table(path):
    return "rules" in os.path.basename(path)


def code_of(line):
    """The line without a // comment (one that starts before any quote)."""
    at = line.find("//")
    quote = line.find('"')
    if at != -1 and (quote == -1 or at < quote):
        return line[:at]
    return line


def offences(root, series):
    found = {}
    for folder in SOURCE_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith((".", "build")))
            for name in sorted(filenames):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel.startswith(KIT_FOLDER) or FAMILY_PATH.search(rel):
                    continue
                kinds = [("family-comparison", FAMILY_COMPARISON),
                         ("letter-test", LETTER_TEST)]
                if not is_rule_table(rel):
                    kinds.append(("series-literal", series))
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        code = code_of(line)
                        if code.lstrip().startswith(("*", "/*")):
                            continue
                        for kind, pattern in kinds:
                            if pattern.search(code):
                                found.setdefault((rel, kind), []).append(
                                    f"{rel}:{number}: {line.strip()}")
    return found


def allowed_places(path):
    places = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#", 1)[0].strip()
            if not text:
                continue
            parts = text.split()
            if len(parts) != 2 or parts[1] not in ("family-comparison", "letter-test",
                                                   "series-literal"):
                sys.exit(f"{path}:{number}: expected '<path> <kind>  # why'")
            if "#" not in line:
                sys.exit(f"{path}:{number}: say why the place is allowed")
            places.add((parts[0], parts[1]))
    return places


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    root, allowed_list = sys.argv[1], sys.argv[2]
    model_list = sys.argv[3] if len(sys.argv) == 4 else os.path.join(root, "data/ini/model.dat")
    found = offences(root, series_literal_pattern(model_list))
    allowed = allowed_places(allowed_list)
    failed = False
    for place in sorted(set(found) - allowed):
        failed = True
        print(f"Shared code names a family ({place[1]}):")
        for hit in found[place]:
            print("  " + hit)
    for place in sorted(allowed - set(found)):
        failed = True
        print(f"Allowed but no longer offending, remove it from {allowed_list}: "
              f"{place[0]} {place[1]}")
    if failed:
        return 1
    print(f"No family named in shared code beyond the {len(allowed)} allowed places.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
