// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/frame.h"

#include <QGroupBox>
#include <QPainter>
#include <qdrawutil.h>

namespace tk {

namespace {

// The classic frame: its etched border runs through the middle of its title, so the
// controls laid out in it, measured from its top edge, sit inside the border. The
// style's own group box draws the border below the title and lets them stick out.
class FrameWidget : public QGroupBox {
public:
    FrameWidget(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const int lineTop = metrics.height() / 2;
        qDrawShadeRect(&painter, rect().adjusted(0, lineTop, 0, 0), palette(), true, 1);

        const int textLeft = metrics.averageCharWidth();
        const QRect titleRect(textLeft, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        painter.fillRect(titleRect, palette().window());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(titleRect, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
};

} // namespace

Frame::Frame(Container &parent, const Rect &twips, const QString &caption)
    : Control(new FrameWidget(caption, parent.widget()), twips)
{}

QString Frame::caption() const
{
    return static_cast<QGroupBox *>(widget())->title();
}

} // namespace tk
