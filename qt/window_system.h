// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <memory>

namespace kelvora::gui {

// The program's QApplication, connected to the window system that the
// environment names (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM). Where
// there is none, or it cannot be opened, Qt would abort with advice to
// reinstall; instead this says on stderr, in one line, what could not be
// opened, and ends the program with status 1. Qt's messages while it
// connects are held back, and passed on once the connection stands.
std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv);

}  // namespace kelvora::gui
