// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/statusbar.h"

#include "game/toolkit/window.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tk {

namespace {

Rect dockedAtBottom(const Window &window, int heightTwips)
{
    const QWidget *form = window.widget();
    return Rect{0, form->height() * twipsPerPixel - heightTwips, form->width() * twipsPerPixel,
                heightTwips};
}

} // namespace

StatusBar::StatusBar(Window &parent, int heightTwips, std::initializer_list<Panel> panels)
    : Control(new QWidget(parent.widget()), dockedAtBottom(parent, heightTwips))
{
    // The bar keeps its own face whatever colour its window is painted.
    widget()->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(widget());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(pixels(30));
    for (const Panel &design : panels) {
        auto *label = new QLabel(design.text, widget());
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The given width, or more where the platform's font needs it to show the text whole.
        label->setMinimumWidth(pixels(design.widthTwips));
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        label->setContentsMargins(2, 0, 2, 0);
        row->addWidget(label);
        m_panels.push_back(label);
    }
    row->addStretch();
}

QString StatusBar::panelText(int index) const
{
    const QLabel *label = panel(index);
    return label ? label->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text)
{
    if (QLabel *label = panel(index))
        label->setText(text);
}

QLabel *StatusBar::panel(int index) const
{
    if (index < 1 || index > panelCount())
        return nullptr;
    return m_panels[std::size_t(index - 1)];
}

} // namespace tk
