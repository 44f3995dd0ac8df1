// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture the game shows and writes them as PNG files, together
// with the Qt resource list that bundles them.
//
//   generate_pictures OUTPUT_DIR           write all pictures and pictures.qrc
//                                          (the icons only the install needs
//                                          are written but not listed)
//   generate_pictures --check OUTPUT_DIR   reload them and verify the layout
//
// Text is placed by measuring real rendered ink rather than trusting font
// metrics: a line is drawn once into a scratch image, its ink rectangle is
// found by scanning, and the final drawing is shifted by whole pixels so the
// ink lands exactly on the rows the game's layout expects. Whole-pixel shifts
// leave the rasterised glyphs unchanged, so what was measured is what ends up
// in the picture.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "rules/prize_table_pictures.h"

namespace {

constexpr QRgb kBackground = qRgb(0, 176, 255);
constexpr QRgb kHideGreen = qRgb(0, 255, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

const char *const kHeavyFontFile = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "generate_pictures: %s\n", qPrintable(message));
    std::exit(1);
}

// ---------------------------------------------------------------------------
// Ink measurement

struct InkBox {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    bool empty() const { return right < left; }
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }

    void add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }

    InkBox shifted(int dx, int dy) const
    {
        InkBox moved = *this;
        moved.left += dx;
        moved.right += dx;
        moved.top += dy;
        moved.bottom += dy;
        return moved;
    }
};

// Bounding box of the pixels for which `isInk` holds.
InkBox inkBox(const QImage &image, const std::function<bool(QRgb)> &isInk)
{
    InkBox box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y))) {
                box.add(x, y);
            }
        }
    }
    return box;
}

InkBox inkBoxAgainst(const QImage &image, QRgb background)
{
    return inkBox(image, [background](QRgb pixel) { return (pixel & 0xffffff) != (background & 0xffffff); });
}

// ---------------------------------------------------------------------------
// Heavy text

QString gHeavyFamily;

QFont heavyFont(int pixelSize)
{
    QFont font(gHeavyFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    // Vertical hinting snaps cap height and baseline to whole pixels, which
    // keeps the tops of the letters crisp on the rows we aim for.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return font;
}

void loadHeavyFont()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kHeavyFontFile));
    if (id < 0) {
        fail(QStringLiteral("cannot load %1").arg(QString::fromLatin1(kHeavyFontFile)));
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        fail(QStringLiteral("no font family in %1").arg(QString::fromLatin1(kHeavyFontFile)));
    }
    // The file registers both the typographic family ("Lato") and the legacy
    // per-weight one ("Lato Black"); asking for the former at weight Black is
    // the dependable way to get this exact face.
    gHeavyFamily = families.contains(QStringLiteral("Lato")) ? QStringLiteral("Lato") : families.first();
    const QFontInfo info(heavyFont(20));
    if (info.weight() != QFont::Black) {
        fail(QStringLiteral("font matching picked %1 %2 instead of the black face")
                 .arg(info.family(), info.styleName()));
    }
}

// Where the ink of `text` falls relative to the pen origin (left end of the
// baseline). Measured with the real colours so that faint antialiased edge
// pixels count exactly as they will in the finished picture.
InkBox measureText(const QFont &font, const QString &text, QRgb ink, QRgb background)
{
    const QFontMetrics metrics(font);
    const int pad = font.pixelSize() * 2;
    QImage scratch(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad, QImage::Format_RGB32);
    scratch.fill(background);
    const QPoint origin(pad, pad + metrics.ascent());
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(QColor(ink));
        painter.drawText(origin, text);
    }
    const InkBox box = inkBoxAgainst(scratch, background);
    if (box.empty()) {
        fail(QStringLiteral("\"%1\" leaves no ink at %2 px").arg(text).arg(font.pixelSize()));
    }
    return box.shifted(-origin.x(), -origin.y());
}

void drawText(QImage &image, const QFont &font, const QString &text, QRgb ink, QPoint origin)
{
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(ink));
    painter.drawText(origin, text);
}

// Pen origin that puts the ink of `box` (origin-relative) centred across a
// picture `width` wide with its top row at `inkTop`.
QPoint centredOrigin(const InkBox &box, int width, int inkTop)
{
    return {(width - box.width()) / 2 - box.left, inkTop - box.top};
}

// Largest pixel size, counting down from `largest`, at which `text` fits in
// `maxWidth` x `maxHeight` pixels of ink.
int fitLine(const QString &text, int maxWidth, int maxHeight, int largest, QRgb ink, QRgb background)
{
    for (int size = largest; size >= 6; --size) {
        const InkBox box = measureText(heavyFont(size), text, ink, background);
        if (box.width() <= maxWidth && box.height() <= maxHeight) {
            return size;
        }
    }
    fail(QStringLiteral("\"%1\" does not fit %2x%3").arg(text).arg(maxWidth).arg(maxHeight));
}

// ---------------------------------------------------------------------------
// Picture output

struct Output {
    QDir dir;
    QStringList written;  // base names in the resource list, in the order they were written

    // Whether the game compiles a picture into its resources, or only the
    // install puts it in place.
    enum class Use { Resource, InstallOnly };

    void save(const QString &name, const QImage &image, Use use = Use::Resource)
    {
        // Plain pictures go out as 24-bit RGB; only the icons keep an alpha
        // channel.
        const QImage out = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                                   : image.convertToFormat(QImage::Format_RGB888);
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        if (!out.save(path, "PNG")) {
            fail(QStringLiteral("cannot write %1").arg(path));
        }
        if (use == Use::Resource) {
            written << name;
        }
    }

    void writeResourceList() const
    {
        const QString path = dir.filePath(QStringLiteral("pictures.qrc"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            fail(QStringLiteral("cannot write %1").arg(path));
        }
        QTextStream stream(&file);
        stream << "<!DOCTYPE RCC>\n"
               << "<!-- Written by assets/generator/generate_pictures; do not edit by hand. -->\n"
               << "<RCC version=\"1.0\">\n"
               << "    <qresource prefix=\"/pictures\">\n";
        for (const QString &name : written) {
            stream << "        <file alias=\"" << name << "\">" << name << ".png</file>\n";
        }
        stream << "    </qresource>\n"
               << "</RCC>\n";
    }
};

QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QRgb shadeRgb(int r, int g, int b, double factor, double add = 0.0)
{
    const auto channel = [&](int value) {
        return std::clamp(static_cast<int>(std::lround(value * factor + add)), 0, 255);
    };
    return qRgb(channel(r), channel(g), channel(b));
}

QRgb blend(QRgb over, QRgb under, double coverage)
{
    const auto mix = [&](int a, int b) { return static_cast<int>(std::lround(a * coverage + b * (1.0 - coverage))); };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)), mix(qBlue(over), qBlue(under)));
}

// ---------------------------------------------------------------------------
// Sticks
//
// A stick is a match-like piece of wood standing upright: a rounded head in
// rows 1..14 and a 9-pixel-wide body in columns 8..16 from row 15 down to the
// last-but-one row. Every colour depends only on the row and column, never
// on the stick's length, so all six sizes share the same pixels at the top
// and differ only in how long they are.

constexpr int kStickWidth = 25;
constexpr int kBodyLeft = 8;
constexpr int kBodyColumns = 9;
constexpr int kHeadTop = 1;
constexpr int kHeadBottom = 14;
constexpr int kBodyTop = kHeadBottom + 1;

QRgb woodColour(int column, int row)
{
    // Lit from the left: a pale edge, a warm middle and a dark right edge.
    static constexpr std::array<std::array<int, 3>, kBodyColumns> kColumns{{
        {240, 208, 156},
        {231, 193, 135},
        {225, 183, 123},
        {220, 176, 115},
        {215, 170, 109},
        {209, 163, 102},
        {201, 154, 94},
        {186, 139, 82},
        {150, 107, 60},
    }};
    const auto &[r, g, b] = kColumns[static_cast<std::size_t>(column)];
    double factor = 1.0;
    // Two faint grain lines that come and go along the length.
    if ((column == 2 || column == 5) && (row * 5 + column * 11) % 17 < 6) {
        factor = 0.95;
    }
    // The odd darker fleck in the wood.
    if ((row * 31 + column * 17) % 53 == 0) {
        factor = 0.90;
    }
    return shadeRgb(r, g, b, factor);
}

void paintStickHead(QImage &image)
{
    // The head is an upright ellipse over columns 7..17, merged with the top
    // of the body so it sits on the wood, and shaded as a lit bulb.
    constexpr double centreX = 12.5;
    constexpr double centreY = 7.9;
    constexpr double radiusX = 5.5;
    constexpr double radiusY = 6.9;
    const auto inside = [&](double x, double y) {
        const double nx = (x - centreX) / radiusX;
        const double ny = (y - centreY) / radiusY;
        if (nx * nx + ny * ny <= 1.0) {
            return true;
        }
        return x >= kBodyLeft && x < kBodyLeft + kBodyColumns && y >= 10.0 && y < kBodyTop;
    };
    const double lightLength = std::sqrt(0.45 * 0.45 + 0.55 * 0.55 + 0.70 * 0.70);
    const double lightX = -0.45 / lightLength;
    const double lightY = -0.55 / lightLength;
    const double lightZ = 0.70 / lightLength;

    constexpr int kSamples = 4;
    for (int row = kHeadTop; row <= kHeadBottom; ++row) {
        for (int column = 5; column <= 19; ++column) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    covered += inside(column + (sx + 0.5) / kSamples, row + (sy + 0.5) / kSamples) ? 1 : 0;
                }
            }
            if (covered == 0) {
                continue;
            }
            double nx = (column + 0.5 - centreX) / radiusX;
            double ny = (row + 0.5 - centreY) / radiusY;
            if (nx * nx + ny * ny > 0.998) {
                // Below the bulb the head wraps the stick like a sleeve:
                // shade it as a cylinder tilted slightly away from the light.
                nx = std::clamp((column + 0.5 - centreX) / (kBodyColumns / 2.0 + 0.5), -0.9, 0.9);
                ny = 0.4;
            }
            const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            const double lambert = std::max(0.0, nx * lightX + ny * lightY + nz * lightZ);
            const double highlight = std::pow(lambert, 24.0) * 60.0;
            const QRgb colour = shadeRgb(100, 86, 74, 0.62 + 0.62 * lambert, highlight);
            image.setPixel(column, row,
                           blend(colour, kBackground, static_cast<double>(covered) / (kSamples * kSamples)));
        }
    }
}

QImage makeStick(int height)
{
    QImage image = filled(kStickWidth, height, kBackground);
    for (int row = kBodyTop; row <= height - 2; ++row) {
        for (int column = 0; column < kBodyColumns; ++column) {
            image.setPixel(kBodyLeft + column, row, woodColour(column, row));
        }
    }
    paintStickHead(image);
    return image;
}

// ---------------------------------------------------------------------------
// Text pictures

// The green bar that hides the sticks, with or without the prompt on it.
// The prompt's capitals are 10 rows tall on rows 12..21. Its round letters
// dip a faint sliver into the baseline row (row 22); that row is clipped off
// so the ink stays on exactly the rows the bar reserves for it.
void makeHideBars(Output &out)
{
    constexpr int kWidth = 329;
    constexpr int kHeight = 40;
    constexpr int kCapTop = 12;
    constexpr int kCapRows = 10;  // rows 12..21
    constexpr int kSize = 13;     // the size whose hinted capitals are 10 rows tall
    out.save(QStringLiteral("hide-bar-plain"), filled(kWidth, kHeight, kHideGreen));

    const QString prompt = QStringLiteral("Draw one stick!");
    const QFont font = heavyFont(kSize);
    const InkBox caps = measureText(font, QStringLiteral("H"), kBlack, kHideGreen);
    const InkBox box = measureText(font, prompt, kBlack, kHideGreen);
    if (caps.height() != kCapRows || box.top != caps.top || box.width() > kWidth - 20) {
        fail(QStringLiteral("hide-bar-asking: %1 px capitals are %2 rows").arg(kSize).arg(caps.height()));
    }
    QImage image = filled(kWidth, kHeight, kHideGreen);
    {
        QPainter painter(&image);
        painter.setClipRect(0, kCapTop, kWidth, kCapRows);
        painter.setFont(font);
        painter.setPen(QColor(kBlack));
        painter.drawText(QPoint((kWidth - box.width()) / 2 - box.left, kCapTop - caps.top), prompt);
    }
    out.save(QStringLiteral("hide-bar-asking"), image);
    std::printf("hide-bar-asking: %d px\n", kSize);
}

void makePrizeTableHeading(Output &out)
{
    constexpr int kWidth = 313;
    constexpr int kHeight = 79;
    constexpr int kInkTop = 12;
    constexpr int kInkRows = 15;  // rows 12..26, descenders included
    const QString heading = QStringLiteral("Chances to get :");
    const int size = fitLine(heading, kWidth - 20, kInkRows, 18, kBlack, kBackground);
    const QFont font = heavyFont(size);
    const InkBox box = measureText(font, heading, kBlack, kBackground);
    QImage image = filled(kWidth, kHeight, kBackground);
    drawText(image, font, heading, kBlack, centredOrigin(box, kWidth, kInkTop));
    out.save(QStringLiteral("prize-table-heading"), image);
    std::printf("prize-table-heading: %d px\n", size);
}

struct PrizeTable {
    int pitch;  // rows from one line's capital tops to the next line's
    int largestSize;
    QStringList lines;
};

// One prize table: each line centred, the tops of its capitals on row
// 10 + k * pitch, and nothing below row 224 because the game shows only the
// top 225 rows.
void makePrizeTable(Output &out, const QString &name, const PrizeTable &table)
{
    constexpr int kWidth = 313;
    constexpr int kHeight = 229;
    constexpr int kFirstCapTop = 10;
    constexpr int kLastVisibleRow = 224;
    constexpr int kSideMargin = 8;

    // Shrink until every line fits; also skip sizes at which hinting lifts
    // ascenders (l, b, d, k) a row above the capitals, which would make some
    // lines start a row higher than the rest.
    for (int size = table.largestSize; size >= 8; --size) {
        const QFont font = heavyFont(size);
        const int capTop = measureText(font, QStringLiteral("H"), kBlack, kBackground).top;
        std::vector<InkBox> boxes;
        bool fits = true;
        int previousBottom = 0;
        for (int k = 0; k < table.lines.size() && fits; ++k) {
            const InkBox box = measureText(font, table.lines[k], kBlack, kBackground);
            const int top = kFirstCapTop + k * table.pitch;
            const int bottom = top + (box.bottom - capTop);
            fits = box.width() <= kWidth - 2 * kSideMargin && box.top == capTop && (k == 0 || top - previousBottom >= 2) &&
                   bottom <= kLastVisibleRow;
            previousBottom = bottom;
            boxes.push_back(box);
        }
        if (!fits) {
            continue;
        }
        QImage image = filled(kWidth, kHeight, kBackground);
        for (int k = 0; k < table.lines.size(); ++k) {
            const QPoint origin((kWidth - boxes[k].width()) / 2 - boxes[k].left,
                                kFirstCapTop + k * table.pitch - capTop);
            drawText(image, font, table.lines[k], kBlack, origin);
        }
        out.save(name, image);
        std::printf("%s: %d px\n", qPrintable(name), size);
        return;
    }
    fail(QStringLiteral("%1 does not fit").arg(name));
}

void makePrizeTables(Output &out)
{
    // The lines come from the game's own table of what each phase pays;
    // the largest face that fits depends on how close the lines stand.
    for (std::size_t i = 0; i < kelvora::kPrizeTablePictures.size(); ++i) {
        const kelvora::PrizeTablePicture &picture = kelvora::kPrizeTablePictures[i];
        PrizeTable table{picture.linePitch, picture.linePitch >= 32 ? 22 : 18, {}};
        for (std::string_view line : picture.lines()) {
            table.lines << QString::fromUtf8(line.data(), qsizetype(line.size()));
        }
        makePrizeTable(out, QStringLiteral("prize-table-%1").arg(i), table);
    }
}

// ---------------------------------------------------------------------------
// Yellow lettering with a drop shadow (title tiles and the game's name)
//
// These are drawn from the glyph outlines, scaled so the ink is exactly the
// wanted number of rows tall whatever the letter; round letters such as S
// and C then line up with flat ones instead of poking out a row.

QPainterPath outlineOf(const QString &text)
{
    QPainterPath path;
    path.addText(0, 0, heavyFont(400), text);
    return path;
}

// Fills `text` in yellow over a black copy of itself moved 2 pixels right and
// down. The yellow ink spans rows inkTop .. inkTop + inkRows - 1, is centred
// horizontally, and is made narrower if it would exceed `maxWidth`.
void drawShadowedLetters(QImage &image, const QString &text, int inkTop, int inkRows, double maxWidth)
{
    constexpr double kShadowOffset = 2.0;
    const QPainterPath path = outlineOf(text);
    const QRectF bounds = path.boundingRect();
    double scale = inkRows / bounds.height();
    double top = inkTop;
    if (bounds.width() * scale > maxWidth) {
        scale = maxWidth / bounds.width();
        top = inkTop + (inkRows - bounds.height() * scale) / 2.0;
    }
    const double left = (image.width() - bounds.width() * scale) / 2.0;
    const QTransform place(scale, 0, 0, scale, left - bounds.left() * scale, top - bounds.top() * scale);
    const QPainterPath letters = place.map(path);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(letters.translated(kShadowOffset, kShadowOffset), QColor(kBlack));
    painter.fillPath(letters, QColor(kYellow));
}

void makeTitleTiles(Output &out)
{
    constexpr int kSize = 33;
    const QString letters = QStringLiteral("BLINDSTICKS") + QStringLiteral("PICK") + QStringLiteral("IT");
    for (int i = 0; i < letters.size(); ++i) {
        QImage image = filled(kSize, kSize, kBackground);
        drawShadowedLetters(image, letters.mid(i, 1), 7, 20, kSize - 6);
        out.save(QStringLiteral("title-tile-%1").arg(i, 2, 10, QLatin1Char('0')), image);
    }
}

void makeCredits(Output &out)
{
    struct Credit {
        const char *name;
        int width;
        int height;
        const char *text;
    };
    static constexpr std::array<Credit, 3> kCredits{{
        {"credit-copyright", 137, 25, "(c) 2026 Kelvora"},
        {"credit-authors", 201, 25, "Written by the Kelvora team"},
        {"credit-motto", 201, 25, "Pick one, see how long!"},
    }};
    for (const Credit &credit : kCredits) {
        const QString text = QString::fromUtf8(credit.text);
        const int size = fitLine(text, credit.width - 12, credit.height - 8, 16, kBlack, kBackground);
        const QFont font = heavyFont(size);
        const InkBox box = measureText(font, text, kBlack, kBackground);
        QImage image = filled(credit.width, credit.height, kBackground);
        drawText(image, font, text, kBlack, centredOrigin(box, credit.width, (credit.height - box.height()) / 2));
        out.save(QString::fromLatin1(credit.name), image);
        std::printf("%s: %d px\n", credit.name, size);
    }

    QImage name = filled(137, 33, kBackground);
    drawShadowedLetters(name, QStringLiteral("Kelvora"), 7, 20, 137 - 16);
    out.save(QStringLiteral("credit-name"), name);
}

// ---------------------------------------------------------------------------
// The icon: a burning stick
//
// Drawn point-sampled (no antialiasing) from a fixed palette so the icon has
// few colours and a hard transparency mask. Shapes are laid out on a 32-unit
// grid and sampled at each pixel's centre, so every size is the same
// drawing; below 32 pixels it goes without outlines.
//
// The window carries the 32 and 16 pixel icons, compiled in; desktop menus
// take every size from the icon theme, where the install puts them.

namespace icon {

constexpr std::array<int, 2> kWindowSizes{32, 16};
constexpr std::array<int, 5> kInstalledOnlySizes{22, 48, 64, 128, 256};

QString nameFor(int size)
{
    return QStringLiteral("icon-%1").arg(size);
}

constexpr QRgb kOutline = qRgb(74, 44, 22);
constexpr QRgb kWoodLight = qRgb(238, 200, 140);
constexpr QRgb kWood = qRgb(208, 156, 92);
constexpr QRgb kWoodDark = qRgb(150, 100, 52);
constexpr QRgb kHeadRed = qRgb(184, 14, 34);
constexpr QRgb kHeadDark = qRgb(104, 6, 22);
constexpr QRgb kHeadShine = qRgb(255, 120, 104);
constexpr QRgb kFlameRed = qRgb(236, 52, 16);
constexpr QRgb kFlameOrange = qRgb(255, 140, 0);
constexpr QRgb kFlameYellow = qRgb(255, 224, 0);
constexpr QRgb kFlameCore = qRgb(255, 252, 190);
constexpr QRgb kSmokeLight = qRgb(176, 176, 182);
constexpr QRgb kSmokeDark = qRgb(116, 116, 124);

struct Point {
    double x;
    double y;
};

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A flame: a round base with a tongue rising to `tip`, swaying a little.
bool inFlame(Point p, Point base, double radius, Point tip)
{
    if (distance(p, base) <= radius) {
        return true;
    }
    if (p.y < tip.y || p.y > base.y) {
        return false;
    }
    const double along = (base.y - p.y) / (base.y - tip.y);  // 0 at base, 1 at tip
    const double axisX = base.x + (tip.x - base.x) * along + 0.7 * std::sin(along * 3.4);
    return std::abs(p.x - axisX) <= radius * (1.0 - along);
}

QRgb colourAt(Point p, double outlineWidth)
{
    QRgb colour = 0;  // transparent

    // Smoke drifting off to the upper right.
    for (const auto &[centre, radius] : {std::pair{Point{27.4, 5.8}, 2.2}, std::pair{Point{29.6, 2.4}, 1.7}}) {
        const double d = distance(p, centre);
        if (d <= radius) {
            colour = d <= radius - 1.0 ? kSmokeLight : kSmokeDark;
        }
    }

    // Outer flame, rising from behind the head.
    const Point flameBase{21.2, 11.0};
    if (inFlame(p, flameBase, 5.4, {23.0, 0.0})) {
        colour = kFlameRed;
    }
    if (inFlame(p, flameBase, 4.2, {22.6, 1.8})) {
        colour = kFlameOrange;
    }

    // The stick, a capsule from the lower left towards the head.
    const Point from{3.5, 29.0};
    const Point to{17.0, 15.5};
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double t = std::clamp(((p.x - from.x) * dx + (p.y - from.y) * dy) / (length * length), 0.0, 1.0);
    const Point nearest{from.x + t * dx, from.y + t * dy};
    const double halfWidth = 2.0;
    if (distance(p, nearest) <= halfWidth) {
        // Signed distance across the stick, positive on the upper-left side.
        const double across = ((p.x - from.x) * dy - (p.y - from.y) * dx) / length;
        if (distance(p, nearest) > halfWidth - outlineWidth) {
            colour = kOutline;
        } else if (across > 0.5) {
            colour = kWoodLight;
        } else if (across < -0.5) {
            colour = kWoodDark;
        } else {
            colour = kWood;
        }
    }

    // The red head, with a dark rim on its shaded lower-right side.
    const Point head{19.2, 13.6};
    const double headRadius = 4.2;
    const double d = distance(p, head);
    if (d <= headRadius) {
        if (distance(p, {17.9, 12.3}) <= 1.3) {
            colour = kHeadShine;
        } else if (d > headRadius - std::max(2.0 * outlineWidth, 1.0) && p.x + p.y > head.x + head.y - 1.5) {
            colour = kHeadDark;
        } else {
            colour = kHeadRed;
        }
    }

    // Inner flame licking over the top of the head.
    if (inFlame(p, {20.8, 9.4}, 3.0, {22.2, 3.0})) {
        colour = kFlameYellow;
    }
    if (inFlame(p, {20.9, 9.4}, 1.6, {21.8, 5.4})) {
        colour = kFlameCore;
    }
    return colour;
}

QImage make(int size)
{
    const double unitsPerPixel = 32.0 / size;
    const double outlineWidth = size >= 32 ? 0.9 : 0.0;
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, colourAt({(x + 0.5) * unitsPerPixel, (y + 0.5) * unitsPerPixel}, outlineWidth));
        }
    }
    return image;
}

}  // namespace icon

void generate(const QString &outputDir)
{
    Output out{QDir(outputDir), {}};
    if (!out.dir.exists()) {
        fail(QStringLiteral("no such directory: %1").arg(outputDir));
    }
    const std::array<std::pair<const char *, int>, 6> sticks{{
        {"stick-xxl", 338},
        {"stick-xl", 283},
        {"stick-l", 227},
        {"stick-m", 171},
        {"stick-s", 123},
        {"stick-xs", 75},
    }};
    for (const auto &[name, height] : sticks) {
        out.save(QString::fromLatin1(name), makeStick(height));
    }
    makeHideBars(out);
    makePrizeTableHeading(out);
    makePrizeTables(out);
    makeTitleTiles(out);
    makeCredits(out);
    for (const int size : icon::kWindowSizes) {
        out.save(icon::nameFor(size), icon::make(size));
    }
    for (const int size : icon::kInstalledOnlySizes) {
        out.save(icon::nameFor(size), icon::make(size), Output::Use::InstallOnly);
    }
    out.writeResourceList();
    std::printf("wrote %lld pictures to %s, %lld of them for the resource list\n",
                static_cast<long long>(out.written.size() + icon::kInstalledOnlySizes.size()), qPrintable(outputDir),
                static_cast<long long>(out.written.size()));
}

// ---------------------------------------------------------------------------
// --check: reload the written files and verify what the game relies on.
//
// The expectations below are written out independently of the drawing code
// above, so a slip in either shows up as a failure.

class Checker {
public:
    explicit Checker(const QString &dir) : m_dir(dir) {}

    QImage load(const QString &name)
    {
        QImage image(m_dir.filePath(name + QStringLiteral(".png")));
        expect(!image.isNull(), name, QStringLiteral("cannot be loaded"));
        return image;
    }

    void expect(bool condition, const QString &picture, const QString &what)
    {
        if (!condition) {
            ++m_failures;
            std::printf("  FAIL %s: %s\n", qPrintable(picture), qPrintable(what));
        }
    }

    // Runs one group of checks and reports it on one line.
    void group(const char *title, const std::function<void()> &checks)
    {
        const int before = m_failures;
        checks();
        std::printf("%s %s\n", m_failures == before ? "ok  " : "FAIL", title);
    }

    int failures() const { return m_failures; }
    const QDir &dir() const { return m_dir; }

private:
    QDir m_dir;
    int m_failures = 0;
};

bool rowHas(const QImage &image, int row, const std::function<bool(QRgb)> &isInk, int fromColumn = 0,
            int toColumn = INT_MAX)
{
    for (int x = std::max(0, fromColumn); x <= std::min(image.width() - 1, toColumn); ++x) {
        if (isInk(image.pixel(x, row))) {
            return true;
        }
    }
    return false;
}

bool rowAll(const QImage &image, int row, const std::function<bool(QRgb)> &test, int fromColumn = 0,
            int toColumn = INT_MAX)
{
    return !rowHas(image, row, [&](QRgb p) { return !test(p); }, fromColumn, toColumn);
}

auto differsFrom(QRgb background)
{
    return [background](QRgb p) { return (p & 0xffffff) != (background & 0xffffff); };
}

auto equals(QRgb colour)
{
    return [colour](QRgb p) { return (p & 0xffffff) == (colour & 0xffffff); };
}

// The ink sits midway across the picture, give or take a pixel.
bool centredAcross(const InkBox &box, int width)
{
    return std::abs(box.left - (width - 1 - box.right)) <= 1;
}

QString rows(const InkBox &box)
{
    return QStringLiteral("ink rows %1..%2, columns %3..%4").arg(box.top).arg(box.bottom).arg(box.left).arg(box.right);
}

int check(const QString &dirName)
{
    Checker c(dirName);
    const QRgb B = kBackground;

    c.group("sizes and pixel formats", [&] {
        struct Expected {
            QString name;
            int width;
            int height;
            bool alpha;
        };
        std::vector<Expected> all{
            {"stick-xxl", 25, 338, false}, {"stick-xl", 25, 283, false},      {"stick-l", 25, 227, false},
            {"stick-m", 25, 171, false},   {"stick-s", 25, 123, false},       {"stick-xs", 25, 75, false},
            {"hide-bar-plain", 329, 40, false}, {"hide-bar-asking", 329, 40, false}, {"prize-table-heading", 313, 79, false},
            {"credit-copyright", 137, 25, false},  {"credit-name", 137, 33, false}, {"credit-authors", 201, 25, false},
            {"credit-motto", 201, 25, false},   {"icon-32", 32, 32, true},       {"icon-16", 16, 16, true},
            {"icon-22", 22, 22, true},          {"icon-48", 48, 48, true},       {"icon-64", 64, 64, true},
            {"icon-128", 128, 128, true},       {"icon-256", 256, 256, true},
        };
        // Only the install needs these; the game's resources leave them out.
        const QSet<QString> installOnly{"icon-22.png", "icon-48.png", "icon-64.png", "icon-128.png", "icon-256.png"};
        for (int i = 0; i <= 7; ++i) {
            all.push_back({QStringLiteral("prize-table-%1").arg(i), 313, 229, false});
        }
        for (int i = 0; i <= 16; ++i) {
            all.push_back({QStringLiteral("title-tile-%1").arg(i, 2, 10, QLatin1Char('0')), 33, 33, false});
        }
        for (const Expected &e : all) {
            const QImage image = c.load(e.name);
            if (image.isNull()) {
                continue;
            }
            c.expect(image.size() == QSize(e.width, e.height), e.name,
                     QStringLiteral("is %1x%2").arg(image.width()).arg(image.height()));
            c.expect(image.hasAlphaChannel() == e.alpha, e.name,
                     e.alpha ? QStringLiteral("lacks alpha") : QStringLiteral("has alpha"));
        }

        // Every PNG is in the resource list under its own base name, and
        // the list names nothing else.
        QFile qrc(c.dir().filePath(QStringLiteral("pictures.qrc")));
        c.expect(qrc.open(QIODevice::ReadOnly), QStringLiteral("pictures.qrc"), QStringLiteral("missing"));
        const QString text = QString::fromUtf8(qrc.readAll());
        c.expect(text.contains(QStringLiteral("prefix=\"/pictures\"")), QStringLiteral("pictures.qrc"),
                 QStringLiteral("no /pictures prefix"));
        QSet<QString> listed;
        const QRegularExpression entry(QStringLiteral("<file alias=\"([^\"]+)\">([^<]+)</file>"));
        for (auto it = entry.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            c.expect(match.captured(2) == match.captured(1) + QStringLiteral(".png"), QStringLiteral("pictures.qrc"),
                     QStringLiteral("alias %1 names %2").arg(match.captured(1), match.captured(2)));
            listed.insert(match.captured(2));
        }
        const QStringList pngs = c.dir().entryList({QStringLiteral("*.png")}, QDir::Files);
        const QSet<QString> present(pngs.begin(), pngs.end());
        c.expect(listed == present - installOnly, QStringLiteral("pictures.qrc"),
                 QStringLiteral("does not list exactly the PNGs the game shows"));
        QSet<QString> expectedNames;
        for (const Expected &e : all) {
            expectedNames.insert(e.name + QStringLiteral(".png"));
        }
        c.expect(present == expectedNames, dirName, QStringLiteral("holds unexpected or missing PNGs"));
    });

    c.group("sticks", [&] {
        const QStringList names{"stick-xxl", "stick-xl", "stick-l", "stick-m", "stick-s", "stick-xs"};
        const QImage reference = c.load(QStringLiteral("stick-xs"));
        int previousHeight = INT_MAX;
        for (const QString &name : names) {
            const QImage s = c.load(name);
            if (s.isNull()) {
                continue;
            }
            const int h = s.height();
            c.expect(h < previousHeight, name, QStringLiteral("not shorter than the size above it"));
            previousHeight = h;
            c.expect(rowAll(s, 0, equals(B)), name, QStringLiteral("row 0 is not all background"));
            c.expect(rowAll(s, h - 1, equals(B)), name, QStringLiteral("last row is not all background"));
            for (int y = 15; y <= h - 2; ++y) {
                if (!rowAll(s, y, differsFrom(B), 8, 16) || !rowAll(s, y, equals(B), 0, 7) ||
                    !rowAll(s, y, equals(B), 17, 24)) {
                    c.expect(false, name, QStringLiteral("body row %1 is not exactly columns 8..16").arg(y));
                    break;
                }
            }
            // The head: solid in the middle over rows 1..14, at most columns 6..18.
            for (int y = 1; y <= 14; ++y) {
                c.expect(differsFrom(B)(s.pixel(12, y)), name, QStringLiteral("head missing on row %1").arg(y));
                c.expect(rowAll(s, y, equals(B), 0, 5) && rowAll(s, y, equals(B), 19, 24), name,
                         QStringLiteral("head too wide on row %1").arg(y));
            }
            const auto headLike = [](QRgb p) { return qGray(p) < 150 && qBlue(p) < 140; };
            c.expect(headLike(s.pixel(12, 7)), name, QStringLiteral("head is not dark"));
            const auto woodLike = [](QRgb p) { return qRed(p) > qGreen(p) && qGreen(p) > qBlue(p) && qRed(p) > 140; };
            c.expect(woodLike(s.pixel(12, h / 2)), name, QStringLiteral("body is not light brown"));
            bool same = true;
            for (int y = 0; y < 74 && same; ++y) {
                for (int x = 0; x < 25 && same; ++x) {
                    same = s.pixel(x, y) == reference.pixel(x, y);
                }
            }
            c.expect(same, name, QStringLiteral("top 74 rows differ from stick-xs"));
        }
    });

    c.group("hide bars", [&] {
        const QImage plain = c.load(QStringLiteral("hide-bar-plain"));
        c.expect(inkBoxAgainst(plain, kHideGreen).empty(), QStringLiteral("hide-bar-plain"),
                 QStringLiteral("not plain green"));
        const QImage ask = c.load(QStringLiteral("hide-bar-asking"));
        const InkBox box = inkBoxAgainst(ask, kHideGreen);
        c.expect(box.top == 12 && box.bottom == 21, QStringLiteral("hide-bar-asking"), rows(box));
        c.expect(centredAcross(box, ask.width()), QStringLiteral("hide-bar-asking"), QStringLiteral("not centred: ") + rows(box));
        c.expect(!inkBox(ask, equals(kBlack)).empty(), QStringLiteral("hide-bar-asking"), QStringLiteral("no black letters"));
    });

    c.group("prize table heading", [&] {
        const QImage image = c.load(QStringLiteral("prize-table-heading"));
        const InkBox box = inkBoxAgainst(image, B);
        c.expect(box.top == 12 && box.bottom <= 26 && box.height() >= 12, QStringLiteral("prize-table-heading"), rows(box));
        c.expect(centredAcross(box, image.width()), QStringLiteral("prize-table-heading"),
                 QStringLiteral("not centred: ") + rows(box));
    });

    c.group("prize tables", [&] {
        struct Table {
            int pitch;
            int lines;
        };
        static constexpr std::array<Table, 8> kTables{{
            {32, 6}, {32, 6}, {32, 6}, {32, 6}, {32, 6}, {22, 10}, {24, 7}, {24, 5},
        }};
        for (std::size_t i = 0; i < kTables.size(); ++i) {
            const QString name = QStringLiteral("prize-table-%1").arg(i);
            const QImage image = c.load(name);
            if (image.isNull()) {
                continue;
            }
            const InkBox box = inkBoxAgainst(image, B);
            c.expect(box.top == 10, name, QStringLiteral("first ink row is %1").arg(box.top));
            c.expect(box.bottom <= 224, name, QStringLiteral("ink reaches row %1").arg(box.bottom));
            c.expect(box.left >= 4 && box.right <= image.width() - 5, name, QStringLiteral("too wide: ") + rows(box));
            // Each line is one band of ink rows starting exactly on its pitch.
            std::vector<int> bandStarts;
            bool previous = false;
            for (int y = 0; y < image.height(); ++y) {
                const bool ink = rowHas(image, y, differsFrom(B));
                if (ink && !previous) {
                    bandStarts.push_back(y);
                }
                previous = ink;
            }
            std::vector<int> wanted;
            for (int k = 0; k < kTables[i].lines; ++k) {
                wanted.push_back(10 + k * kTables[i].pitch);
            }
            QStringList seen;
            for (int y : bandStarts) {
                seen << QString::number(y);
            }
            c.expect(bandStarts == wanted, name, QStringLiteral("lines start on rows ") + seen.join(QLatin1Char(',')));
            c.expect(!inkBox(image, [](QRgb p) { return qGray(p) < 40; }).empty(), name, QStringLiteral("no dark text"));
        }
    });

    c.group("title tiles", [&] {
        const auto yellowish = [](QRgb p) { return qRed(p) > 0; };  // nothing else in a tile has red
        const auto strongYellow = [](QRgb p) { return qRed(p) >= 128 && qGreen(p) >= 128 && qBlue(p) < 128; };
        const auto shadow = [](QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40; };
        for (int i = 0; i <= 16; ++i) {
            const QString name = QStringLiteral("title-tile-%1").arg(i, 2, 10, QLatin1Char('0'));
            const QImage image = c.load(name);
            if (image.isNull()) {
                continue;
            }
            const InkBox yellow = inkBox(image, yellowish);
            c.expect(yellow.top == 7 && yellow.bottom == 26, name, QStringLiteral("yellow ") + rows(yellow));
            c.expect(rowHas(image, 7, strongYellow) && rowHas(image, 26, strongYellow), name,
                     QStringLiteral("letter does not fill rows 7..26"));
            c.expect(centredAcross(yellow, image.width()), name, QStringLiteral("not centred: ") + rows(yellow));
            const InkBox dark = inkBox(image, shadow);
            c.expect(!dark.empty() && dark.bottom >= 27 && dark.bottom <= 28 && dark.right > yellow.right, name,
                     QStringLiteral("shadow ") + rows(dark));
            c.expect(rowAll(image, 0, equals(B)) && rowAll(image, 32, equals(B)), name,
                     QStringLiteral("ink on the edge rows"));
        }
    });

    c.group("credits", [&] {
        for (const char *n : {"credit-copyright", "credit-authors", "credit-motto", "credit-name"}) {
            const QString name = QString::fromLatin1(n);
            const QImage image = c.load(name);
            if (image.isNull()) {
                continue;
            }
            const InkBox box = inkBoxAgainst(image, B);
            c.expect(!box.empty() && box.left >= 2 && box.top >= 2 && box.right <= image.width() - 3 &&
                         box.bottom <= image.height() - 3,
                     name, QStringLiteral("ink too close to the edge: ") + rows(box));
            c.expect(std::abs(box.left - (image.width() - 1 - box.right)) <= 3, name,
                     QStringLiteral("not centred: ") + rows(box));
        }
        const QImage nameCredit = c.load(QStringLiteral("credit-name"));
        c.expect(!inkBox(nameCredit, [](QRgb p) { return p == qRgb(255, 255, 0) ; }).empty(), QStringLiteral("credit-name"),
                 QStringLiteral("no yellow lettering"));
    });

    c.group("icons", [&] {
        for (const char *n : {"icon-16", "icon-22", "icon-32", "icon-48", "icon-64", "icon-128", "icon-256"}) {
            const QString name = QString::fromLatin1(n);
            const QImage image = c.load(name).convertToFormat(QImage::Format_ARGB32);
            if (image.isNull()) {
                continue;
            }
            std::set<QRgb> colours;
            bool maskOnly = true;
            int red = 0;
            int yellow = 0;
            int grey = 0;
            int wood = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (qAlpha(p) != 0 && qAlpha(p) != 255) {
                        maskOnly = false;
                    }
                    if (qAlpha(p) != 255) {
                        continue;
                    }
                    colours.insert(p);
                    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
                    red += (r > 100 && g < 60 && b < 60) ? 1 : 0;
                    yellow += (r > 230 && g > 200 && b < 200) ? 1 : 0;
                    grey += (std::abs(r - g) < 12 && std::abs(g - b) < 12 && r > 90) ? 1 : 0;
                    wood += (r > g && g > b && r > 140 && g > 90 && b > 40 && b < 160) ? 1 : 0;
                }
            }
            c.expect(maskOnly, name, QStringLiteral("alpha other than 0 and 255"));
            c.expect(colours.size() <= 16, name, QStringLiteral("%1 colours").arg(colours.size()));
            c.expect(red > 0 && yellow > 0 && grey > 0 && wood > 0, name,
                     QStringLiteral("red %1, yellow %2, grey %3, wood %4 pixels").arg(red).arg(yellow).arg(grey).arg(wood));
            const int s = image.width() - 1;
            c.expect(qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(s, s)) == 0, name,
                     QStringLiteral("corners are not transparent"));
            // The stick runs from the lower left; the fire is at the top right.
            c.expect(qAlpha(image.pixel(image.width() / 8, s - image.width() / 8)) == 255, name,
                     QStringLiteral("no stick at the lower left"));
        }

        // The larger icons are the 32-pixel drawing at a finer grain: each
        // pixel of the 32-pixel icon is sampled where four pixels of a
        // larger one meet, and its colour is among those four, but for a
        // few where a band of the flame is thinner than the finer grain's
        // pixel spacing (one pixel, at the time of writing).
        const QImage small = c.load(QStringLiteral("icon-32")).convertToFormat(QImage::Format_ARGB32);
        for (const char *n : {"icon-64", "icon-128", "icon-256"}) {
            const QString name = QString::fromLatin1(n);
            const QImage large = c.load(name).convertToFormat(QImage::Format_ARGB32);
            if (small.isNull() || large.isNull() || small.width() != 32 || large.width() % 32 != 0) {
                continue;
            }
            const int scale = large.width() / 32;
            const auto same = [](QRgb a, QRgb b) { return qAlpha(a) == 0 ? qAlpha(b) == 0 : a == b; };
            int unlike = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const QRgb p = small.pixel(x, y);
                    const int cx = x * scale + scale / 2;
                    const int cy = y * scale + scale / 2;
                    const bool found = same(p, large.pixel(cx - 1, cy - 1)) || same(p, large.pixel(cx, cy - 1)) ||
                                       same(p, large.pixel(cx - 1, cy)) || same(p, large.pixel(cx, cy));
                    unlike += found ? 0 : 1;
                }
            }
            c.expect(unlike <= 3, name, QStringLiteral("%1 pixels of icon-32 are not in the drawing").arg(unlike));
        }
    });

    if (c.failures() == 0) {
        std::printf("all checks passed\n");
    } else {
        std::printf("%d check(s) failed\n", c.failures());
    }
    return c.failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--check")) {
        return check(args[2]);
    }
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: generate_pictures OUTPUT_DIR\n       generate_pictures --check OUTPUT_DIR\n");
        return 2;
    }
    loadHeavyFont();
    generate(args[1]);
    return 0;
}
