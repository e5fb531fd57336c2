// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "colours/colourcodes.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/picturebox.h"
#include "game/toolkit/window.h"

#include <QStringView>

#include <array>
#include <memory>

namespace editor {

class frmtilewright;

// The palette window: 48 colour buttons, a swatch of the one pressed last, and OK,
// the only way out, which hands the choice to the editor window.
class frmcolor : public tk::Window {
public:
    explicit frmcolor(frmtilewright &editor);
    ~frmcolor() override;

    // One button per colour code, in the order of the code table; each is named by
    // its code and painted in its colour.
    using Palette = std::array<std::unique_ptr<tk::CommandButton>, colours::codeTable.size()>;
    const Palette palette;
    tk::PictureBox c{*this, {120, 3120, 1095, 855}};
    tk::CommandButton ok{*this, {1320, 3120, 2655, 855}, QStringLiteral("OK")};

    // The press of every palette button, told apart by its name, which is its colour code.
    void palette_Click(QStringView code);
    void Ok_Click();

    // The palette button of that code, or null.
    tk::CommandButton *button(QStringView code) const;

private:
    frmtilewright &m_editor;
};

} // namespace editor
