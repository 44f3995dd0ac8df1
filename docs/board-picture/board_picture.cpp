// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the game as the program does, with its fixed generator, and saves
// the board at one moment of play as a PNG, painted by the window's own
// BoardWidget. The game is driven only through its event source: F2, clicks
// on the sticks, Alt+C and time, on a virtual clock, so every run paints
// the same picture as long as the game stays the same.
//
//   board_picture OUTPUT.png
//
// It prints each pick as it plays.

#include <QApplication>
#include <QPixmap>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include "flow/game.h"
#include "qt/board_widget.h"
#include "rules/phases.h"
#include "rules/random_source.h"
#include "screen/event_source.h"

namespace {

using namespace kelvora;

// The moment of the picture: round phase 1 played, and the pick of round
// phase 2's first draw risen out of the cover with its result shown. The
// leftmost stick is picked every time; with the program's generator the
// one picked there is, at the time of writing, an XXL stick paying its
// special bonus.
constexpr int kPicturePhase = 2;
constexpr int kPictureDraw = 1;

// Time runs on in steps a player could not tell from real time.
constexpr std::int64_t kStepMs = 10;
constexpr std::int64_t kPatienceMs = 60000;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "board_picture: %s\n", what);
    std::exit(1);
}

class Player {
public:
    explicit Player(Game& game) : game_(game), events_(game) {}

    // Lets time pass until `done` holds.
    void waitUntil(const std::function<bool()>& done, const char* what) {
        const std::int64_t limit = events_.now() + kPatienceMs;
        while (!done()) {
            if (events_.now() >= limit) fail(what);
            events_.advanceTo(events_.now() + kStepMs);
        }
    }

    bool shown(ControlRef ref) const { return game_.screen()(ref).visible(); }

    // A stick the player can pick: shown, and asked for.
    std::optional<int> leftmostPickableStick() const {
        std::optional<int> leftmost;
        for (int i = 0; i < kStickCount; ++i) {
            const Control& s = game_.screen()(stick(i));
            if (!s.visible() || !s.enabled()) continue;
            if (!leftmost || s.left() < game_.screen()(stick(*leftmost)).left()) leftmost = i;
        }
        return leftmost;
    }

    // Waits for the sticks of the next draw, clicks the leftmost one and
    // waits until it has risen and been scored.
    void pickLeftmost() {
        waitUntil([&] { return shown(kAskingBar) && leftmostPickableStick(); }, "no sticks to pick");
        if (!events_.clickControl(stick(*leftmostPickableStick()))) fail("the click on a stick went nowhere");
        waitUntil([&] { return shown({ControlName::ResultText}); }, "the picked stick was never scored");
        std::printf("%s, draw %d: %s\n", std::string(phaseTitle(game_.state().phase)).c_str(), game_.state().draw,
                    game_.screen()(ControlName::ResultText).caption().c_str());
    }

    EventSource& events() { return events_; }

private:
    Game& game_;
    EventSource events_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: board_picture OUTPUT.png\n", stderr);
        return 2;
    }

    LcgSource chance;
    Game game(chance);
    Player player(game);
    // A player's first seconds on the title screen.
    player.events().advanceTo(3000);
    if (!player.events().pressF2()) fail("F2 did not start a game");

    for (;;) {
        player.pickLeftmost();
        if (game.state().phase == kPicturePhase && game.state().draw == kPictureDraw) break;
        if (!isRoundPhase(game.state().phase)) fail("the round phases ended before the picture's draw");
        if (!player.events().pressAccessKey('C')) fail("Alt+C pressed no Continue");
    }

    gui::BoardWidget board(game.screen());
    board.resize(board.sizeHint());
    const QPixmap picture = board.grab();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) fail("cannot write the picture");
    std::printf("wrote %s, %dx%d\n", argv[1], picture.width(), picture.height());
    return 0;
}
