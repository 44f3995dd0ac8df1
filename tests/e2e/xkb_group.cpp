// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Locks the X keyboard's layout group, for the end-to-end test, and tells
// what the C key gives in the group now locked:
//
//   xkb_group [GROUP]
//
// prints "GROUP C_KEYCODE KEYSYM ES_KEYCODE": the group (0 for the first
// layout), the key code of the C key (the one that gives Latin c in the
// first group), the symbol that key gives in the group, and the key code
// that carries Cyrillic_es, 0 when none does.

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("xkb_group: cannot open the display\n", stderr);
        return 2;
    }
    if (argc > 1) {
        XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(std::atoi(argv[1])));
        XSync(display, False);
    }
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) {
        std::fputs("xkb_group: cannot read the keyboard's state\n", stderr);
        return 2;
    }
    const KeyCode cKey = XKeysymToKeycode(display, XK_c);
    const KeySym there = XkbKeycodeToKeysym(display, cKey, state.group, 0);
    const char* name = there == NoSymbol ? "NoSymbol" : XKeysymToString(there);
    std::printf("%d %d %s %d\n", state.group, cKey, name ? name : "unnamed",
                XKeysymToKeycode(display, XK_Cyrillic_es));
    XCloseDisplay(display);
    return 0;
}
