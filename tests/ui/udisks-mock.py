#!/usr/bin/python3
"""A stand-in for UDisks2 on a private bus, speaking its real D-Bus interface.

It owns org.freedesktop.UDisks2 and offers two block devices with a file system each, on two
drives: the card at --device (major:minor) in a reader whose CanPowerOff is --can-power-off, and
another disk that must never be touched. The tests start it on the bus that dbus-run-session made
for them, never on the system's own.

Every call is written to --log, one line each: "<event> <object> <time>", the time in seconds
since the epoch, so that a test can tell what was asked and when it was answered. "ready" is
written once the name is owned.

Filesystem.Unmount answers only once the file --release exists (at once without --release), so a
test sees the program while the unmount is still running; with --unmount-error it answers with
that error of UDisks2's instead (org.freedesktop.UDisks2.Error.DeviceBusy, say), worded as UDisks2
words it.
"""

import argparse
import os
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.UDisks2"
ROOT = "/org/freedesktop/UDisks2"
MANAGER = "org.freedesktop.UDisks2.Manager"
BLOCK = "org.freedesktop.UDisks2.Block"
FILESYSTEM = "org.freedesktop.UDisks2.Filesystem"
DRIVE = "org.freedesktop.UDisks2.Drive"
OBJECT_MANAGER = "org.freedesktop.DBus.ObjectManager"
PROPERTIES = "org.freedesktop.DBus.Properties"


# What UDisks2 says with each error that a test asks for.
ERROR_TEXTS = {
    "org.freedesktop.UDisks2.Error.DeviceBusy":
        "Error unmounting /dev/sdb1: target is busy",
    "org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain":
        "Not authorized to perform operation",
}


class UnknownProperty(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.InvalidArgs"


class Log:
    def __init__(self, path):
        self.path = path

    def write(self, event, path=""):
        with open(self.path, "a", encoding="utf-8") as log:
            log.write(f"{event} {path} {time.time():.6f}\n")


class Exported(dbus.service.Object):
    """An object with properties by interface, read through org.freedesktop.DBus.Properties."""

    def __init__(self, bus, path, interfaces, log):
        super().__init__(bus, path)
        self.path = path
        self.interfaces = interfaces
        self.log = log

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        self.log.write(f"get-{name}", self.path)
        try:
            return self.interfaces[interface][name]
        except KeyError:
            raise UnknownProperty(f"no property {interface}.{name}")

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        self.log.write(f"getall-{interface}", self.path)
        return dbus.Dictionary(self.interfaces.get(interface, {}), signature="sv")


class Block(Exported):
    def __init__(self, bus, path, interfaces, log, release, error):
        super().__init__(bus, path, interfaces, log)
        self.release = release
        self.error = error

    @dbus.service.method(FILESYSTEM, in_signature="a{sv}", out_signature="",
                         async_callbacks=("answer", "fail"))
    def Unmount(self, options, answer, fail):
        self.log.write("unmount-called", self.path)

        def try_answer():
            if self.release and not os.path.exists(self.release):
                return True  # asked again shortly
            self.log.write("unmount-answered", self.path)
            if self.error:
                fail(dbus.DBusException(ERROR_TEXTS[self.error], name=self.error))
            else:
                answer()
            return False

        if try_answer():
            GLib.timeout_add(20, try_answer)


class Drive(Exported):
    @dbus.service.method(DRIVE, in_signature="a{sv}", out_signature="")
    def PowerOff(self, options):
        self.log.write("poweroff", self.path)


class Manager(dbus.service.Object):
    def __init__(self, bus, blocks, log):
        super().__init__(bus, ROOT + "/Manager")
        self.blocks = blocks
        self.log = log

    @dbus.service.method(MANAGER, in_signature="a{sv}", out_signature="ao")
    def GetBlockDevices(self, options):
        self.log.write("get-block-devices", ROOT + "/Manager")
        return dbus.Array([block.path for block in self.blocks], signature="o")


class ObjectManager(dbus.service.Object):
    def __init__(self, bus, objects, log):
        super().__init__(bus, ROOT)
        self.objects = objects
        self.log = log

    @dbus.service.method(OBJECT_MANAGER, in_signature="", out_signature="a{oa{sa{sv}}}")
    def GetManagedObjects(self):
        self.log.write("get-managed-objects", ROOT)
        return dbus.Dictionary(
            {o.path: dbus.Dictionary({name: dbus.Dictionary(props, signature="sv")
                                      for name, props in o.interfaces.items()}, signature="sa{sv}")
             for o in self.objects}, signature="oa{sa{sv}}")


def block_interfaces(device, number, drive, label):
    return {
        BLOCK: {
            "Device": dbus.ByteArray(device.encode() + b"\0"),
            "DeviceNumber": dbus.UInt64(number),
            "Drive": dbus.ObjectPath(drive),
            "IdLabel": dbus.String(label),
            "IdType": dbus.String("vfat"),
        },
        FILESYSTEM: {"MountPoints": dbus.Array([], signature="ay")},
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--device", required=True, help="the card's major:minor")
    parser.add_argument("--can-power-off", choices=("true", "false"), default="true")
    parser.add_argument("--release", help="Unmount answers once this file exists")
    parser.add_argument("--unmount-error", choices=sorted(ERROR_TEXTS))
    parser.add_argument("--log", required=True)
    args = parser.parse_args()

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SystemBus()  # the private bus that DBUS_SYSTEM_BUS_ADDRESS names
    log = Log(args.log)
    major, minor = (int(n) for n in args.device.split(":"))

    reader = Drive(bus, ROOT + "/drives/Card_Reader",
                   {DRIVE: {"CanPowerOff": dbus.Boolean(args.can_power_off == "true"),
                            "Removable": dbus.Boolean(True)}}, log)
    disk = Drive(bus, ROOT + "/drives/Other_Disk",
                 {DRIVE: {"CanPowerOff": dbus.Boolean(True), "Removable": dbus.Boolean(False)}},
                 log)
    # The other disk comes first and has a number close to the card's, so a program that takes
    # the first block, or compares only a part of the number, unmounts the wrong one.
    other = Block(bus, ROOT + "/block_devices/sda1",
                  block_interfaces("/dev/sda1", os.makedev(major, minor + 1), disk.path, "OTHER"),
                  log, None, None)
    card = Block(bus, ROOT + "/block_devices/sdb1",
                 block_interfaces("/dev/sdb1", os.makedev(major, minor), reader.path, "GAMECARD"),
                 log, args.release, args.unmount_error)
    blocks = [other, card]
    Manager(bus, blocks, log)
    ObjectManager(bus, blocks + [disk, reader], log)

    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    log.write("ready", name.get_name())
    GLib.MainLoop().run()


if __name__ == "__main__":
    sys.exit(main())
