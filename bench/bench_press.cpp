// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// How long a press takes through the real windows and widgets: the handler, the
// refresh pass, and the event loop's paint and flush; likewise the editor's preview
// pass and the colour chooser's opening. Each is set against bare Qt widgets doing
// the same work, their floor.
#include "bench/support/benchmain.h"
#include "bench/support/samplelevel.h"
#include "editor/frmcolor.h"
#include "editor/frmtilewright.h"
#include "game/frmquenchwick.h"
#include "game/toolkit/program.h"
#include "game/toolkit/seams.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// The working folder holds a level with three colours, so a press changes both the
// captions and the faces of the cells it flips.
class LevelFolder {
public:
    LevelFolder()
    {
        QDir::setCurrent(m_folder.path());
        bench::writeSampleLevel(QStringLiteral("level1.lev"));
    }

private:
    QTemporaryDir m_folder;
};

void paintPending()
{
    QApplication::processEvents();
}

void discardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    paintPending();
}

// The game with level 1 started, the clock held so that no tick repaints meanwhile.
struct RunningGame {
    LevelFolder folder;
    game::frmquenchwick game;

    RunningGame()
    {
        tk::testing::setManualClock(true);
        game.show();
        game.Toolbar1_ButtonClick(game.Toolbar1.button(0));
        paintPending();
    }
};

// c3 flips five cells, and pressing it again flips them back: no press ever wins.
void gamePress(benchmark::State &state)
{
    RunningGame running;
    for (auto _ : state) {
        running.game.c3_Click();
        paintPending();
    }
}
BENCHMARK(gamePress)->Unit(benchmark::kMicrosecond);

// The same press from the mouse: the button goes down and up, and is painted sunken
// and raised again.
void gameClick(benchmark::State &state)
{
    RunningGame running;
    for (auto _ : state) {
        QTest::mouseClick(running.game.c3.widget(), Qt::LeftButton);
        paintPending();
    }
}
BENCHMARK(gameClick)->Unit(benchmark::kMicrosecond);

// The refresh pass alone, with nothing changed to repaint.
void gameRefreshPass(benchmark::State &state)
{
    RunningGame running;
    for (auto _ : state)
        running.game.colorize();
}
BENCHMARK(gameRefreshPass)->Unit(benchmark::kMicrosecond);

// The floor of a press: five plain push buttons in a bare window change their text
// and are painted.
void bareButtons(benchmark::State &state)
{
    QMainWindow window;
    auto *board = new QWidget;
    window.setCentralWidget(board);
    std::array<QPushButton *, 5> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = new QPushButton(QStringLiteral("ON"), board);
        buttons[i]->setGeometry(int(i) * 56, 0, 49, 41);
    }
    window.resize(285, 286);
    window.show();
    paintPending();
    for (auto _ : state) {
        for (QPushButton *button : buttons)
            button->setText(button->text() == u"ON" ? QStringLiteral("OFF") : QStringLiteral("ON"));
        paintPending();
    }
}
BENCHMARK(bareButtons)->Unit(benchmark::kMicrosecond);

struct RunningEditor {
    LevelFolder folder;
    editor::frmtilewright editor;

    RunningEditor()
    {
        editor.show();
        paintPending();
    }
};

// A press on a cell of the editor: the cell toggles and the preview pass repaints.
void editorToggle(benchmark::State &state)
{
    RunningEditor running;
    for (auto _ : state) {
        running.editor.c3_Click();
        paintPending();
    }
}
BENCHMARK(editorToggle)->Unit(benchmark::kMicrosecond);

// The verdict line showing a caption it has not shown before, which is laid out and drawn
// afresh: what the first press to each new verdict costs above a press.
void verdictNewCaption(benchmark::State &state)
{
    RunningEditor running;
    int count = 0;
    for (auto _ : state) {
        running.editor.verdict.setCaption(QStringLiteral("Can be won in %1 presses").arg(++count));
        paintPending();
    }
}
BENCHMARK(verdictNewCaption)->Unit(benchmark::kMicrosecond);

// The floor of a new caption: a plain label in a bare window, as wide as the verdict line,
// takes a text it has not shown before and is painted.
void bareLabelNewText(benchmark::State &state)
{
    QMainWindow window;
    auto *label = new QLabel(&window);
    label->setGeometry(8, 268, 289, 48);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    window.resize(479, 324);
    window.show();
    paintPending();
    int count = 0;
    for (auto _ : state) {
        label->setText(QStringLiteral("Can be won in %1 presses").arg(++count));
        paintPending();
    }
}
BENCHMARK(bareLabelNewText)->Unit(benchmark::kMicrosecond);

// The preview pass alone, with nothing changed to repaint.
void editorPreviewPass(benchmark::State &state)
{
    RunningEditor running;
    for (auto _ : state) {
        running.editor.refreshstuff();
        paintPending();
    }
}
BENCHMARK(editorPreviewPass)->Unit(benchmark::kMicrosecond);

// From the press on "colour lite" to the chooser shown and painted; closing it is not timed.
void chooserOpening(benchmark::State &state)
{
    RunningEditor running;
    for (auto _ : state) {
        running.editor.colourlite_Click();
        paintPending();
        state.PauseTiming();
        running.editor.module1.chooser.get()->Ok_Click();
        discardClosedWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(chooserOpening)->Unit(benchmark::kMicrosecond);

// The floor of the chooser's opening: a bare window of 49 plain push buttons is made,
// shown and painted.
void bareButtonWindowOpening(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(274, 274);
        for (int i = 0; i < 49; ++i)
            (new QPushButton(window.get()))->setGeometry((i % 8) * 32, (i / 8) * 32, 33, 33);
        window->show();
        paintPending();
        state.PauseTiming();
        window.reset();
        paintPending();
        state.ResumeTiming();
    }
}
BENCHMARK(bareButtonWindowOpening)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::Floors floors{
        {"gamePress", "bareButtons"},
        {"gameClick", "bareButtons"},
        {"editorToggle", "bareButtons"},
        {"verdictNewCaption", "bareLabelNewText"},
        {"chooserOpening", "bareButtonWindowOpening"},
    };
    // The programs' own start: the dialog font their layouts were measured for.
    return bench::runBenchmarks(argc, argv, floors, [] { tk::startProgram(QStringLiteral("quenchwick")); });
}
