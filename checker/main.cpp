// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// QuenchwickCheck [--] FILE...: one line for each level file; the exit status is 1 when any
// cannot be read or won, so a level pack's own CI can run it.
#include "checker/levelcheck.h"
#include "translations/language.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr char usage[] =
    "usage: quenchwick check [--] FILE...   (./play check FILE... in the source tree)\n"
    "Tells for each level file whether the game can win it, and in how few presses: one line\n"
    "for each file, in the order given, that begins with the file's path and \": \".\n"
    "Every argument after \"--\" is a file, even one that begins with \"-\".\n"
    "So that each line stays one line, a path shows a backslash as \\\\, a control character, line\n"
    "or paragraph separator, direction control or zero-width character (such as U+200B)\n"
    "as \\u and its four hex digits, and a byte that is no UTF-8 as \\x and its two hex digits.\n"
    "After the presses, each of lines 2 to 4 that holds no colour code is named, with its text.\n"
    "Exit status: 0 when every file can be read and won in the colours it names, 1 when one\n"
    "cannot, 2 when the command line is wrong or the report cannot be written.\n"
    "  --help     show this and end\n"
    "  --version  show the version and end\n";

constexpr int usageError = 2;

bool write(std::FILE *stream, const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size());
}

// The report is the checker's answer: one that could not be written must not pass for one
// that says all is well.
int reportFailed(int error)
{
    std::fprintf(stderr, "quenchwick check: the report cannot be written: %s\n", std::strerror(error));
    return usageError;
}

// Writes the text and makes sure it left the program.
int answer(const QByteArray &text, int status)
{
    if (!write(stdout, text) || std::fflush(stdout) != 0)
        return reportFailed(errno);
    return status;
}

// QCoreApplication opens descriptors of its own, which would take the place of a closed
// standard stream, and the report or its errors would go into one of them. A closed input or
// error stream is kept closed as /dev/null keeps it; a closed report fails as its first
// write would have.
bool holdStandardStreams()
{
    for (int stream : {STDIN_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            const int null = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            if (null != stream && null != -1)
                close(null);
        }
    }
    return fcntl(STDOUT_FILENO, F_GETFD) != -1;
}

} // namespace

int main(int argc, char *argv[])
{
    // A reader that goes away mid-report is a failed write, told as one, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    // A QCoreApplication given the arguments would take such as "-platform" or "-style" for
    // its own and drop them, and every argument here is the checker's.
    std::vector<QByteArray> paths;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (options && argument == "--") {
            options = false;
        } else if (options && argument.size() > 1 && argument.startsWith('-')) {
            if (argument == "--help")
                return answer(usage, 0);
            if (argument == "--version")
                return answer("quenchwick check " QUENCHWICK_VERSION "\n", 0);
            std::fprintf(stderr, "quenchwick check: unknown option \"%s\"\n%s",
                         checker::shownPath(argument).toUtf8().constData(), usage);
            return usageError;
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.empty()) {
        std::fputs(usage, stderr);
        return usageError;
    }
    // Given the program's name alone; it holds the English plural forms the report speaks in,
    // whatever the system's language.
    if (!holdStandardStreams())
        return reportFailed(EBADF);
    int applicationArguments = 1;
    QCoreApplication application(applicationArguments, argv);
    language::useEnglish();
    bool allGood = true;
    for (const QByteArray &path : paths) {
        const checker::Finding finding = checker::checkLevelFile(path);
        if (!write(stdout, finding.line.toUtf8() + '\n'))
            return reportFailed(errno);
        allGood = allGood && finding.good;
    }
    return answer({}, allGood ? 0 : 1);
}
