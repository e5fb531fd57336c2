// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/picturebox.h"

#include <QFrame>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace tk {

namespace detail {

class ColourPanel : public QFrame {
public:
    explicit ColourPanel(QWidget *parent) : QFrame(parent) { setFrameStyle(QFrame::Panel | QFrame::Sunken); }

    ColorValue color() const { return m_color; }
    void setColor(ColorValue color)
    {
        // The editor's preview pass sets it on every press; repainting the same colour
        // would repaint the board behind the cells as well.
        if (color == m_color)
            return;
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.fillRect(contentsRect(), resolveColor(m_color));
        }
        QFrame::paintEvent(event);
    }

private:
    ColorValue m_color = buttonFace;
};

// Read as a panel: a plain frame's role reads as "frame", which a screen reader takes for a window.
QAccessibleInterface *panelAccessible(const QString &, QObject *object)
{
    if (auto *panel = dynamic_cast<ColourPanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    return nullptr;
}

} // namespace detail

PictureBox::PictureBox(Container &parent, const Rect &twips) : Control(new detail::ColourPanel(parent.widget()), twips)
{
    static const bool accessible = (QAccessible::installFactory(&detail::panelAccessible), true);
    Q_UNUSED(accessible);
}

ColorValue PictureBox::backColor() const
{
    return panel()->color();
}

void PictureBox::setBackColor(ColorValue color)
{
    panel()->setColor(color);
}

detail::ColourPanel *PictureBox::panel() const
{
    return static_cast<detail::ColourPanel *>(Control::widget());
}

} // namespace tk
