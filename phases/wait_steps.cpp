// Every phase opens with its title, its own prize table and a 2000 ms wait.

#include <array>
#include <string_view>

#include "game/frmosk.h"

namespace kelvora {

namespace {

// Titles of phases 1 to 8; prize table k-1 belongs to phase k.
constexpr std::array<std::string_view, 8> kPhaseTitles{
    "Round phase 1 : 5 sticks", "Round phase 2 : 4 sticks", "Round phase 3 : 3 sticks",
    "Round phase 4 : 2 sticks", "Round phase 5 : Double",   "Bonus phase 1 : Score",
    "Bonus phase 2 : Special",  "Bonus phase 3 : Extra"};

}  // namespace

void Frmosk::waitStep(int phase) {
    using enum ControlName;
    c(Lblvaihe).setCaption(std::string(kPhaseTitles[phase - 1]));
    c(Lblvaihe).show();
    for (int i = 0; i < 8; ++i) c(Picchance, i).hide();
    c(Picchance, phase - 1).show();
    screen_.startTimer(static_cast<TimerName>(static_cast<int>(TimerName::Tmrvaihe1) + phase - 1));
}

void Frmosk::layout(int phase) {
    switch (phase) {
    case 1: case 2: case 3: case 4: case 5: roundphasearv(phase); break;
    case 6: bonusphase1arv(); break;
    case 7: bonusphase2arv(); break;
    case 8: bonusphase3arv(); break;
    default: break;
    }
}

void Frmosk::layStick(int stick, int left) {
    Control& s = c(ControlName::Picstick, stick);
    s.setLeft(left);
    s.setTop(kLayoutTop);
    s.show();
}

}  // namespace kelvora
