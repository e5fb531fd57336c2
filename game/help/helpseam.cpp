// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helpseam.h"

#include <utility>

namespace help {

namespace {
std::optional<QString> fault;
} // namespace

namespace testing {

std::optional<QString> setHelpEngineFault(std::optional<QString> description)
{
    return std::exchange(fault, std::move(description));
}

} // namespace testing

namespace detail {

const std::optional<QString> &helpEngineFault()
{
    return fault;
}

} // namespace detail

} // namespace help
