// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/commandbutton.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include <array>
#include <bit>

namespace tk {

namespace detail {

// Captions stay readable on every face, dark or light.
QColor captionColour(const QColor &face)
{
    return face.lightness() < 128 ? Qt::white : Qt::black;
}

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
    bool event(QEvent *event) override
    {
        const bool handled = QPushButton::event(event);
        // A graphical face covers every pixel, so what lies beneath need not be painted
        // first; set after polishing, which clears it.
        if (event->type() == QEvent::Polish)
            setAttribute(Qt::WA_OpaquePaintEvent, m_style == ButtonStyle::Graphical);
        return handled;
    }

    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            m_fontKey.clear();
        QPushButton::changeEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (m_style == ButtonStyle::Standard) {
            QPushButton::paintEvent(event);
            return;
        }
        paintGraphical();
    }

private:
    // Each look of a face is drawn once and then copied: a board shows only a few looks,
    // and drawing the edge and the caption is most of what a press costs.
    void paintGraphical()
    {
        const QColor face = resolveColor(m_color);
        const bool sunken = isDown() || isChecked();
        const QString key = faceKey(face, sunken);
        QPixmap look;
        if (!QPixmapCache::find(key, &look)) {
            look = QPixmap::fromImage(drawFace(face, sunken));
            QPixmapCache::insert(key, look);
        }
        QStylePainter painter(this);
        painter.drawPixmap(0, 0, look);
        if (hasFocus())
            paintFocusRing(painter, face);
    }

    // The style's dotted focus line vanishes on dark faces; a solid ring in the caption's
    // colour, edged in the opposite one, shows on every face from black to white.
    void paintFocusRing(QPainter &painter, const QColor &face)
    {
        const bool darkFace = face.lightness() < 128;
        const QRect ring = rect().adjusted(4, 4, -5, -5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(darkFace ? Qt::black : Qt::white, 1));
        painter.drawRect(ring.adjusted(-1, -1, 1, 1));
        painter.drawRect(ring.adjusted(2, 2, -2, -2));
        painter.setPen(QPen(captionColour(face), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(ring.adjusted(1, 1, 0, 0));
    }

    // Everything the face's pixels depend on, as a text for the cache. Spelling out the
    // font is dearer than copying a face, so its part is kept until the font changes.
    QString faceKey(const QColor &face, bool sunken)
    {
        if (m_fontKey.isEmpty())
            m_fontKey = font().key();
        const QPalette &colours = palette();
        const auto ratio = std::bit_cast<std::array<quint32, 2>>(devicePixelRatio());
        const std::array<quint32, 11> look{face.rgba(),
                                           colours.light().color().rgba(),
                                           colours.shadow().color().rgba(),
                                           colours.dark().color().rgba(),
                                           quint32(width()),
                                           quint32(height()),
                                           ratio[0],
                                           ratio[1],
                                           quint32(logicalDpiY()),
                                           quint32(logicalDpiX()),
                                           quint32(sunken) | quint32(isDown()) << 1 | quint32(isEnabled()) << 2
                                               | quint32(layoutDirection()) << 3};
        // Neither the style's name nor the font's key holds a line break.
        return QString(reinterpret_cast<const QChar *>(look.data()), qsizetype(look.size() * 2)) + style()->name()
            + u'\n' + m_fontKey + u'\n' + text();
    }

    // A flat face in the button's colour inside a raised (or, while pressed, sunken) edge.
    QImage drawFace(const QColor &face, bool sunken) const
    {
        const qreal ratio = devicePixelRatio();
        QImage image(size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        // The caption's point size turns into the same pixels as on the screen.
        image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        image.fill(face);

        QPainter painter(&image);
        painter.setFont(font());
        painter.setLayoutDirection(layoutDirection());
        QPalette edge = palette();
        edge.setColor(QPalette::Button, face);
        const QBrush fill(face);
        qDrawWinButton(&painter, rect(), edge, sunken, &fill);

        QStyleOptionButton option;
        initStyleOption(&option);
        option.palette.setColor(QPalette::ButtonText, captionColour(face));
        if (isDown())
            option.rect.translate(1, 1);
        style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
        return image;
    }

    ButtonStyle m_style;
    ColorValue m_color = buttonFace;
    QString m_fontKey;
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
    if (m_spokenName)
        setAccessibleName(m_spokenName(caption));
}

void CommandButton::press()
{
    button()->click();
}

void CommandButton::setSpokenName(std::function<QString(const QString &caption)> name)
{
    m_spokenName = std::move(name);
    setAccessibleName(m_spokenName(caption()));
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
