// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/commandbutton.h"

#include <QString>

#include <array>
#include <cstddef>
#include <type_traits>

namespace tk {

// One of a window's row of like buttons, such as a board's cells: the button and the
// handler its press calls.
template <typename Form>
struct TableButton {
    CommandButton Form::*button;
    void (Form::*click)();
};

// A window's one list of such a row, in the row's own order, which the window wires and
// walks and its tests read.
template <typename Form, std::size_t N>
using ButtonTable = std::array<TableButton<Form>, N>;

// Each button's press calls its handler on `form`.
template <typename Form, std::size_t N>
void connectClicks(Form &form, const ButtonTable<Form, N> &table)
{
    for (const TableButton<Form> &entry : table)
        (form.*entry.button).onClick = [&form, click = entry.click] { (form.*click)(); };
}

// The buttons of `form`, in table order; const ones of a const form.
template <typename Form, std::size_t N>
auto buttonsOf(Form &form, const ButtonTable<std::remove_const_t<Form>, N> &table)
{
    using Button = std::conditional_t<std::is_const_v<Form>, const CommandButton, CommandButton>;
    std::array<Button *, N> buttons;
    for (std::size_t i = 0; i < N; ++i)
        buttons[i] = &(form.*table[i].button);
    return buttons;
}

// The captions of a row of buttons, in its order: a board's state, read in one go. Reads
// the row of a const window as well.
template <typename Button, std::size_t N>
requires std::is_same_v<std::remove_const_t<Button>, CommandButton> std::array<QString, N>
captionsOf(const std::array<Button *, N> &buttons)
{
    std::array<QString, N> captions;
    for (std::size_t i = 0; i < N; ++i)
        captions[i] = buttons[i]->caption();
    return captions;
}

} // namespace tk
