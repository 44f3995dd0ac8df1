#include "storm/storm.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <sstream>

#include "driver/test_driver.h"
#include "game/numbertext.h"

namespace kelvora::testing {

namespace {

using enum ControlName;

constexpr ControlName kButtons[] = {Cmdcontinue, Cmdcontinue2, Cmdcontinue3, Cmdcontinue4, Cmdcontinue5, Cmdgameover};

enum class Action { Stop, Start, F2, Exit, Close, PointClick, ControlClick, AccessKey, Advance, Progress };

// What the rounds won, recomputed from what the player saw.
struct Ledger {
    double round = 0;
    double bonus = 0;
    double extra = 0;
    double banked = 0;
    double hiscore = 10000;

    void bankRound() {
        banked += round + bonus + extra;
        round = bonus = extra = 0;
    }
};

class Storm {
public:
    explicit Storm(const StormOptions& o) : options_(o), player_(o.seed * 0x9e3779b97f4a7c15ULL + 1) { restart(); }

    StormReport run() {
        for (report_.events = 0; report_.events < options_.events && report_.failure.empty(); ++report_.events) {
            step();
        }
        return report_;
    }

private:
    void restart() {
        driver_ = std::make_unique<Driver>(std::make_unique<LcgSource>(options_.seed ^ (report_.programRuns * 0x2545f4914f6cdd1dULL)));
        ledger_ = Ledger{};
    }

    std::uint64_t roll(std::uint64_t n) { return player_() % n; }

    Action chooseAction() {
        const auto r = roll(10000);
        const bool patient = options_.player == Player::Patient;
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
        if (d.ended()) {
            ++report_.programRuns;
            restart();
            return;
        }
        const Action action = chooseAction();
        const bool inGame = d.menuEntry(MenuName::mnustop).enabled;
        const bool resultShown = d.shown(Lbltulos);
        const double drawpoints = d.state().drawpoints;
        bool buttonShown[6];
        for (int i = 0; i < 6; ++i) buttonShown[i] = d.shown(kButtons[i]);

        perform(action);
        if (d.ended()) return;
        report_.deepestRound = std::max(report_.deepestRound, d.state().roundnumber);
        if (options_.checkInvariants) {
            follow(action, inGame, resultShown, drawpoints, buttonShown);
            check();
        }
    }

    void perform(Action action) {
        Driver& d = *driver_;
        switch (action) {
        case Action::Stop: d.stop(); break;
        case Action::Start: d.start(); break;
        case Action::F2: d.pressF2(); break;
        case Action::Exit: d.menu(MenuName::mnuexit); break;
        case Action::Close: d.events().closeWindow(); break;
        case Action::PointClick:
            d.clickAt(static_cast<int>(roll(ScreenModel::kClientWidth)), static_cast<int>(roll(ScreenModel::kClientHeight)));
            break;
        case Action::ControlClick: {
            const auto& all = d.window().screen().controls();
            const ControlRef ref = all[roll(all.size())].ref;
            d.click(ref.name, ref.index);
            break;
        }
        case Action::AccessKey: d.accessKey(static_cast<char>('A' + roll(26))); break;
        case Action::Advance: {
            constexpr std::int64_t kSpans[] = {1, 2, 14, 15, 16, 30, 539, 540, 1999, 2000, 2001, 5000, 3600000};
            d.advance(roll(3) == 0 ? static_cast<std::int64_t>(roll(3000)) : kSpans[roll(std::size(kSpans))]);
            break;
        }
        case Action::Progress: progress(); break;
        }
    }

    // The way on that a patient player would take.
    void progress() {
        Driver& d = *driver_;
        for (ControlName b : kButtons)
            if (d.shown(b)) {
                if (roll(2) == 0) d.click(b); else d.accessKey('C');
                return;
            }
        std::vector<int> clickable;
        for (int s : d.shownSticks())
            if (d.control(Picstick, s).enabled()) clickable.push_back(s);
        if (!clickable.empty()) {
            d.click(Picstick, clickable[roll(clickable.size())]);
            return;
        }
        if (const auto due = d.events().nextDue()) {
            d.advance(*due - d.now());
            return;
        }
        if (d.menuEntry(MenuName::mnustart).enabled) d.start();
    }

    // Updates the ledger from what the last event showed.
    void follow(Action action, bool wasInGame, bool resultWasShown, double drawpoints, const bool* buttonWasShown) {
        Driver& d = *driver_;
        const bool inGame = d.menuEntry(MenuName::mnustop).enabled;
        if (!wasInGame && inGame) {
            ledger_.round = ledger_.bonus = ledger_.extra = ledger_.banked = 0;
            return;
        }
        if (wasInGame && !inGame) {
            // A close: Stop counts the open draw, the game-over Continue banks.
            if (action == Action::Stop) {
                if (buttonWasShown[0]) ledger_.round += drawpoints;
            }
            ledger_.bankRound();
            ++report_.gamesClosed;
            if (ledger_.banked > ledger_.hiscore) ledger_.hiscore = ledger_.banked;
            expect(d.state().earlierpoints == ledger_.banked, "final score differs from what the rounds banked");
            expect(d.caption(Lblfinal2) == numbertext(ledger_.banked), "final score label");
            expect(d.state().hiscore == ledger_.hiscore, "hi-score");
            return;
        }
        if (!inGame) return;
        if (action != Action::Stop) {
            if (buttonWasShown[0] && !d.shown(Cmdcontinue)) ledger_.round += drawpoints;
            if ((buttonWasShown[3] && !d.shown(Cmdcontinue4)) || (buttonWasShown[4] && !d.shown(Cmdcontinue5))) {
                ledger_.bankRound();
                ++report_.roundsBanked;
            }
        }
        if (!resultWasShown && d.shown(Lbltulos)) readResult();
    }

    void readResult() {
        Driver& d = *driver_;
        const std::string& text = d.caption(Lbltulos);
        switch (d.state().phasenumber) {
        case 6: ledger_.bonus = std::stoi(text.substr(0, 2)) * 1000.0; break;
        case 7:
            if (text == "Double bonus") ledger_.bonus *= 2;
            if (text == "Half bonus") ledger_.bonus /= 2;
            if (text == "Round score x 2") ledger_.round *= 2;
            if (text == "20 000 extra points") ledger_.extra = 20000;
            break;
        case 8:
            ++report_.bonusPhase3Draws;
            if (text != "Free game - stick") ledger_.extra = std::stoi(text.substr(0, text.find(" 000"))) * 1000.0;
            break;
        default: break;
        }
    }

    void expect(bool ok, const char* what) {
        if (ok || !report_.failure.empty()) return;
        std::ostringstream out;
        out << "seed " << options_.seed << ", event " << report_.events << ": " << what << "\n" << driver_->dump();
        const GameState& s = driver_->state();
        out << "phase " << s.phasenumber << " draw " << s.drawnumber << " extra " << s.extradraws << " round "
            << s.roundscore << " bonus " << s.bonusresult << " extrabonus " << s.extrabonus << " earlier "
            << s.earlierpoints << " ledger round " << ledger_.round << " bonus " << ledger_.bonus << " extra "
            << ledger_.extra << " banked " << ledger_.banked;
        report_.failure = out.str();
    }

    static bool whole(double x) { return std::isfinite(x) && std::floor(x) == x; }

    void check() {
        const Driver& d = *driver_;
        const GameState& s = d.state();
        const ScreenModel& screen = d.window().screen();
        expect(s.phasenumber >= 0 && s.phasenumber <= 8, "phasenumber range");
        expect(s.drawnumber >= 0 && s.drawnumber <= 12, "drawnumber range");
        expect(s.extradraws >= 0 && s.extradraws <= 2, "extradraws range");
        expect(static_cast<int>(s.xxlkind) >= 0 && static_cast<int>(s.xxlkind) <= 2, "xxlkind range");
        expect(s.pickedstick >= 0 && s.pickedstick < kStickCount, "pickedstick range");
        expect(s.freegamesticks >= 0, "freegamesticks range");
        expect(s.roundnumber >= 0, "roundnumber range");
        expect(s.extrabonus == 0 || s.extrabonus == 5000 || s.extrabonus == 10000 || s.extrabonus == 15000 ||
                   s.extrabonus == 20000,
               "extrabonus value");
        expect(whole(s.roundscore) && whole(s.earlierpoints) && whole(s.bonusresult) && whole(s.drawpoints) &&
                   whole(s.hiscore),
               "scores whole");
        expect(s.bonusresult == 0 || (s.bonusresult >= 5500 && s.bonusresult <= 40000 &&
                                      std::fmod(s.bonusresult, 500) == 0),
               "bonusresult value");
        expect(s.hiscore >= 10000, "hiscore range");

        int buttons = 0;
        for (ControlName b : kButtons) buttons += d.shown(b);
        expect(buttons <= 1, "at most one Continue button");
        int tables = 0;
        for (int i = 0; i < 8; ++i) tables += d.shown(Picchance, i);
        expect(tables <= 1, "at most one prize table");
        int phaseTimers = 0;
        for (int t = 0; t < 8; ++t) phaseTimers += d.timer(static_cast<TimerName>(t)).enabled;
        expect(phaseTimers <= 1, "at most one phase timer");
        const bool rising = d.timer(TimerName::Tmr2).enabled;
        if (rising) {
            expect(buttons == 0 && phaseTimers == 0, "the rise timer runs only during a rise");
            for (int i = 0; i < kStickCount; ++i)
                expect(!d.control(Picstick, i).enabled(), "every stick disabled during a rise");
        }

        const bool inGame = d.menuEntry(MenuName::mnustop).enabled;
        expect(inGame != d.menuEntry(MenuName::mnustart).enabled, "exactly one of Start and Stop enabled");
        bool clickableStick = false;
        for (int i = 0; i < kStickCount && !clickableStick; ++i) {
            const Control& c = d.control(Picstick, i);
            clickableStick = c.visible() && c.enabled() && screen.controlAt(c.left() + 187, c.top() + 7) == ControlRef{Picstick, i};
        }
        if (inGame) {
            int cyan = 0, yellow = 0;
            for (int i = 0; i <= 8; ++i) cyan += d.control(Lblphase, i).foreColor() == kCyan;
            for (int i = 0; i <= 11; ++i) yellow += d.control(Lbldraw, i).foreColor() == kYellow;
            expect(cyan == 1, "exactly one phase highlighted");
            if (d.shown(Lbldraw, 0)) expect(yellow == 1, "exactly one draw highlighted");
            expect(phaseTimers + rising + buttons + clickableStick >= 1, "a way on");
            expect(s.roundscore == ledger_.round, "round score differs from the ledger");
            expect(s.bonusresult == ledger_.bonus, "bonus result differs from the ledger");
            expect(s.extrabonus == ledger_.extra, "extra bonus differs from the ledger");
            expect(s.earlierpoints == ledger_.banked, "banked points differ from the ledger");
        } else {
            expect(phaseTimers == 0 && !rising && buttons == 0 && !clickableStick, "the title screen is still");
            expect(d.shown(Picots, 0) && d.control(Picots, 0).top() == 2740, "title row");
        }
    }

    StormOptions options_;
    std::mt19937_64 player_;
    std::unique_ptr<Driver> driver_;
    Ledger ledger_;
    StormReport report_;
};

}  // namespace

StormReport runStorm(const StormOptions& options) { return Storm(options).run(); }

}  // namespace kelvora::testing
