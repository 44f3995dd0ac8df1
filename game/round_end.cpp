// The end of a round: banking it and opening the next one.

#include <limits>

#include "game/frmosk.h"
#include "game/numbertext.h"

namespace kelvora {

// Clearing the three parts as they are added means a second call adds nothing. drawpoints is not
// included; it must already have been added to roundscore.
void Frmosk::bankround() {
    state_.earlierpoints += state_.roundscore;
    state_.earlierpoints += state_.bonusresult;
    state_.earlierpoints += state_.extrabonus;
    state_.roundscore = 0;
    state_.bonusresult = 0;
    state_.extrabonus = 0;
}

void Frmosk::Cmdcontinue5_Click() { nextRound(ControlName::Cmdcontinue5, false); }

void Frmosk::Cmdcontinue4_Click() { nextRound(ControlName::Cmdcontinue4, true); }

void Frmosk::nextRound(ControlName button, bool spendFreeGameStick) {
    using enum ControlName;
    c(button).hide();
    hideAndEnableSticks();
    if (spendFreeGameStick) {
        state_.freegamesticks -= 1;
        c(Lbltilanne, 7).setCaption(numbertext(state_.freegamesticks));
    }
    // Stops at the limit, since signed overflow is undefined.
    if (state_.roundnumber < std::numeric_limits<std::int64_t>::max()) state_.roundnumber += 1;
    c(Lbltilanne, 5).setCaption(numbertext(static_cast<double>(state_.roundnumber)));
    c(Lbltulos).hide();
    // Must precede the two captions below: entry 1 then shows 0 and entry 3 the new total.
    bankround();
    c(Lbltilanne, 1).setCaption(numbertext(state_.roundscore));
    c(Lbltilanne, 3).setCaption(numbertext(state_.earlierpoints));
    for (int i = 0; i < 6; ++i) c(Lblbonustulos1, i).hide();
    resetPhaseList();
    resetDrawList();
    // seuraavavaihe hid the whole draw list after round phase 5, so the ten regular entries are
    // brought back here.
    for (int i = 0; i <= 9; ++i) c(Lbldraw, i).show();
    roundphase1odotus();
}

}  // namespace kelvora
