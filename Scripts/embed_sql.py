"""Renders .sql files with Jinja and embeds the result as C++ constants.

Statements are separated by a line `go`. A script is one file, or a folder whose files follow each other in name order.
Each argument KIND:PATH gives OUTPUT/Sql/<last part of PATH>.h and .cpp:

  script:Current      kCurrent, the statements of the script Current
  steps:Incremental   kStep_112_7 for the script Incremental/<release>/112.7, and so on
  texts:Routines      kName for each statement in the folder's files; its first line is `-- name: kName`

The rendered SQL is left in OUTPUT/rendered for reading.
"""

import argparse
import re
import sys
import traceback
from pathlib import Path

import jinja2

# Some compilers take no string literal above 16 KB.
FRAGMENT_BYTES = 8000


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def fail(message):
    raise jinja2.TemplateError(message)


class Renderer:
    def __init__(self, root, output):
        self.root = root
        self.output = output
        cache = output / "cache"
        cache.mkdir(parents=True, exist_ok=True)
        self.jinja = jinja2.Environment(
            loader=jinja2.FileSystemLoader(root),
            bytecode_cache=jinja2.FileSystemBytecodeCache(str(cache)),
            undefined=jinja2.StrictUndefined,
            extensions=["jinja2.ext.do"],
            trim_blocks=True,
            lstrip_blocks=True,
        )
        self.jinja.globals["fail"] = fail

    def statements(self, script):
        """The statements of a script, given with or without its .sql ending."""
        if script.is_dir():
            files = sorted(script.rglob("*.sql"))
        else:
            files = [script if script.suffix == ".sql" else script.with_name(script.name + ".sql")]
        statements = []
        for file in files:
            name = file.relative_to(self.root).as_posix()
            parts = re.split(r"^[ \t]*go[ \t]*$", self.render(name), flags=re.MULTILINE)
            own = [part.strip() for part in parts if part.strip()]
            listing = (f"-- statement {n}\n{text}\ngo\n\n" for n, text in enumerate(own, len(statements) + 1))
            write_if_changed(self.output / "rendered" / name, "".join(listing))
            statements += own
        return statements

    def render(self, name):
        try:
            return self.jinja.get_template(name).render()
        except (jinja2.TemplateError, TypeError) as error:
            frames = [f for f in traceback.extract_tb(error.__traceback__) if f.filename.endswith(".sql")]
            places = "".join(f"{frame.filename}:{frame.lineno}: " for frame in frames)
            sys.exit(f"{places or name + ': '}error: {error}")


def literal(data):
    def escape(byte):
        if byte == ord("\n"):
            return '\\n"\n    "'
        return chr(byte) if 32 <= byte < 127 and chr(byte) not in '"\\?' else f"\\{byte:03o}"

    return '"' + re.sub(r'[^ -~]|["\\?]', lambda match: escape(ord(match[0])), data.decode("latin-1")) + '"'


class Module:
    """One generated header and its source file."""

    def __init__(self):
        self.declarations = []
        self.definitions = []

    def fragments(self, text):
        name = f"fragments{len(self.definitions)}"
        data = text.encode()
        pieces = (literal(data[at : at + FRAGMENT_BYTES]) for at in range(0, len(data), FRAGMENT_BYTES))
        self.definitions.append(f"static const char* const {name}[] = {{{', '.join(pieces)}}};")
        return f"Text{{{name}}}"

    def add(self, kind, name, value):
        self.declarations.append(f"extern const {kind} {name};")
        self.definitions.append(f"constinit const {kind} {name} = {value};")

    def add_text(self, statement):
        # The closing line break keeps a last line comment from swallowing what a step appends.
        head = re.match(r"-- name: (\w+)\n", statement)
        if not head:
            sys.exit(f"error: no `-- name:` line before: {statement[:80]}")
        self.add("Text", head[1], self.fragments(statement[head.end() :] + "\n"))

    def add_script(self, name, statements):
        texts = ", ".join(self.fragments("\n" + statement) for statement in statements)
        self.add(f"std::array<Text, {len(statements)}>", name, f"{{{texts}}}")

    def write(self, stem):
        def source(head, lines):
            return "\n".join(["// Generated from .sql files.", *head, "namespace Sql {", *lines, "}", ""])

        includes = ["#pragma once", '#include "SqlText.h"', "#include <array>"]
        write_if_changed(stem.with_suffix(".h"), source(includes, self.declarations))
        write_if_changed(stem.with_suffix(".cpp"), source([f'#include "{stem.name}.h"'], self.definitions))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("modules", nargs="+", metavar="KIND:PATH")
    arguments = parser.parse_args()

    renderer = Renderer(arguments.root, arguments.output)
    for request in arguments.modules:
        kind, name = request.split(":")
        path = arguments.root / name
        module = Module()
        if kind == "script":
            module.add_script(f"k{path.name}", renderer.statements(path))
        elif kind == "steps":
            for script in sorted(path.glob("*/*")):
                version = script.name.removesuffix(".sql").replace(".", "_")
                module.add_script(f"kStep_{version}", renderer.statements(script))
        else:
            for statement in renderer.statements(path):
                module.add_text(statement)
        module.write(arguments.output / "Sql" / path.name)


if __name__ == "__main__":
    main()
