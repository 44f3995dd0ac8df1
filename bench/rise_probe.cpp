// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The length of a rise in the real window, on real time:
//   rise_probe [rises]
// Starts a game, waits for round phase 1's sticks, clicks the top of one
// with a real mouse event and times the rise from the click until the
// board is painted with the draw's result. Continue brings the next draw;
// after the tenth draw the game is stopped and started again.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPoint>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include "screen/event_source.h"
#include "flow/game.h"
#include "rules/random_source.h"
#include "qt/board_widget.h"
#include "qt/game_program.h"

namespace {

using kelvora::Control;
using kelvora::ControlName;
using kelvora::ScreenModel;

// Runs the event loop until `done` holds, looking after every paint of the
// board and every 2 ms; false when `limitMs` passes first.
class Waiter : public QObject {
public:
    explicit Waiter(QWidget* board) : board_(board) { board_->installEventFilter(this); }

    bool until(const std::function<bool()>& done, int limitMs) {
        if (done()) return true;
        QEventLoop loop;
        done_ = [&] {
            if (done()) loop.quit();
        };
        QTimer poll;
        poll.setTimerType(Qt::PreciseTimer);
        QObject::connect(&poll, &QTimer::timeout, [this] { done_(); });
        poll.start(2);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(limitMs);
        loop.exec();
        done_ = nullptr;
        return done();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == board_ && event->type() == QEvent::Paint && done_) {
            // Let the paint happen first, then look.
            const bool handled = static_cast<QObject*>(board_)->event(event);
            done_();
            return handled;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* board_;
    std::function<void()> done_;
};

int px(int twips) { return twips / ScreenModel::kTwipsPerPixel; }

// The limit of each wait below: it only gives up on a program that is stuck,
// never on a slow one, so a loaded machine yields slow figures, not a failed
// run. The times reported are measured, not bounded by it.
constexpr int kGiveUpMs = 60'000;

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QApplication::setQuitOnLastWindowClosed(false);
    const int rises = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    kelvora::gui::GameProgram program;
    kelvora::Game& game = program.game();
    kelvora::gui::GameWindow& window = program.window();
    window.show();
    const ScreenModel& screen = game.screen();
    QWidget* board = window.board();
    Waiter wait(board);
    if (!wait.until([&] { return window.isVisible() && board->isVisible(); }, kGiveUpMs)) {
        std::fprintf(stderr, "rise_probe: the window did not show\n");
        return 1;
    }

    auto shownStick = [&]() -> std::optional<int> {
        for (int i = 0; i < ScreenModel::arraySize(ControlName::Stick); ++i) {
            const Control& s = screen(ControlName::Stick, i);
            if (s.visible() && s.enabled() && s.top() == 4680) return i;
        }
        return std::nullopt;
    };
    auto sticksLaid = [&] { return !screen(ControlName::PhaseTitle).visible() && shownStick().has_value(); };
    auto resultShown = [&] { return screen(ControlName::ResultText).visible(); };

    std::vector<double> lengths;
    QElapsedTimer rise;
    bool started = false;
    for (int n = 0; n < rises; ++n) {
        if (!started || game.state().draw >= 10) {
            if (started) window.menuAction(kelvora::MenuName::Stop)->trigger();
            window.menuAction(kelvora::MenuName::Start)->trigger();
            started = true;
        } else {
            // Continue, clicked in the middle of its face.
            const Control& button = screen(ControlName::NextDrawButton);
            QTest::mouseClick(board, Qt::LeftButton, {},
                              QPoint(px(button.left() + button.width / 2), px(button.top() + button.height / 2)));
        }
        if (!wait.until(sticksLaid, kGiveUpMs)) {
            std::fprintf(stderr, "rise_probe: no sticks laid for rise %d\n", n + 1);
            return 1;
        }
        // A moment for the laid sticks to reach the screen, as a player sees them.
        wait.until([] { return false; }, 50);
        const Control& stick = screen(ControlName::Stick, *shownStick());
        const QPoint top(px(stick.left()) + 12, px(stick.top()) + 10);
        rise.start();
        QTest::mouseClick(board, Qt::LeftButton, {}, top);
        if (!wait.until(resultShown, kGiveUpMs)) {
            std::fprintf(stderr, "rise_probe: no result after rise %d\n", n + 1);
            return 1;
        }
        lengths.push_back(rise.nsecsElapsed() / 1e6);
        std::printf("rise %2d: %.1f ms\n", n + 1, lengths.back());
    }
    const double mean = std::accumulate(lengths.begin(), lengths.end(), 0.0) / lengths.size();
    const auto [lo, hi] = std::minmax_element(lengths.begin(), lengths.end());
    std::printf("rise_ms mean=%.1f min=%.1f max=%.1f n=%zu\n", mean, *lo, *hi, lengths.size());
    return 0;
}
