// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmtilewright.h"

#include "board/words.h"
#include "colours/colourcodes.h"
#include "colours/colournames.h"
#include "editor/frmopenlevel.h"
#include "editor/levelname.h"
#include "files/levelfile.h"
#include "files/ordinaryfile.h"
#include "files/visibletext.h"
#include "game/about/frmabout.h"
#include "game/boardlayout/boardcells.h"
#include "game/help/helpcontents.h"
#include "game/toolkit/focusgrid.h"
#include "game/toolkit/messagebox.h"
#include "game/toolkit/program.h"
#include "solver/boardbits.h"
#include "solver/verdict.h"

#include <algorithm>
#include <array>

namespace editor {

namespace {

void resetSlot(tk::ColorValue &color, QString &code)
{
    color = tk::buttonFace;
    code = resetcode;
}

// Any text becomes the slot's code, so it reaches the level file; only a real
// colour code changes what the preview paints.
void pickInto(tk::ColorValue &color, QString &code, const QString &pick)
{
    code = pick;
    if (const auto value = colours::valueOfCode(pick))
        color = *value;
}

// What a slot holds, as a screen reader says it: its code and the colour shown.
QString slotHolds(const QString &code, tk::ColorValue shown)
{
    const QString colour = shown == tk::buttonFace ? frmtilewright::tr("button face")
                                                   : colours::plainName(colours::codeOfValue(shown));
    return (code.isEmpty() ? frmtilewright::tr("no colour code") : code) + QStringLiteral(", ") + colour;
}

// A colour slot, 1 lit, 2 dark, 3 background, as a screen reader names it.
QString slotName(qint16 slot)
{
    return slot == 1   ? frmtilewright::tr("lit cells")
           : slot == 2 ? frmtilewright::tr("dark cells")
                       : frmtilewright::tr("background");
}

} // namespace

const tk::ButtonTable<frmtilewright, board::cellCount> frmtilewright::cellTable =
    boardlayout::boardCells<frmtilewright>();

frmtilewright::frmtilewright()
    // Taller than the design by the row of Open and the verdict's three lines.
    : Window(tr("Level Editor"), {7185, 4860}, {tk::Border::FixedSingle, false, false, false}),
      levelname(*this, [this] { return std::make_unique<editor::levelname>(*this); }),
      frmopenlevel(*this, [this] { return std::make_unique<editor::frmopenlevel>(*this); }),
      // The editor has no clock for the box to hold still.
      about(*this, [] { return std::make_unique<about::frmabout>(); }),
      boardorder(
          *this, [] { return tk::ClockHold(); }, [this](solver::Cells lit, int) { putBoard(lit); }),
      m_cells(tk::buttonsOf(*this, cellTable))
{
    // Laid out after the frame, the swatches still lie above it.
    testlite.bringToFront();
    testdark.bringToFront();
    nameolev.setVisible(false);
    verdict.setWordWrap();
    // The window has no close box of its own; a close button that a window manager draws
    // does what Exit does.
    setCloseButton(exit);

    tk::connectClicks(*this, cellTable);
    tk::arrangeFocusGrid(m_cells, board::rows);
    setAccessibleGroup(m_cells, board::rows);
    setAccessibleGroupName(tr("Board"));
    boardlayout::nameCellsForScreenReader(m_cells);
    // A reset the designer presses is told; the opening's own resets are not.
    resetlite.onClick = [this] {
        resetlite_Click();
        tellSlot(1);
    };
    resetdark.onClick = [this] {
        resetdark_Click();
        tellSlot(2);
    };
    rbg.onClick = [this] {
        rbg_Click();
        tellSlot(3);
    };
    colourlite.onClick = [this] { colourlite_Click(); };
    colordark.onClick = [this] { colordark_Click(); };
    bgc.onClick = [this] { bgc_Click(); };
    save.onClick = [this] { save_Click(); };
    exit.onClick = [this] { exit_Click(); };
    About.onClick = [this] { About_Click(); };
    help.onClick = [this] { help_Click(); };
    Open.onClick = [this] { Open_Click(); };
    Make.onClick = [this] { Make_Click(); };
    addShortcut({QKeySequence(Qt::Key_F1)}, [this] { help.press(); });
    addShortcut({QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { undoChange(); });
    addShortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                [this] { redoChange(); });
    // Where a translation of Help, About or Make needs more room than the design gives, the
    // column of the three takes it from Save, Exit and Open beside it.
    const int lacking = std::max({help.twipsLacking(), About.twipsLacking(), Make.twipsLacking()});
    for (tk::CommandButton *button : {&help, &About, &Make}) {
        button->setLeft(button->left() - lacking);
        button->setWidth(button->width() + lacking);
    }
    for (tk::CommandButton *button : {&save, &exit, &Open})
        button->setWidth(button->width() - lacking);
}

frmtilewright::~frmtilewright() = default;

tk::CommandButton frmtilewright::makeCell(int cell)
{
    const int column = cell / board::rows;
    const int row = cell % board::rows;
    // a1 at 240, 240 on the backdrop; start-up moves the cells on from there.
    return tk::CommandButton(*this, boardlayout::cellRect(240, 240, column, row), board::cellName(cell),
                             tk::ButtonStyle::Graphical);
}

void frmtilewright::Form_Load()
{
    for (tk::CommandButton *button : m_cells)
        button->setCaption(board::lit);
    for (tk::CommandButton *button : m_cells) {
        button->setTop(button->top() + 25);
        button->setLeft(button->left() + 25);
    }
    resetdark_Click();
    resetlite_Click();
    rbg_Click();
    refreshstuff();
    // The board the editor starts with is no change to take back.
    m_changes.clear();
    m_kept = design();
}

void frmtilewright::a1_Click()
{
    toggle(a1);
}
void frmtilewright::a2_Click()
{
    toggle(a2);
}
void frmtilewright::a3_Click()
{
    toggle(a3);
}
void frmtilewright::a4_Click()
{
    toggle(a4);
}
void frmtilewright::a5_Click()
{
    toggle(a5);
}
void frmtilewright::b1_Click()
{
    toggle(b1);
}
void frmtilewright::b2_Click()
{
    toggle(b2);
}
void frmtilewright::b3_Click()
{
    toggle(b3);
}
void frmtilewright::b4_Click()
{
    toggle(b4);
}
void frmtilewright::b5_Click()
{
    toggle(b5);
}
void frmtilewright::c1_Click()
{
    toggle(c1);
}
void frmtilewright::c2_Click()
{
    toggle(c2);
}
void frmtilewright::c3_Click()
{
    toggle(c3);
}
void frmtilewright::c4_Click()
{
    toggle(c4);
}
void frmtilewright::c5_Click()
{
    toggle(c5);
}
void frmtilewright::d1_Click()
{
    toggle(d1);
}
void frmtilewright::d2_Click()
{
    toggle(d2);
}
void frmtilewright::d3_Click()
{
    toggle(d3);
}
void frmtilewright::d4_Click()
{
    toggle(d4);
}
void frmtilewright::d5_Click()
{
    toggle(d5);
}
void frmtilewright::e1_Click()
{
    toggle(e1);
}
void frmtilewright::e2_Click()
{
    toggle(e2);
}
void frmtilewright::e3_Click()
{
    toggle(e3);
}
void frmtilewright::e4_Click()
{
    toggle(e4);
}
void frmtilewright::e5_Click()
{
    toggle(e5);
}

// The editor sets cells one by one: no neighbour flips with the pressed cell.
void frmtilewright::toggle(tk::CommandButton &pressed)
{
    const QString before = verdict.caption();
    pressed.setCaption(board::flipped(pressed.caption()));
    refreshstuff();
    refresh();
    // A move between the cells says the cell alone; a change of the verdict is told once.
    if (verdict.caption() != before)
        donenotice.say(verdict.caption());
}

void frmtilewright::refreshstuff()
{
    for (tk::CommandButton *button : m_cells) {
        switch (board::stateOf(button->caption())) {
        case board::CellState::Lit:
            button->setBackColor(litecolor);
            break;
        case board::CellState::Dark:
            button->setBackColor(darkcolor);
            break;
        case board::CellState::Neutral:
            break;
        }
    }
    testlite.setBackColor(litecolor);
    testdark.setBackColor(darkcolor);
    Picture1.setBackColor(backcolor);
    // Each sample reads as its slot, its code and the colour shown.
    testlite.setAccessibleName(slotName(1) + QStringLiteral(", ") + slotHolds(litestr, litecolor));
    testdark.setAccessibleName(slotName(2) + QStringLiteral(", ") + slotHolds(darkstr, darkcolor));
    Picture1.setAccessibleName(slotName(3) + QStringLiteral(", ") + slotHolds(backstr, backcolor));
    refresh();
    // Every change of the cells or a slot ends in this repaint, where it becomes a step and
    // is judged.
    keepChange();
    showVerdict();
}

void frmtilewright::resetlite_Click()
{
    resetSlot(litecolor, litestr);
    refreshstuff();
}

void frmtilewright::resetdark_Click()
{
    resetSlot(darkcolor, darkstr);
    refreshstuff();
}

void frmtilewright::rbg_Click()
{
    resetSlot(backcolor, backstr);
    refreshstuff();
}

void frmtilewright::tellSlot(qint16 slot)
{
    if (slot < 1 || slot > 3)
        return;
    const QString name = slotName(slot);
    const tk::ColorValue shown = slot == 1 ? litecolor : slot == 2 ? darkcolor : backcolor;
    donenotice.say(tr("%1: %2").arg(name.left(1).toUpper() + name.mid(1), slotHolds(slotcode(slot), shown)));
}

void frmtilewright::colourlite_Click()
{
    pickSlot(1);
}

void frmtilewright::colordark_Click()
{
    pickSlot(2);
}

void frmtilewright::bgc_Click()
{
    pickSlot(3);
}

// The chooser stays open across presses, so its OK serves the slot asked for last.
void frmtilewright::pickSlot(qint16 slot)
{
    module1.colorslot = slot;
    module1.pickcolor();
}

void frmtilewright::save_Click()
{
    levelname.show();
}

void frmtilewright::exit_Click()
{
    tk::endProgram();
}

void frmtilewright::About_Click()
{
    about.show();
}

void frmtilewright::help_Click()
{
    help::openContents(*this, QStringLiteral("HELP.HLP"),
                       QString::fromLatin1(QT_TRANSLATE_NOOP("help", "The level editor")));
}

QString frmtilewright::slotcode(qint16 slot) const
{
    return slot == 1 ? litestr : slot == 2 ? darkstr : slot == 3 ? backstr : QString();
}

void frmtilewright::converstr()
{
    switch (module1.colorslot) {
    case 1:
        pickInto(litecolor, litestr, module1.colorpick);
        break;
    case 2:
        pickInto(darkcolor, darkstr, module1.colorpick);
        break;
    case 3:
        pickInto(backcolor, backstr, module1.colorpick);
        break;
    default:
        break;
    }
}

files::levelrecord frmtilewright::levelNamed(const QString &name) const
{
    return {name, litestr, darkstr, backstr, tk::captionsOf(m_cells)};
}

void frmtilewright::savelevel()
{
    const files::levelrecord level = levelNamed(nameolev.text());
    // The file is replaced only once it is written whole, so a failure leaves any
    // earlier one as it was; the editor goes on as before.
    QString error;
    const QString file = nameolev.text() + QStringLiteral(".lev");
    if (!files::writeLevelFile(files::inWorkingFolder(file), level, &error))
        tk::MsgBox(error);
    else
        donenotice.say(tr("Saved as %1").arg(files::shownName(file)));
}

void frmtilewright::Open_Click()
{
    frmopenlevel.show();
}

void frmtilewright::Make_Click()
{
    boardorder.ask();
}

void frmtilewright::putBoard(solver::Cells lit)
{
    const auto captions = solver::captionsWithLit(lit);
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setCaption(captions[i]);
    refreshstuff();
    refresh();
    donenotice.say(verdict.caption());
}

bool frmtilewright::loadlevel(const QString &file)
{
    return openLevelFile(files::inWorkingFolder(file));
}

bool frmtilewright::openLevelFile(const files::FilePath &path)
{
    QString error;
    const auto level = files::readLevelFile(path, &error);
    if (!level) {
        tk::MsgBox(error);
        return false;
    }
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setCaption(level->captions[i]);
    // As the chooser's OK would put each code into its slot.
    pickInto(litecolor, litestr, level->litestr);
    pickInto(darkcolor, darkstr, level->darkstr);
    pickInto(backcolor, backstr, level->backstr);
    refreshstuff();
    donenotice.say(tr("Opened %1. %2").arg(path.name, verdict.caption()));
    return true;
}

void frmtilewright::showVerdict()
{
    QString said = solver::describe(solver::judge(tk::captionsOf(m_cells)));
    // Only a level opened can bring such a code, which the game would not paint: the slot
    // keeps it, and the designer is told until it changes. A slot is its file's line less one.
    QStringList uncoloured;
    for (const files::NoColourLine &line : files::linesWithNoColour(levelNamed(QString())))
        uncoloured << slotName(qint16(line.line - 1));
    if (!uncoloured.isEmpty())
        said += u'\n' + tr("No colour code: %1").arg(uncoloured.join(QStringLiteral(", ")));
    if (said == verdict.caption())
        return;
    verdict.setCaption(said);
    // Read by the screen reader's review of the window as any text, and told by the board.
    setAccessibleGroupDescription(said);
}

} // namespace editor
