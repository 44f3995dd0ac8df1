// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/screen_model.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "screen/window_definition.h"

namespace kelvora {

// Only the first "&" counts: "&Next" gives 'N', and a caption that ends in its first "&" gives 0.
char Control::accessKey() const {
    const auto amp = caption_.find('&');
    if (amp == std::string::npos || amp + 1 >= caption_.size()) return 0;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption_[amp + 1])));
}

ScreenModel::ScreenModel() {
    controls_ = buildWindowDefinition();
    first_.fill(-1);
    for (int i = 0; i < static_cast<int>(controls_.size()); ++i) {
        const ControlRef ref = controls_[i].ref;
        // Only the position of index 0 is kept. Lookups add the index to it, so the window's
        // definition must list each control array in one unbroken run, in index order.
        if (ref.index == 0) first_[static_cast<int>(ref.name)] = i;
    }
    // The clock starts at 0, so a first due time of one interval makes a timer that runs from the
    // start tick after one full interval.
    for (const auto& t : kTimerDefinitions) timers_[index(t.name)] = {t.interval, t.runningAtStart, t.interval};
    for (const auto& m : kMenuDefinitions) menu_[static_cast<int>(m.name)] = {m.caption, m.shortcut, true};
}

int ScreenModel::arraySize(ControlName name) { return kArraySizes[static_cast<int>(name)]; }

// Goes through the const overload so that the range check exists once; casting const away is sound
// because this object is not const here.
Control& ScreenModel::operator()(ControlName name, int idx) {
    return const_cast<Control&>(static_cast<const ScreenModel&>(*this)(name, idx));
}

const Control& ScreenModel::operator()(ControlName name, int idx) const {
    // Without this check a wrong index would quietly reach a control of a neighbouring array.
    if (idx < 0 || idx >= arraySize(name)) throw std::out_of_range("control index out of range");
    return controls_[first_[static_cast<int>(name)] + idx];
}

// Starting a timer that already runs begins its interval again from the current event's time.
void ScreenModel::startTimer(TimerName name) {
    Timer& t = timers_[index(name)];
    t.enabled = true;
    t.due = now_ + t.interval;
}

void ScreenModel::stopTimer(TimerName name) { timers_[index(name)].enabled = false; }

std::span<const ControlRef> ScreenModel::picturesTopDown() { return kPicturesTopDown; }
std::span<const ControlRef> ScreenModel::labelsTopDown() { return kLabelsTopDown; }

namespace {

// A line is one pixel wide; it lies under the point when the point falls on
// that pixel's stretch of twips.
bool lineUnder(const Control& line, int x, int y) {
    // For a line, width and height hold its end point, not its extent.
    const int x1 = line.left(), y1 = line.top(), x2 = line.width, y2 = line.height;
    const int px = ScreenModel::kTwipsPerPixel;
    // A vertical line at x 300 takes x from 300 to 314; min and max allow its ends to be given in
    // either order.
    if (x1 == x2) return x >= x1 && x < x1 + px && y >= std::min(y1, y2) && y <= std::max(y1, y2);
    if (y1 == y2) return y >= y1 && y < y1 + px && x >= std::min(x1, x2) && x <= std::max(x1, x2);
    return false;
}

}  // namespace

std::optional<ControlRef> ScreenModel::controlAt(int x, int y) const {
    for (const ControlRef ref : kPicturesTopDown) {
        const Control& c = (*this)(ref);
        // Enabled or not makes no difference here, so a disabled control still covers what lies
        // beneath it.
        if (c.visible() && c.contains(x, y)) return ref;
    }
    for (const ControlRef ref : kLabelsTopDown) {
        const Control& c = (*this)(ref);
        if (!c.visible()) continue;
        if (c.kind == ControlKind::Line ? lineUnder(c, x, y) : c.contains(x, y)) return ref;
    }
    return std::nullopt;
}

std::optional<Point> ScreenModel::pointOn(ControlRef ref) const {
    const Control& c = (*this)(ref);
    if (!c.visible() || c.kind == ControlKind::Line) return std::nullopt;
    const int x = c.left() + c.width / 2;
    // Steps down one pixel at a time. If something covers a control from its top at 600 up to 700,
    // the tries at 600 to 690 fail and 705 is the answer.
    for (int y = c.top(); y < c.top() + c.height; y += kTwipsPerPixel)
        if (controlAt(x, y) == ref) return Point{x, y};
    return std::nullopt;
}

std::optional<ControlRef> ScreenModel::clickableAt(Point p) const {
    const auto hit = controlAt(p);
    if (!hit) return std::nullopt;
    const Control& c = (*this)(*hit);
    // A stick is named separately because its clicks do not depend on its being a button; whatever
    // else is hit swallows the press.
    const bool takesClicks = hit->name == ControlName::Stick || c.kind == ControlKind::Button;
    if (!takesClicks || !c.enabled()) return std::nullopt;
    return hit;
}

std::optional<ControlRef> ScreenModel::pressedButton() const {
    if (!hold_ || (*this)(hold_->control).kind != ControlKind::Button) return std::nullopt;
    // The same test as in EventSource::release, so the pressed look and the outcome of a release
    // agree.
    if (clickableAt(hold_->pointer) != hold_->control) return std::nullopt;
    return hold_->control;
}

}  // namespace kelvora
