// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stands in for the renderer and the event source of the real window: a
// game with scripted chance, virtual time, clicks by control or by point,
// menu commands and keys, and reads of every control and game value.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "flow/game.h"
#include "screen/event_source.h"

namespace kelvora::testing {

// One scripted result: rollBelow(n) gives k.
struct Roll {
    int n;
    int k;
};

// Thrown when the game leaves its script: asks for a roll the script does
// not hold, for another range than scripted, or for a bare number. The test
// has already failed by then; the throw only stops the game going on.
struct OffScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Chance as a test writes it. Each rollBelow takes the next scripted result
// and checks that the game asked for the scripted range; a script that runs
// out, or a range that differs, fails the test at once. The idle timer's
// numbers are only counted.
class ScriptedSource final : public RandomSource {
public:
    void add(std::initializer_list<Roll> rolls) { script_.insert(script_.end(), rolls); }
    void add(const std::vector<Roll>& rolls) { script_.insert(script_.end(), rolls.begin(), rolls.end()); }

    int rollBelow(int n) override;
    double next() override;
    void discard(std::uint64_t k) override { idleNumbers_ += k; }
    int idleRolls(std::uint64_t k, int) override {
        idleNumbers_ += k;
        return 0;
    }

    std::size_t remaining() const { return script_.size(); }
    std::size_t used() const { return used_; }
    std::uint64_t idleNumbers() const { return idleNumbers_; }

private:
    std::deque<Roll> script_;
    std::size_t used_ = 0;
    std::uint64_t idleNumbers_ = 0;
};

// The name of a table stick as the rules spell it: "Xxl1" to "Xs2".
std::string_view stickName(int stick);

class Driver {
public:
    // A game whose chance is scripted by the test.
    Driver();
    // A game that draws from the given generator, as the program does.
    explicit Driver(std::unique_ptr<RandomSource> chance);

    Game& game() { return *game_; }
    const Game& game() const { return *game_; }
    EventSource& events() { return *events_; }
    const EventSource& events() const { return *events_; }
    // The scripted chance; only for a driver built without a generator.
    ScriptedSource& rolls() { return *scripted_; }
    void script(std::initializer_list<Roll> rolls) { scripted_->add(rolls); }
    void script(const std::vector<Roll>& rolls) { scripted_->add(rolls); }

    // Virtual time.
    std::int64_t now() const { return events_->now(); }
    void advance(std::int64_t ms) { events_->advanceTo(events_->now() + ms); }

    // Input, routed as the player's would be. A click is a press and a
    // release of the left mouse button at one point; a press or release on
    // a control goes where the player reaches it (ScreenModel::pointOn),
    // and fails the test when the control is nowhere to be reached.
    bool click(ControlRef ref) { return events_->clickControl(ref); }
    bool click(ControlName name, int index = 0) { return click({name, index}); }
    bool clickAt(int x, int y) { return events_->click(x, y); }
    bool press(ControlRef ref);
    bool press(ControlName name, int index = 0) { return press({name, index}); }
    bool release(ControlRef ref);
    bool release(ControlName name, int index = 0) { return release({name, index}); }
    void moveTo(ControlRef ref);
    void moveTo(ControlName name, int index = 0) { moveTo({name, index}); }
    bool pressAt(int x, int y) { return events_->press(x, y); }
    bool releaseAt(int x, int y) { return events_->release(x, y); }
    void moveTo(int x, int y) { events_->movePointer(x, y); }
    bool menu(MenuName entry) { return events_->chooseMenu(entry); }
    bool start() { return menu(MenuName::Start); }
    bool stop() { return menu(MenuName::Stop); }
    bool pressF2() { return events_->pressF2(); }
    bool accessKey(char letter) { return events_->pressAccessKey(letter); }

    // Reads.
    const Control& control(ControlRef ref) const { return game_->screen()(ref); }
    const Control& control(ControlName name, int index = 0) const { return control({name, index}); }
    bool shown(ControlRef ref) const { return control(ref).visible(); }
    bool shown(ControlName name, int index = 0) const { return shown({name, index}); }
    const std::string& caption(ControlRef ref) const { return control(ref).caption(); }
    const std::string& caption(ControlName name, int index = 0) const { return caption({name, index}); }
    const GameState& state() const { return game_->state(); }
    const Timer& timer(TimerName name) const { return game_->screen().timer(name); }
    const MenuItem& menuItem(MenuName name) const { return game_->screen().menu(name); }
    bool ended() const { return game_->ended(); }
    // The button that shows pressed under the held left mouse button.
    std::optional<ControlRef> pressedButton() const { return game_->screen().pressedButton(); }

    // The indices of the shown sticks, left to right.
    std::vector<int> shownSticks() const;
    // Shown controls with their places and captions, one per line, in the
    // order of the window's definition. Table sticks go by their names,
    // other control arrays by index; a label in the current phase's or
    // draw's colour says "cyan" or "yellow", a disabled picture "disabled".
    std::string dump() const;

    // Plays a pick: clicks the stick and lets it rise until it is scored,
    // however long the rise takes.
    void pick(int stick);

private:
    // Where the player reaches a control; fails the test when nowhere.
    Point reach(ControlRef ref) const;

    std::unique_ptr<RandomSource> chance_;
    ScriptedSource* scripted_ = nullptr;
    std::unique_ptr<Game> game_;
    std::unique_ptr<EventSource> events_;
};

}  // namespace kelvora::testing
