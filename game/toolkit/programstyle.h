// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QProxyStyle>

namespace tk {

// The platform's style, with the arrow of a toolbar's overflow button read by Qt's own
// PNG reader. Every toolbar makes that button when it is made, hidden or not, and the
// style's own reading of the arrow loads every image plugin (and the SVG library) at start-up.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace tk
