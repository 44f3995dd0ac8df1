// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a screen smaller than itself: the offscreen platform with a
// 1280 x 1024 screen of its own (small-screen.json, at 100,50) and a scale
// factor of 2, as on a small monitor set to double size.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>

#include "flow/game.h"
#include "qt/game_window.h"
#include "rules/random_source.h"
#include "screen/event_source.h"
#include "qt_test_main.h"

namespace kelvora::gui {
namespace {

constexpr int kPatienceMs = 60'000;

TEST(SmallScreen, AWindowLargerThanTheScreenHasItsFrameAtTheFreeAreasTopLeft) {
    LcgSource chance;
    Game game{chance};
    EventSource events{game};
    GameWindow window(game.screen(), events, [] { return std::int64_t{0}; });
    const QRect area = window.screen()->availableGeometry();
    ASSERT_EQ(area, QRect(100, 50, 640, 512)) << "the configured screen at half its 1280 x 1024 device pixels";
    window.centreOnScreen();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kPatienceMs));
    ASSERT_GT(window.frameGeometry().width(), area.width());
    ASSERT_GT(window.frameGeometry().height(), area.height());
    // The frame is known once the window shows, and the window is placed
    // again then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == area.topLeft(); }, kPatienceMs))
        << "frame at " << window.frameGeometry().x() << "," << window.frameGeometry().y();
    EXPECT_NE(window.frameGeometry(), window.geometry()) << "the frame was known";
}

}  // namespace
}  // namespace kelvora::gui

int main(int argc, char** argv) { return kelvora::gui::testing::runQtTests(argc, argv, "2"); }
