#pragma once

#include <QFont>
#include <QString>

#include "screen/screen_model.h"

namespace kelvora::gui {

// Makes the compiled-in pictures and fonts reachable under ":/". Safe to call
// more than once.
void initResources();

// The family of the heavy label face: "Arial Black" where the system has it,
// otherwise the Lato Black face compiled into the program, which the first
// call registers with the font database. Needs a QGuiApplication.
QString heavyFontFamily();

// The board's own default face: the compiled-in Lato Regular at 8 points,
// so the labels' captions fit their boxes on every machine. Loaded on first
// use: the title screen shows no text, so start-up need not wait for it.
QFont boardFont();

// The font a label is drawn in. Default labels take the board's font; the
// heavy ones are weight 900 at their point size. Point sizes count 20 pixels
// to 15 points, as the window's own 96 dpi layout does.
QFont labelFont(LabelFont font, const QFont& widgetFont);

}  // namespace kelvora::gui
