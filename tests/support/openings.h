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
#include <map>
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

// How the player opens each window past the program's own: the game's menu entry, or the
// editor's command, and the window that it opens; the game's own when none is named.
struct WayIn {
    const char *menuEntry = nullptr;
    tk::Window *(*gameWindow)(game::frmquenchwick &) = nullptr;
    void (editor::frmtilewright::*command)() = nullptr;
    tk::Window *(*editorWindow)(editor::frmtilewright &) = nullptr;
};

using Game = game::frmquenchwick;
using Editor = editor::frmtilewright;

inline const std::map<Opened, WayIn> waysIn{
    {Opened::LevelPicker,
     {.menuEntry = "Load Level", .gameWindow = [](Game &g) -> tk::Window * { return g.frmLoadLevel.get(); }}},
    {Opened::SavedGamePicker,
     {.menuEntry = "Load Game", .gameWindow = [](Game &g) -> tk::Window * { return g.frmloadgame.get(); }}},
    {Opened::GamePrompt,
     {.menuEntry = "Save Game", .gameWindow = [](Game &g) -> tk::Window * { return g.levelname.get(); }}},
    {Opened::AboutBox, {.menuEntry = "About", .gameWindow = [](Game &g) -> tk::Window * { return g.about.get(); }}},
    {Opened::BestResults,
     {.menuEntry = "Best Results", .gameWindow = [](Game &g) -> tk::Window * { return g.bestresults.get(); }}},
    {Opened::GamePaused, {.menuEntry = "Pause"}},
    {Opened::RandomBoardPrompt,
     {.menuEntry = "Random Board", .gameWindow = [](Game &g) -> tk::Window * { return g.boardorder.prompt(); }}},
    {Opened::Chooser,
     {.command = &Editor::colourlite_Click,
      .editorWindow = [](Editor &e) -> tk::Window * { return e.module1.chooser.get(); }}},
    {Opened::EditorLevelPicker,
     {.command = &Editor::Open_Click, .editorWindow = [](Editor &e) -> tk::Window * { return e.frmopenlevel.get(); }}},
    {Opened::EditorPrompt,
     {.command = &Editor::save_Click, .editorWindow = [](Editor &e) -> tk::Window * { return e.levelname.get(); }}},
    {Opened::MakePrompt,
     {.command = &Editor::Make_Click, .editorWindow = [](Editor &e) -> tk::Window * { return e.boardorder.prompt(); }}},
};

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
    const auto way = waysIn.find(place);
    if (way == waysIn.end())
        return;
    const WayIn &in = way->second;
    if (game) {
        fixtures::chooseMenuEntry(*game, in.menuEntry);
        if (in.gameWindow)
            window = in.gameWindow(*game);
    } else {
        ((*editorWindow).*in.command)();
        window = in.editorWindow(*editorWindow);
    }
    if (place == Opened::Chooser)
        board = widgetsOf(tk::buttonsOf(*editorWindow->module1.chooser.get(), editor::frmcolor::paletteTable));
}

} // namespace fixtures
