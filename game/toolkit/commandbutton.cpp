// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/commandbutton.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace tk {

namespace detail {

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget *parent, ButtonStyle style) : QPushButton(parent), m_style(style) {}

    ColorValue color() const { return m_color; }
    void setColor(ColorValue color)
    {
        // A refresh pass sets every cell; only a changed face is worth repainting.
        if (color == m_color)
            return;
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (m_style == ButtonStyle::Standard) {
            QPushButton::paintEvent(event);
            return;
        }
        paintGraphical();
    }

private:
    // A flat face in the button's colour inside a raised (or, while pressed, sunken) edge.
    void paintGraphical()
    {
        QStylePainter painter(this);
        const QColor face = resolveColor(m_color);
        QPalette edge = palette();
        edge.setColor(QPalette::Button, face);
        const QBrush fill(face);
        qDrawWinButton(&painter, rect(), edge, isDown() || isChecked(), &fill);

        QStyleOptionButton option;
        initStyleOption(&option);
        // Captions stay readable on every face, dark or light.
        option.palette.setColor(QPalette::ButtonText, face.lightness() < 128 ? Qt::white : Qt::black);
        if (isDown())
            option.rect.translate(1, 1);
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(4, 4, -4, -4);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    ButtonStyle m_style;
    ColorValue m_color = buttonFace;
};

} // namespace detail

CommandButton::CommandButton(Container &parent, const Rect &twips, const QString &caption,
                             ButtonStyle style)
    : Control(new detail::ButtonWidget(parent.widget(), style), twips)
{
    button()->setText(caption);
    button()->setAutoDefault(false);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        if (onClick)
            onClick();
    });
}

QString CommandButton::caption() const
{
    return button()->text();
}

void CommandButton::setCaption(const QString &caption)
{
    button()->setText(caption);
}

bool CommandButton::enabled() const
{
    // The button's own flag, whatever its window's state.
    return !button()->testAttribute(Qt::WA_ForceDisabled);
}

void CommandButton::setEnabled(bool enabled)
{
    button()->setEnabled(enabled);
}

ColorValue CommandButton::backColor() const
{
    return button()->color();
}

void CommandButton::setBackColor(ColorValue color)
{
    button()->setColor(color);
}

detail::ButtonWidget *CommandButton::button() const
{
    return static_cast<detail::ButtonWidget *>(widget());
}

} // namespace tk
