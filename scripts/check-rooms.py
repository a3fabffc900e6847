#!/usr/bin/env python3
"""Includes point down the stack of rooms in src/: no file includes a room above its own, and
game/ and online/ stand side by side without including each other. Lists every include that
breaks this and exits 1 if there is any."""
import pathlib
import re
import sys

# Lower rooms first; a room may include its own files and any room before it.
ORDER = [
    "platform/first", "platform/files", "platform/pixels", "platform/display", "platform/render",
    "platform/input", "platform/text", "platform/sound", "platform/net", "platform/window",
    "core",
    "game/rules", "game/store", "game/board", "game/themes",
    "online",
    "menu/widgets", "menu/screens",
    "app",
]
RANK = {room: rank for rank, room in enumerate(ORDER)}
SIDE_BY_SIDE = ("game/", "online")


def room_of(path):
    """The room a path inside src/ belongs to: the longest listed folder it starts with."""
    matches = [room for room in ORDER if path == room or path.startswith(room + "/")]
    return max(matches, key=len) if matches else None


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    wrong = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        own = room_of(file.relative_to(src).parent.as_posix())
        if own is None:
            wrong.append(f"{file}: in no room")
            continue
        for number, line in enumerate(file.read_text().splitlines(), 1):
            match = re.match(r'\s*#\s*include\s+"([^"]+/[^"]+)"', line)
            if not match:
                continue
            target = room_of(match.group(1).rsplit("/", 1)[0])
            if target is None or target == own:
                continue
            across = own.startswith(SIDE_BY_SIDE) and target.startswith(SIDE_BY_SIDE) and (
                own.startswith("game/") != target.startswith("game/"))
            if RANK[target] > RANK[own] or across:
                wrong.append(f"{file}:{number}: {own} includes {target}")
    for line in wrong:
        print(line, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
