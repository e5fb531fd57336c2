// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "editor/frmcolor.h"
#include "editor/frmopenlevel.h"
#include "editor/frmtilewright.h"
#include "editor/levelname.h"
#include "game/frmquenchwick.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/window.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace fixtures {

// The windows whose Tab stops are looked at, as the player opens them.
enum class Opened {
    GameBeforePlay,
    GameInPlay,
    LevelPicker,
    SavedGamePicker,
    GamePrompt,
    AboutBox,
    BestResults,
    GamePaused,
    RandomBoardPrompt,
    Editor,
    Chooser,
    EditorLevelPicker,
    EditorPrompt,
    MakePrompt
};

template <std::size_t n>
QList<QWidget *> widgetsOf(const std::array<tk::CommandButton *, n> &buttons)
{
    QList<QWidget *> widgets;
    for (const tk::CommandButton *button : buttons)
        widgets << button->widget();
    return widgets;
}

// A window opened as the player opens it, from a game in play or from the editor.
struct Opening {
    // `beforeOpening` is what the player does in the game before opening the window.
    explicit Opening(Opened place, const std::function<void(game::frmquenchwick &)> &beforeOpening = {});

    std::optional<game::frmquenchwick> game;
    std::optional<editor::frmtilewright> editorWindow;
    tk::Window *window = nullptr;
    // The cells of the window's board, or the colours of its palette.
    QList<QWidget *> board;
};

inline Opening::Opening(Opened place, const std::function<void(game::frmquenchwick &)> &beforeOpening)
{
    if (place < Opened::Editor) {
        game.emplace();
        game->show();
        if (place != Opened::GameBeforePlay)
            pressGameButton(*game);
        if (beforeOpening)
            beforeOpening(*game);
        window = &*game;
        board = widgetsOf(fixtures::cellsOf(*game));
    } else {
        editorWindow.emplace();
        editorWindow->show();
        window = &*editorWindow;
        board = widgetsOf(fixtures::cellsOf(*editorWindow));
    }
    switch (place) {
    case Opened::LevelPicker:
        fixtures::chooseMenuEntry(*game, "Load Level");
        window = game->frmLoadLevel.get();
        break;
    case Opened::SavedGamePicker:
        fixtures::chooseMenuEntry(*game, "Load Game");
        window = game->frmloadgame.get();
        break;
    case Opened::GamePrompt:
        fixtures::chooseMenuEntry(*game, "Save Game");
        window = game->levelname.get();
        break;
    case Opened::AboutBox:
        fixtures::chooseMenuEntry(*game, "About");
        window = game->about.get();
        break;
    case Opened::BestResults:
        fixtures::chooseMenuEntry(*game, "Best Results");
        window = game->bestresults.get();
        break;
    case Opened::GamePaused:
        fixtures::chooseMenuEntry(*game, "Pause");
        break;
    case Opened::RandomBoardPrompt:
        fixtures::chooseMenuEntry(*game, "Random Board");
        window = game->boardorder.prompt();
        break;
    case Opened::Chooser:
        editorWindow->colourlite_Click();
        window = editorWindow->module1.chooser.get();
        board = widgetsOf(tk::buttonsOf(*editorWindow->module1.chooser.get(), editor::frmcolor::paletteTable));
        break;
    case Opened::EditorLevelPicker:
        editorWindow->Open_Click();
        window = editorWindow->frmopenlevel.get();
        break;
    case Opened::EditorPrompt:
        editorWindow->save_Click();
        window = editorWindow->levelname.get();
        break;
    case Opened::MakePrompt:
        editorWindow->Make_Click();
        window = editorWindow->boardorder.prompt();
        break;
    default:
        break;
    }
}

} // namespace fixtures
