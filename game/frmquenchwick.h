// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "board/words.h"
#include "files/levelrecord.h"
#include "files/ordinaryfile.h"
#include "files/windows/frmloadgame.h"
#include "files/windows/frmloadlevel.h"
#include "files/windows/gamehost.h"
#include "files/windows/levelname.h"
#include "game/about/frmabout.h"
#include "game/frmbestresults.h"
#include "game/makeboard/boardorder.h"
#include "game/playclock.h"
#include "game/toolkit/buttontable.h"
#include "game/toolkit/formslot.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/label.h"
#include "game/toolkit/notice.h"
#include "game/toolkit/statusbar.h"
#include "game/toolkit/timer.h"
#include "game/toolkit/toolbar.h"
#include "game/toolkit/undohistory.h"
#include "game/toolkit/window.h"
#include "results/resultsstore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace files {
struct SavedGame;
} // namespace files

namespace engine {
struct Counters;
enum class Start;
} // namespace engine

namespace game {

// The game's main window. The board's state is the captions of the 25 cells. Its functions
// are defined one file for each flow, each group below headed by its file's name.
class frmquenchwick : public tk::Window, public files::GameHost, public ResultsHost {
    Q_DECLARE_TR_FUNCTIONS(frmquenchwick)
public:
    frmquenchwick();
    ~frmquenchwick() override;

    // Shared by the window's routines: the slot (Flag) whose colour code (colorstr) is
    // being converted, the loads made, and the name the game is saved under.
    qint16 Flag = 0;
    QString colorstr;
    qint16 loads = 0;
    QString savename;

    qint32 score = 0;
    qint32 seconds = 0;
    qint16 darkcount = 0;
    qint32 moves = 0;
    tk::ColorValue litecolor = 0;
    tk::ColorValue darkcolor = 0;
    tk::ColorValue backcolor = 0;
    tk::ColorValue colorvalue = 0;

    tk::Toolbar Toolbar1;
    tk::CommandButton a1 = makeCell(0), a2 = makeCell(1), a3 = makeCell(2), a4 = makeCell(3), a5 = makeCell(4);
    tk::CommandButton b1 = makeCell(5), b2 = makeCell(6), b3 = makeCell(7), b4 = makeCell(8), b5 = makeCell(9);
    tk::CommandButton c1 = makeCell(10), c2 = makeCell(11), c3 = makeCell(12), c4 = makeCell(13), c5 = makeCell(14);
    tk::CommandButton d1 = makeCell(15), d2 = makeCell(16), d3 = makeCell(17), d4 = makeCell(18), d5 = makeCell(19);
    tk::CommandButton e1 = makeCell(20), e2 = makeCell(21), e3 = makeCell(22), e4 = makeCell(23), e5 = makeCell(24);
    tk::Timer tmr;
    tk::StatusBar Sb;
    // Over the board while the game is paused; made after the cells, so it lies above them.
    tk::Label pausecover;
    // What each press did, for a screen reader: the board's cells tell only themselves; and
    // that a level is over, when the player declined to play on.
    tk::Notice pressnotice{*this};

    tk::FormSlot<files::frmLoadLevel> frmLoadLevel{*this,
                                                   [this] { return std::make_unique<files::frmLoadLevel>(*this); }};
    tk::FormSlot<files::frmloadgame> frmloadgame{*this, [this] { return std::make_unique<files::frmloadgame>(*this); }};
    tk::FormSlot<files::levelname> levelname{*this, [this] { return std::make_unique<files::levelname>(*this); }};
    tk::FormSlot<about::frmabout> about{*this, [this] { return std::make_unique<about::frmabout>(clockHold()); }};
    // Random Board: the prompt for the presses, and the boards made to it.
    makeboard::BoardOrder boardorder{*this, [this] { return clockHold(); },
                                     [this](solver::Cells lit, int presses) { playBoard(lit, presses); }};
    tk::FormSlot<frmbestresults> bestresults{*this, [this] { return std::make_unique<frmbestresults>(*this); }};

    // The cells in cell order, a1 … a5, b1 … e5, each with its handler.
    static const tk::ButtonTable<frmquenchwick, board::cellCount> cellTable;

    void a1_Click() { press(0); }
    void a2_Click() { press(1); }
    void a3_Click() { press(2); }
    void a4_Click() { press(3); }
    void a5_Click() { press(4); }
    void b1_Click() { press(5); }
    void b2_Click() { press(6); }
    void b3_Click() { press(7); }
    void b4_Click() { press(8); }
    void b5_Click() { press(9); }
    void c1_Click() { press(10); }
    void c2_Click() { press(11); }
    void c3_Click() { press(12); }
    void c4_Click() { press(13); }
    void c5_Click() { press(14); }
    void d1_Click() { press(15); }
    void d2_Click() { press(16); }
    void d3_Click() { press(17); }
    void d4_Click() { press(18); }
    void d5_Click() { press(19); }
    void e1_Click() { press(20); }
    void e2_Click() { press(21); }
    void e3_Click() { press(22); }
    void e4_Click() { press(23); }
    void e5_Click() { press(24); }

    // frmquenchwick.cpp: the window, its opening, and the toolbar's commands.
    void Toolbar1_ButtonClick(const tk::ToolbarButton &Button);
    void Toolbar1_ButtonMenuClick(const tk::ButtonMenu &ButtonMenu);
    void openhelp();

protected:
    void Form_Load() override;

private:
    tk::Window &mainWindow() override { return *this; }
    void setSavename(const QString &name) override { savename = name; }
    tk::CommandButton makeCell(int cell);

    // frmquenchwick_levels.cpp: a level's life, its start, its load from a file and its win.
public:
    // Cells are enabled exactly while a level is in play: from its start to its win.
    bool levelInPlay() const { return a1.enabled(); }
    void enable();
    void disable();
    void win();
    void tellLevelOver();
    // Starts the level file `level`. A file that is there but cannot be played is
    // reported and changes nothing; the result says whether the level started.
    bool LoadLevel2(const QString &level) override;
    // Plays the level file at `path`, wherever it lies, as LoadLevel2 plays one of the folder:
    // a file given to the program. One that cannot be played is reported and changes nothing.
    bool playLevelFile(const files::FilePath &path);
    void loadlevel();
    void cancelload() override;

private:
    // What the Game button does, for the level numbered `level`; false, after a report,
    // when its file cannot be played, and then nothing has changed.
    bool startNumbered(qint16 level);
    void startlevel();
    void startlevel(const std::optional<files::levelrecord> &level);
    // A level chosen by its file, or the all-lit board for none, started as Load Level starts it.
    void playChosen(const files::levelrecord *level, const QString &name);
    // What loading a level file and loading a saved game have in common, before and
    // after the file's own content is put on the board.
    void beginLoad();
    void endLoad();
    // A name that is no ordinary file, such as a folder or a pipe, is a missing file where
    // the game forms the name itself; a chosen entry was a file when it was listed, so it is
    // refused.
    enum class Entry { Numbered, Chosen };
    // Reads the file `name` of the working folder with `read`, for a start. A missing file
    // is no fault: `read` is not called, and the board is then all lit. A file that is there
    // but cannot be read is reported, and the result is false: nothing is to change.
    bool readForStart(const QString &name, Entry entry,
                      const std::function<bool(const QString &path, QString *error)> &read);
    bool readLevel(const QString &name, Entry entry, std::optional<files::levelrecord> &level);
    // Every start's board: the level, or the all-lit board when there is none.
    void putOnBoard(const files::levelrecord *level);
    engine::Counters counters() const;
    void setCounters(const engine::Counters &counters);
    // The "Game" button and the two loads: the counters as `start` leaves them, and "0" in
    // the score and time panels.
    void resetCounters(engine::Start start);
    // Names the board after what was put on it, `name`, and takes the focus to it, so that
    // a screen reader tells which level started.
    void showBoard(const QString &name);
    // The same for a board that no file holds, named as a screen reader says it.
    void showBoardAs(const QString &spokenName);

    // frmquenchwick_colours.cpp: a file's colours and captions on the board, and back.
public:
    void applylevel(const files::levelrecord &record);
    void converstr();
    void convertostr();

private:
    // The three colour codes, lit, dark and background, each through converstr.
    void putColours(const std::array<QString, 3> &codes);
    void putCaptions(std::span<const QString, board::cellCount> captions);
    void setAllCaptions(const QString &caption);

    // frmquenchwick_press.cpp: a press, the refresh pass after it, and the clock's tick.
public:
    void colorize();
    void getscore();
    void tmr_Timer();

private:
    void press(int cell);

    // frmquenchwick_savedgames.cpp: a saved game's save and load.
public:
    // Writes the game under savename + ".sav"; a failure is reported and changes nothing.
    bool savegame() override;
    // Resumes the saved game `level`. A file that is there but is no saved game is
    // reported and changes nothing; the result says whether the game was loaded.
    bool loadgame(const QString &level) override;

private:
    // A saved game of the walk continues the numbered level `loads`: its win counts for that
    // level's board, when its moves lead from it to the saved one, but with no presses.
    void continueRecord(const files::SavedGame &saved);

    // frmquenchwick_results.cpp: the player's best results and the Best Results window's play.
public:
    // A numbered level file starts as the Game button starts it, at its number, so that
    // the walk goes on from there; any other starts as Load Level starts it.
    bool playLevel(const QString &level) override;
    results::Records bestRecords() override;
    std::optional<QString> levelFileInPlay() const override;

private:
    // Keeps the win of the board in play among the player's best results.
    void recordWin();
    // Ends the program at once, after one try without a wait at the wins not written yet.
    void endGame();
    void showReports(const QStringList &reports);

    // frmquenchwick_pause.cpp: the clock's holds, the player's pause among them.
public:
    // While a level is in play: stops the clock and covers the board, or, when paused,
    // uncovers it and lets the clock go on from where it stood.
    void pauseGame();
    bool gamePaused() const { return m_playclock.held(PlayClock::Pause); }

private:
    // Every start's end of a pause: the new board is in play at once.
    void endPause();
    // The cells hidden under the pause cover, or shown again with the focus where it was.
    void coverBoard(bool covered);
    void Form_WindowStateChange(bool minimised);
    tk::ClockHold clockHold() override;

    // frmquenchwick_hint.cpp: one press of a shortest way to win, for a stuck player.
public:
    // While a level is in play: focuses and marks one cell of a shortest set of presses
    // that wins the board as it stands, or says that nothing wins it. Changes no counter.
    void hint();

    // frmquenchwick_randomboard.cpp: boards made to a chosen number of presses.
    // Plays a made board, whose lit cells are `lit`, as a level file chosen in the level
    // picker is played, in the colours of the level played last; it takes `presses` at the fewest.
    void playBoard(solver::Cells lit, int presses);

    // frmquenchwick_undo.cpp: Undo and Redo of presses.
    // While a level is in play and not paused: presses the cell pressed last on this board
    // again, through its own handler, as the player would; redo presses the cell undone last.
    void undoPress();
    void redoPress();

private:
    // Presses the cell as Undo or Redo does, a press that is no new step of the player's.
    void pressAgain(std::optional<int> cell);
    // Greys Undo Press and Redo Press while they have nothing to do.
    void showUndoEntries();

    // frmquenchwick_keys.cpp: the keys of the game's commands.
    void bindKeys();

    // The window's own state.
    std::array<tk::CommandButton *, board::cellCount> m_cells;
    PlayClock m_playclock{tmr, [this] { return levelInPlay(); }};
    // Whether a level file or saved game has put its colours on the board yet.
    bool m_coloursread = false;
    // The colours a made board set aside to show itself in: lit, dark, background. The
    // next start has them again, as the last file read left them.
    std::optional<std::array<tk::ColorValue, 3>> m_colourskept;
    QPointer<QWidget> m_focusbeforepause;

    results::ResultsStore m_results;
    // The board whose win is recorded, as it started; none for a board that is not.
    std::optional<QString> m_recordboard;
    // Cell presses since the level started; none when it was continued from a saved game.
    std::optional<qint32> m_presses;
    // The presses of the board in play, for Undo and Redo; every new board starts without.
    tk::UndoHistory<int> m_presshistory;
    // While Undo or Redo presses a cell: that press takes a step back or again, no new one.
    bool m_pressingagain = false;
    // The level file whose board is in play; none for a random board.
    std::optional<QString> m_levelfile;
};

} // namespace game
