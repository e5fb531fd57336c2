// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "bench/startup/clicks.h"

#include <QByteArray>

#include <spawn.h>
#include <sys/wait.h>

// Starts xdotool once for a whole batch of clicks and waits for it to end. Success means they were
// sent, not that the window has handled them, which the caller must wait for separately.
extern char **environ;

namespace bench {

bool click(quint64 window, QPoint at, int count)
{
    QByteArray words[] = {"xdotool",
                          "mousemove",
                          "--window",
                          QByteArray::number(window),
                          QByteArray::number(at.x()),
                          QByteArray::number(at.y()),
                          "click",
                          "--repeat",
                          QByteArray::number(count),
                          "--delay",
                          "1",
                          "1"};
    // One slot more than the words, left null to end the list; the pointers stay good as long as
    // words lives.
    char *argv[std::size(words) + 1] = {};
    for (std::size_t i = 0; i < std::size(words); ++i)
        argv[i] = words[i].data();
    pid_t pid = -1;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace bench
