// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/startquenchwick.h"

#include "game/toolkit/program.h"

namespace game {

void startQuenchwick()
{
    tk::startProgram(QStringLiteral("quenchwick"));
    tk::identifyProgram(QStringLiteral("org.quenchwick.quenchwick"),
                        QStringLiteral(":/icons/org.quenchwick.quenchwick"));
}

} // namespace game
