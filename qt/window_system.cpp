// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/window_system.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kelvora::gui {

namespace {

constexpr const char* kWindowSystemVariables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

// The variables above that are set, as NAME=value.
QStringList namedWindowSystem() {
    QStringList named;
    for (const char* variable : kWindowSystemVariables) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) named << QStringLiteral("%1=%2").arg(QLatin1String(variable), QString::fromLocal8Bit(value));
    }
    return named;
}

[[noreturn]] void cannotOpen(const QString& why) {
    std::fprintf(stderr, "kelvora: %s\n", qPrintable(why));
    std::fflush(stderr);
    // Qt is half set up: end at once, without its exit handlers.
    std::_Exit(1);
}

// A message Qt gave while connecting, kept to be passed on.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> held;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The first thing Qt said says why; its last, fatal one only
        // advises a reinstall.
        QString why = QStringLiteral("cannot open the window with %1").arg(namedWindowSystem().join(QLatin1Char(' ')));
        if (!held.empty()) why += QStringLiteral(" (%1)").arg(held.front().text.section(QLatin1Char('\n'), 0, 0));
        cannotOpen(why);
    }
    held.push_back({type, QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv) {
    if (namedWindowSystem().isEmpty())
        cannotOpen(QStringLiteral("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"));
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (previous)
            previous(m.type, context, m.text);
        else
            qt_message_output(m.type, context, m.text);
    }
    held.clear();
    return app;
}

}  // namespace kelvora::gui
