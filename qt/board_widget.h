// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "screen/screen_model.h"

class QPainter;

namespace kelvora::gui {

// The window's client area: paints the screen model as it stands and
// reports the left mouse button's presses, moves while held and releases
// as points in twips. It holds no state of the game; it is repainted when
// the game says something changed.
class BoardWidget : public QWidget {
    Q_OBJECT

public:
    explicit BoardWidget(const ScreenModel& screen, QWidget* parent = nullptr);

    // The client area of the window's design, in logical pixels.
    QSize sizeHint() const override;

signals:
    // The left mouse button at this point of the client area, in twips:
    // pressed, moved while held, released (where the release counts, see
    // releasePoint). Other buttons report nothing.
    void pressed(QPoint twips);
    void moved(QPoint twips);
    void released(QPoint twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The point in twips a left button release counts at.
    QPoint releasePoint(const QMouseEvent& release) const;
    void paintLabel(QPainter& painter, const Control& label);
    void paintLine(QPainter& painter, const Control& line);
    void paintPicture(QPainter& painter, const Control& picture);
    void paintButton(QPainter& painter, const Control& button);
    QColor colourOf(TextColour colour) const;
    const QPixmap& pixmap(std::string_view name);

    const ScreenModel& screen_;
    // Keyed by the model's resource names, which live as long as the program.
    std::unordered_map<std::string_view, QPixmap> pixmaps_;

    // The left button's pointer while it is held, in twips, and the last
    // move reported: where it went (in pixels, as reported), when, and the
    // pointer before it.
    struct HeldMove {
        QPointF at;
        quint64 time = 0;
        QPoint from;
    };
    QPoint pointer_;
    std::optional<HeldMove> lastMove_;
};

}  // namespace kelvora::gui
