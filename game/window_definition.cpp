/*
 * Builds the list of controls the window begins with, each with its place, size, caption or
 * picture and colours. buildWindowDefinition walks the tables below and adds each control through
 * a Builder, whose helpers return the new entry so that further settings can be chained onto it.
 * Elements of a control array share a name and differ by index, so the table lengths and loop
 * bounds must agree with kArraySizes in the header. The order of adding is not the stacking order,
 * which the header lists separately.
 */
#include "game/window_definition.h"

#include <array>
#include <string>

#include "game/sticks.h"

namespace kelvora {

namespace {

// Resource names of the title tiles and prize tables, one per index.
constexpr std::array<std::string_view, 17> kTilePictures{
    "tile-00", "tile-01", "tile-02", "tile-03", "tile-04", "tile-05", "tile-06", "tile-07", "tile-08",
    "tile-09", "tile-10", "tile-11", "tile-12", "tile-13", "tile-14", "tile-15", "tile-16"};
constexpr std::array<std::string_view, 8> kChancePictures{
    "chance-0", "chance-1", "chance-2", "chance-3", "chance-4", "chance-5", "chance-6", "chance-7"};

// The index is the number of draws already finished: after the first draw, Cmdcontinue_Click moves
// the highlight from entry 0 to entry 1. Entries 10 and 11 serve the extra draws.
constexpr std::array<std::string_view, 12> kDrawCaptions{
    "1st draw", "2nd draw", "3rd draw", "4th draw", "5th draw", "6th draw",
    "7th draw", "8th draw", "9th draw", "10th draw", "Extra draw", "2nd extra draw"};

// Entry 0 is the heading; from 1 on the index equals phasenumber, so bonus phase 1, which runs as
// phase 6, is entry 6. Reordering would light the wrong phase.
constexpr std::array<std::string_view, 9> kPhaseCaptions{
    "Round and bonus phases :",  " Round phase 1 : 5 sticks", " Round phase 2 : 4 sticks",
    " Round phase 3 : 3 sticks", " Round phase 4 : 2 sticks", " Round phase 5 : Double",
    " Bonus phase 1 : Score",    " Bonus phase 2 : Special",  " Bonus phase 3 : Extra"};

// Headings at even indexes, values at odd ones. The last value must match the hiscore that
// Form_Load sets, because closeGame rewrites it only when beaten.
constexpr std::array<std::string_view, 10> kPanelCaptions{
    "Points from this round :", " 0", "Points from earlier rounds :", " 0", "Round number :",
    " 1", "Free game - sticks :", " 0", "Hi-score :", " 10000"};

constexpr std::array<std::string_view, 6> kBonusCaptions{
    "Bonus phase 1 result :", "", "Total bonus result :", "", "+ Extra bonus :", ""};

// Largest first, so entry i names sticktype 6 - i.
constexpr std::array<std::string_view, 6> kLegendCaptions{"XXL", "XL", "L", "M", "S", "XS"};

// Two end points in window coordinates, not a corner and a size.
struct LineEnds {
    int x1, y1, x2, y2;
};
// Three upright lines divide the window into strips; the last two cross the left and right strips
// at 5640.
constexpr std::array<LineEnds, 5> kLines{{
    {720, 0, 720, 10200},
    {2880, 0, 2880, 10200},
    {7800, 0, 7800, 10200},
    {720, 5640, 2880, 5640},
    {7800, 5640, 11040, 5640},
}};

class Builder {
public:
    Control& add(ControlName name, int index, ControlKind kind) {
        Control c;
        c.ref = {name, index};
        c.kind = kind;
        // The reference lasts only until the next add, which may make the vector reallocate, so
        // callers finish a control before they start another.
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

std::vector<Control> buildWindowDefinition() {
    using enum ControlName;
    Builder b;

    b.button(Cmdgameover, "&Continue", kRedFace).at(9000, 4440).sized(1815, 495);
    // The five Continue buttons of play share one spot, so showing two at once would leave only
    // the upper one visible.
    b.button(Cmdcontinue5, "&Continue to the next round", kGreenFace).at(3000, 5760).sized(4695, 375);
    b.button(Cmdcontinue4, "&Continue to the next round", kGreenFace).at(3000, 5760).sized(4695, 375);
    for (ControlName n : {Cmdcontinue3, Cmdcontinue2, Cmdcontinue})
        b.button(n, "&Continue", kOrangeFace).at(3000, 5760).sized(4695, 375);

    for (int i = 0; i < 2; ++i) {
        b.picture(Pichidebar, i, i == 0 ? "hidebar-plain" : "hidebar-ask").at(2880, 5640).sized(4935, 600);
        // back() is the bar added on the line above; another add in between would colour the wrong
        // control.
        b.controls.back().faceOrBack = {kBoardGreen, false};
    }
    for (int i = 0; i < 17; ++i) {
        // These are the board positions from boardlayout; Form_Load calls titlelayout, which moves
        // the tiles to the title row.
        const int top = i <= 10 ? 360 + 480 * i : i <= 14 ? 6120 + 480 * (i - 11) : 8520 + 480 * (i - 15);
        b.picture(Picots, i, kTilePictures[i]).at(120, top).sized(495, 495).shownAtStart(true);
    }
    b.picture(Picvesk, 0, "credit-vesk").at(8400, 6960).sized(2055, 495).shownAtStart(true);
    b.picture(Piccopyr, 0, "credit-copyr").at(8400, 6480).sized(2055, 375).shownAtStart(true);
    b.picture(Picwritten, 0, "credit-written").at(7920, 8160).sized(3015, 375).shownAtStart(true);
    b.picture(Picnuro, 0, "credit-nuro").at(7920, 8640).sized(3015, 375).shownAtStart(true);
    // All eight pictures lie on the same spot, so one at a time can be seen.
    for (int i = 0; i < 8; ++i) b.picture(Picchance, i, kChancePictures[i]).at(3000, 6720).sized(4695, 3375);
    b.picture(Picchanceots, 0, "chance-heading").at(3000, 6240).sized(4695, 495);
    for (int i = 0; i < kStickCount; ++i) {
        // Sticks 0 to 9 form the upper row and 10 to 17 the lower, shifted by half a step: stick 9
        // is at 7320, stick 10 at 3240.
        const int left = i <= 9 ? 3000 + 480 * i : 3240 + 480 * (i - 10);
        const int top = i <= 9 ? 4680 : 6360;
        // Types run from 1 to 6, so the unused slot 0 of the picture and height tables is never
        // read.
        const int type = sticktypeof(i);
        b.picture(Picstick, i, kStickPicture[type]).at(left, top).sized(kStickWidth, kStickHeight[type]);
    }
    for (int i = 0; i < 6; ++i)
        b.picture(Pictikku, i, kStickPicture[6 - i]).at(8040 + 480 * i, 480).sized(kStickWidth, kStickHeight[6 - i]);

    b.label(Lblvaihe, 0, "Round phase 1 : 5 sticks", LabelFont::Heavy1425, Align::Centre).at(3000, 5040).sized(4695, 495);
    constexpr std::array<int, 6> bonusTops{3240, 3480, 3960, 4200, 4680, 4920};
    for (int i = 0; i < 6; ++i)
        b.label(Lblbonustulos1, i, kBonusCaptions[i], LabelFont::Default, Align::Centre).at(840, bonusTops[i]).sized(1935, 255);
    b.label(Lblfinal2, 0, "", LabelFont::Heavy1425, Align::Centre).at(3240, 3840).sized(4455, 495);
    b.label(Lblfinal1, 0, "Final score", LabelFont::Heavy1425, Align::Centre).at(3240, 3480).sized(4455, 495);
    b.label(Lblgameover, 0, "GAME OVER!", LabelFont::Heavy1425, Align::Centre).at(8760, 5040).sized(2055, 495);
    for (int i = 0; i < 12; ++i)
        b.label(Lbldraw, i, kDrawCaptions[i], LabelFont::Default, Align::Centre)
            .at(840, 2640 + 240 * i)
            .sized(1935, 255)
            .withForeColor(i == 0 ? kYellow : kButtonText);
    for (int i = 0; i < 5; ++i) {
        Control& line = b.add(Line1, i, ControlKind::Line);
        line.at(kLines[i].x1, kLines[i].y1).sized(kLines[i].x2, kLines[i].y2);
        line.faceOrBack = {kBoardGreen, false};
    }
    constexpr std::array<int, 10> panelTops{6240, 6480, 6840, 7080, 7440, 7680, 8040, 8280, 8640, 8880};
    for (int i = 0; i < 10; ++i)
        b.label(Lbltilanne, i, kPanelCaptions[i], LabelFont::Default, Align::Left)
            .at(840, panelTops[i])
            .sized(1935, 255)
            .withForeColor(kRedText);
    b.label(Lbltulos, 0, "", LabelFont::Heavy975, Align::Centre).at(3000, 120).sized(4695, 255);
    // "XXL" needs a wider label, so it starts further left: 7920 plus half of 615 gives the same
    // centre, 8227.5, as its stick at 8040 with width 375.
    for (int i = 0; i < 6; ++i)
        b.label(Lbltikkutyyppi, i, kLegendCaptions[i], LabelFont::Heavy975, Align::Centre)
            .at(i == 0 ? 7920 : 8040 + 480 * i, 120)
            .sized(i == 0 ? 615 : 375, 255);
    for (int i = 0; i < 9; ++i)
        b.label(Lblphase, i, kPhaseCaptions[i], LabelFont::Default, Align::Left)
            .at(840, i == 0 ? 120 : 480 + 240 * (i - 1))
            .sized(1935, 255)
            .withForeColor(i == 1 ? kCyan : kButtonText);

    // A member of a local object is not moved implicitly on return; without std::move the whole
    // vector would be copied.
    return std::move(b.controls);
}

}  // namespace kelvora
