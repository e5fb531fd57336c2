// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

namespace language {

// English: the texts as written, their plural forms from the English catalogue, and
// numbers in plain digits. What the level checker and the test suites speak.
void useEnglish();

// The system's language as gettext reads it (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG,
// LANGUAGE only where the messages' locale is not C or POSIX) when a catalogue of the
// program's texts is built in for it, with numbers in that language's own form; else
// English, as useEnglish() gives it.
void useSystemLanguage();

// The code of the language in use, as its catalogue is named ("de", "fr"); empty for English.
QString current();

} // namespace language
