"""Prints the program a launcher entry starts, as GLib reads its Exec line: one word per line,
the entry's escapes and quotes undone. Usage: desktop_exec.py ENTRY"""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

try:
    info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
except TypeError:  # no entry: GLib takes none whose program it cannot find
    sys.exit(f"GLib does not take {sys.argv[1]}: is the program it names there?")
ok, words = GLib.shell_parse_argv(info.get_commandline())
print("\n".join(words))
