// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/window_definition.h"

#include <array>
#include <string>

#include "rules/number_text.h"
#include "rules/phases.h"
#include "rules/score.h"
#include "rules/sticks.h"
#include "screen/places.h"

namespace kelvora {

namespace {

// Resource names of the pictures, one per index.
constexpr std::array<std::string_view, 17> kTilePictures{
    "title-tile-00", "title-tile-01", "title-tile-02", "title-tile-03", "title-tile-04", "title-tile-05",
    "title-tile-06", "title-tile-07", "title-tile-08", "title-tile-09", "title-tile-10", "title-tile-11",
    "title-tile-12", "title-tile-13", "title-tile-14", "title-tile-15", "title-tile-16"};
constexpr std::array<std::string_view, 8> kPrizeTableResources{
    "prize-table-0", "prize-table-1", "prize-table-2", "prize-table-3",
    "prize-table-4", "prize-table-5", "prize-table-6", "prize-table-7"};

// By stick size, XS to XXL (index 0 unused): the height of a stick's
// control in twips and its picture. All six look alike in their top 960
// twips, all that shows above the hide bar.
constexpr std::array<int, 7> kStickHeight{0, 1095, 1815, 2535, 3375, 4215, 5055};
// Indexed by the size's own number like kStickHeight, so slot 0 only fills the gap and both tables
// must keep the same order.
constexpr std::array<std::string_view, 7> kStickPicture{
    "", "stick-xs", "stick-s", "stick-m", "stick-l", "stick-xl", "stick-xxl"};
constexpr int kStickWidth = 375;

// The size must be one of 1 to 6: the index is not checked, and 0 would give a control of no
// height.
constexpr int heightOf(StickSize size) { return kStickHeight[static_cast<int>(size)]; }
constexpr std::string_view pictureOf(StickSize size) { return kStickPicture[static_cast<int>(size)]; }

constexpr std::array<std::string_view, 12> kDrawCaptions{
    "1st draw", "2nd draw", "3rd draw", "4th draw", "5th draw", "6th draw",
    "7th draw", "8th draw", "9th draw", "10th draw", "Extra draw", "2nd extra draw"};

// The phase list: its heading, then each phase's title behind one blank.
std::string phaseListCaption(int entry) {
    // PhaseList has nine entries and entry 0 is the heading, so phaseTitle() is asked for 1 to 8
    // here. Its result becomes a std::string first because the blank in front needs a string on
    // its right to be joined with +.
    return entry == 0 ? std::string("Round and bonus phases :") : " " + std::string(phaseTitle(entry));
}

// The score panel's captions and their values before the first game.
std::string panelCaption(int i) {
    static constexpr std::array<std::string_view, 10> kCaptions{
        "Points from this round :", " 0", "Points from earlier rounds :", " 0", "Round number :",
        " 1", "Free game - sticks :", " 0", "Hi-score :", ""};
    return i == panelValue(PanelRow::HiScore).index ? numberText(kFirstHiScore) : std::string(kCaptions[i]);
}

constexpr std::array<std::string_view, 6> kBonusCaptions{
    "Bonus phase 1 result :", "", "Total bonus result :", "", "+ Extra bonus :", ""};

// Legend entry k shows the size XXL down to XS.
constexpr std::array<std::string_view, 6> kLegendCaptions{"XXL", "XL", "L", "M", "S", "XS"};
// k = 0 gives 6 (XXL) and k = 5 gives 1 (XS), matching kLegendCaptions; k = 6 would reach the
// unused size 0.
constexpr StickSize legendSize(int k) { return static_cast<StickSize>(6 - k); }

struct LineEnds {
    int x1, y1, x2, y2;
};
constexpr std::array<LineEnds, 5> kLines{{
    {720, 0, 720, 10200},
    {2880, 0, 2880, 10200},
    {7800, 0, 7800, 10200},
    {720, 5640, 2880, 5640},
    {7800, 5640, 11040, 5640},
}};

// Collects the controls in the order they are added. Each method returns a reference into the
// vector so that position and size can be chained on; the next add may move the vector's storage,
// so a reference must not be kept past its own statement.
class Builder {
public:
    Control& add(ControlName name, int index, ControlKind kind) {
        Control c;
        c.ref = {name, index};
        c.kind = kind;
        return controls.emplace_back(c);
    }
    Control& button(ControlName name, std::string_view caption, Rgb face) {
        Control& c = add(name, 0, ControlKind::Button);
        c.faceOrBack = {face, false};
        return c.withCaption(caption);
    }
    Control& picture(ControlName name, int index, std::string_view bitmap) {
        Control& c = add(name, index, ControlKind::Picture);
        c.picture = bitmap;
        return c;
    }
    Control& label(ControlName name, int index, std::string_view caption, LabelFont font, Align align) {
        Control& c = add(name, index, ControlKind::Label);
        c.font = font;
        c.align = align;
        return c.withCaption(caption);
    }

    std::vector<Control> controls;
};

}  // namespace

// Creates one control for each entry of kPicturesTopDown and kLabelsTopDown, in an order that says
// nothing about stacking; those two lists hold that. Only the title tiles and the credits call
// shownAtStart, the rest keep what Control starts with.
std::vector<Control> buildWindowDefinition() {
    using enum ControlName;
    Builder b;

    b.button(GameOverButton, "&Continue", kGameOverButtonFace).at(9000, 4440).sized(1815, 495);
    for (ControlName n : {NextRoundButton, NextRoundForStickButton})
        b.button(n, "&Continue to the next round", kNextRoundButtonFace).at(3000, 5760).sized(4695, 375);
    // All five buttons that continue from the middle column share one rectangle, 5760 to 6135,
    // inside the hide bar's 5640 to 6240. In kPicturesTopDown, NextBonusPhaseButton and
    // NextDrawButton come below the asking bar and above the plain one, so the asking bar covers
    // these two and the plain bar does not.
    for (ControlName n : {ExtraBonusRoundButton, NextBonusPhaseButton, NextDrawButton})
        b.button(n, "&Continue", kPhaseButtonFace).at(3000, 5760).sized(4695, 375);

    for (ControlRef bar : {kPlainBar, kAskingBar}) {
        b.picture(HideBar, bar.index, bar == kPlainBar ? "hide-bar-plain" : "hide-bar-asking").at(2880, 5640).sized(4935, 600);
        // back() is the bar just added, so this line has to stay directly behind the add.
        b.controls.back().faceOrBack = {kBarAndLineGreen, false};
    }
    for (int i = 0; i < kTitleTiles; ++i)
        b.picture(TitleTile, i, kTilePictures[i]).at(kBoardTileLeft, boardTileTop(i)).sized(495, 495).shownAtStart(true);
    b.picture(NameCredit, 0, "credit-name").at(8400, 6960).sized(2055, 495).shownAtStart(true);
    b.picture(CopyrightCredit, 0, "credit-copyright").at(8400, 6480).sized(2055, 375).shownAtStart(true);
    b.picture(AuthorsCredit, 0, "credit-authors").at(7920, 8160).sized(3015, 375).shownAtStart(true);
    b.picture(MottoCredit, 0, "credit-motto").at(7920, 8640).sized(3015, 375).shownAtStart(true);
    for (int i = 0; i < 8; ++i) b.picture(PrizeTable, i, kPrizeTableResources[i]).at(3000, 6720).sized(4695, 3375);
    b.picture(PrizeTableHeading, 0, "prize-table-heading").at(3000, 6240).sized(4695, 495);
    for (int i = 0; i < kStickCount; ++i) {
        const int left = i <= 9 ? 3000 + 480 * i : 3240 + 480 * (i - 10);
        // 4680 + 960 = 5640, the hide bar's top edge, so just the part where all sizes look alike
        // stays in sight. A smaller top would bring differing parts of the sticks into view.
        const int top = i <= 9 ? 4680 : 6360;
        const StickSize size = stickSize(i);
        b.picture(Stick, i, pictureOf(size)).at(left, top).sized(kStickWidth, heightOf(size));
    }
    for (int k = 0; k < 6; ++k)
        b.picture(LegendStick, k, pictureOf(legendSize(k))).at(8040 + 480 * k, 480).sized(kStickWidth, heightOf(legendSize(k)));

    b.label(PhaseTitle, 0, "Round phase 1 : 5 sticks", LabelFont::Heavy1425, Align::Centre).at(3000, 5040).sized(4695, 495);
    // Each heading is 240 above its result. The block lies over the draw list's area, so
    // kLabelsTopDown puts the bonus labels above DrawList.
    constexpr std::array<int, 6> bonusTops{3240, 3480, 3960, 4200, 4680, 4920};
    for (int i = 0; i < 6; ++i)
        b.label(BonusLabel, i, kBonusCaptions[i], LabelFont::Default, Align::Centre).at(840, bonusTops[i]).sized(1935, 255);
    b.label(FinalScore, 0, "", LabelFont::Heavy1425, Align::Centre).at(3240, 3840).sized(4455, 495);
    b.label(FinalScoreHeading, 0, "Final score", LabelFont::Heavy1425, Align::Centre).at(3240, 3480).sized(4455, 495);
    b.label(GameOverLabel, 0, "GAME OVER!", LabelFont::Heavy1425, Align::Centre).at(8760, 5040).sized(2055, 495);
    for (int i = 0; i < 12; ++i)
        b.label(DrawList, i, kDrawCaptions[i], LabelFont::Default, Align::Centre)
            .at(840, 2640 + 240 * i)
            .sized(1935, 255)
            .withForeColor(i == 0 ? kCurrentDrawText : kButtonText);
    for (int i = 0; i < 5; ++i) {
        Control& line = b.add(BoardLine, i, ControlKind::Line);
        line.at(kLines[i].x1, kLines[i].y1).sized(kLines[i].x2, kLines[i].y2);
        line.faceOrBack = {kBarAndLineGreen, false};
    }
    constexpr std::array<int, 10> panelTops{6240, 6480, 6840, 7080, 7440, 7680, 8040, 8280, 8640, 8880};
    for (int i = 0; i < 10; ++i)
        b.label(ScorePanel, i, panelCaption(i), LabelFont::Default, Align::Left)
            .at(840, panelTops[i])
            .sized(1935, 255)
            .withForeColor(kPanelText);
    b.label(ResultText, 0, "", LabelFont::Heavy975, Align::Centre).at(3000, 120).sized(4695, 255);
    // The XXL label is wider than the rest but starts 120 further left than its stick, so its
    // middle, 7920 + 307.5, is still that of the stick at 8040 with width 375.
    for (int i = 0; i < 6; ++i)
        b.label(LegendLabel, i, kLegendCaptions[i], LabelFont::Heavy975, Align::Centre)
            .at(i == 0 ? 7920 : 8040 + 480 * i, 120)
            .sized(i == 0 ? 615 : 375, 255);
    for (int i = 0; i < 9; ++i)
        b.label(PhaseList, i, phaseListCaption(i), LabelFont::Default, Align::Left)
            .at(840, i == 0 ? 120 : 480 + 240 * (i - 1))
            .sized(1935, 255)
            .withForeColor(i == 1 ? kCurrentPhaseText : kButtonText);

    // controls is a member of b, so a plain return would copy it; the move hands over the storage.
    return std::move(b.controls);
}

}  // namespace kelvora
