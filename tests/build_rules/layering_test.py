#!/usr/bin/env python3
"""Checks that every file under src/ includes only the layers its library links.

Each folder of src/ is one layer, built as a library (and for cli/ and app/ also an executable
holding main()). What a layer may include is read from the CMakeLists themselves: the test configures
the project (with the desktop, without tests) into a folder of its own and reads the link graph
CMake writes there through its file API, closed over what each library links in turn. So the rule cannot drift from the CMakeLists: a file that includes a layer
its library does not link would tie the toolkit-free rules to the toolkit, or the script language
to the program that plays it.

One rule stands beside the graph: outside qt/ and app/, only cli/main.cpp includes qt/. The
driver's program draws its files with Qt, but its library stays playable without a toolkit (in
WebAssembly too).
  layering_test.py CMAKE PROJECT_DIR GRAPH_DIR
"""
import json
import pathlib
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
QT_INCLUDERS_OUTSIDE_QT = {"cli/main.cpp"}


def configure(cmake, project, graph):
    """Configures the project into GRAPH with the file API's query for the code model: a query
    must stand before CMake starts for it to be answered."""
    query = graph / ".cmake" / "api" / "v1" / "query"
    query.mkdir(parents=True, exist_ok=True)
    (query / "codemodel-v2").touch()
    subprocess.run([cmake, "-S", project, "-B", graph, "-G", "Ninja", "-DTAVIMO_BUILD_DESKTOP=ON",
                    "-DTAVIMO_BUILD_TESTS=OFF", "-DTAVIMO_BUILD_BENCHMARKS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)


def read_targets(graph):
    """The project's targets from the file API's reply: id -> folder, type, sources, links."""
    reply = graph / ".cmake" / "api" / "v1" / "reply"
    index = max(reply.glob("index-*.json"))
    objects = json.loads(index.read_text())["reply"]["codemodel-v2"]
    codemodel = json.loads((reply / objects["jsonFile"]).read_text())
    targets = {}
    for entry in codemodel["configurations"][0]["targets"]:
        target = json.loads((reply / entry["jsonFile"]).read_text())
        targets[target["id"]] = {
            "name": target["name"],
            "folder": target["paths"]["source"],
            "type": target["type"],
            "sources": {source["path"] for source in target.get("sources", [])},
            "links": [dependency["id"] for dependency in target.get("dependencies", [])],
        }
    return targets


def layer_of(folder):
    parts = pathlib.PurePosixPath(folder).parts
    return parts[1] if len(parts) >= 2 and parts[0] == "src" else None


def layers_reached(targets, start):
    """The layers a target links, directly or through another, with its own."""
    seen, stack, layers = set(), [start], set()
    while stack:
        current = stack.pop()
        if current in seen:
            continue
        seen.add(current)
        layer = layer_of(targets[current]["folder"])
        if layer:
            layers.add(layer)
        stack.extend(targets[current]["links"])
    return layers


def allowed_layers(targets):
    """For each file the layers it may include: those of the targets that build it; a file no
    target lists (a header) may include what its folder's library reaches (or its program's, in a
    folder with no library)."""
    by_file, by_library, by_program = {}, {}, {}
    for target_id, target in targets.items():
        layer = layer_of(target["folder"])
        if not layer:
            continue
        reached = layers_reached(targets, target_id)
        for source in target["sources"]:
            by_file.setdefault(source, set()).update(reached)
        kind = by_program if target["type"] == "EXECUTABLE" else by_library
        kind.setdefault(layer, set()).update(reached)
    return by_file, {**by_program, **by_library}


def main():
    cmake, project, graph = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    configure(cmake, project, graph)
    by_file, by_layer = allowed_layers(read_targets(graph))
    src = project / "src"
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        layer = relative.split("/")[0]
        if layer not in by_layer:
            problems.append(f"{path}: folder {layer} is built by no library of this build")
            continue
        allowed = by_file.get(f"src/{relative}", by_layer[layer])
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            if included not in allowed:
                problems.append(f"{path}:{number}: {layer} includes {included}, which it does not link")
            elif included == "qt" and layer not in ("qt", "app") and relative not in QT_INCLUDERS_OUTSIDE_QT:
                problems.append(f"{path}:{number}: only {', '.join(sorted(QT_INCLUDERS_OUTSIDE_QT))} "
                                "includes qt/ outside qt/ and app/")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
