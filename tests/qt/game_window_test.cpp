// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on the offscreen platform: what it paints, read back pixel by
// pixel, and what real key presses and mouse clicks do to the game. The
// window's clock is a number the test moves on, so every tick comes exactly
// when the test says; one test lets real time run on the window's own timer.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen/event_source.h"
#include "flow/game.h"
#include "rules/random_source.h"
#include "rules/sticks.h"
#include "qt/board_widget.h"
#include "qt/fonts.h"
#include "qt/game_window.h"
#include "qt/twips.h"
#include "qt_test_main.h"

namespace kelvora::gui {
namespace {

using enum ControlName;

// The longest any wait on the event loop may take. It only ends a run that
// is broken: a slow one, under a sanitizer on a loaded machine, stays well
// inside it, so no result depends on the machine's speed.
constexpr int kPatienceMs = 60'000;

// Flat areas are compared with these exact colours; lettering, whose edges may be blended, goes
// through the looser tests below.
constexpr QRgb kBackgroundPixel = qRgb(0, 176, 255);
constexpr QRgb kGreenPixel = qRgb(0, 255, 0);
constexpr QRgb kOrangePixel = qRgb(255, 128, 0);

bool isYellow(QRgb p) { return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) < 40; }
bool isDark(QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }

// RGB32 is the format render() gives too, so the two images can be compared directly. A name with
// no bitmap gives a null image, which expectPictureAt checks for.
QImage picture(const QString& name) {
    return QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_RGB32);
}

// Columns and rows of a box of an image that hold pixels passing a test.
struct Ink {
    // The edges start turned inside out, so the first pixel found sets all four. While count is 0
    // they mean nothing: ask empty() before using them.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, count = 0;
    bool empty() const { return count == 0; }
};

// Scans the box row by row. The edges it gives are inclusive, so ink from column 3 to column 7 is
// 7 - 3 + 1 = 5 wide.
template <typename Test>
Ink inkIn(const QImage& image, QRect box, Test test) {
    Ink ink;
    // Cuts the box to the image, since QImage::pixel must not be asked for a point outside it. A
    // box wholly outside leaves nothing to scan and gives empty ink.
    box &= image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (test(image.pixel(x, y))) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
    return ink;
}

// Remembers, for each paint of the board, a value of the game read at that
// moment.
class PaintLog : public QObject {
public:
    // An event filter runs before the widget handles the event, so the value read is the one about
    // to be painted. Qt drops the filter by itself when the log is destroyed. What read refers to
    // must outlive the log.
    PaintLog(QWidget* widget, std::function<int()> read) : read_(std::move(read)) {
        widget->installEventFilter(this);
    }
    std::vector<int> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen.push_back(read_());
        return false;
    }

private:
    std::function<int()> read_;
};

// A game in its window, shown, on a clock the test moves by hand: the
// session of one player.
class Session {
public:
    // The clock given to the window reads now alone until letRealTimeRun, so time stands still
    // between a test's own steps.
    Session() : window(game.screen(), events, [this] { return now + (realTime ? sinceStart.elapsed() : 0); }) {
        window.show();
        // The fatal ASSERT macros return and so cannot be used in a constructor; ADD_FAILURE
        // records the failure and goes on.
        if (!QTest::qWaitForWindowExposed(&window, kPatienceMs)) ADD_FAILURE() << "the window never showed";
    }

    const ScreenModel& screen() const { return game.screen(); }
    const Control& control(ControlRef ref) const { return screen()(ref); }
    const Control& control(ControlName name, int index = 0) const { return screen()(name, index); }
    QImage render() const { return window.board()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Moves the clock on and lets the window's tick timer do its work.
    void advanceTo(std::int64_t ms) {
        // now must change first, because delivering the ticks reads the clock.
        now = ms;
        window.deliverDueTicks();
    }
    void clickPixel(QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window.board(), button, {}, pixel);
    }

    // Start, then the phase's title wait, up to the pick.
    void startAndAwaitPick() {
        // F2 is the key of Start, and 2000 ms is the length of the title wait, so the sticks lie
        // ready for a pick afterwards.
        QTest::keyClick(&window, Qt::Key_F2);
        advanceTo(now + 2000);
    }
    std::optional<int> firstShownStick() const {
        for (int i = 0; i < kStickCount; ++i)
            if (control(Stick, i).visible()) return i;
        return std::nullopt;
    }
    // Clicks the first stick of the draw near its top, which the bar leaves
    // in sight, and tells which it was.
    std::optional<int> pickFirstStick() {
        const std::optional<int> stick = firstShownStick();
        if (stick) {
            const QRect box = pixelRect(control(Stick, *stick));
            // Five pixels down is inside the stick; further down the bar would take the click.
            clickPixel({box.center().x(), box.top() + 5});
        }
        return stick;
    }

    // From the start to the first draw's Continue: the first stick picked
    // and risen.
    void playToContinue() {
        startAndAwaitPick();
        if (!pickFirstStick()) ADD_FAILURE() << "no stick to pick";
        // A rise takes 36 ticks of 15 ms, 540 ms in all, so 1000 ms brings it to its end.
        advanceTo(now + 1000);
        if (!control(NextDrawButton).visible()) ADD_FAILURE() << "no Continue after the pick";
    }

    // The clock reads `now`, plus the real time since the start once the
    // test lets real time run.
    void letRealTimeRun() {
        // The timer starts before the flag is set, as the clock reads it from then on. It starts
        // at zero, so the clock goes on from now without a jump.
        sinceStart.start();
        realTime = true;
    }

    std::int64_t now = 0;
    bool realTime = false;
    QElapsedTimer sinceStart;
    // The members below are built in this order and destroyed in reverse. Game is built on chance,
    // EventSource on game, and the window on both the game's screen and the events, so the window
    // must stay last.
    LcgSource chance;
    Game game{chance};
    EventSource events{game};
    GameWindow window;
};

// The painted box of a picture control shows its bitmap as it is, from the
// control's top-left corner and cut at the control's size, or at the first
// `rows` rows where an upper control covers the rest.
void expectPictureAt(const QImage& render, const Control& c, const std::string& what, int rows = INT_MAX) {
    // The cut to rows lets a stick partly under the bar be compared by the part in sight. The
    // ASSERT below leaves this helper only; the test that called it goes on.
    QRect box = pixelRect(c);
    box.setHeight(std::min(box.height(), rows));
    const QImage bitmap = picture(QString::fromUtf8(c.picture.data(), qsizetype(c.picture.size())));
    ASSERT_FALSE(bitmap.isNull()) << what << ": no bitmap " << c.picture;
    EXPECT_EQ(render.copy(box), bitmap.copy(0, 0, box.width(), box.height())) << what << " at " << box.x() << ","
                                                                              << box.y();
}

TEST(TwipsToPixels, RoundsToTheNearestPixelAndAPixelStandsForItsMiddle) {
    struct Case {
        int twips, pixels;
    };
    // A pixel is 15 twips. 7 is less than half of that and gives 0, 8 gives 1; 22 / 15 is 1.47 and
    // gives 1, 23 / 15 is 1.53 and gives 2. The last two are the board's 734 and 680 pixels.
    for (Case c : {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{15, 1}, Case{22, 1}, Case{23, 2}, Case{4680, 312},
                   Case{5055, 337}, Case{11010, 734}, Case{10200, 680}})
        EXPECT_EQ(pixelsFromTwips(c.twips), c.pixels) << c.twips << " twips";
    // The middle of pixel n is at 15 n + 7: pixel 376 is at 5640 + 7 = 5647 and pixel 312 at 4680
    // + 7 = 4687.
    EXPECT_EQ(twipsFromPixel({0, 0}), QPoint(7, 7));
    EXPECT_EQ(twipsFromPixel({376, 312}), QPoint(5647, 4687));
}

TEST(Fonts, TheLabelFacesAreCompiledInAndSizedAtTwentyPixelsToFifteenPoints) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/fonts/Lato-Black.ttf")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/fonts/Lato-Regular.ttf")));
    const QFont board = boardFont();
    EXPECT_EQ(board.pixelSize(), 11);
    // QFont says what was asked for, QFontInfo what Qt really uses, so a face that failed to load
    // shows up here as another family.
    EXPECT_EQ(QFontInfo(board).family(), QStringLiteral("Lato"));
    EXPECT_EQ(QFontInfo(board).weight(), QFont::Normal);
    EXPECT_EQ(labelFont(LabelFont::Default, board), board);
    struct Case {
        LabelFont font;
        int pixels;
    };
    // At 20 pixels to 15 points, 14.25 points come to 19 pixels and 9.75 points to 13.
    for (Case c : {Case{LabelFont::Heavy1425, 19}, Case{LabelFont::Heavy975, 13}}) {
        const QFont font = labelFont(c.font, board);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        const QFontInfo used(font);
        EXPECT_EQ(used.weight(), QFont::Black) << used.family().toStdString();
        // Either face passes, so the outcome does not depend on whether the machine has Arial
        // Black installed.
        EXPECT_TRUE(used.family() == QStringLiteral("Arial Black") || used.family().startsWith(QStringLiteral("Lato")))
            << used.family().toStdString();
    }
}

TEST(Fonts, TheDefaultLabelsAreLatoSemiboldAtElevenPixelsAntialiasedAndDrawnInTheirTextColourAlone) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/fonts/Lato-Semibold.ttf")));
    const QFont label = defaultLabelFont();
    EXPECT_EQ(label.pixelSize(), boardFont().pixelSize());
    const QFontInfo used(label);
    EXPECT_EQ(used.family(), QStringLiteral("Lato"));
    EXPECT_EQ(used.weight(), QFont::DemiBold);
    EXPECT_EQ(used.styleName(), QStringLiteral("Semibold"));
    EXPECT_FALSE(label.styleStrategy() & QFont::NoAntialias);
    EXPECT_EQ(label.hintingPreference(), QFont::PreferVerticalHinting);
    EXPECT_EQ(label.letterSpacingType(), QFont::AbsoluteSpacing);
    EXPECT_EQ(label.letterSpacing(), -1.0 / 16);

    // Over the board's blue, every pixel stays blue or is the text's cyan:
    // no blend of the two, also at twice the pixels.
    for (qreal ratio : {1.0, 2.0}) {
        QImage image((QSizeF(129, 17) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(kBackgroundPixel);
        QPainter painter(&image);
        drawDefaultLabelText(painter, QRect(0, 0, 129, 17), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             QStringLiteral(" Round phase 1 : 5 sticks"), QColor(0, 255, 255));
        painter.end();
        int cyan = 0, other = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == qRgb(0, 255, 255))
                    ++cyan;
                else if (p != kBackgroundPixel)
                    ++other;
            }
        EXPECT_GE(cyan, 150 * ratio * ratio) << "at " << ratio << " device pixels a pixel";
        EXPECT_EQ(other, 0) << "at " << ratio << " device pixels a pixel";
    }
}

// How far the ink of a caption reaches as a default label draws it from
// the left edge of a box wider than any caption: the columns up to its
// last inked one, all of which a label's box must hold.
int inkReach(const std::string& caption) {
    QImage image(400, 17, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawDefaultLabelText(painter, image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(caption), Qt::black);
    painter.end();
    const Ink ink = inkIn(image, image.rect(), [](QRgb p) { return p != qRgb(255, 255, 255); });
    return ink.empty() ? 0 : ink.right + 1;
}

TEST(Fonts, EveryCaptionOfTheLeftColumnFitsItsBox) {
    Session s;
    QTest::keyClick(&s.window, Qt::Key_F2);
    // The captions of the left column as the board shows them, and the
    // widest number a panel value could come to in a long game.
    std::vector<const Control*> labels;
    for (ControlName name : {PhaseList, DrawList, ScorePanel, BonusLabel})
        for (int i = 0; i < ScreenModel::arraySize(name); ++i) labels.push_back(&s.control(name, i));
    int widest = 0;
    for (const Control* label : labels) {
        ASSERT_EQ(label->font, LabelFont::Default);
        const int box = pixelRect(*label).width();
        ASSERT_EQ(box, 129);
        const int ink = inkReach(label->caption());
        widest = std::max(widest, ink);
        EXPECT_LE(ink, box) << nameOf(label->ref.name) << "(" << label->ref.index << ") \"" << label->caption() << "\"";
    }
    EXPECT_GE(widest, 120) << "the widest caption, \"Points from earlier rounds :\", was measured";
    EXPECT_LE(inkReach(" 999 999 999"), 129) << "a nine-digit score";
}

// A label of the board painted with no other label shown, as the game
// shows it: the pixels of its box.
QImage paintedAlone(ScreenModel screen, ControlRef label) {
    for (ControlRef ref : ScreenModel::labelsTopDown()) screen(ref).hide();
    screen(label).show();
    BoardWidget board(screen);
    board.resize(board.sizeHint());
    return board.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(pixelRect(screen(label)));
}

// The gaps in the ink of a caption painted in its box: the runs of columns
// with no ink between its first and last inked column. A run that takes in
// part of the blank between two words, where drawText lays that blank out,
// is the gap between those words; any other lies between two letters of
// the word it falls in.
struct CaptionGaps {
    std::vector<QString> words;
    std::vector<int> betweenWords;          // after each word but the last: the widest run there, 0 if none
    std::vector<std::vector<int>> inWords;  // each word's runs between its letters
};

CaptionGaps gapsOf(const QImage& box, QRgb background, const QString& caption, int flags) {
    CaptionGaps gaps;
    std::vector<std::pair<int, int>> spans;  // each word's characters, [first, end)
    for (int i = 0; i < caption.size();) {
        if (caption[i] == u' ') {
            ++i;
            continue;
        }
        int end = i;
        while (end < caption.size() && caption[end] != u' ') ++end;
        spans.push_back({i, end});
        gaps.words.push_back(caption.mid(i, end - i));
        i = end;
    }
    if (spans.empty()) return gaps;
    gaps.betweenWords.assign(spans.size() - 1, 0);
    gaps.inWords.resize(spans.size());

    const QFont font = defaultLabelFont();
    const qreal start = QFontMetricsF(font).boundingRect(QRectF(box.rect()), flags, caption).left();
    QTextLayout layout(caption, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(INT_MAX / 256);  // one line, however long
    layout.endLayout();
    const auto xOf = [&](int character) { return start + line.cursorToX(character); };

    std::vector<bool> inked(box.width(), false);
    for (int x = 0; x < box.width(); ++x)
        for (int y = 0; y < box.height(); ++y) inked[x] = inked[x] || box.pixel(x, y) != background;
    const auto first = std::find(inked.begin(), inked.end(), true) - inked.begin();
    const auto last = inked.rend() - std::find(inked.rbegin(), inked.rend(), true) - 1;
    for (auto x = first; x < last;) {
        if (inked[x]) {
            ++x;
            continue;
        }
        auto end = x;  // the run takes columns [x, end)
        while (!inked[end]) ++end;
        const int width = int(end - x);
        bool betweenWords = false;
        for (std::size_t w = 0; w + 1 < spans.size(); ++w)
            if (x < xOf(spans[w + 1].first) && end > xOf(spans[w].second)) {
                gaps.betweenWords[w] = std::max(gaps.betweenWords[w], width);
                betweenWords = true;
            }
        const qreal middle = (x + end) / 2.0;
        for (std::size_t w = 0; w < spans.size() && !betweenWords; ++w)
            if (middle >= xOf(spans[w].first) && middle < xOf(spans[w].second)) gaps.inWords[w].push_back(width);
        x = end;
    }
    return gaps;
}

TEST(Fonts, EachGapBetweenWordsOfADefaultLabelIsWiderThanEveryGapBetweenLettersOfTheWordsBesideIt) {
    Session s;
    QTest::keyClick(&s.window, Qt::Key_F2);
    // Every label in the default font with the caption the game gives it:
    // the left column as F2 shows it, and the captions shown later in a
    // game (the third bonus phase, the extra draws, the bonus labels).
    int blanks = 0;
    for (const Control& label : s.screen().controls()) {
        if (label.kind != ControlKind::Label || label.font != LabelFont::Default || label.caption().empty()) continue;
        const std::string what = std::string(nameOf(label.ref.name)) + "(" + std::to_string(label.ref.index) + ") \"" +
                                 label.caption() + "\"";
        const int flags =
            (label.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine;
        const Rgb back = label.faceOrBack.rgb;
        const CaptionGaps gaps = gapsOf(paintedAlone(s.screen(), label.ref), qRgb(back.r, back.g, back.b),
                                        QString::fromStdString(label.caption()), flags);
        for (std::size_t w = 0; w < gaps.betweenWords.size(); ++w) {
            ++blanks;
            int widest = 0;
            for (std::size_t beside : {w, w + 1})
                for (int letters : gaps.inWords[beside]) widest = std::max(widest, letters);
            EXPECT_GT(gaps.betweenWords[w], widest)
                << what << ": " << gaps.betweenWords[w] << " blank columns between \"" << gaps.words[w].toStdString()
                << "\" and \"" << gaps.words[w + 1].toStdString() << "\", " << widest
                << " between two of their letters";
        }
    }
    EXPECT_GE(blanks, 78) << "the blanks between the words of the 34 captions were measured";
}

// A label's text pixels, those of its box that differ from its background,
// and how many of them are exactly its text colour.
struct TextPixels {
    int text = 0;
    int exact = 0;
};
// Walks the label's box and takes each pixel that is not exactly the background as text. A pixel
// blended between the two colours counts in text but not in exact, so the ratio of the two tells
// how much of the highlight colour reaches the screen.
TextPixels textPixels(const QImage& render, const Control& label) {
    const Rgb back = label.faceOrBack.rgb, fore = label.foreColor().rgb;
    TextPixels pixels;
    const QRect box = pixelRect(label);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = render.pixel(x, y);
            if (p == qRgb(back.r, back.g, back.b)) continue;
            ++pixels.text;
            if (p == qRgb(fore.r, fore.g, fore.b)) ++pixels.exact;
        }
    return pixels;
}

TEST(Highlights, EachHighlightedLabelShowsItsOwnColourInAtLeastHalfItsTextPixels) {
    Session s;
    QTest::keyClick(&s.window, Qt::Key_F2);
    const QImage render = s.render();
    struct Case {
        const char* what;
        ControlRef label;
        TextColour colour;
    };
    for (const Case& c : {Case{"the current phase", phaseEntry(1), kCurrentPhaseText},
                          Case{"the current draw", drawEntry(1), kCurrentDrawText},
                          Case{"a score panel caption", panelCaption(PanelRow::RoundScore), kPanelText},
                          Case{"the hi-score", panelValue(PanelRow::HiScore), kPanelText}}) {
        const Control& label = s.control(c.label);
        ASSERT_EQ(label.foreColor(), c.colour) << c.what;
        const TextPixels pixels = textPixels(render, label);
        // With nothing painted both counts are 0 and the check for half would hold, so a minimum
        // comes first.
        EXPECT_GE(pixels.text, 60) << c.what << ": \"" << label.caption() << "\" is painted";
        // Half without a division: 30 exact pixels of 60 pass, 29 do not.
        EXPECT_GE(2 * pixels.exact, pixels.text) << c.what << ": " << pixels.exact << " of " << pixels.text
                                                 << " text pixels in the exact colour";
    }
}

TEST(Window, HasTheDesignsClientAreaAndKeepsControlsInPlaceWhenResized) {
    Session s;
    EXPECT_EQ(s.window.windowTitle(), QStringLiteral("Kelvora"));
    EXPECT_EQ(s.window.centralWidget(), s.window.board());
    EXPECT_EQ(s.window.board()->size(), QSize(734, 680));
    const QList<QSize> iconSizes = s.window.windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)) && iconSizes.contains(QSize(16, 16)));

    // The window's own size may include more than the board, so it grows by a difference: 734 +
    // 100 = 834 and 680 + 80 = 760.
    s.window.resize(s.window.width() + 100, s.window.height() + 80);
    // The new size reaches the board through the event loop, hence the wait and not a plain check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.window.board()->size() == QSize(834, 760); }, kPatienceMs));
    QImage render = s.render();
    EXPECT_EQ(render.pixel(800, 740), kBackgroundPixel) << "more background to the right and below";
    expectPictureAt(render, s.control(TitleTile, 16), "last title tile");

    s.window.resize(400, 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.window.board()->width() <= 400; }, kPatienceMs));
    render = s.render();
    expectPictureAt(render, s.control(TitleTile, 0), "first title tile");
}

TEST(FramePlacement, CentresTheFrameInTheFreeAreaButKeepsItsTopLeftCornerInside) {
    struct Case {
        QRect area;
        QSize frame;
        QPoint at;
    };
    // The gap is halved and rounded down: (1280 - 738) / 2 = 271 and (1024 - 705) / 2 = 159.5, so
    // 159. The area's own corner is added, as in 30 + 144 = 174. Where the frame is larger than
    // the area the gap counts as 0, in each direction by itself.
    for (const Case& c : {
             Case{{0, 0, 1280, 1024}, {738, 705}, {271, 159}},    // fits: centred
             Case{{0, 30, 1280, 994}, {738, 705}, {271, 174}},    // below a panel
             Case{{-1280, 0, 1280, 1024}, {738, 705}, {-1009, 159}},  // a screen left of the first
             Case{{0, 0, 738, 705}, {738, 705}, {0, 0}},          // exactly the area
             Case{{0, 0, 800, 600}, {700, 705}, {50, 0}},         // too tall only: centred across
             Case{{0, 0, 640, 900}, {738, 705}, {0, 97}},         // too wide only: centred down
             Case{{0, 0, 640, 512}, {1476, 1410}, {0, 0}},        // too large: the area's top-left
             Case{{100, 50, 640, 512}, {1476, 1410}, {100, 50}},
         }) {
        EXPECT_EQ(framePlacement(c.area, c.frame), c.at)
            << c.frame.width() << "x" << c.frame.height() << " in " << c.area.x() << "," << c.area.y() << " "
            << c.area.width() << "x" << c.area.height();
    }
}

TEST(TitleScreen, ShowsTheTilesWhereTheGamePutsThemAndNothingRunsUntilInput) {
    Session s;
    const QImage render = s.render();
    EXPECT_EQ(render.pixel(5, 5), kBackgroundPixel);
    EXPECT_EQ(render.pixel(700, 100), kBackgroundPixel);
    for (int i : {0, 5, 10, 11, 14, 15, 16}) {
        const Control& tile = s.control(TitleTile, i);
        const std::string what = "TitleTile(" + std::to_string(i) + ")";
        // Comparing with the bitmap alone would pass if the bitmap itself were blank; the count of
        // yellow pixels rules that out.
        EXPECT_GT(inkIn(render, pixelRect(tile), isYellow).count, 20) << what << ": yellow lettering";
        expectPictureAt(render, tile, what);
    }
    for (ControlName credit : {CopyrightCredit, NameCredit, AuthorsCredit, MottoCredit})
        expectPictureAt(render, s.control(credit), "credit");

    EXPECT_TRUE(s.window.menuAction(MenuName::Start)->isEnabled());
    EXPECT_FALSE(s.window.menuAction(MenuName::Stop)->isEnabled());
    EXPECT_TRUE(s.window.menuAction(MenuName::Exit)->isEnabled());
    EXPECT_FALSE(s.window.tickTimer().isActive()) << "the idle timer's ticks wake nothing";

    // Paints still waiting from the window's showing are let out first, so that the log holds what
    // the click causes.
    QCoreApplication::processEvents();
    PaintLog paints(s.window.board(), [] { return 0; });
    s.now = 5000;
    s.clickPixel({5, 5});
    QCoreApplication::processEvents();
    EXPECT_TRUE(paints.seen.empty()) << "a click on nothing changes nothing, so nothing is painted";
    EXPECT_FALSE(s.window.tickTimer().isActive());
}

TEST(StartWithF2, PaintsTheBoardAndTurnsTheMenuOver) {
    Session s;
    QTest::keyClick(&s.window, Qt::Key_F2);
    ASSERT_TRUE(s.control(PhaseTitle).visible()) << "F2 chose Start";
    EXPECT_FALSE(s.window.menuAction(MenuName::Start)->isEnabled());
    EXPECT_TRUE(s.window.menuAction(MenuName::Stop)->isEnabled());
    EXPECT_TRUE(s.window.menuAction(MenuName::Exit)->isEnabled());
    EXPECT_TRUE(s.window.tickTimer().isActive());
    EXPECT_EQ(s.window.tickTimer().interval(), 2000) << "armed for the title wait's one tick";

    const QImage render = s.render();
    expectPictureAt(render, s.control(LegendStick, 0), "legend XXL stick");
    expectPictureAt(render, s.control(LegendStick, 5), "legend XS stick");
    expectPictureAt(render, s.control(prizeTable(1)), "prize table");
    expectPictureAt(render, s.control(PrizeTableHeading), "prize table heading");
    expectPictureAt(render, s.control(TitleTile, 3), "tile down the left strip");
    const QRect bar = pixelRect(s.control(kPlainBar));
    EXPECT_EQ(render.pixel(bar.center()), kGreenPixel) << "hide bar";

    // The lines run from (X1, Y1) to (X2, Y2).
    EXPECT_EQ(render.pixel(48, 10), kGreenPixel) << "BoardLine(0)";
    EXPECT_EQ(render.pixel(49, 10), kBackgroundPixel) << "lines are one pixel wide";
    EXPECT_EQ(render.pixel(520, 600), kGreenPixel) << "BoardLine(2)";
    EXPECT_EQ(render.pixel(100, 376), kGreenPixel) << "BoardLine(3)";
    EXPECT_EQ(render.pixel(100, 377), kBackgroundPixel);

    // The phase title: heavy dark letters centred from the top of its box.
    const QRect title = pixelRect(s.control(PhaseTitle));
    const Ink heading = inkIn(render, title, isDark);
    ASSERT_FALSE(heading.empty()) << "PhaseTitle's caption";
    // The blank left of the ink is compared with the blank right of it; two pixels of difference
    // leave room for an odd width and for the letters' side gaps.
    EXPECT_LE(std::abs((heading.left - title.left()) - (title.right() - heading.right)), 2) << "centred";
    EXPECT_LE(heading.top - title.top(), 6) << "from the top";
    EXPECT_GE(heading.bottom - heading.top + 1, 15) << "in the 19-pixel heavy face";

    // The phase list: left-aligned, the current phase in cyan.
    const QRect list = pixelRect(s.control(phaseEntry(0)));
    const Ink listInk = inkIn(render, list, isDark);
    ASSERT_FALSE(listInk.empty());
    EXPECT_LE(listInk.left - list.left(), 2) << "left-aligned";
    // The tests for cyan, yellow and red take a range of values, and a few pixels are enough: the
    // Highlights test checks the exact colours.
    const auto cyanish = [](QRgb p) { return qRed(p) < 40 && qGreen(p) > 235 && qBlue(p) > 235; };
    EXPECT_GT(inkIn(render, pixelRect(s.control(phaseEntry(1))), cyanish).count, 5) << "PhaseList(1) in cyan";
    // The entry next to it has none, so the colour marks the current phase and not the whole list.
    EXPECT_EQ(inkIn(render, pixelRect(s.control(phaseEntry(2))), cyanish).count, 0);
    const auto yellowish = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80; };
    EXPECT_GT(inkIn(render, pixelRect(s.control(drawEntry(1))), yellowish).count, 5) << "1st draw in yellow";
    const auto reddish = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 120; };
    EXPECT_GT(inkIn(render, pixelRect(s.control(panelValue(PanelRow::HiScore))), reddish).count, 5) << "the hi-score in red";
}

TEST(Pick, AClickOnAStickAboveTheBarStartsItsRiseAndOneAtOrBelowTheBarsEdgeDoesNot) {
    struct Case {
        const char* where;
        int row;  // relative to the top of the stick, in pixels
        bool rises;
    };
    const int stickTop = pixelsFromTwips(kLayTop);
    // 5640 / 15 = 376 is the bar's first row, so the last row that still hits a stick is 375.
    const int barTop = 5640 / ScreenModel::kTwipsPerPixel;
    for (Case c : {Case{"just above the stick", -1, false}, Case{"the stick's top row", 0, true},
                   Case{"the stick's last row above the bar", barTop - 1 - stickTop, true},
                   Case{"the bar's top edge", barTop - stickTop, false},
                   Case{"further down the bar", barTop + 20 - stickTop, false}}) {
        // A new game for each case, since a rise begun in one would change what the next click
        // finds.
        Session s;
        s.startAndAwaitPick();
        EXPECT_FALSE(s.window.tickTimer().isActive()) << c.where << ": nothing runs while the pick is awaited";
        const std::optional<int> stick = s.firstShownStick();
        ASSERT_TRUE(stick) << "the draw laid out its sticks";
        const QRect box = pixelRect(s.control(Stick, *stick));
        ASSERT_EQ(box.top(), stickTop);
        s.clickPixel({box.center().x(), stickTop + c.row});
        // A pick shows in three places that must agree: the rise timer runs, the stick is disabled
        // and the window's own timer is armed.
        EXPECT_EQ(s.screen().timer(TimerName::Rise).enabled, c.rises) << c.where;
        EXPECT_EQ(s.control(Stick, *stick).enabled(), !c.rises) << c.where;
        EXPECT_EQ(s.window.tickTimer().isActive(), c.rises) << c.where;
        if (c.rises) {
            EXPECT_EQ(s.window.tickTimer().interval(), 15) << c.where;
        }
    }
}

TEST(Rise, EveryStepOfTheRiseIsPaintedAndTheFinishedDrawOffersContinue) {
    Session s;
    s.startAndAwaitPick();
    expectPictureAt(s.render(), s.control(kAskingBar), "the bar, over the sticks");
    const std::optional<int> stick = s.pickFirstStick();
    ASSERT_TRUE(stick);
    ASSERT_TRUE(s.screen().timer(TimerName::Rise).enabled);
    // Lets out the paint the click asked for, which could otherwise end up in the log.
    QCoreApplication::processEvents();

    PaintLog tops(s.window.board(), [&] { return s.control(Stick, *stick).top(); });
    // 45 / 15 = 3. No event loop runs between here and the check, so the three paints must happen
    // while the ticks are delivered; paints merely asked for would not be in the log.
    s.advanceTo(s.now + 45);  // three ticks of the rise at once
    EXPECT_EQ(tops.seen, (std::vector<int>{kLayTop - kRiseStep, kLayTop - 2 * kRiseStep,
                                           kLayTop - 3 * kRiseStep}));
    const int barTop = pixelRect(s.control(kPlainBar)).top();
    const Control& rising = s.control(Stick, *stick);
    // The bar covers the lower part of the stick, so the comparison stops at the bar's first row.
    expectPictureAt(s.render(), rising, "the rising stick", barTop - pixelRect(rising).top());

    // 33 ticks are left of the 36, which is 495 ms, so 1000 ms is enough for the end of the rise
    // and the score.
    s.advanceTo(s.now + 1000);
    EXPECT_EQ(s.control(Stick, *stick).top(), kRisenTop);
    EXPECT_FALSE(s.window.tickTimer().isActive()) << "the result waits for the player";
    ASSERT_TRUE(s.control(NextDrawButton).visible());
    const QImage render = s.render();
    const QRect button = pixelRect(s.control(NextDrawButton));
    // Six pixels in from the left is past the bevel and short of the caption, where the plain face
    // shows.
    EXPECT_EQ(render.pixel(button.left() + 6, button.center().y()), kOrangePixel) << "the button's face";
    // Three pixels are cut off on each side because the bevel's shadow is dark too and would pass
    // for caption.
    EXPECT_FALSE(inkIn(render, button.adjusted(3, 3, -3, -3), isDark).empty()) << "its caption";
}

TEST(Rise, RunsOnTheWindowsOwnTimerInRealTime) {
    Session s;
    s.startAndAwaitPick();
    const std::optional<int> stick = s.pickFirstStick();
    ASSERT_TRUE(stick);
    QCoreApplication::processEvents();  // the paint the click asked for
    PaintLog tops(s.window.board(), [&] { return s.control(Stick, *stick).top(); });
    // The window's own timer is armed already by the pick; from here its ticks come from the event
    // loop while qWaitFor runs.
    s.letRealTimeRun();
    // 36 ticks of 15 ms: 35 steps up, then the score. However late the
    // timer fires, each tick it delivers is painted before the next.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.screen().timer(TimerName::Rise).enabled; }, kPatienceMs));
    EXPECT_TRUE(s.control(NextDrawButton).visible());
    EXPECT_FALSE(s.window.tickTimer().isActive());
    std::vector<int> steps;
    // Repaints of the same position are folded into one, since the platform may ask for a paint
    // between ticks. A step that was skipped still leaves a gap and fails.
    for (int top : tops.seen)
        if (steps.empty() || steps.back() != top) steps.push_back(top);
    std::vector<int> expected;
    // From the first step up to the risen position, both included; kLayTop itself is left out
    // because the log starts after its paint.
    for (int top = kLayTop - kRiseStep; top >= kRisenTop; top -= kRiseStep) expected.push_back(top);
    EXPECT_EQ(steps, expected) << "each step of the rise painted once it is taken";
}

TEST(Continue, TheButtonAnswersToAltCAndToAClick) {
    enum class Input { AltC, Click };
    for (Input input : {Input::AltC, Input::Click}) {
        const char* how = input == Input::AltC ? "Alt+C" : "click";
        Session s;
        s.startAndAwaitPick();
        ASSERT_TRUE(s.pickFirstStick()) << how;
        s.advanceTo(s.now + 1000);
        ASSERT_TRUE(s.control(NextDrawButton).visible()) << how;
        const QRect button = pixelRect(s.control(NextDrawButton));
        const auto draws = s.game.state().draw;

        // Continue comes 3 seconds after the result; the clock is only moved, as no tick is due
        // while the player is awaited.
        s.now += 3000;
        if (input == Input::AltC)
            QTest::keyClick(&s.window, Qt::Key_C, Qt::AltModifier);
        else
            QTest::mouseClick(s.window.board(), Qt::LeftButton, {}, button.center());
        EXPECT_FALSE(s.control(NextDrawButton).visible()) << how;
        EXPECT_EQ(s.game.state().draw, draws + 1) << how << ": the next draw is laid out";
        QCoreApplication::processEvents();
        // The model has hidden the button by now; this pixel shows that it is gone from the
        // painted board too.
        EXPECT_NE(s.render().pixel(button.left() + 6, button.center().y()), kOrangePixel) << how;
    }
}

TEST(Mouse, OnlyTheLeftButtonPicksAStickOrPressesContinue) {
    for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(other == Qt::RightButton ? "right button" : "middle button");
        Session s;
        s.startAndAwaitPick();
        const std::optional<int> stick = s.firstShownStick();
        ASSERT_TRUE(stick);
        const QRect box = pixelRect(s.control(Stick, *stick));
        const QPoint head(box.center().x(), box.top() + 5);
        // The other button goes first and the left one then hits the same pixel, so the place
        // cannot be the reason why the first click did nothing.
        s.clickPixel(head, other);
        EXPECT_FALSE(s.screen().timer(TimerName::Rise).enabled) << "no pick";
        EXPECT_TRUE(s.control(Stick, *stick).enabled());
        s.clickPixel(head);
        ASSERT_TRUE(s.screen().timer(TimerName::Rise).enabled) << "the left button picks";
        s.advanceTo(s.now + 1000);
        ASSERT_TRUE(s.control(NextDrawButton).visible());

        const QPoint centre = pixelRect(s.control(NextDrawButton)).center();
        const int draw = s.game.state().draw;
        s.clickPixel(centre, other);
        EXPECT_TRUE(s.control(NextDrawButton).visible()) << "Continue stays";
        EXPECT_EQ(s.game.state().draw, draw);
        s.clickPixel(centre);
        EXPECT_EQ(s.game.state().draw, draw + 1) << "the left button presses Continue";
    }
}

TEST(Mouse, APressAndAReleaseOverAStickPickItWhateverMoveComesRightAfter) {
    // The left button's events as the platform hands them to the window,
    // in its order, on the first stick or the gap to its right, at a time in
    // milliseconds from the press. Under X, xdotool's `mousedown 1 mouseup 1
    // mousemove` gives the first case: the server stamps the release with
    // where the pointer is when it takes the release from its queue, after
    // the move that follows; the move itself comes after the release.
    enum class Kind { Press, Release, Move };
    struct Step {
        Kind kind;
        bool onStick;
        int ms;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool picks;
    };
    const Case cases[] = {
        {"pressed and released at once, the release stamped where the next move goes",
         {{Kind::Press, true, 0}, {Kind::Release, false, 0}, {Kind::Move, false, 0}},
         true},
        {"the same, the release a millisecond after the press",
         {{Kind::Press, true, 0}, {Kind::Release, false, 1}, {Kind::Move, false, 1}},
         true},
        {"released over the stick, then moved off",
         {{Kind::Press, true, 0}, {Kind::Release, true, 0}, {Kind::Move, false, 0}},
         true},
        {"moved off with the button held and released in the gap",
         {{Kind::Press, true, 0}, {Kind::Move, false, 40}, {Kind::Release, false, 80}},
         false},
        {"moved off and back with the button held, released over the stick",
         {{Kind::Press, true, 0}, {Kind::Move, false, 40}, {Kind::Move, true, 60}, {Kind::Release, true, 80}},
         true},
        {"pressed in the gap, released over the stick",
         {{Kind::Press, false, 0}, {Kind::Release, true, 0}, {Kind::Move, true, 0}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.startAndAwaitPick();
        const std::optional<int> stick = s.firstShownStick();
        ASSERT_TRUE(stick);
        const QRect box = pixelRect(s.control(Stick, *stick));
        const QPoint onStick(box.center().x(), box.top() + 10);
        const QPoint inGap(box.right() + 3, onStick.y());
        ASSERT_TRUE(s.screen().clickableAt(Point{twipsFromPixel(onStick).x(), twipsFromPixel(onStick).y()}));
        ASSERT_FALSE(s.screen().clickableAt(Point{twipsFromPixel(inGap).x(), twipsFromPixel(inGap).y()}));

        QWindow* window = s.window.windowHandle();
        ASSERT_TRUE(window);
        // Well after any earlier press, so that none makes a double click.
        const int pressedAt = QTest::lastMouseTimestamp + 10'000;
        Qt::MouseButtons held;
        for (const Step& step : c.steps) {
            const QPoint local = s.window.board()->mapTo(&s.window, step.onStick ? onStick : inGap);
            const QEvent::Type type = step.kind == Kind::Press     ? QEvent::MouseButtonPress
                                      : step.kind == Kind::Release ? QEvent::MouseButtonRelease
                                                                   : QEvent::MouseMove;
            held = step.kind == Kind::Press ? Qt::LeftButton : step.kind == Kind::Release ? Qt::NoButton : held;
            qt_handleMouseEvent(window, local, window->mapToGlobal(local), held,
                                step.kind == Kind::Move ? Qt::NoButton : Qt::LeftButton, type, {}, pressedAt + step.ms);
        }
        QTest::lastMouseTimestamp = pressedAt + 10'000;
        EXPECT_EQ(s.screen().timer(TimerName::Rise).enabled, c.picks);
        EXPECT_EQ(s.control(Stick, *stick).enabled(), !c.picks);
    }
}

// The board as painted, with one box blacked out: to compare the rest.
QImage without(QImage image, QRect box) {
    QPainter painter(&image);
    painter.fillRect(box, Qt::black);
    return image;
}

TEST(Continue, AHeldLeftPressLeavesTheBoardAsItIsUntilTheReleaseAndTheButtonIsDownWhileThePointerIsOverIt) {
    enum class Release { OverTheButton, AfterLeavingIt };
    for (Release release : {Release::OverTheButton, Release::AfterLeavingIt}) {
        const bool over = release == Release::OverTheButton;
        SCOPED_TRACE(over ? "released over the button" : "released after the pointer left it");
        Session s;
        s.playToContinue();
        const QRect button = pixelRect(s.control(NextDrawButton));
        const QRect inside = button.adjusted(3, 3, -3, -3);
        const QPoint centre = button.center();
        const QPoint off(centre.x(), button.bottom() + 30);
        const int draw = s.game.state().draw;
        const QImage up = s.render();
        const Ink upCaption = inkIn(up, inside, isDark);
        // The caption's edges are compared below and mean nothing without ink.
        ASSERT_FALSE(upCaption.empty());
        // Raised: light at the top-left corner of the bevel, the shadow at
        // the bottom-right.
        EXPECT_FALSE(isDark(up.pixel(button.topLeft())));
        EXPECT_TRUE(isDark(up.pixel(button.bottomRight())));

        QCoreApplication::processEvents();
        PaintLog paints(s.window.board(), [] { return 0; });
        s.now += 3000;
        // Press and release are sent apart, so the state between them can be looked at.
        QTest::mousePress(s.window.board(), Qt::LeftButton, {}, centre);
        QCoreApplication::processEvents();
        EXPECT_FALSE(paints.seen.empty()) << "the press repaints the button";
        EXPECT_TRUE(s.control(NextDrawButton).visible()) << "nothing happens on the press";
        EXPECT_EQ(s.game.state().draw, draw);
        const QImage down = s.render();
        // Blacking out the same box in both pictures leaves the rest of the board to be compared
        // pixel by pixel.
        EXPECT_EQ(without(down, button), without(up, button)) << "only the button changes";
        EXPECT_TRUE(isDark(down.pixel(button.topLeft()))) << "sunken: the shadow at the top-left";
        EXPECT_FALSE(isDark(down.pixel(button.bottomRight())));
        const Ink downCaption = inkIn(down, inside, isDark);
        EXPECT_EQ(QRect(downCaption.left, downCaption.top, downCaption.right - downCaption.left + 1,
                        downCaption.bottom - downCaption.top + 1),
                  QRect(upCaption.left + 1, upCaption.top + 1, upCaption.right - upCaption.left + 1,
                        upCaption.bottom - upCaption.top + 1))
            << "the caption one pixel right and down";
        // An equal count shows that the caption moved as a whole, with no pixel lost at the edge.
        EXPECT_EQ(downCaption.count, upCaption.count);

        QTest::mouseMove(s.window.board(), off);
        // The whole picture must equal the one before the press, so leaving the button keeps no
        // trace of it.
        EXPECT_EQ(s.render(), up) << "up again once the pointer leaves";
        if (over) {
            QTest::mouseMove(s.window.board(), centre);
            EXPECT_EQ(s.render(), down) << "down again when it returns";
        }
        EXPECT_EQ(s.game.state().draw, draw) << "moves press nothing";
        // The press counts by where it is released: over the button the next draw comes, 30 pixels
        // below it nothing does.
        QTest::mouseRelease(s.window.board(), Qt::LeftButton, {}, over ? centre : off);
        EXPECT_EQ(s.control(NextDrawButton).visible(), !over);
        EXPECT_EQ(s.game.state().draw, over ? draw + 1 : draw);
        if (!over) {
            EXPECT_EQ(s.render(), up) << "released elsewhere, nothing changes";
        }
    }
}

TEST(AccessKeys, AltCPressesContinueAndAltFOpensTheFileMenuEachWithoutTheOther) {
    Session s;
    s.playToContinue();
    const int draw = s.game.state().draw;
    QMenu* file = s.window.menuAction(MenuName::File)->menu();
    ASSERT_TRUE(file);

    QTest::keyClick(&s.window, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == file; }, kPatienceMs))
        << "Alt+F opens the File menu";
    EXPECT_TRUE(s.control(NextDrawButton).visible());
    EXPECT_EQ(s.game.state().draw, draw);
    // The key goes to the menu itself, and the test waits until it has closed, so that Alt+C is
    // tried with no menu open.
    QTest::keyClick(file, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }, kPatienceMs));

    QTest::keyClick(&s.window, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(s.game.state().draw, draw + 1) << "Alt+C presses Continue";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "and opens no menu";
}

// Keys and clicks sent to the window's QWindow take the platform's way:
// through the shortcut map and, while a menu is open, to the menu. Alt+C
// typed as one chord is Alt going down, then C, as a keyboard sends it; the
// Alt press alone closes an open menu.
TEST(AccessKeys, WhileTheFileMenuIsOpenAltCIsTheMenusAndLeavesTheGameAsItWas) {
    enum class Open { AltF, ClickOnFile, AltFWithAltKeptDown };
    struct Case {
        const char* what;
        Open open;
        bool menuStaysOpen;
    };
    for (const Case& c : {Case{"opened by Alt+F, Alt+C typed: its Alt closes the menu", Open::AltF, false},
                          Case{"opened by a click on File, Alt+C typed", Open::ClickOnFile, false},
                          Case{"opened by Alt+F with Alt kept down, then C: no entry has it, the menu stays",
                               Open::AltFWithAltKeptDown, true}}) {
        SCOPED_TRACE(c.what);
        Session s;
        s.playToContinue();
        QWindow* keys = s.window.windowHandle();
        ASSERT_TRUE(keys);
        QMenu* file = s.window.menuAction(MenuName::File)->menu();
        const int draw = s.game.state().draw;
        QCoreApplication::processEvents();
        const QImage before = s.render();

        switch (c.open) {
        case Open::AltF:
            QTest::keyClick(keys, Qt::Key_F, Qt::AltModifier);
            break;
        case Open::ClickOnFile: {
            QMenuBar* bar = s.window.menuBar();
            const QPoint caption = bar->actionGeometry(file->menuAction()).center();
            QTest::mouseClick(keys, Qt::LeftButton, {}, bar->mapTo(&s.window, caption));
            break;
        }
        case Open::AltFWithAltKeptDown:
            QTest::keyPress(keys, Qt::Key_F, Qt::AltModifier);
            QTest::simulateEvent(keys, false, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"), false);
            break;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == file; }, kPatienceMs))
            << "the File menu is open";

        if (c.open == Open::AltFWithAltKeptDown) {
            QTest::simulateEvent(keys, true, Qt::Key_C, Qt::AltModifier, QStringLiteral("c"), false);
            QTest::simulateEvent(keys, false, Qt::Key_C, Qt::AltModifier, QStringLiteral("c"), false);
            EXPECT_EQ(QApplication::activePopupWidget(), file) << "the menu is still open";
            QTest::simulateEvent(keys, false, Qt::Key_Alt, Qt::AltModifier, QString(), false);
            QTest::keyClick(file, Qt::Key_Escape);
        } else {
            QTest::keyClick(keys, Qt::Key_C, Qt::AltModifier);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }, kPatienceMs))
            << "the menu has closed";
        EXPECT_TRUE(s.control(NextDrawButton).visible()) << "Continue is still shown";
        EXPECT_EQ(s.game.state().draw, draw) << "no next draw";
        QCoreApplication::processEvents();
        EXPECT_EQ(s.render(), before) << "the board is as it was";

        // The chord that began in the menu is over: Alt+C is the window's again.
        QTest::keyClick(keys, Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(s.game.state().draw, draw + 1) << "with no menu open, Alt+C presses Continue";
    }
}

TEST(Ending, ExitAndClosingTheWindowEachEndTheGameOnce) {
    enum class Way { Exit, Close };
    for (Way way : {Way::Exit, Way::Close}) {
        const char* how = way == Way::Exit ? "&Exit" : "closing the window";
        Session s;
        // The spy counts from its making on, so it must exist before the game can end.
        QSignalSpy finished(&s.window, &GameWindow::finished);
        // After Start the title wait is pending, so there is a tick left for the ending to cancel.
        QTest::keyClick(&s.window, Qt::Key_F2);
        ASSERT_TRUE(s.window.tickTimer().isActive());
        if (way == Way::Exit)
            s.window.menuAction(MenuName::Exit)->trigger();
        else
            s.window.close();
        EXPECT_TRUE(s.window.ended()) << how;
        EXPECT_TRUE(s.game.ended()) << how;
        EXPECT_EQ(finished.count(), 1) << how;
        EXPECT_FALSE(s.window.isVisible()) << how;
        EXPECT_FALSE(s.window.tickTimer().isActive()) << how << ": the wait's tick never comes";
        // Closing again must not end the game twice: the count stays at 1.
        s.window.close();
        EXPECT_EQ(finished.count(), 1) << how;
    }
}

}  // namespace
}  // namespace kelvora::gui

int main(int argc, char** argv) { return kelvora::gui::testing::runQtTests(argc, argv, "1"); }
