// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window as the game logic sees it: named controls and control arrays
// with their properties, the timers, the menu and the clock. The logic never
// draws; a renderer reads this model and an event source feeds it clicks and
// ticks.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/colours.h"
#include "screen/controls.h"

namespace kelvora {

enum class ControlKind : std::uint8_t { Picture, Label, Button, Line };
enum class Align : std::uint8_t { Left, Centre };
// Labels either use the toolkit's default font or the heavy "Arial Black"
// face at one of two sizes.
enum class LabelFont : std::uint8_t { Default, Heavy1425, Heavy975 };

// One control with its design values and its current state. Only the
// operations that the game uses change it; everything else is fixed by the
// window's definition.
class Control {
public:
    ControlRef ref;
    ControlKind kind = ControlKind::Label;
    std::string_view picture;  // bitmap resource name, pictures only
    TextColour faceOrBack{kBackground, false};
    LabelFont font = LabelFont::Default;
    Align align = Align::Left;
    int width = 0;   // twips; lines: X2
    int height = 0;  // twips; lines: Y2

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    int left() const { return left_; }  // lines: X1
    int top() const { return top_; }    // lines: Y1
    const std::string& caption() const { return caption_; }
    TextColour foreColor() const { return fore_; }

    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    void moveTo(int left, int top) { left_ = left; top_ = top; }
    void setLeft(int left) { left_ = left; }
    void setTop(int top) { top_ = top; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    void setForeColor(TextColour colour) { fore_ = colour; }

    // Design values, used only while the window is built.
    Control& at(int left, int top) { left_ = left; top_ = top; return *this; }
    Control& sized(int w, int h) { width = w; height = h; return *this; }
    Control& shownAtStart(bool shown) { visible_ = shown; return *this; }
    Control& withCaption(std::string_view text) { caption_ = text; return *this; }
    Control& withForeColor(TextColour colour) { fore_ = colour; return *this; }

    bool contains(int x, int y) const {
        return x >= left_ && x < left_ + width && y >= top_ && y < top_ + height;
    }
    // The letter after "&" in a button caption, upper-cased; 0 if none.
    char accessKey() const;

private:
    bool visible_ = false;
    bool enabled_ = true;
    int left_ = 0;
    int top_ = 0;
    std::string caption_;
    TextColour fore_ = kButtonText;
};

struct Timer {
    int interval = 0;  // milliseconds
    bool enabled = false;
    std::int64_t due = 0;  // time of the next tick while enabled
};

// A point of the client area, in twips.
struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// The left mouse button held down: the control it went down on, which
// only a stick or a button can be, and where the pointer is now.
struct Hold {
    ControlRef control;
    Point pointer;
};

struct MenuItem {
    std::string_view caption;
    std::string_view shortcut;  // "F2" or empty
    bool enabled = true;
};

class ScreenModel {
public:
    static constexpr int kClientWidth = 11010;   // twips
    static constexpr int kClientHeight = 10200;  // twips
    static constexpr int kTwipsPerPixel = 15;

    ScreenModel();  // every control, timer and menu entry at its design value

    Control& operator()(ControlName name, int index = 0);
    const Control& operator()(ControlName name, int index = 0) const;
    Control& operator()(ControlRef ref) { return (*this)(ref.name, ref.index); }
    const Control& operator()(ControlRef ref) const { return (*this)(ref.name, ref.index); }
    static int arraySize(ControlName name);

    std::span<const Control> controls() const { return controls_; }

    const Timer& timer(TimerName name) const { return timers_[index(name)]; }
    void startTimer(TimerName name);
    void stopTimer(TimerName name);
    // Marks `ticks` ticks of a running timer as delivered at once: its next
    // one falls due that many intervals later.
    void timerTicked(TimerName name, std::int64_t ticks = 1) {
        timers_[index(name)].due += ticks * timers_[index(name)].interval;
    }
    // The game's clock, in milliseconds since the program started; only the
    // event source moves it on, and never back.
    std::int64_t now() const { return now_; }
    void setNow(std::int64_t ms) { now_ = ms; }

    const MenuItem& menu(MenuName name) const { return menu_[static_cast<int>(name)]; }
    void enableMenu(MenuName name) { menu_[static_cast<int>(name)].enabled = true; }
    void disableMenu(MenuName name) { menu_[static_cast<int>(name)].enabled = false; }

    // Stacking order, uppermost first: the picture boxes and buttons, which
    // all lie above the labels and lines.
    static std::span<const ControlRef> picturesTopDown();
    static std::span<const ControlRef> labelsTopDown();

    // The uppermost shown control under a point of the client area, picture
    // boxes and buttons before labels and lines.
    std::optional<ControlRef> controlAt(int x, int y) const;
    std::optional<ControlRef> controlAt(Point p) const { return controlAt(p.x, p.y); }
    // Where the player reaches a shown control: the first point, down its
    // middle column, that the control itself takes; none when it is hidden
    // or wholly covered, and none for a line.
    std::optional<Point> pointOn(ControlRef ref) const;
    // A shown, enabled stick or button that nothing covers at that point:
    // what a press there takes hold of.
    std::optional<ControlRef> clickableAt(Point p) const;

    // The left mouse button while it is held; only the event source sets it.
    const std::optional<Hold>& hold() const { return hold_; }
    void setHold(std::optional<Hold> hold) { hold_ = hold; }
    // The button that shows pressed: the held one while the pointer is over
    // it, where a release would click it.
    std::optional<ControlRef> pressedButton() const;

private:
    static int index(TimerName name) { return static_cast<int>(name); }

    std::vector<Control> controls_;
    std::array<int, kControlNameCount> first_{};  // position of index 0 of each name
    std::array<Timer, kTimerCount> timers_{};
    std::array<MenuItem, kMenuCount> menu_{};
    std::int64_t now_ = 0;
    std::optional<Hold> hold_;
};

}  // namespace kelvora
