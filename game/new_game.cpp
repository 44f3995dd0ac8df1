// "&Start": a fresh game state and the game board.

#include "game/frmosk.h"
#include "game/numbertext.h"

namespace kelvora {

void Frmosk::mnustart_Click() {
    using enum ControlName;
    // The label may still carry the title of the phase in which the last game ended.
    c(Lblvaihe).setCaption("Round phase 1 : 5 sticks");
    screen_.disableMenu(MenuName::mnustart);
    screen_.enableMenu(MenuName::mnustop);
    c(Lblfinal1).hide();
    c(Lblfinal2).hide();
    for (int i = 0; i < 17; ++i) c(Picots, i).hide();
    // Picstick_Click disables every stick and closeGame only hides them, so a game stopped after a
    // pick would otherwise leave the new one with dead sticks.
    hideAndEnableSticks();
    boardlayout();
    for (int i = 0; i < 5; ++i) c(Line1, i).show();
    for (int i = 0; i < 6; ++i) {
        c(Lbltikkutyyppi, i).show();
        c(Pictikku, i).show();
    }
    c(Pichidebar, 0).show();
    resetPhaseList();
    resetDrawList();
    // Stops at 7 so that entry 8, just hidden by resetPhaseList, stays hidden.
    for (int i = 0; i <= 7; ++i) c(Lblphase, i).show();

    // hiscore is left out on purpose of this reset: it carries over from game to game.
    state_.roundnumber = 1;
    state_.drawnumber = 0;
    state_.extradraws = 0;
    state_.roundscore = 0;
    state_.earlierpoints = 0;
    state_.extrabonus = 0;
    state_.drawpoints = 0;
    state_.bonusresult = 0;
    state_.freegamesticks = 0;

    // Odd entries hold the values and even ones their headings. Entry 9, the hi-score, needs no
    // refresh, as closeGame rewrites it when it is beaten.
    c(Lbltilanne, 1).setCaption(numbertext(state_.roundscore));
    c(Lbltilanne, 3).setCaption(numbertext(state_.earlierpoints));
    c(Lbltilanne, 5).setCaption(numbertext(static_cast<double>(state_.roundnumber)));
    c(Lbltilanne, 7).setCaption(numbertext(state_.freegamesticks));
    for (int i = 0; i < 10; ++i) c(Lbltilanne, i).show();
    // The two extra-draw entries, 10 and 11, stay hidden until Cmdcontinue_Click finds extra draws
    // won.
    for (int i = 0; i <= 9; ++i) c(Lbldraw, i).show();
    c(Picchanceots).show();
    roundphase1odotus();
}

void Frmosk::boardlayout() {
    using enum ControlName;
    for (ControlName credit : {Piccopyr, Picvesk, Picwritten, Picnuro}) c(credit).hide();
    c(Piccopyr).moveTo(8400, 6480);
    c(Picvesk).moveTo(8400, 6960);
    c(Picwritten).moveTo(7920, 8160);
    c(Picnuro).moveTo(7920, 8640);
    // The title row's three groups, now down the left strip.
    for (int i = 0; i < 17; ++i) {
        // Tiles stand 480 apart with 960 between groups: tile 10 is at 5160, tile 11 at 6120, tile
        // 14 at 7560 and tile 15 at 8520. buildWindowDefinition uses the same formula.
        const int top = i <= 10 ? 360 + 480 * i : i <= 14 ? 6120 + 480 * (i - 11) : 8520 + 480 * (i - 15);
        c(Picots, i).setTop(top);
    }
    for (int i = 0; i < 17; ++i) {
        c(Picots, i).setLeft(120);
        c(Picots, i).show();
    }
    for (ControlName credit : {Piccopyr, Picvesk, Picwritten, Picnuro}) c(credit).show();
}

void Frmosk::hideAndEnableSticks() {
    for (int i = 0; i < kStickCount; ++i) {
        c(ControlName::Picstick, i).hide();
        c(ControlName::Picstick, i).enable();
    }
}

// Round phase 1 in cyan, " Bonus phase 3 : Extra" hidden until won.
void Frmosk::resetPhaseList() {
    // The loop also covers entry 1, so the cyan must be set after it.
    for (int i = 0; i <= 8; ++i) c(ControlName::Lblphase, i).setForeColor(kButtonText);
    c(ControlName::Lblphase, 8).hide();
    c(ControlName::Lblphase, 1).setForeColor(kCyan);
}

// "1st draw" in yellow, every other entry in the button-text colour.
void Frmosk::resetDrawList() {
    for (int i = 1; i <= 11; ++i) c(ControlName::Lbldraw, i).setForeColor(kButtonText);
    c(ControlName::Lbldraw, 0).setForeColor(kYellow);
}

}  // namespace kelvora
