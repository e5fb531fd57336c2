// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

#include <optional>

// Where tests take the place of the platform's help engine. Programs never call these.
namespace help {

namespace testing {

// While a description is set, the help engine cannot be reached and every help call
// fails with it; nullopt makes the engine reachable again. Returns the one before.
std::optional<QString> setHelpEngineFault(std::optional<QString> description);

} // namespace testing

namespace detail {
const std::optional<QString> &helpEngineFault();
} // namespace detail

} // namespace help
