// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed pictures: their sizes and the pixel facts the board relies
// on, and that every picture a control names is among them.

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>

#include "rules/prize_table_pictures.h"
#include "screen/screen_model.h"

namespace {

// A picture that fails to load is reported here but does not stop the test: the caller goes on
// with a null image of size 0 x 0, and its own checks then fail as well.
QImage load(const QString& name) {
    QImage image(QStringLiteral(KELVORA_ASSETS_DIR "/") + name + QStringLiteral(".png"));
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    return image;
}

const QColor kBackground(0, 176, 255);
const QColor kGreen(0, 255, 0);

// The match is exact, so a smoothed pixel that merely comes close to the background colour counts
// as part of the drawing.
bool isBackground(const QImage& image, int x, int y) { return image.pixelColor(x, y) == kBackground; }

// Letter edges are smoothed, so their outermost rows are only mostly yellow.
bool isYellowish(QColor c) { return c.red() > 160 && c.green() > 160 && c.blue() < 120; }

bool isDark(QColor c) { return c.red() < 96 && c.green() < 96 && c.blue() < 96; }

// Rows holding dark ink anywhere, first and last.
std::pair<int, int> inkRows(const QImage& image, int rows) {
    // Both stay -1 when no row holds ink. A caller can thus test for an empty strip with -1, and a
    // lower bound on the first row also proves that there is ink. The rows asked for must not
    // exceed the image's height.
    int first = -1, last = -1;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDark(image.pixelColor(x, y))) {
                if (first < 0) first = y;
                last = y;
                // One dark pixel settles the row; this leaves the loop over x and goes on with the
                // next y.
                break;
            }
    return {first, last};
}

TEST(Pictures, EveryBitmapHasItsSize) {
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"stick-xxl", 25, 338}, {"stick-xl", 25, 283},       {"stick-l", 25, 227},       {"stick-m", 25, 171},
        {"stick-s", 25, 123},   {"stick-xs", 25, 75},        {"hide-bar-plain", 329, 40}, {"hide-bar-asking", 329, 40},
        {"prize-table-heading", 313, 79}, {"credit-copyright", 137, 25}, {"credit-name", 137, 33},
        {"credit-authors", 201, 25}, {"credit-motto", 201, 25}, {"icon-32", 32, 32}, {"icon-16", 16, 16},
    };
    for (const Case& c : cases) {
        const QImage image = load(c.name);
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.name;
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(load(QString("prize-table-%1").arg(i)).size(), QSize(313, 229)) << i;
    // The number is padded to two digits, so tile 3 is read from title-tile-03.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(load(QString("title-tile-%1").arg(i, 2, 10, QChar('0'))).size(), QSize(33, 33)) << i;
}

TEST(Pictures, SticksShareTheirTopAndHaveABodyInColumns8To16) {
    const char* names[] = {"stick-xxl", "stick-xl", "stick-l", "stick-m", "stick-s", "stick-xs"};
    // The shortest stick is the reference for the rows that all six have in common.
    const QImage xs = load("stick-xs");
    for (const char* name : names) {
        const QImage stick = load(name);
        const int h = stick.height();
        for (int x = 0; x < 25; ++x) {
            EXPECT_TRUE(isBackground(stick, x, 0)) << name << " top row";
            EXPECT_TRUE(isBackground(stick, x, h - 1)) << name << " last row";
        }
        // From row 15 down to the last but one the body is exactly nine columns wide, 8 to 16. For
        // the XS stick, 75 pixels tall, these are rows 15 to 73.
        for (int y = 15; y <= h - 2; ++y)
            for (int x = 0; x < 25; ++x)
                ASSERT_EQ(!isBackground(stick, x, y), x >= 8 && x <= 16) << name << " x=" << x << " y=" << y;
        // The head's outline is left open: its 14 rows are checked at the middle column alone.
        for (int y = 1; y <= 14; ++y) EXPECT_FALSE(isBackground(stick, 12, y)) << name << " head row " << y;
        // Rows 0 to 73 are compared. Row 74 is left out because it is the XS stick's blank last
        // row, while the body of the longer sticks runs on through it.
        for (int y = 0; y < 74; ++y)
            for (int x = 0; x < 25; ++x)
                ASSERT_EQ(stick.pixel(x, y), xs.pixel(x, y)) << name << " differs in its top rows at " << x << ',' << y;
    }
}

TEST(Pictures, BarsHeadingAndPrizeTablesPlaceTheirText) {
    const QImage plain = load("hide-bar-plain");
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 329; ++x) ASSERT_EQ(plain.pixelColor(x, y), kGreen);
    // Rows count from 0 and both ends are included, so the text may fill at most the ten rows 12
    // to 21.
    const auto ask = inkRows(load("hide-bar-asking"), 40);
    EXPECT_GE(ask.first, 12);
    EXPECT_LE(ask.second, 21);
    const auto heading = inkRows(load("prize-table-heading"), 79);
    EXPECT_GE(heading.first, 12);
    EXPECT_LE(heading.second, 26);
    // The committed prize tables were drawn from the lines and pitches the
    // rules give them: a change there without a new drawing shows here.
    for (std::size_t i = 0; i < kelvora::kPrizeTablePictures.size(); ++i) {
        const kelvora::PrizeTablePicture& picture = kelvora::kPrizeTablePictures[i];
        SCOPED_TRACE(::testing::Message() << "prize-table-" << i);
        const QImage table = load(QString("prize-table-%1").arg(i));
        EXPECT_EQ(inkRows(table, 229).first, 10);
        // Row 224 is the 225th, counted from 0; ink any lower would be cut off on the board.
        EXPECT_LE(inkRows(table, 229).second, 224) << "only 225 rows show";
        // Each line begins at its pitch: ink on its first row, none just above.
        for (int line = 0; line < picture.lineCount; ++line) {
            const int top = 10 + line * picture.linePitch;
            // The strip is copied out first, so inkRows counts from the strip's own top: -1 means
            // both rows above the line are blank, and 0 in the next check means ink on the line's
            // very first row.
            EXPECT_EQ(inkRows(table.copy(0, top - 2, 313, 2), 2).first, -1) << "above line " << line;
            EXPECT_EQ(inkRows(table.copy(0, top, 313, 1), 1).first, 0) << "line " << line;
        }
        // And no line below the last.
        const int belowLast = 10 + picture.lineCount * picture.linePitch;
        // The lines may reach the picture's end; the strip below them would then have no rows left
        // to copy.
        if (belowLast < 229) {
            EXPECT_EQ(inkRows(table.copy(0, belowLast, 313, 229 - belowLast), 229 - belowLast).first, -1)
                << "ink below the last line";
        }
    }
}

TEST(Pictures, TilesAreYellowLettersTwentyPixelsTall) {
    for (int i = 0; i < 17; ++i) {
        const QImage tile = load(QString("title-tile-%1").arg(i, 2, 10, QChar('0')));
        // This is the scan of inkRows with yellow in place of dark ink. It has no early exit, so a
        // row may set the last row several times to the same value.
        int first = -1, last = -1;
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x)
                if (isYellowish(tile.pixelColor(x, y))) {
                    if (first < 0) first = y;
                    last = y;
                }
        // Rows 7 to 26 with both ends counted make 26 - 7 + 1 = 20, the height the test's name
        // gives.
        EXPECT_EQ(first, 7) << i;
        EXPECT_EQ(last, 26) << i;
        EXPECT_TRUE(isBackground(tile, 0, 0)) << i;
    }
}

TEST(Pictures, IconsUseSixteenColoursAndAPlainMask) {
    for (const char* name : {"icon-32", "icon-16"}) {
        const QImage icon = load(name).convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb p = icon.pixel(x, y);
                // A pixel is either fully transparent or fully opaque, as a mask of one bit per
                // pixel can express it; a smoothed edge with partial alpha would fail.
                ASSERT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << name;
                // Transparent pixels are left out of the count, since a colour stored beneath them
                // does not show.
                if (qAlpha(p) == 255) colours.insert(p);
            }
        EXPECT_LE(colours.size(), 16) << name;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << name;
    }
}

TEST(Pictures, EveryPictureAControlNamesIsCompiledIn) {
    // The resource list is read as text from the assets directory, so the test compares names with
    // what the build is told to compile in and needs no compiled resources itself.
    QFile qrc(QStringLiteral(KELVORA_ASSETS_DIR "/pictures.qrc"));
    ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
    const QString list = QString::fromUtf8(qrc.readAll());
    const kelvora::ScreenModel screen;
    for (const kelvora::Control& c : screen.controls()) {
        if (c.picture.empty()) continue;
        // The length is passed along, so the name need not end in a null character.
        const QString name = QString::fromUtf8(c.picture.data(), static_cast<int>(c.picture.size()));
        // The quotes on both sides make the whole name match: a control naming stick-x would not
        // be satisfied by the alias stick-xl.
        EXPECT_TRUE(list.contains("alias=\"" + name + "\"")) << name.toStdString();
        // Being listed is not enough; loading also checks that a readable picture of that name
        // lies in the assets directory.
        load(name);
    }
}

}  // namespace
