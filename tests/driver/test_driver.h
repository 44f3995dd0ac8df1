#pragma once

// Stands in for the renderer and the event source of the real window: a
// game with scripted chance, virtual time, clicks by control or by point,
// menu commands and keys, and reads of every control and game value.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/event_source.h"
#include "game/frmosk.h"

namespace kelvora::testing {

// One scripted result: rollbelow(n) gives k.
struct Roll {
    int n;
    int k;
};

struct ScriptExhausted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Chance as a test writes it. Each rollbelow takes the next scripted result
// and checks that the game asked for the scripted range; a script that runs
// out, or a range that differs, fails the test at once. The idle timer's
// numbers are only counted.
class ScriptedSource final : public RandomSource {
public:
    void add(std::initializer_list<Roll> rolls) { script_.insert(script_.end(), rolls); }
    void add(const std::vector<Roll>& rolls) { script_.insert(script_.end(), rolls.begin(), rolls.end()); }

    int rollbelow(int n) override;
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

class Driver {
public:
    // A game whose chance is scripted by the test.
    Driver();
    // A game that draws from the given generator, as the program does.
    explicit Driver(std::unique_ptr<RandomSource> chance);

    Frmosk& window() { return *window_; }
    const Frmosk& window() const { return *window_; }
    EventSource& events() { return *events_; }
    const EventSource& events() const { return *events_; }
    ScriptedSource& rolls() { return *scripted_; }
    void script(std::initializer_list<Roll> rolls) { scripted_->add(rolls); }
    void script(const std::vector<Roll>& rolls) { scripted_->add(rolls); }

    // Virtual time.
    std::int64_t now() const { return events_->now(); }
    void advance(std::int64_t ms) { events_->advanceTo(events_->now() + ms); }

    // Input, routed as the player's would be.
    bool click(ControlName name, int index = 0) { return events_->clickControl({name, index}); }
    bool clickAt(int x, int y) { return events_->click(x, y); }
    bool menu(MenuName entry) { return events_->chooseMenu(entry); }
    bool start() { return menu(MenuName::mnustart); }
    bool stop() { return menu(MenuName::mnustop); }
    bool pressF2() { return events_->pressF2(); }
    bool accessKey(char letter) { return events_->pressAccessKey(letter); }

    // Reads.
    const Control& control(ControlName name, int index = 0) const { return window_->screen()(name, index); }
    bool shown(ControlName name, int index = 0) const { return control(name, index).visible(); }
    const std::string& caption(ControlName name, int index = 0) const { return control(name, index).caption(); }
    const GameState& state() const { return window_->state(); }
    const Timer& timer(TimerName name) const { return window_->screen().timer(name); }
    const MenuEntry& menuEntry(MenuName name) const { return window_->screen().menu(name); }
    bool ended() const { return window_->ended(); }

    // The indices of the shown sticks, left to right.
    std::vector<int> shownSticks() const;
    // Shown controls with their places and captions, one per line, in the
    // order of the window's definition.
    std::string dump() const;

    // Plays a pick: clicks the stick and lets it rise until it is scored.
    void pick(int stick);

private:
    std::unique_ptr<RandomSource> chance_;
    ScriptedSource* scripted_ = nullptr;
    std::unique_ptr<Frmosk> window_;
    std::unique_ptr<EventSource> events_;
};

const char* controlName(ControlName name);

}  // namespace kelvora::testing
