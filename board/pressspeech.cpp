// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/pressspeech.h"

#include "board/cellspeech.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace board {

namespace {

// "a2, b1 lit": the cells and the state they share. The count lets a language whose words
// for the state take a plural ("a2, b1 allumées") choose its form.
QString inState(const QStringList &cells, CellState state)
{
    const int count = int(cells.size());
    const QString said = state == CellState::Lit
                             ? QCoreApplication::translate("PressSpeech", "%1 lit", nullptr, count)
                             : QCoreApplication::translate("PressSpeech", "%1 dark", nullptr, count);
    return said.arg(cells.join(QStringLiteral(", ")));
}

} // namespace

QString spokenPress(std::span<const int> flipped, std::span<const QString, cellCount> captions)
{
    QStringList said;
    if (!flipped.empty()) {
        const int pressed = flipped.front();
        const QString &caption = captions[std::size_t(pressed)];
        const CellState state = stateOf(caption);
        // A neutral cell is heard as a screen reader reads it on the board.
        said << (state == CellState::Neutral ? spokenCell(pressed, caption) : inState({cellName(pressed)}, state));
        for (const CellState shared : {CellState::Lit, CellState::Dark}) {
            QStringList cells;
            for (const int cell : flipped.subspan(1)) {
                if (stateOf(captions[std::size_t(cell)]) == shared)
                    cells << cellName(cell);
            }
            if (!cells.isEmpty())
                said << inState(cells, shared);
        }
    }
    const auto lit = std::count_if(captions.begin(), captions.end(),
                                   [](const QString &caption) { return stateOf(caption) == CellState::Lit; });
    said << QCoreApplication::translate("PressSpeech", "%n lit", nullptr, int(lit));
    return said.join(QStringLiteral("; "));
}

} // namespace board
