// The Continue buttons of play: from draw to draw and from phase to phase.

#include "game/frmosk.h"
#include "game/numbertext.h"

namespace kelvora {

void Frmosk::Cmdcontinue_Click() {
    using enum ControlName;
    c(Cmdcontinue).hide();
    hideAndEnableSticks();
    bool anotherDraw = false;
    if (state_.extradraws == 1) c(Lbldraw, 10).show();
    if (state_.extradraws == 2) c(Lbldraw, 11).show();
    state_.roundscore += state_.drawpoints;
    c(Lbltulos).hide();
    c(Lbltilanne, 1).setCaption(numbertext(state_.roundscore));

    // Each test reads drawnumber and extradraws as the tests before it left
    // them; seuraavavaihe clears both, so nothing after it matches.
    auto moveDrawHighlight = [&](int from, int to) {
        c(Lbldraw, from).setForeColor(kButtonText);
        c(Lbldraw, to).setForeColor(kYellow);
        anotherDraw = true;
    };
    for (int n = 1; n <= 9; ++n)
        if (state_.drawnumber == n) moveDrawHighlight(n - 1, n);
    if (state_.extradraws == 0 && state_.drawnumber == 10) seuraavavaihe();
    if (state_.extradraws > 0 && state_.drawnumber == 10) moveDrawHighlight(9, 10);
    if (state_.extradraws == 1 && state_.drawnumber == 11) seuraavavaihe();
    if (state_.extradraws > 1 && state_.drawnumber == 11) moveDrawHighlight(10, 11);
    if (state_.drawnumber == 12) seuraavavaihe();

    if (anotherDraw && state_.phasenumber >= 1 && state_.phasenumber <= 5) roundphasearv(state_.phasenumber);
}

void Frmosk::seuraavavaihe() {
    using enum ControlName;
    state_.drawnumber = 0;
    state_.extradraws = 0;
    resetDrawList();
    c(Lbldraw, 10).hide();
    c(Lbldraw, 11).hide();
    const int finished = state_.phasenumber;
    if (finished < 1 || finished > 5) return;
    c(Lblphase, finished).setForeColor(kButtonText);
    c(Lblphase, finished + 1).setForeColor(kCyan);
    if (finished == 5)
        for (int i = 0; i <= 11; ++i) c(Lbldraw, i).hide();
    // Round phases 2 to 5, then bonus phase 1.
    waitStep(finished + 1);
}

void Frmosk::Cmdcontinue2_Click() { openBonusPhase(ControlName::Cmdcontinue2, 7); }

void Frmosk::Cmdcontinue3_Click() { openBonusPhase(ControlName::Cmdcontinue3, 8); }

// From the result of one bonus phase to the wait of the next; the phase
// list's entries carry the phase numbers.
void Frmosk::openBonusPhase(ControlName button, int phase) {
    using enum ControlName;
    c(button).hide();
    hideAndEnableSticks();
    c(Lbltulos).hide();
    c(Lblphase, phase - 1).setForeColor(kButtonText);
    c(Lblphase, phase).setForeColor(kCyan);
    waitStep(phase);
}

}  // namespace kelvora
