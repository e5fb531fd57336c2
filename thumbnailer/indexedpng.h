// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "thumbnailer/boardpicture.h"

#include <QByteArray>

namespace thumbnailer {

// The picture as a PNG of its palette, written with libpng; empty when it cannot be made,
// and `error` then says why.
QByteArray indexedPng(const IndexedPicture &picture, QString *error);

} // namespace thumbnailer
