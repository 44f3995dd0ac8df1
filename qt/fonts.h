// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "screen/screen_model.h"

class QPainter;

namespace kelvora::gui {

// Makes the compiled-in pictures and fonts reachable under ":/". Safe to call
// more than once.
void initResources();

// The family of the heavy label face: "Arial Black" where the system has it,
// otherwise the Lato Black face compiled into the program, which the first
// call registers with the font database. Needs a QGuiApplication.
QString heavyFontFamily();

// The board's own default face: the compiled-in Lato Regular at 8 points,
// the same on every machine; the buttons' captions are drawn in it. Loaded
// on first use, as the labels' face is: the title screen shows no text, so
// start-up need not wait for either.
QFont boardFont();

// The face of the labels in the default font: the compiled-in Lato
// Semibold at the board font's 11 pixels, antialiased, its outlines fitted
// to the pixel rows only, so each letter keeps the place and the width the
// face gives it along the line, and the gaps between words stay wider than
// those between letters; a sixteenth of a pixel tighter a letter, so the
// widest caption of the left column stays inside its box.
QFont defaultLabelFont();

// Draws the caption of a label in the default font as drawText would in
// `box` with `flags`, except that each pixel is either left as it is or
// takes `colour` whole: the pixels the antialiased letters cover at least
// half. A highlighted caption (the current phase in cyan, the current draw
// in yellow, the score panel in red) so shows its own colour rather than
// blends of it with the blue of the board, in letters of the antialiased
// face's shapes and spacing.
void drawDefaultLabelText(QPainter& painter, const QRect& box, int flags, const QString& text, const QColor& colour);

// The font a label is drawn in. Default labels take the font given; the
// heavy ones are weight 900 at their point size. Point sizes count 20 pixels
// to 15 points, as the window's own 96 dpi layout does.
QFont labelFont(LabelFont font, const QFont& defaultFont);

}  // namespace kelvora::gui
