// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
//
// Texts that Qt itself shows in the programs' windows: the modifiers in the menus' keys and
// the buttons of the message boxes. Named here, under Qt's own contexts, so that lupdate
// brings them into the programs' catalogues, which then translate them as Qt's would; a
// language needs no catalogue of Qt's besides.
#include <QtGlobal>

namespace {

[[maybe_unused]] constexpr const char *qtTexts[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),     QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

} // namespace
