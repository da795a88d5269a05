#!/usr/bin/python3
# Reads the program's accessibility tree over AT-SPI, as a screen reader does.
#   accessible.py tree           every node under the program: depth, role, name, states
#   accessible.py describe NAME  the description of the visible node so named
#   accessible.py value NAME     that slider's value, a number
#   accessible.py press NAME     invokes that node's default action
import sys

import pyatspi


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "spectrolab":
            return app
    sys.exit("no application named spectrolab on the accessibility bus")


def walk(node, depth=0):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield depth, child
        yield from walk(child, depth + 1)


def visible(node):
    return node.getState().contains(pyatspi.STATE_VISIBLE)


def named(name):
    for _, node in walk(program()):
        if node.name == name and visible(node):
            return node
    sys.exit(f"no visible node named {name}")


command = sys.argv[1]
if command == "tree":
    for depth, node in walk(program()):
        states = " ".join(pyatspi.stateToString(s) for s in node.getState().getStates())
        print(f"{depth}\t{node.getRoleName()}\t{node.name}\t{states}")
elif command == "describe":
    print(named(sys.argv[2]).description)
elif command == "value":
    print(int(named(sys.argv[2]).queryValue().currentValue))
elif command == "press":
    node = named(sys.argv[2])
    node.queryAction().doAction(0)
