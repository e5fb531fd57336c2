// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "translations/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace language {

namespace {

// The catalogues lrelease builds from translations/quenchwick_*.ts, embedded.
const QString catalogueFolder = QStringLiteral(":/i18n");
const QString catalogueName = QStringLiteral("quenchwick");
const QString english = QStringLiteral("en");

QTranslator &englishCatalogue()
{
    static QTranslator translator;
    return translator;
}

QTranslator &chosenCatalogue()
{
    static QTranslator translator;
    return translator;
}

QString &chosenCode()
{
    static QString code;
    return code;
}

// Stands below any other catalogue, so a text it has no word for still takes its English
// plural form.
void installEnglish()
{
    QTranslator &translator = englishCatalogue();
    // Built into every program; a count would read as the sources write it without it.
    if (translator.isEmpty())
        (void)translator.load(catalogueName + QLatin1Char('_') + english, catalogueFolder);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&translator);
}

void leaveChosen()
{
    QCoreApplication::removeTranslator(&chosenCatalogue());
    chosenCode().clear();
    // Plain digits, as the texts were written: 1992, not 1,992.
    QLocale::setDefault(QLocale::c());
}

// gettext's rule, which Qt does not follow: the messages' locale is the first of these that
// is set, and where it is C or POSIX, in any character set, or none is set, LANGUAGE counts
// for nothing and the texts stay as written.
bool messagesInPlainLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray locale = qgetenv(variable);
        if (locale.isEmpty())
            continue;
        QByteArray language = locale;
        for (const char mark : {'.', '@'}) {
            if (const qsizetype at = language.indexOf(mark); at >= 0)
                language.truncate(at);
        }
        return language == "C" || language == "POSIX";
    }
    return true;
}

} // namespace

void useEnglish()
{
    leaveChosen();
    installEnglish();
}

void useSystemLanguage()
{
    useEnglish();
    if (messagesInPlainLocale())
        return;
    QTranslator &translator = chosenCatalogue();
    if (!translator.load(QLocale::system(), catalogueName, QStringLiteral("_"), catalogueFolder))
        return;
    const QString code = QFileInfo(translator.filePath()).completeBaseName().mid(catalogueName.size() + 1);
    if (code == english)
        return;
    QCoreApplication::installTranslator(&translator);
    chosenCode() = code;
    QLocale::setDefault(QLocale(code));
}

QString current()
{
    return chosenCode();
}

} // namespace language
