// Scoring of the bonus-phase picks and the decision that ends a round.

#include <limits>
#include <string>

#include "game/frmosk.h"
#include "game/numbertext.h"
#include "phases/bonus_tables.h"

namespace kelvora {

// Turns a bonus-phase pick into captions and state changes, then settles how the round goes on.
// The three scorers run one after another on the same pick, and each returns at once unless
// phasenumber is its own, so at most one acts. They share bonusresult: phase 6 sets it, phase 7
// may double or halve it, and roundendrule finally weighs it against roundscore, leaving
// extrabonus out of the comparison.
void Frmosk::scoreBonusPhase1() {
    using enum ControlName;
    if (state_.phasenumber != 6) return;
    for (const BonusAmount& row : kBonusPhase1Amounts) {
        if (row.stick != state_.pickedstick) continue;
        c(Lbltulos).setCaption(std::string(row.text));
        state_.bonusresult = row.amount;
    }
    c(Lblbonustulos1, 1).setCaption(numbertext(state_.bonusresult));
    c(Lblbonustulos1, 0).show();
    c(Lblbonustulos1, 1).show();
}

void Frmosk::scoreBonusPhase2() {
    using enum ControlName;
    using enum Prizecode;
    if (state_.phasenumber != 7) return;
    // The prize code is also the index into kBonusPhase2Texts, so the enumerators and the texts
    // must stay in the same order.
    const Prizecode prize = state_.stickprize[state_.pickedstick];
    c(Lbltulos).setCaption(std::string(kBonusPhase2Texts[static_cast<int>(prize)]));
    switch (prize) {
    case prizeextrapoints: state_.extrabonus = 20000; break;
    case prizedoublebonus: state_.bonusresult = state_.bonusresult * 2; break;
    case prizehalfbonus: state_.bonusresult = state_.bonusresult / 2; break;
    case prizenormalbonus: break;
    case prizefreegame: addFreeGameStick(); break;
    case prizeextraround:
        c(Cmdcontinue3).show();
        c(Lblphase, 8).show();
        break;
    case prizedoublescore:
        // Takes effect before roundendrule compares: 9000 against a bonus of 16000 becomes 18000
        // and passes.
        state_.roundscore = state_.roundscore * 2;
        c(Lbltilanne, 1).setCaption(numbertext(state_.roundscore));
        break;
    }
    c(Lblbonustulos1, 3).setCaption(numbertext(state_.bonusresult));
    c(Lblbonustulos1, 2).show();
    c(Lblbonustulos1, 3).show();
    if (state_.extrabonus > 0) {
        c(Lblbonustulos1, 5).setCaption(numbertext(state_.extrabonus));
        c(Lblbonustulos1, 4).show();
        c(Lblbonustulos1, 5).show();
    }
}

void Frmosk::scoreBonusPhase3() {
    using enum ControlName;
    if (state_.phasenumber != 8) return;
    for (const BonusPhase3Prize& row : kBonusPhase3Prizes) {
        if (row.stick != state_.pickedstick) continue;
        c(Lbltulos).setCaption(std::string(row.text));
        if (row.extrabonus == 0)
            addFreeGameStick();
        else
            state_.extrabonus = row.extrabonus;
    }
    if (state_.extrabonus > 0) {
        c(Lblbonustulos1, 5).setCaption(numbertext(state_.extrabonus));
        c(Lblbonustulos1, 4).show();
        c(Lblbonustulos1, 5).show();
    }
}

void Frmosk::addFreeGameStick() {
    // A held count past the 16-bit limit stays at the limit.
    if (state_.freegamesticks < std::numeric_limits<std::int16_t>::max()) state_.freegamesticks += 1;
    c(ControlName::Lbltilanne, 7).setCaption(numbertext(state_.freegamesticks));
}

void Frmosk::roundendrule() {
    const Score a = state_.bonusresult;
    const Score r = state_.roundscore;
    // A tie goes to the player: 12000 against 12000 continues. With a bonus of 18000 against a
    // score of 15000, a held stick offers Cmdcontinue4 and none ends in peliloppu; a stick won by
    // this very pick already counts.
    if (a <= r) c(ControlName::Cmdcontinue5).show();
    if (a > r && state_.freegamesticks > 0) c(ControlName::Cmdcontinue4).show();
    if (a > r && state_.freegamesticks == 0) peliloppu();
}

}  // namespace kelvora
