// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/textbox.h"

#include <QLineEdit>

namespace tk {

// Wraps a QLineEdit, which holds the text. It follows textChanged, not textEdited, so setText
// raises onChange as typing does, but not when the text stays the same; a handler that sets
// another text is entered again.
TextBox::TextBox(Container &parent, const Rect &twips, const QString &text)
    : Control(new QLineEdit(text, parent.widget()), twips)
{
    QObject::connect(lineEdit(), &QLineEdit::textChanged, lineEdit(), [this] {
        if (onChange)
            onChange();
    });
}

QString TextBox::text() const
{
    return lineEdit()->text();
}

void TextBox::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void TextBox::setFocus()
{
    lineEdit()->setFocus();
}

void TextBox::selectAll()
{
    lineEdit()->selectAll();
}

QLineEdit *TextBox::lineEdit() const
{
    return static_cast<QLineEdit *>(widget());
}

} // namespace tk
