// The two closes of a game: the game-over Continue and "S&top".

#include "game/frmosk.h"
#include "game/numbertext.h"

namespace kelvora {

// Only the label and the button appear here; nothing is banked yet, so the round's points stay in
// their own fields until Cmdgameover_Click runs.
void Frmosk::peliloppu() {
    c(ControlName::Lblgameover).show();
    c(ControlName::Cmdgameover).show();
}

void Frmosk::Cmdgameover_Click() {
    using enum ControlName;
    c(Cmdgameover).hide();
    c(Lblgameover).hide();
    c(Lbltulos).hide();
    // Banking comes before closeGame, which takes the final score and the hi-score test from
    // earlierpoints alone.
    bankround();
    closeGame();
}

void Frmosk::mnustop_Click() {
    using enum ControlName;
    // While Continue shows, the draw's points are not yet in roundscore.
    const bool openDraw = c(Cmdcontinue).visible();
    // A phase wait still running would lay out its phase over the title screen. The cast needs the
    // eight Tmrvaihe timers to be consecutive: t = 0 is Tmrvaihe1, t = 7 is Tmrvaihe8.
    for (int t = 0; t < 8; ++t)
        screen_.stopTimer(static_cast<TimerName>(static_cast<int>(TimerName::Tmrvaihe1) + t));
    screen_.stopTimer(TimerName::Tmr2);
    for (ControlName n : {Lblvaihe, Cmdgameover, Cmdcontinue, Cmdcontinue2, Cmdcontinue3, Cmdcontinue4,
                          Cmdcontinue5, Lblgameover, Lbltulos})
        c(n).hide();
    // With 20000 earlier, 5000 in the round, no bonus and an open draw of 3000, the final score is
    // 28000.
    state_.earlierpoints += state_.roundscore;
    state_.earlierpoints += state_.bonusresult;
    state_.earlierpoints += state_.extrabonus;
    if (openDraw) state_.earlierpoints += state_.drawpoints;
    state_.roundscore = 0;
    state_.bonusresult = 0;
    state_.extrabonus = 0;
    closeGame();
}

// The closing steps shared by both ways a game ends.
void Frmosk::closeGame() {
    using enum ControlName;
    c(Lblfinal2).setCaption(numbertext(state_.earlierpoints));
    c(Lblfinal1).show();
    c(Lblfinal2).show();
    // An equal score changes nothing: against a hi-score of 10000, a final 10000 leaves the
    // caption alone.
    if (state_.earlierpoints > state_.hiscore) {
        state_.hiscore = state_.earlierpoints;
        c(Lbltilanne, 9).setCaption(numbertext(state_.hiscore));
    }
    for (int i = 0; i < 6; ++i) c(Lblbonustulos1, i).hide();
    for (int i = 0; i < 6; ++i) {
        c(Lbltikkutyyppi, i).hide();
        c(Pictikku, i).hide();
    }
    for (int i = 0; i < 10; ++i) c(Lbltilanne, i).hide();
    for (int i = 0; i < kStickCount; ++i) c(Picstick, i).hide();
    for (int i = 0; i <= 8; ++i) c(Lblphase, i).hide();
    for (int i = 0; i <= 11; ++i) c(Lbldraw, i).hide();
    c(Pichidebar, 0).hide();
    c(Pichidebar, 1).hide();
    for (int i = 0; i < 5; ++i) c(Line1, i).hide();
    c(Picchanceots).hide();
    for (int i = 0; i < 8; ++i) c(Picchance, i).hide();
    for (int i = 0; i < 17; ++i) c(Picots, i).hide();
    // Runs after the tiles are hidden above, because it shows all 17 again in the title row.
    titlelayout();
    screen_.enableMenu(MenuName::mnustart);
    screen_.disableMenu(MenuName::mnustop);
}

}  // namespace kelvora
