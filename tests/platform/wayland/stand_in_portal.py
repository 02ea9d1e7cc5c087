#!/usr/bin/python3
"""A stand-in for the desktop portal's colour picker on the session bus.

It owns org.freedesktop.portal.Desktop and answers each PickColor call with the next of the
answers given on the command line, as the portal does: a Request.Response signal on the request
path that the caller's handle_token names. Answers:

  colour:R,G,B     response 0 with the colour (each channel a double)
  early:R,G,B      the same, but the Response is sent before the call's reply
  elsewhere:R,G,B  the reply names a request path other than the expected one, and the
                   Response comes on that path
  no-colour        response 0 without a colour
  cancel           response 1, cancelled by the user
  other            response 2, ended otherwise
  error            an error reply to the call
  silent           no answer at all
  late:R,G,B:MS    response 0 with the colour MS milliseconds after the call, even when the
                   request was closed meanwhile

With --reply-after MS every reply to PickColor comes that late. It prints "ready" once it owns
the name, and logs each call as "parent_window handle_token" and each Request.Close as
"close handle_token" (the last part of the request path); with --log-answers also each reply to
a call as "reply handle_token" and each Response as "respond handle_token", once it is sent.
"""
import argparse
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SCREENSHOT = "org.freedesktop.portal.Screenshot"
REQUEST = "org.freedesktop.portal.Request"


class Request(dbus.service.Object):
    def __init__(self, bus, path, log, keep_when_closed=False):
        super().__init__(bus, path)
        self.path = path
        self.log = log
        self.keep_when_closed = keep_when_closed
        self.closed = False

    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass

    @dbus.service.method(REQUEST, in_signature="", out_signature="")
    def Close(self):
        note(self.log, f"close {self.path.rsplit('/', 1)[-1]}")
        self.closed = True
        if not self.keep_when_closed:
            self.remove_from_connection()


def note(log, line):
    if log:
        with open(log, "a", encoding="utf-8") as file:
            file.write(line + "\n")


def colour_results(text):
    channels = [dbus.Double(float(part)) for part in text.split(",")]
    return dbus.Dictionary({"color": dbus.Struct(channels, signature="ddd")}, signature="sv")


class Portal(dbus.service.Object):
    def __init__(self, bus, version, answers, log, reply_after, log_answers):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.answers_log = log if log_answers else None
        self.reply_after = reply_after
        self.bus = bus
        self.version = version
        self.answers = list(answers)
        self.log = log
        self.calls = 0

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SCREENSHOT and name == "version":
            return dbus.UInt32(self.version)
        raise dbus.exceptions.DBusException(
            "no such property", name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o",
                         sender_keyword="sender", async_callbacks=("reply", "error"))
    def PickColor(self, parent_window, options, sender, reply, error):
        self.calls += 1
        token = str(options.get("handle_token", ""))
        note(self.log, f"{parent_window} {token}")
        immediate = reply

        def reply_now(path):
            immediate(path)
            note(self.answers_log, f"reply {token}")
            return False

        def reply(path):
            if self.reply_after:
                GLib.timeout_add(self.reply_after, lambda: reply_now(path))
            else:
                reply_now(path)
        answer = self.answers.pop(0) if self.answers else "silent"
        kind, _, channels = answer.partition(":")
        caller = sender[1:].replace(".", "_")
        path = f"/org/freedesktop/portal/desktop/request/{caller}/{token or 'untold'}"
        if kind == "elsewhere":
            path = f"/org/freedesktop/portal/desktop/request/{caller}/standin{self.calls}"
        if kind == "error":
            error(dbus.exceptions.DBusException(
                "the picker could not be shown", name="org.freedesktop.portal.Error.Failed"))
            return
        request = Request(self.bus, path, self.log, keep_when_closed=kind == "late")
        if kind == "late":
            rgb, _, delay = channels.rpartition(":")
            response, results = 0, colour_results(rgb)
        elif kind in ("colour", "early", "elsewhere"):
            response, results = 0, colour_results(channels)
        elif kind == "no-colour":
            response, results = 0, dbus.Dictionary({}, signature="sv")
        elif kind == "cancel":
            response, results = 1, dbus.Dictionary({}, signature="sv")
        elif kind == "other":
            response, results = 2, dbus.Dictionary({}, signature="sv")
        else:
            reply(dbus.ObjectPath(path))
            return

        def respond():
            request.Response(dbus.UInt32(response), results)
            note(self.answers_log, f"respond {token}")
            request.remove_from_connection()
            return False

        if kind == "late":
            reply(dbus.ObjectPath(path))
            GLib.timeout_add(int(delay), respond)
        elif kind == "early":
            respond()
            reply(dbus.ObjectPath(path))
        elif kind == "elsewhere":
            reply(dbus.ObjectPath(path))
            # The caller learns this path only from the reply; give it time to listen there.
            GLib.timeout_add(500, respond)
        else:
            reply(dbus.ObjectPath(path))
            GLib.idle_add(respond)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", type=int, default=2)
    parser.add_argument("--log")
    parser.add_argument("--reply-after", type=int, default=0)
    parser.add_argument("--log-answers", action="store_true")
    parser.add_argument("answers", nargs="*")
    args = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, args.version, args.answers, args.log, args.reply_after,
                    args.log_answers)
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus, do_not_queue=True)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    sys.exit(main())
