// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window is laid out in twips; the screen shows logical pixels, 15 twips
// to a pixel. Every conversion in the window goes through these two.

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include "screen/screen_model.h"

namespace kelvora::gui {

// A length or coordinate in twips, to the nearest pixel.
inline int pixelsFromTwips(int twips) {
    return qRound(twips / static_cast<double>(ScreenModel::kTwipsPerPixel));
}

// A control's rectangle on the screen: its top-left corner and its size,
// each converted on its own.
inline QRect pixelRect(const Control& c) {
    return {pixelsFromTwips(c.left()), pixelsFromTwips(c.top()), pixelsFromTwips(c.width),
            pixelsFromTwips(c.height)};
}

// The point in twips that a pixel stands for: the middle of its stretch.
inline QPoint twipsFromPixel(QPoint pixel) {
    constexpr int px = ScreenModel::kTwipsPerPixel;
    return {pixel.x() * px + px / 2, pixel.y() * px + px / 2};
}

}  // namespace kelvora::gui
