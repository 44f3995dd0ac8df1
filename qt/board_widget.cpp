// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/board_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QtMath>
#include <qdrawutil.h>

#include "qt/fonts.h"
#include "qt/twips.h"

namespace kelvora::gui {

namespace {

QColor qColour(Rgb rgb) { return {rgb.r, rgb.g, rgb.b}; }

QString qText(const std::string& text) { return QString::fromStdString(text); }

// The point in twips of the pixel under the pointer; a scaled screen may
// report fractions.
QPoint twipsUnder(const QMouseEvent& event) {
    const QPointF at = event.position();
    return twipsFromPixel(QPoint(qFloor(at.x()), qFloor(at.y())));
}

}  // namespace

BoardWidget::BoardWidget(const ScreenModel& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
    initResources();
    // Every pixel is painted each time, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize BoardWidget::sizeHint() const {
    return {pixelsFromTwips(ScreenModel::kClientWidth), pixelsFromTwips(ScreenModel::kClientHeight)};
}

QColor BoardWidget::colourOf(TextColour colour) const {
    return colour.systemButtonText ? palette().color(QPalette::ButtonText) : qColour(colour.rgb);
}

const QPixmap& BoardWidget::pixmap(std::string_view name) {
    auto found = pixmaps_.find(name);
    if (found == pixmaps_.end()) {
        const QString path = QStringLiteral(":/pictures/") + QString::fromUtf8(name.data(), qsizetype(name.size()));
        QPixmap loaded(path);
        if (loaded.isNull()) qWarning("kelvora: no picture %s", qPrintable(path));
        found = pixmaps_.emplace(name, std::move(loaded)).first;
    }
    return found->second;
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole widget first: a window made larger than the design shows
    // more background to the right and below.
    painter.fillRect(rect(), qColour(kBackground));

    // Each layer from its lowest control up, so upper ones cover lower ones.
    const auto labels = ScreenModel::labelsTopDown();
    for (auto ref = labels.rbegin(); ref != labels.rend(); ++ref) {
        const Control& c = screen_(*ref);
        if (!c.visible()) continue;
        if (c.kind == ControlKind::Line)
            paintLine(painter, c);
        else
            paintLabel(painter, c);
    }
    const auto pictures = ScreenModel::picturesTopDown();
    for (auto ref = pictures.rbegin(); ref != pictures.rend(); ++ref) {
        const Control& c = screen_(*ref);
        if (!c.visible()) continue;
        if (c.kind == ControlKind::Button)
            paintButton(painter, c);
        else
            paintPicture(painter, c);
    }
}

void BoardWidget::paintLabel(QPainter& painter, const Control& label) {
    const QRect box = pixelRect(label);
    painter.fillRect(box, qColour(label.faceOrBack.rgb));
    const int across = label.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    const int flags = across | Qt::AlignTop | Qt::TextSingleLine;
    // Either way the text stays inside the box.
    if (label.font == LabelFont::Default) {
        drawDefaultLabelText(painter, box, flags, qText(label.caption()), colourOf(label.foreColor()));
        return;
    }
    painter.setFont(labelFont(label.font, defaultLabelFont()));
    painter.setPen(colourOf(label.foreColor()));
    painter.drawText(box, flags, qText(label.caption()));
}

void BoardWidget::paintLine(QPainter& painter, const Control& line) {
    // A line keeps its two ends where a box keeps its corner and size.
    painter.setPen(QPen(qColour(line.faceOrBack.rgb), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(pixelsFromTwips(line.left()), pixelsFromTwips(line.top()), pixelsFromTwips(line.width),
                     pixelsFromTwips(line.height));
}

void BoardWidget::paintPicture(QPainter& painter, const Control& picture) {
    const QRect box = pixelRect(picture);
    painter.save();
    painter.setClipRect(box);
    painter.fillRect(box, qColour(picture.faceOrBack.rgb));
    painter.drawPixmap(box.topLeft(), pixmap(picture.picture));
    painter.restore();
}

void BoardWidget::paintButton(QPainter& painter, const Control& button) {
    const QRect box = pixelRect(button);
    const QColor face = qColour(button.faceOrBack.rgb);
    const QBrush faceBrush(face);
    // A palette built on the face colour gives the bevel's light and dark.
    // Held down, the bevel is sunken and the caption moves a pixel right
    // and down, as on a push button of the toolkit.
    const bool down = screen_.pressedButton() == button.ref;
    qDrawWinButton(&painter, box, QPalette(face), down, &faceBrush);
    painter.setFont(boardFont());
    painter.setPen(colourOf(button.foreColor()));
    painter.drawText(down ? box.translated(1, 1) : box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     qText(button.caption()));
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pointer_ = twipsUnder(*event);
    lastMove_.reset();
    emit pressed(pointer_);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking, moves come only while a button is held.
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    lastMove_ = HeldMove{event->position(), event->timestamp(), pointer_};
    pointer_ = twipsUnder(*event);
    emit moved(pointer_);
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint at = releasePoint(*event);
    lastMove_.reset();
    emit released(at);
}

// A release that a platform reports at a point where it has not reported
// the pointer reaches the widget after a move there that Qt makes up, at
// the release's own time and place. The X server does this: it stamps a
// release with where the pointer is when it takes the release from its
// queue, which may be after a warp that came after the release, as with
// xdotool's `mouseup 1 mousemove`. That move is the release's own report,
// not one made with the button held, so the release counts where the
// pointer was before it.
QPoint BoardWidget::releasePoint(const QMouseEvent& release) const {
    if (lastMove_ && lastMove_->time == release.timestamp() && lastMove_->at == release.position())
        return lastMove_->from;
    return twipsUnder(release);
}

}  // namespace kelvora::gui
