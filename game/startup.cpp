// Program start, the title screen, the idle timer and the end of the program.

#include <array>

#include "game/frmosk.h"

namespace kelvora {

namespace {

// Title row: three groups of 11, 4 and 2 tiles, 480 twips apart within a
// group and 960 between groups.
constexpr std::array<int, 17> kTitleTileLefts{900,  1380, 1860, 2340, 2820, 3300, 3780, 4260, 4740,
                                              5220, 5700, 6660, 7140, 7620, 8100, 9060, 9540};
constexpr int kTitleTileTop = 2740;

}  // namespace

Frmosk::Frmosk(RandomSource& chance) : chance_(chance) { Form_Load(); }

void Frmosk::Form_Load() {
    state_.hiscore = 10000;
    screen_.disableMenu(MenuName::mnustop);
    titlelayout();
}

void Frmosk::titlelayout() {
    using enum ControlName;
    for (int i = 0; i < 17; ++i) c(Picots, i).setLeft(kTitleTileLefts[i]);
    for (int i = 0; i < 17; ++i) {
        c(Picots, i).setTop(kTitleTileTop);
        c(Picots, i).show();
    }
    c(Piccopyr).moveTo(4460, 5200);
    c(Picvesk).moveTo(4460, 5700);
    c(Picwritten).moveTo(3960, 6800);
    c(Picnuro).moveTo(3960, 7300);
}

void Frmosk::Tmr1_Timer(std::uint64_t ticks) {
    // Nothing reads idleroll: the ticks only use up numbers of the source.
    if (ticks > 0) state_.idleroll = chance_.idleRolls(ticks, 10);
}

void Frmosk::mnuexit_Click() { ended_ = true; }

void Frmosk::closeWindow() { ended_ = true; }

void Frmosk::timerTick(TimerName timer) {
    switch (timer) {
    case TimerName::Tmr1: Tmr1_Timer(1); break;
    case TimerName::Tmr2: Tmr2_Timer(); break;
    default: Tmrvaihe_Timer(static_cast<int>(timer) - static_cast<int>(TimerName::Tmrvaihe1) + 1); break;
    }
}

void Frmosk::buttonClick(ControlName button) {
    switch (button) {
    case ControlName::Cmdcontinue: Cmdcontinue_Click(); break;
    case ControlName::Cmdcontinue2: Cmdcontinue2_Click(); break;
    case ControlName::Cmdcontinue3: Cmdcontinue3_Click(); break;
    case ControlName::Cmdcontinue4: Cmdcontinue4_Click(); break;
    case ControlName::Cmdcontinue5: Cmdcontinue5_Click(); break;
    case ControlName::Cmdgameover: Cmdgameover_Click(); break;
    default: break;
    }
}

void Frmosk::menuClick(MenuName entry) {
    if (!screen_.menu(entry).enabled) return;
    switch (entry) {
    case MenuName::mnustart: mnustart_Click(); break;
    case MenuName::mnustop: mnustop_Click(); break;
    case MenuName::mnuexit: mnuexit_Click(); break;
    case MenuName::mnufile: break;
    }
}

}  // namespace kelvora
