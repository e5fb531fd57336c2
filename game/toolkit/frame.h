// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QString>

namespace tk {

// A captioned frame; controls placed in it are positioned inside it.
class Frame : public Control, public Container {
public:
    Frame(Container &parent, const Rect &twips, const QString &caption);

    QString caption() const;

    QWidget *widget() const override { return Control::widget(); }
};

} // namespace tk
