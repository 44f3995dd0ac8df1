// The end of a phase's title wait, the pick of a stick and its rise.

#include "game/frmosk.h"

namespace kelvora {

void Frmosk::Tmrvaihe_Timer(int phase) {
    // Stopped first, so each wait lays out its phase exactly once.
    screen_.stopTimer(static_cast<TimerName>(static_cast<int>(TimerName::Tmrvaihe1) + phase - 1));
    c(ControlName::Lblvaihe).hide();
    layout(phase);
}

void Frmosk::Picstick_Click(int index) {
    state_.pickedstick = static_cast<std::int16_t>(index);
    for (int i = 0; i < kStickCount; ++i) c(ControlName::Picstick, i).disable();
    c(ControlName::Pichidebar, 0).show();
    c(ControlName::Pichidebar, 1).hide();
    screen_.startTimer(TimerName::Tmr2);
}

void Frmosk::Tmr2_Timer() {
    Control& stick = c(ControlName::Picstick, state_.pickedstick);
    // The test comes before the move: a tick either moves or scores.
    if (stick.top() == kRisenTop) {
        screen_.stopTimer(TimerName::Tmr2);
        tarkistus1();
        return;
    }
    stick.setTop(stick.top() - kRiseStep);
}

}  // namespace kelvora
