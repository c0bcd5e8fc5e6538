#!/usr/bin/python3
"""A stand-in for the desktop portal's file chooser, on the session bus it is started on.

    fake_portal.py ANSWERS LOG

Owns org.freedesktop.portal.Desktop and offers version 3 of org.freedesktop.portal.FileChooser.
Each OpenFile or SaveFile call takes the first line of ANSWERS, read afresh each time, and
removes it: a path to answer with as the chosen file, or "cancel". It writes one line to LOG
per call, tab-separated:

    METHOD TITLE current_name=NAME current_folder=FOLDER filters=NAME:PATTERN,...|...

Prints "ready" once it owns the name, and "answered N" once it has answered the Nth call.
Ends when killed (at most 120 s).
"""
import sys
import urllib.parse

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <method name="SaveFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""
PATH = "/org/freedesktop/portal/desktop"
# The caller subscribes to the answer once it has the request's handle: it comes a little later.
ANSWER_DELAY_MS = 300

answers_path, log_path = sys.argv[1:3] if len(sys.argv) == 3 else sys.exit(__doc__)
requests = 0


def text_of(value):
    """An option as a line of the log shows it."""
    if isinstance(value, (bytes, list)) and all(isinstance(b, int) for b in value):
        return bytes(value).rstrip(b"\0").decode("utf-8", "replace")  # a path as bytes
    return str(value)


def describe(method, title, options):
    filters = "|".join(
        f"{name}:" + ",".join(pattern for _, pattern in patterns)
        for name, patterns in options.get("filters", []))
    return "\t".join([method, title,
                      "current_name=" + text_of(options.get("current_name", "")),
                      "current_folder=" + text_of(options.get("current_folder", "")),
                      "filters=" + filters])


def next_answer():
    """The next line as bytes: a path need not be UTF-8, and its address carries it exactly."""
    with open(answers_path, "rb") as answers:
        lines = answers.read().splitlines()
    with open(answers_path, "wb") as answers:
        answers.write(b"".join(line + b"\n" for line in lines[1:]))
    return lines[0] if lines else b"cancel"


def on_call(connection, sender, path, interface, method, parameters, invocation):
    global requests
    _, title, options = parameters.unpack()
    with open(log_path, "a") as log:
        log.write(describe(method, title, options) + "\n")
    requests += 1
    handle = f"{PATH}/request/{sender[1:].replace('.', '_')}/morlisk{requests}"
    invocation.return_value(GLib.Variant("(o)", (handle,)))
    answer = next_answer()

    def respond():
        if answer == b"cancel":
            response = GLib.Variant("(ua{sv})", (1, {}))
        else:
            uri = "file://" + urllib.parse.quote(answer)
            response = GLib.Variant("(ua{sv})", (0, {"uris": GLib.Variant("as", [uri])}))
        connection.emit_signal(None, handle, "org.freedesktop.portal.Request", "Response",
                               response)
        print(f"answered {requests}", flush=True)
        return False

    GLib.timeout_add(ANSWER_DELAY_MS, respond)


def on_property(connection, sender, path, interface, name):
    return GLib.Variant("u", 3)


def main():
    loop = GLib.MainLoop()
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]

    def on_bus(connection, name):
        connection.register_object(PATH, info, on_call, on_property, None)

    def on_name(connection, name):
        print("ready", flush=True)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                     Gio.BusNameOwnerFlags.NONE, on_bus, on_name,
                     lambda *_: sys.exit("fake_portal: the name is taken"))
    GLib.timeout_add_seconds(120, loop.quit)
    loop.run()


if __name__ == "__main__":
    main()
