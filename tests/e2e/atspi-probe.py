#!/usr/bin/env python3
"""Reads the running program's window through AT-SPI, as a screen reader does.

    atspi-probe.py tree           every object under the window: role, name, states, actions
    atspi-probe.py do ACTION ROLE NAME
                                  invokes the action (Press, SetFocus...) of the object with
                                  ROLE and NAME
    atspi-probe.py listen         until ended, a line "focus<TAB>role<TAB>name" for each object
                                  of the program that a screen reader is told has the focus
                                  (the line "listening" once the listener is registered)

The window is the frame called "ZIR eruvu" of any application on the accessibility bus.
Exits 1 with a message when the window or the object is not there.
"""

import os
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The action calls used here are the ones Debian 12's Atspi offers; newer names warn only.
warnings.filterwarnings("ignore", category=DeprecationWarning)

TITLE = "ZIR eruvu"
# The program's process, when the test gives it (ATSPI_PROBE_PID).
PID = int(os.environ["ATSPI_PROBE_PID"]) if os.environ.get("ATSPI_PROBE_PID") else None


def children(obj):
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield child


def find_window():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        for window in children(app):
            # The title names the menu once it has a file or changes ("Untitled*"), so the
            # window is known by its process where the test tells it.
            if window.get_role() != Atspi.Role.FRAME:
                continue
            if PID is not None:
                if window.get_process_id() == PID:
                    return window
            elif window.get_name() == TITLE:
                return window
    return None


def descendants(obj):
    for child in children(obj):
        yield child
        yield from descendants(child)


def states(obj):
    found = obj.get_state_set()
    names = []
    for state in ("checked", "checkable", "enabled", "showing", "focusable"):
        if found.contains(getattr(Atspi.StateType, state.upper())):
            names.append(state)
    return names


def actions(obj):
    action = obj.get_action_iface()
    if action is None:
        return []
    return [action.get_action_name(i) for i in range(action.get_n_actions())]


def line(obj):
    extents = obj.get_extents(Atspi.CoordType.WINDOW)
    return "\t".join(
        [
            obj.get_role_name(),
            obj.get_name() or "",
            ",".join(states(obj)),
            ",".join(actions(obj)),
            "%d,%d" % (extents.x, extents.y),
        ]
    )


def listen():
    """Prints what a screen reader hears as focus: the focused state set on an object."""

    def heard(event):
        if event.detail1 != 1:
            return
        source = event.source
        if PID is not None and source.get_process_id() != PID:
            return
        print("focus\t%s\t%s" % (source.get_role_name(), source.get_name() or ""), flush=True)

    listener = Atspi.EventListener.new(heard)
    listener.register("object:state-changed:focused")
    print("listening", flush=True)
    Atspi.event_main()
    return 0


def main(argv):
    if argv[1:] == ["listen"]:
        return listen()
    window = find_window()
    if window is None:
        print("no window called %r on the accessibility bus" % TITLE, file=sys.stderr)
        return 1
    if argv[1:] == ["tree"]:
        for obj in descendants(window):
            print(line(obj))
        return 0
    if len(argv) == 5 and argv[1] == "do":
        wanted_action, role, wanted = argv[2], argv[3], argv[4]
        for obj in descendants(window):
            if obj.get_role_name() == role and obj.get_name() == wanted:
                action = obj.get_action_iface()
                names = actions(obj)
                for i, name in enumerate(names):
                    if name.lower() == wanted_action.lower():
                        return 0 if action.do_action(i) else 1
                print(
                    "%r has no %s action: %s" % (wanted, wanted_action, names), file=sys.stderr
                )
                return 1
        print("no %s named %r" % (role, wanted), file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
