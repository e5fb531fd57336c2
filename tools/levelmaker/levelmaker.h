// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"
#include "solver/solver.h"
#include "tools/levelmaker/levelplan.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace levelmaking {

struct MadeLevel {
    QString fileName;
    files::levelrecord record;
    solver::Cells solution;
};

// One level per plan entry, numbered from 1: a board whose shortest solution takes the
// planned presses, drawn with a fixed seed so that every run makes the same levels.
// Fails, with the reason in `error`, for a plan that gets easier on the way, does not
// end on the hardest boards there are, or gives two levels the same or poor colours.
std::optional<std::vector<MadeLevel>> makeLevels(std::span<const LevelPlan> plan, QString *error);

// A line saying what the file is, then one line per level: its file name and the
// cells of its shortest solution.
QByteArray solutionsText(const std::vector<MadeLevel> &levels);

} // namespace levelmaking
