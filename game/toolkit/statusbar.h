// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QString>

#include <initializer_list>
#include <vector>

class QLabel;

namespace tk {

class Window;

struct Panel {
    QString text;
    int widthTwips = 0;
};

// Docked at the bottom of its window over the full width; panels count from 1.
class StatusBar : public Control {
public:
    StatusBar(Window &parent, int heightTwips, std::initializer_list<Panel> panels);

    int panelCount() const { return int(m_panels.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);

    // A screen reader reads panel `index` together with the text of panel `label` before
    // it, as one figure ("Score: 1992"), and no longer reads `label` on its own.
    void setPanelLabel(int index, int label);

private:
    QLabel *panel(int index) const;
    void nameFigure(int index);

    std::vector<QLabel *> m_panels;
    // For each panel, the panel whose text it is read with; 0 for none.
    std::vector<int> m_labels;
};

} // namespace tk
