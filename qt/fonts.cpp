// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/fonts.h"

#include <QFontDatabase>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>

// Q_INIT_RESOURCE declares its function in the enclosing namespace, so the
// compiled-in resource lists are registered from here, outside any.
static void registerKelvoraResources() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(kelvora_fonts);
}

namespace kelvora::gui {

namespace {

constexpr auto kPreferredHeavyFamily = "Arial Black";
constexpr auto kBundledHeavyFont = ":/fonts/Lato-Black.ttf";
constexpr auto kBundledBoardFont = ":/fonts/Lato-Regular.ttf";
constexpr auto kBundledLabelFont = ":/fonts/Lato-Semibold.ttf";
constexpr double kBoardFontPoints = 8;
constexpr double kLabelLetterSpacing = -1.0 / 16;  // pixels
// The least coverage, out of 255, of a pixel that takes a default label's
// text colour: a half.
constexpr int kLabelInkCoverage = 128;

// Twenty twips to a point and fifteen to a pixel, rounded to nearest: 8 points give 10.67 and so
// 11 pixels, 9.75 give 13 and 14.25 give 19.
int pixelsFromPoints(double points) { return qRound(points * 20 / 15); }

// Registers a compiled-in font file and gives its family, or `fallback`
// when it cannot be read.
QString addBundledFont(const char* resource, const char* fallback) {
    // The ":/fonts/" path has to be registered before the font database is asked to read it.
    initResources();
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(resource));
    // A negative id means the font was refused; it is turned into an empty list so that both
    // failures share the fallback below.
    const QStringList families = id < 0 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qWarning("kelvora: cannot load the font %s", resource);
        return QString::fromLatin1(fallback);
    }
    return families.first();
}

QString findHeavyFamily() {
    // An installed face wins, and the bundled one is registered just when it is missing. If that
    // fails too, the preferred name is still returned and Qt substitutes another font.
    if (QFontDatabase::families().contains(QString::fromLatin1(kPreferredHeavyFamily), Qt::CaseInsensitive))
        return QString::fromLatin1(kPreferredHeavyFamily);
    return addBundledFont(kBundledHeavyFont, kPreferredHeavyFamily);
}

double pointsOf(LabelFont font) {
    switch (font) {
    case LabelFont::Heavy1425: return 14.25;
    case LabelFont::Heavy975: return 9.75;
    case LabelFont::Default: break;
    }
    return kBoardFontPoints;
}

}  // namespace

void initResources() {
    // The static's initialiser runs once, at the first call, and later calls find it done; the
    // comma expression merely gives it a value to hold.
    static const bool registered = (registerKelvoraResources(), true);
    (void)registered;
}

QString heavyFontFamily() {
    static const QString family = findHeavyFamily();
    return family;
}

QFont boardFont() {
    // Kept in a static so that the file is registered once, while the QFont itself is built afresh
    // at each call.
    static const QString family = addBundledFont(kBundledBoardFont, "Sans Serif");
    QFont font(family);
    font.setWeight(QFont::Normal);
    font.setPixelSize(pixelsFromPoints(kBoardFontPoints));
    return font;
}

QFont defaultLabelFont() {
    static const QString family = addBundledFont(kBundledLabelFont, "Sans Serif");
    QFont font(family);
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(pixelsFromPoints(kBoardFontPoints));
    // Set here rather than taken from the machine's font settings, so the
    // labels look the same everywhere: grey levels, no colour fringes, and
    // outlines fitted to the rows only, which keeps the letters at the
    // fractions of a pixel the face places them at.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kLabelLetterSpacing);
    return font;
}

void drawDefaultLabelText(QPainter& painter, const QRect& box, int flags, const QString& text, const QColor& colour) {
    if (text.isEmpty() || box.isEmpty()) return;
    // How much of each device pixel of the box the letters cover.
    const qreal ratio = painter.device()->devicePixelRatioF();
    QImage coverage((QSizeF(box.size()) * ratio).toSize(), QImage::Format_Alpha8);
    coverage.setDevicePixelRatio(ratio);
    coverage.fill(Qt::transparent);
    QPainter letters(&coverage);
    letters.setFont(defaultLabelFont());
    letters.setPen(Qt::black);
    letters.drawText(QRect(QPoint(0, 0), box.size()), flags, text);
    letters.end();

    QImage ink(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(ratio);
    const QRgb textPixel = colour.rgb();
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* covered = coverage.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) out[x] = covered[x] >= kLabelInkCoverage ? textPixel : 0;
    }
    painter.drawImage(box.topLeft(), ink);
}

QFont labelFont(LabelFont font, const QFont& defaultFont) {
    if (font == LabelFont::Default) return defaultFont;
    QFont heavy(heavyFontFamily());
    heavy.setWeight(QFont::Black);
    heavy.setPixelSize(pixelsFromPoints(pointsOf(font)));
    return heavy;
}

}  // namespace kelvora::gui
