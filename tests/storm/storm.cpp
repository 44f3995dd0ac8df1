// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storm/storm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <sstream>

#include "driver/test_driver.h"
#include "rules/number_text.h"
#include "rules/phases.h"
#include "screen/places.h"

namespace kelvora::testing {

namespace {

using enum ControlName;

// The buttons by which a game goes on. They are noted before each event, pressed by progress and
// counted by check, so a new button of this kind must be added here for all three.
constexpr ControlName kButtons[] = {NextDrawButton, NextBonusPhaseButton, ExtraBonusRoundButton, NextRoundForStickButton, NextRoundButton, GameOverButton};

// Which buttons showed before an event.
struct ButtonsShown {
    // Has a place for each control name, but step fills in the entries of kButtons alone. Asking
    // for another control gives false.
    std::array<bool, kControlNameCount> shown{};
    bool operator()(ControlName button) const { return shown[static_cast<int>(button)]; }
};

enum class Action { Stop, Start, F2, Exit, Close, PointClick, ControlClick, AccessKey, Advance, Progress };

// What the rounds won, recomputed from what the player saw.
struct Ledger {
    double round = 0;
    double bonus = 0;
    double extra = 0;
    double banked = 0;
    // Starts at the program's opening hi-score. A new game clears the other sums but keeps this
    // one.
    double hiScore = 10000;

    // Moves all three sums into the bank and clears them, so nothing of a round is counted twice.
    void bankRound() {
        banked += round + bonus + extra;
        round = bonus = extra = 0;
    }
};

// Plays random events against one program after another until the count is reached or a check
// fails. Each step notes the screen, performs one action, brings the ledger up to date from what
// changed and compares the game with it.
class Storm {
public:
    // The player's random numbers come from a generator of their own, so its choices do not
    // disturb the program's source. Calling restart in the body lets it use report_, which is
    // initialised after player_.
    explicit Storm(const StormOptions& o) : options_(o), player_(o.seed * 0x9e3779b97f4a7c15ULL + 1) { restart(); }

    StormReport run() {
        // The counter also moves on after a failing step, so the report's count is one more than
        // the event number in the failure text.
        for (report_.events = 0; report_.events < options_.events && report_.failure.empty(); ++report_.events) {
            step();
        }
        return report_;
    }

private:
    void restart() {
        // Mixing in the run count gives each program run another seed, while the same options
        // still repeat the same storm.
        driver_ = std::make_unique<Driver>(std::make_unique<LcgSource>(options_.seed ^ (report_.programRuns * 0x2545f4914f6cdd1dULL)));
        // A new program knows nothing of earlier games, so the hi-score goes back to its start as
        // well.
        ledger_ = Ledger{};
    }

    // Gives 0 to n - 1. n must not be 0, so callers with a list that may be empty check it first.
    std::uint64_t roll(std::uint64_t n) { return player_() % n; }

    // The limits are cumulative shares of 10000: Start takes 25 to 59, which is 35 in 10000, and
    // Progress gets the 6500 from 3500 up. The patient player never exits or closes the window.
    Action chooseAction() {
        const auto r = roll(10000);
        const bool patient = options_.player == Player::Patient;
        // A patient player stops on 0 alone, once in 10000 choices, where the other player stops
        // on 25 values. This lets patient games run far longer.
        if (r < 25) return patient && r > 0 ? Action::Progress : Action::Stop;
        if (r < 60) return Action::Start;
        if (r < 90) return Action::F2;
        if (r < 91) return patient ? Action::Progress : Action::Exit;
        if (r < 92) return patient ? Action::Progress : Action::Close;
        if (r < 1200) return Action::PointClick;
        if (r < 2000) return Action::ControlClick;
        if (r < 2500) return Action::AccessKey;
        if (r < 3500) return Action::Advance;
        return Action::Progress;
    }

    void step() {
        Driver& d = *driver_;
        // An ended program takes no more events, so this step goes into starting a new one. It
        // must return at once, because d still refers to the driver that restart has replaced.
        if (d.ended()) {
            ++report_.programRuns;
            restart();
            return;
        }
        const Action action = chooseAction();
        // Stop is enabled just while a game runs, so the menu item serves as the sign of one. All
        // these values are taken before the event because follow works from the difference.
        const bool inGame = d.menuItem(MenuName::Stop).enabled;
        const bool resultShown = d.shown(ResultText);
        const double drawPoints = d.state().drawPoints;
        ButtonsShown buttonsShown;
        for (ControlName b : kButtons) buttonsShown.shown[static_cast<int>(b)] = d.shown(b);

        perform(action);
        // After an exit there is no game left to check; the next step sees the end and restarts.
        if (d.ended()) return;
        report_.deepestRound = std::max(report_.deepestRound, d.state().roundNumber);
        if (options_.checkInvariants) {
            follow(action, inGame, resultShown, drawPoints, buttonsShown);
            check();
        }
    }

    void perform(Action action) {
        Driver& d = *driver_;
        switch (action) {
        case Action::Stop: d.stop(); break;
        case Action::Start: d.start(); break;
        case Action::F2: d.pressF2(); break;
        case Action::Exit: d.menu(MenuName::Exit); break;
        case Action::Close: d.events().closeWindow(); break;
        case Action::PointClick:
            d.clickAt(static_cast<int>(roll(ScreenModel::kClientWidth)), static_cast<int>(roll(ScreenModel::kClientHeight)));
            break;
        case Action::ControlClick: {
            const auto& all = d.game().screen().controls();
            // Draws from all controls, hidden and disabled ones included, so that clicks the
            // program must refuse are tried too.
            const ControlRef ref = all[roll(all.size())].ref;
            d.click(ref.name, ref.index);
            break;
        }
        case Action::AccessKey: d.accessKey(static_cast<char>('A' + roll(26))); break;
        case Action::Advance: {
            // Spans about a rise tick, a whole rise and a phase's wait.
            constexpr std::int64_t kRiseMs = (kRiseSteps + 1) * kRiseTickMs;
            // The spans lie just before, on and just after the moments when timers fall due, where
            // mistakes in order would show. The last one is an hour.
            constexpr std::int64_t kSpans[] = {1,           kIdleTickMs,      kRiseTickMs - 1,  kRiseTickMs,
                                               kRiseTickMs + 1, 2 * kRiseTickMs, kRiseMs - 1,  kRiseMs,
                                               kPhaseWaitMs - 1, kPhaseWaitMs,   kPhaseWaitMs + 1, 5000,
                                               3600000};
            // One time in three the span is any length below 3000 ms; otherwise it is one of the
            // fixed ones.
            d.advance(roll(3) == 0 ? static_cast<std::int64_t>(roll(3000)) : kSpans[roll(std::size(kSpans))]);
            break;
        }
        case Action::Progress: progress(); break;
        }
    }

    // The way on that a patient player would take.
    void progress() {
        Driver& d = *driver_;
        // Tries the ways on in turn: a shown button, a stick that can be clicked, the next timer
        // and last a new game. At most one button shows at a time, so their order here does not
        // matter.
        for (ControlName b : kButtons)
            if (d.shown(b)) {
                if (roll(2) == 0) d.click(b); else d.accessKey('C');
                return;
            }
        // Stays empty during a rise, when the sticks show but are disabled; time is then moved on
        // instead.
        std::vector<int> clickable;
        for (int s : d.shownSticks())
            if (d.control(stick(s)).enabled()) clickable.push_back(s);
        if (!clickable.empty()) {
            d.click(stick(clickable[roll(clickable.size())]));
            return;
        }
        // Goes exactly to the due time and no further. The idle timer is not reported by nextDue,
        // so on the title screen there is nothing to wait for and Start is reached.
        if (const auto due = d.events().nextDue()) {
            d.advance(*due - d.now());
            return;
        }
        if (d.menuItem(MenuName::Start).enabled) d.start();
    }

    // Updates the ledger from what the last event showed.
    void follow(Action action, bool wasInGame, bool resultWasShown, double drawPoints, const ButtonsShown& before) {
        Driver& d = *driver_;
        const bool inGame = d.menuItem(MenuName::Stop).enabled;
        // A game has just opened. Everything but the hi-score begins again at 0.
        if (!wasInGame && inGame) {
            ledger_.round = ledger_.bonus = ledger_.extra = ledger_.banked = 0;
            return;
        }
        if (wasInGame && !inGame) {
            // A close: Stop counts the open draw, the game-over Continue banks.
            if (action == Action::Stop) {
                // The points of a draw are added by its Continue, so a result still open at Stop
                // has not been counted. With 50 in the round and an open L of 10 points, 60 must
                // be banked.
                if (before(NextDrawButton)) ledger_.round += drawPoints;
            }
            ledger_.bankRound();
            ++report_.gamesClosed;
            if (ledger_.banked > ledger_.hiScore) ledger_.hiScore = ledger_.banked;
            expect(d.state().earlierPoints == ledger_.banked, "final score differs from what the rounds banked");
            expect(d.caption(FinalScore) == numberText(ledger_.banked), "final score label");
            expect(d.state().hiScore == ledger_.hiScore, "hi-score");
            return;
        }
        if (!inGame) return;
        if (action != Action::Stop) {
            // A button that has gone was used, whether by mouse or access key, so the kind of
            // action need not be known. The points are those noted before the event.
            if (before(NextDrawButton) && !d.shown(NextDrawButton)) ledger_.round += drawPoints;
            // Either way into a new round banks the old one, and the sums start again at 0.
            if ((before(NextRoundForStickButton) && !d.shown(NextRoundForStickButton)) ||
                (before(NextRoundButton) && !d.shown(NextRoundButton))) {
                ledger_.bankRound();
                ++report_.roundsBanked;
            }
        }
        // Reads a result just when it appears. One that stays on the screen over several events
        // would otherwise be doubled or halved again each time.
        if (!resultWasShown && d.shown(ResultText)) readResult();
    }

    void readResult() {
        Driver& d = *driver_;
        const std::string& text = d.caption(ResultText);
        // The round phases need no case, since their points reach the ledger through drawPoints
        // when Continue is used.
        switch (d.state().phase) {
        // The amounts of this phase have two digits before the blank: "19 000 points" gives 19 and
        // so 19000.
        case kBonusPhase1: ledger_.bonus = std::stoi(text.substr(0, 2)) * 1000.0; break;
        case kBonusPhase2:
            // Prizes not named here, such as the normal bonus or the free-game stick, change none
            // of the ledger's sums.
            if (text == "Double bonus") ledger_.bonus *= 2;
            if (text == "Half bonus") ledger_.bonus /= 2;
            if (text == "Round score x 2") ledger_.round *= 2;
            if (text == "20 000 extra points") ledger_.extra = 20000;
            break;
        case kBonusPhase3:
            ++report_.bonusPhase3Draws;
            // Cuts at the thousands, as the number may have one digit or two: "5 000 extra points"
            // gives 5 and "15 000 extra points" gives 15.
            if (text != "Free game - stick") ledger_.extra = std::stoi(text.substr(0, text.find(" 000"))) * 1000.0;
            break;
        default: break;
        }
    }

    // Keeps the first failure, since later ones may just follow from it. It does not leave the
    // caller, so the code after a failed check still runs, and run stops after the step.
    void expect(bool ok, const char* what) {
        if (ok || !report_.failure.empty()) return;
        std::ostringstream out;
        out << "seed " << options_.seed << ", event " << report_.events << ": " << what << "\n" << driver_->dump();
        const GameState& s = driver_->state();
        out << "phase " << s.phase << " draw " << s.draw << " extra " << s.extraDraws << " round "
            << s.roundScore << " bonus " << s.bonusResult << " extraBonus " << s.extraBonus << " earlier "
            << s.earlierPoints << " ledger round " << ledger_.round << " bonus " << ledger_.bonus << " extra "
            << ledger_.extra << " banked " << ledger_.banked;
        report_.failure = out.str();
    }

    // The finite test is needed because infinity equals its own floor and would pass as whole.
    static bool whole(double x) { return std::isfinite(x) && std::floor(x) == x; }

    // Holds after any event, whatever the action was. The first part checks ranges, the second
    // what may show or run together, and the last the game against the ledger.
    void check() {
        const Driver& d = *driver_;
        const GameState& s = d.state();
        const ScreenModel& screen = d.game().screen();
        expect(s.phase >= 0 && s.phase <= kPhaseCount, "phase range");
        expect(s.draw >= 0 && s.draw <= kMaxDraws, "draw range");
        expect(s.extraDraws >= 0 && s.extraDraws <= kMaxExtraDraws, "extraDraws range");
        expect(static_cast<int>(s.xxlKind) >= 0 && static_cast<int>(s.xxlKind) < kXxlKindCount, "xxlKind range");
        expect(s.pickedStick >= 0 && s.pickedStick < kStickCount, "pickedStick range");
        expect(s.freeGameSticks >= 0, "freeGameSticks range");
        expect(s.roundNumber >= 0, "roundNumber range");
        expect(s.extraBonus == 0 || s.extraBonus == 5000 || s.extraBonus == 10000 || s.extraBonus == 15000 ||
                   s.extraBonus == 20000,
               "extraBonus value");
        expect(whole(s.roundScore) && whole(s.earlierPoints) && whole(s.bonusResult) && whole(s.drawPoints) &&
                   whole(s.hiScore),
               "scores whole");
        // The lowest value is half of 11000 and the highest twice 20000. Halving an odd number of
        // thousands, as 19000 to 9500, is why the step is 500. Zero stands for no bonus yet.
        expect(s.bonusResult == 0 || (s.bonusResult >= 5500 && s.bonusResult <= 40000 &&
                                      std::fmod(s.bonusResult, 500) == 0),
               "bonusResult value");
        expect(s.hiScore >= 10000, "hiScore range");

        int buttons = 0;
        for (ControlName b : kButtons) buttons += d.shown(b);
        expect(buttons <= 1, "at most one Continue button");
        int tables = 0;
        for (int phase = 1; phase <= kPhaseCount; ++phase) tables += d.shown(prizeTable(phase));
        expect(tables <= 1, "at most one prize table");
        int phaseTimers = 0;
        for (int phase = 1; phase <= kPhaseCount; ++phase) phaseTimers += d.timer(phaseWaitTimer(phase)).enabled;
        expect(phaseTimers <= 1, "at most one phase timer");
        const bool rising = d.timer(TimerName::Rise).enabled;
        // A pick must be finished before anything else can start, so no button, phase wait or
        // second stick may be open to the player while the stick rises.
        if (rising) {
            expect(buttons == 0 && phaseTimers == 0, "the rise timer runs only during a rise");
            for (int i = 0; i < kStickCount; ++i)
                expect(!d.control(stick(i)).enabled(), "every stick disabled during a rise");
        }

        const bool inGame = d.menuItem(MenuName::Stop).enabled;
        expect(inGame != d.menuItem(MenuName::Start).enabled, "exactly one of Start and Stop enabled");
        bool clickableStick = false;
        for (int i = 0; i < kStickCount && !clickableStick; ++i) {
            const Control& c = d.control(stick(i));
            // Tests a point 7 below the top edge, half way across, because sticks may be partly
            // covered and still be clickable at the top. The point must belong to this very stick,
            // not to one lying over it.
            clickableStick = c.visible() && c.enabled() && screen.controlAt(c.left() + c.width / 2, c.top() + 7) == stick(i);
        }
        if (inGame) {
            int cyan = 0, yellow = 0;
            for (int phase = 1; phase <= kPhaseCount; ++phase) cyan += d.control(phaseEntry(phase)).foreColor() == kCurrentPhaseText;
            for (int draw = 1; draw <= kMaxDraws; ++draw) yellow += d.control(drawEntry(draw)).foreColor() == kCurrentDrawText;
            expect(cyan == 1, "exactly one phase highlighted");
            // The draw highlight is checked just while the draw list shows, whereas the phase
            // highlight must be there throughout a game.
            if (d.shown(drawEntry(1))) expect(yellow == 1, "exactly one draw highlighted");
            // Without a running timer, a button or a reachable stick the player would be stuck in
            // the game.
            expect(phaseTimers + rising + buttons + clickableStick >= 1, "a way on");
            // The sums are whole numbers that a double holds exactly, so plain equality will do.
            expect(s.roundScore == ledger_.round, "round score differs from the ledger");
            expect(s.bonusResult == ledger_.bonus, "bonus result differs from the ledger");
            expect(s.extraBonus == ledger_.extra, "extra bonus differs from the ledger");
            expect(s.earlierPoints == ledger_.banked, "banked points differ from the ledger");
        } else {
            // Outside a game nothing may wait, rise or be clickable, and the tiles must have
            // returned from the board to the title row.
            expect(phaseTimers == 0 && !rising && buttons == 0 && !clickableStick, "the title screen is still");
            expect(d.shown(TitleTile, 0) && d.control(TitleTile, 0).top() == kTitleRowTop, "title row");
        }
    }

    StormOptions options_;
    std::mt19937_64 player_;
    std::unique_ptr<Driver> driver_;
    Ledger ledger_;
    StormReport report_;
};

}  // namespace

// All random choices come from options.seed, so a failure can be repeated by running the same
// options again.
StormReport runStorm(const StormOptions& options) { return Storm(options).run(); }

}  // namespace kelvora::testing
