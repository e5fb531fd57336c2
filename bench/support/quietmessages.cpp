// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "bench/support/quietmessages.h"

#include <QString>
#include <QtGlobal>

namespace bench {

namespace {

// The handler that was in force before passOn, which hands it each message it does not drop.
QtMessageHandler previousHandler = nullptr;

void passOn(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(u"This plugin does not support"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void quietOffscreenWarnings()
{
    // Call this once: a second call would store passOn as its own predecessor, and it would call
    // itself without end.
    previousHandler = qInstallMessageHandler(passOn);
}

} // namespace bench
