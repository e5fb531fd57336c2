// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/statusbar.h"

#include "game/toolkit/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace tk {

namespace {

// The bar's own widget, which knows the panels a screen reader reads: all but the labels.
class BarWidget : public QWidget {
public:
    using QWidget::QWidget;

    // In creation order, with labels taken out later. A screen reader's child index is a position
    // in this list, so it stops matching the panel number once an earlier panel has become a
    // label.
    QList<QWidget *> readPanels;
};

class BarAccessible : public QAccessibleWidget {
public:
    explicit BarAccessible(BarWidget *bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    int childCount() const override { return int(bar()->readPanels.size()); }
    QAccessibleInterface *child(int index) const override
    {
        // An index outside the list yields a null widget, and so a null interface.
        return QAccessible::queryAccessibleInterface(bar()->readPanels.value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A panel that has become a label is no longer found and gives -1, in step with
        // childCount().
        return int(bar()->readPanels.indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    BarWidget *bar() const { return static_cast<BarWidget *>(widget()); }
};

QAccessibleInterface *barAccessible(const QString &, QObject *object)
{
    // BarWidget has no meta-object of its own, so Qt's class name for it is plain QWidget; only
    // the C++ type tells it apart.
    if (auto *bar = dynamic_cast<BarWidget *>(object))
        return new BarAccessible(bar);
    // Null lets Qt go on to its other factories for every other object.
    return nullptr;
}

Rect dockedAtBottom(const Window &window, int heightTwips)
{
    const QWidget *form = window.widget();
    // Worked out in twips from the form's size at this moment: a form 300 pixels high with a bar
    // of 375 twips gives a top of 300 * 15 - 375 = 4125, which is pixel 275.
    return Rect{0, form->height() * twipsPerPixel - heightTwips, form->width() * twipsPerPixel, heightTwips};
}

} // namespace

StatusBar::StatusBar(Window &parent, int heightTwips, std::initializer_list<Panel> panels)
    : Control(new BarWidget(parent.widget()), dockedAtBottom(parent, heightTwips))
{
    // A static local, so the factory is installed once, by the first bar made, however many
    // follow.
    static const bool accessible = (QAccessible::installFactory(&barAccessible), true);
    Q_UNUSED(accessible);
    // The bar keeps its own face whatever colour its window is painted.
    widget()->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(widget());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(pixels(30));
    for (const Panel &design : panels) {
        auto *label = new QLabel(design.text, widget());
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        label->setContentsMargins(2, 0, 2, 0);
        // The given width, or more where the platform's font or a translation needs it to
        // show the text whole, its ink too.
        const QMargins margins = label->contentsMargins();
        const int ink = label->fontMetrics().boundingRect(design.text).width() + margins.left() + margins.right()
                        + 2 * label->frameWidth();
        // With 1500 twips given, the floor is 100 pixels; a text needing 112 with its margins and
        // frame raises it to 112.
        label->setMinimumWidth(std::max(pixels(design.widthTwips), ink));
        row->addWidget(label);
        m_panels.push_back(label);
        static_cast<BarWidget *>(widget())->readPanels.append(label);
    }
    // Runs parallel to m_panels. Zero can mean "none" because panel numbers start at 1.
    m_labels.assign(m_panels.size(), 0);
    row->addStretch();
}

QString StatusBar::panelText(int index) const
{
    const QLabel *label = panel(index);
    return label ? label->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text)
{
    QLabel *label = panel(index);
    if (!label)
        return;
    label->setText(text);
    // The accessible name is a stored copy of both texts, so a change to either must rebuild it.
    // If panel 2 is read with panel 1, setting either one renames panel 2.
    for (int figure = 1; figure <= panelCount(); ++figure) {
        if (figure == index || m_labels[std::size_t(figure - 1)] == index)
            nameFigure(figure);
    }
}

void StatusBar::setPanelLabel(int index, int label)
{
    if (!panel(index) || !panel(label) || index == label)
        return;
    m_labels[std::size_t(index - 1)] = label;
    // Does nothing if the label was already removed, so two figures may share one label.
    static_cast<BarWidget *>(widget())->readPanels.removeOne(panel(label));
    nameFigure(index);
}

void StatusBar::nameFigure(int index)
{
    if (const int label = m_labels[std::size_t(index - 1)])
        panel(index)->setAccessibleName(panelText(label) + QStringLiteral(" ") + panelText(index));
}

QLabel *StatusBar::panel(int index) const
{
    // Index 0 and numbers past the last panel give null, which the public methods test for before
    // they touch m_labels.
    if (index < 1 || index > panelCount())
        return nullptr;
    return m_panels[std::size_t(index - 1)];
}

} // namespace tk
