// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/commandbutton.h"

#include "game/toolkit/drawnonce.h"
#include "game/toolkit/seams.h"
#include "game/toolkit/shownaccessible.h"
#include "game/toolkit/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace tk {

namespace detail {

namespace {

// Everything the pixels of a graphical face depend on.
struct FaceLook {
    QRgb face, light, shadow, dark;
    QSize size;
    qreal ratio;
    int dpiX, dpiY;
    bool sunken, down, enabled;
    Qt::LayoutDirection direction;
    QString style, font, caption;

    friend bool operator==(const FaceLook &, const FaceLook &) = default;
};

size_t qHash(const FaceLook &look, size_t seed = 0)
{
    return qHashMulti(seed, look.face, look.light, look.shadow, look.dark, look.size.width(), look.size.height(),
                      look.ratio, look.dpiX, look.dpiY, look.sunken, look.down, look.enabled, look.direction,
                      look.style, look.font, look.caption);
}

// Captions stay readable on every face, dark or light.
QColor captionColour(const QColor &face)
{
    return face.lightness() < 128 ? Qt::white : Qt::black;
}

} // namespace

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget *parent, ButtonStyle style) : QPushButton(parent), m_style(style) {}

    ColorValue color() const { return m_color; }

    bool marked() const { return m_marked; }
    void setMarked(bool marked)
    {
        if (marked == m_marked)
            return;
        m_marked = marked;
        update();
    }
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
        const QImage drawn = drawnOnce(lookOf(face, sunken), [&] { return drawFace(face, sunken); });
        QStylePainter painter(this);
        painter.drawImage(0, 0, drawn);
        if (m_marked)
            paintMark(painter, face);
        if (hasFocus())
            paintFocusRing(painter, face);
    }

    // Outside the focus ring, over the edge, so a marked cell shows it with the focus or without.
    void paintMark(QPainter &painter, const QColor &face)
    {
        const int width = 3;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(captionColour(face), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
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

    // Spelling out the font is dearer than copying a face, so its key is kept until the
    // font changes.
    FaceLook lookOf(const QColor &face, bool sunken)
    {
        if (m_fontKey.isEmpty())
            m_fontKey = font().key();
        const QPalette &colours = palette();
        return {face.rgba(),
                colours.light().color().rgba(),
                colours.shadow().color().rgba(),
                colours.dark().color().rgba(),
                size(),
                devicePixelRatio(),
                logicalDpiX(),
                logicalDpiY(),
                sunken,
                isDown(),
                isEnabled(),
                layoutDirection(),
                style()->name(),
                m_fontKey,
                text()};
    }

    // A flat face in the button's colour inside a raised (or, while pressed, sunken) edge.
    QImage drawFace(const QColor &face, bool sunken) const
    {
        QImage image = pictureFor(*this, QImage::Format_RGB32);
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
    bool m_marked = false;

public:
    // What a screen reader is told of a button that shows an on/off state.
    bool spokenAsState = false;
    bool spokenOn = false;
};

namespace {

// A button that shows a state reads as a check box, as Orca speaks a change of a check
// box's state; a changed name it does not speak.
class StateButtonAccessible : public ShownAccessible<ButtonWidget> {
public:
    explicit StateButtonAccessible(ButtonWidget *button) : ShownAccessible(button, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = shown()->spokenOn;
        return state;
    }
    QAccessibleInterface *parent() const override
    {
        // A button in a group of its window stands in the group.
        const QVariant group = widget()->property(accessibleGroupProperty);
        if (QAccessibleInterface *grouping = group.isValid() ? QAccessible::accessibleInterface(group.toUInt())
                                                             : nullptr)
            return grouping;
        return QAccessibleWidget::parent();
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            shown()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *buttonAccessible(const QString &, QObject *object)
{
    auto *button = dynamic_cast<ButtonWidget *>(object);
    if (button && button->spokenAsState)
        return new StateButtonAccessible(button);
    return nullptr;
}

} // namespace

} // namespace detail

CommandButton::CommandButton(Container &parent, const Rect &twips, const QString &caption, ButtonStyle style)
    : Control(new detail::ButtonWidget(parent.widget(), style), twips), m_caption(caption)
{
    static const bool accessible = (QAccessible::installFactory(&detail::buttonAccessible), true);
    Q_UNUSED(accessible);
    button()->setText(shownText());
    button()->setAutoDefault(false);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        if (onClick)
            onClick();
    });
}

CommandButton::CommandButton(Container &parent, const Rect &twips, const KeyedCaption &caption)
    : CommandButton(parent, twips)
{
    QString plain;
    for (qsizetype at = 0; at < caption.marked.size(); ++at) {
        if (caption.marked.at(at) == u'&' && at + 1 < caption.marked.size()) {
            ++at;
            if (caption.marked.at(at) != u'&' && m_keyAt < 0)
                m_keyAt = plain.size();
        }
        plain += caption.marked.at(at);
    }
    m_caption = plain;
    button()->setText(shownText());
}

QString CommandButton::caption() const
{
    return m_caption;
}

int CommandButton::twipsLacking() const
{
    const QFontMetrics metrics = widget()->fontMetrics();
    // Its ink or where the pen ends, whichever lies further, a few pixels in from either
    // edge, as the platform's button draws it.
    const int needed = std::max(metrics.boundingRect(m_caption).width(), metrics.horizontalAdvance(m_caption)) + 6;
    return twipsLackingFor(needed, width());
}

QChar CommandButton::accessKey() const
{
    return m_keyAt >= 0 ? m_caption.at(m_keyAt) : QChar();
}

void CommandButton::setCaption(const QString &caption)
{
    m_caption = caption;
    m_keyAt = -1;
    button()->setText(shownText());
    if (m_spokenName)
        setAccessibleName(m_spokenName(caption));
    if (m_spokenState)
        updateSpokenState();
}

QString CommandButton::shownText() const
{
    QString shown;
    for (qsizetype at = 0; at < m_caption.size(); ++at) {
        if (at == m_keyAt)
            shown += u'&';
        if (m_caption.at(at) == u'&')
            shown += u'&';
        shown += m_caption.at(at);
    }
    return shown;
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

void CommandButton::setSpokenState(std::function<bool(const QString &caption)> on)
{
    m_spokenState = std::move(on);
    button()->spokenAsState = true;
    forgetAccessibleInterface();
    updateSpokenState();
}

void CommandButton::updateSpokenState()
{
    const bool on = m_spokenState(caption());
    if (on == button()->spokenOn)
        return;
    button()->spokenOn = on;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button(), changed);
    detail::tellScreenReader(event);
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

void CommandButton::setFocus()
{
    button()->setFocus();
}

bool CommandButton::marked() const
{
    return button()->marked();
}

void CommandButton::setMarked(bool marked, const QString &description)
{
    button()->setMarked(marked);
    button()->setAccessibleDescription(marked ? description : QString());
}

detail::ButtonWidget *CommandButton::button() const
{
    return static_cast<detail::ButtonWidget *>(widget());
}

} // namespace tk
