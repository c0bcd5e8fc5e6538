#!/usr/bin/python3
"""Reads and presses the game's board through AT-SPI, as a screen reader does.

    atspi_board.py read          the board, one line per element, tab-separated:
        board ROLE NAME DESCRIPTION CHILDREN
        square INDEX ROLE NAME DESCRIPTION "X Y W H" ACTIONS shown|hidden
                                 extents on the screen; ACTIONS comma-separated; "-" stands
                                 for an empty field
    atspi_board.py press INDEX   does the press action of square INDEX
    atspi_board.py button NAME   does the first action of the game's push button NAME, in any
                                 of its windows (a box's OK), waiting for it up to 15 s
    atspi_board.py menus         every item of the menu bar's menus, one line each:
        item NAME KEYBINDING     the key binding of its first action
    atspi_board.py watch LOG     writes to LOG, until killed (at most 120 s), each change of
                                 an element's name as "name PARENT INDEX NAME" and of its
                                 showing as "showing PARENT INDEX 1|0", PARENT the name of its
                                 parent and INDEX its place there; prints "listening" once it
                                 listens

Exits 1 with the reason on standard error when the board is not found within 15 s.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Action names are read with the one call that every version of the bindings has.
warnings.filterwarnings("ignore", category=DeprecationWarning)

SEARCH_SECONDS = 15


def named_below(node, name, depth):
    """The first element called `name` at most `depth` levels below `node`, breadth first."""
    level = [node]
    for _ in range(depth):
        below = []
        for parent in level:
            for i in range(parent.get_child_count()):
                child = parent.get_child_at_index(i)
                if child is None:
                    continue
                if child.get_name() == name:
                    return child
                below.append(child)
        level = below
    return None


def find_board():
    deadline = time.monotonic() + SEARCH_SECONDS
    while True:
        try:
            board = named_below(Atspi.get_desktop(0), "Board", 6)
        except GLib.Error:
            board = None  # an application still starting up
        if board is not None:
            return board
        if time.monotonic() > deadline:
            sys.exit(f"atspi_board: no element named Board within {SEARCH_SECONDS} s")
        time.sleep(0.2)


def action_names(node):
    return [node.get_action_name(i) for i in range(node.get_n_actions())]


def print_fields(*fields):
    """Tab-separated, "-" for an empty field, so that the shell's read keeps every column."""
    print("\t".join(field or "-" for field in fields))


def is_showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def read():
    board = find_board()
    count = board.get_child_count()
    print_fields("board", board.get_role_name(), board.get_name(), board.get_description(),
                 str(count))
    for i in range(count):
        square = board.get_child_at_index(i)
        box = square.get_extents(Atspi.CoordType.SCREEN)
        print_fields("square", str(i), square.get_role_name(), square.get_name(),
                     square.get_description(), f"{box.x} {box.y} {box.width} {box.height}",
                     ",".join(action_names(square)), "shown" if is_showing(square) else "hidden")


def button(name):
    application = find_board().get_application()
    deadline = time.monotonic() + SEARCH_SECONDS
    while True:
        try:
            found = named_below(application, name, 8)
        except GLib.Error:
            found = None  # a window still being made
        if found is not None and found.get_role() == Atspi.Role.PUSH_BUTTON:
            break
        if time.monotonic() > deadline:
            sys.exit(f"atspi_board: no push button named {name} within {SEARCH_SECONDS} s")
        time.sleep(0.2)
    if not found.do_action(0):
        sys.exit(f"atspi_board: the button {name} refused its action")


def menus():
    window = find_board()
    while window.get_parent().get_role() != Atspi.Role.APPLICATION:
        window = window.get_parent()
    pending = [window]
    while pending:  # depth first, in the menus' order
        node = pending.pop()
        if node.get_role() == Atspi.Role.MENU_ITEM:
            binding = Atspi.Action.get_key_binding(node, 0) if node.get_n_actions() > 0 else ""
            print_fields("item", node.get_name(), binding)
        children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
        pending.extend(reversed([child for child in children if child is not None]))


def press(index):
    square = find_board().get_child_at_index(index)
    names = [name.lower() for name in action_names(square)]
    if "press" not in names:
        sys.exit(f"atspi_board: square {index} offers no press ({names})")
    if not square.do_action(names.index("press")):
        sys.exit(f"atspi_board: the press of square {index} was refused")


def watch(path):
    log = open(path, "a", buffering=1)

    def on_change(event):
        source = event.source
        try:
            parent = source.get_parent()
            place = f"{parent.get_name() if parent else '-'} {source.get_index_in_parent()}"
            if event.type.startswith("object:property-change"):
                log.write(f"name {place} {source.get_name()}\n")
            else:
                log.write(f"showing {place} {event.detail1}\n")
        except GLib.Error as error:  # an element already gone, such as a closed box's
            log.write(f"gone {error.message}\n")

    listener = Atspi.EventListener.new(on_change)
    listener.register("object:property-change:accessible-name")
    listener.register("object:state-changed:showing")
    print("listening", flush=True)
    GLib.timeout_add_seconds(120, lambda: Atspi.event_quit())
    Atspi.event_main()


def main(args):
    # The library waits 0.8 s for the game's answer to each question. The game, opening a box
    # on a busy machine, can take longer, and an event heard then could not be placed.
    Atspi.set_timeout(10_000, 15_000)
    if args[:1] == ["read"] and len(args) == 1:
        read()
    elif args[:1] == ["button"] and len(args) == 2:
        button(args[1])
    elif args[:1] == ["menus"] and len(args) == 1:
        menus()
    elif args[:1] == ["press"] and len(args) == 2:
        press(int(args[1]))
    elif args[:1] == ["watch"] and len(args) == 2:
        watch(args[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
