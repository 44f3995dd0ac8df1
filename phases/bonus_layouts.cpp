// The bonus shuffle and the layouts of bonus phases 1 and 3, whose outcomes
// lie under fixed sticks in a shuffled order.

#include "game/frmosk.h"
#include "phases/bonus_tables.h"

namespace kelvora {

void Frmosk::bonusshuffle(int n) {
    auto& cells = state_.bonusorder;
    for (int i = 0; i < n; ++i) cells[i] = rollbelow(n);
    // The later cell of the first repeated value is drawn again, and the
    // scan starts over, until every cell holds a different value.
    bool redrawn = true;
    while (redrawn) {
        redrawn = false;
        for (int i = 0; i < n && !redrawn; ++i) {
            for (int j = 0; j < n; ++j) {
                if (j != i && cells[i] == cells[j]) {
                    cells[j] = rollbelow(n);
                    redrawn = true;
                    break;
                }
            }
        }
    }
}

void Frmosk::bonusphase1arv() {
    state_.phasenumber = 6;
    state_.xxlkind = Xxlkind::xxlplain;
    state_.drawpoints = 0;
    bonusshuffle(10);
    for (int i = 0; i < 10; ++i) state_.bonusorder[i] = (state_.bonusorder[i] + 11) * 1000;
    for (int s = 0; s < 10; ++s) layStick(kBonusPhase1Amounts[state_.bonusorder[s] / 1000 - 11].stick, 3000 + 480 * s);
    c(ControlName::Pichidebar, 1).show();
    c(ControlName::Pichidebar, 0).hide();
}

void Frmosk::bonusphase3arv() {
    state_.phasenumber = 8;
    bonusshuffle(5);
    // The bars stay as the bonus phase 2 pick left them: the plain one up.
    for (int s = 0; s < 5; ++s) layStick(kBonusPhase3Prizes[state_.bonusorder[s]].stick, 4200 + 480 * s);
}

}  // namespace kelvora
