// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QString>

#include <functional>

class QLineEdit;

namespace tk {

// A one-line text box.
class TextBox : public Control {
public:
    TextBox(Container &parent, const Rect &twips, const QString &text = {});

    QString text() const;
    void setText(const QString &text);

    void setFocus();
    // Selects the whole text, so that what is typed next replaces it.
    void selectAll();

    // Raised after every change of the text, typed or set by the program.
    std::function<void()> onChange;

private:
    QLineEdit *lineEdit() const;
};

} // namespace tk
