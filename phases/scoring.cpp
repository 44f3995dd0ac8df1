// Scoring of the picked stick: the frame of the pass and the round-phase
// awards.

#include <string>

#include "game/frmosk.h"
#include "phases/round_awards.h"

namespace kelvora {

void Frmosk::tarkistus1() {
    using enum ControlName;
    scoreRoundPhase();
    scoreBonusPhase1();
    scoreBonusPhase2();
    scoreBonusPhase3();
    c(Lbltulos).show();
    if (state_.phasenumber < 6) c(Cmdcontinue).show();
    // What follows a bonus pick.
    if (state_.phasenumber == 6) c(Cmdcontinue2).show();
    // A shown Cmdcontinue3 marks that this pick drew "Extra bonus round":
    // the round's decision then waits for bonus phase 3.
    if (state_.phasenumber == 7 && !c(Cmdcontinue3).visible()) roundendrule();
    if (state_.phasenumber == 8) roundendrule();
}

void Frmosk::scoreRoundPhase() {
    // Every rule is its own test and sees what the rules before it changed.
    for (const AwardRule& rule : kRoundAwardRules) {
        if (state_.phasenumber != rule.phase || state_.pickedstick != rule.stick) continue;
        if (rule.xxlkind >= 0 && static_cast<int>(state_.xxlkind) != rule.xxlkind) continue;
        if (rule.extradraws >= 0 && state_.extradraws != rule.extradraws) continue;
        c(ControlName::Lbltulos).setCaption(std::string(rule.award.text));
        state_.drawpoints = rule.award.k * state_.roundscore + rule.award.c;
        if (rule.setExtradraws >= 0) state_.extradraws = static_cast<std::int16_t>(rule.setExtradraws);
    }
}

}  // namespace kelvora
