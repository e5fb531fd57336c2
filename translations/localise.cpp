// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// localise texts FILE...
//     Prints, as C++ that lupdate reads, each text of the desktop entries and AppStream
//     metainfo named that a player's desktop shows, so the catalogues take them in.
// localise INPUT OUTPUT CATALOGUE...
//     Writes INPUT to OUTPUT with each of those texts followed by its translation from each
//     compiled catalogue (quenchwick_de.qm gives "de"): Key[de]= in a desktop entry,
//     xml:lang="de" in metainfo. A text a catalogue leaves untranslated gets no line.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Both printed with each text and used to look it up, so the two modes have to share it: a
// translation filed under another context would not be found.
constexpr char context[] = "desktop";

// A QTranslator can be neither copied nor moved, so it is held by pointer to let the vector grow.
struct Catalogue {
    QString language;
    std::unique_ptr<QTranslator> translator;
};

// The equals sign directly after the key keeps out lines that already carry a language, such as
// Name[de]=.
const QRegularExpression desktopKey(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
// Matches only an element without attributes that opens and closes on one line, so one that
// already has a language is passed over.
const QRegularExpression metainfoLine(QStringLiteral("^(\\s*)<(summary)>(.*)</summary>$"));
// A paragraph counts only when its opening and closing tags each stand alone on a line; one
// written on a single line is copied without being handed on.
const QRegularExpression paragraphStart(QStringLiteral("^(\\s*)<p>$"));
const QRegularExpression paragraphEnd(QStringLiteral("^\\s*</p>$"));

QString escaped(const QString &text)
{
    // The ampersand goes first; otherwise the one that begins the escape for a less-than sign
    // would itself be escaped.
    return QString(text)
        .replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"));
}

// Walks the file's lines, hands each text to `found` and writes what it gives after the
// text's last line.
QStringList
walk(const QStringList &lines, bool metainfo,
     const std::function<QStringList(const QString &indent, const QString &tag, const QString &text)> &found)
{
    QStringList out;
    QString paragraph;
    QString indent;
    bool inParagraph = false;
    for (const QString &line : lines) {
        // Each line is copied before it is looked at, so whatever is added for a text lands below
        // it, for a paragraph below its closing tag.
        out << line;
        if (!metainfo) {
            if (const auto match = desktopKey.match(line); match.hasMatch())
                out << found({}, match.captured(1), match.captured(2));
        } else if (inParagraph) {
            if (paragraphEnd.match(line).hasMatch()) {
                inParagraph = false;
                // Joins the lines with single spaces and drops their indentation: "  Press a" and
                // "  cell." become "Press a cell." Both modes get the text from here, so the
                // lookup uses the same string that was printed, however the file wraps it.
                out << found(indent, QStringLiteral("p"), paragraph.simplified());
            } else {
                paragraph += QLatin1Char(' ') + line;
            }
        } else if (const auto match = paragraphStart.match(line); match.hasMatch()) {
            inParagraph = true;
            indent = match.captured(1);
            paragraph.clear();
        } else if (const auto match = metainfoLine.match(line); match.hasMatch()) {
            out << found(match.captured(1), match.captured(2), match.captured(3));
        }
    }
    return out;
}

std::optional<QStringList> readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A final newline leaves an empty last piece: "a\nb\n" splits into "a", "b" and "". It is
    // dropped because localise() ends its output with a newline of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isMetainfo(const QString &path)
{
    // Looks anywhere in the path, so a template name ending in .metainfo.xml.in counts too. Any
    // other file is read as a desktop entry.
    return path.contains(QStringLiteral(".metainfo.xml"));
}

int printTexts(const QStringList &paths)
{
    QTextStream out(stdout);
    out << "// Written by translations/localise from the desktop entries and metainfo.\n";
    for (const QString &path : paths) {
        const auto lines = readLines(path);
        if (!lines) {
            std::fprintf(stderr, "localise: %s cannot be read\n", qPrintable(path));
            return 1;
        }
        // Walked only for the calls it makes: the lambda adds no lines, and the copy that walk()
        // returns is not used.
        walk(*lines, isMetainfo(path), [&out](const QString &, const QString &, const QString &text) {
            // Backslashes are doubled before quotes are escaped, or the backslash put before each
            // quote would be doubled as well.
            QString literal = QString(text)
                                  .replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                                  .replace(QLatin1Char('"'), QStringLiteral("\\\""));
            out << "QT_TRANSLATE_NOOP(\"" << context << "\", \"" << literal << "\")\n";
            return QStringList();
        });
    }
    return 0;
}

// The output is opened only once every catalogue has loaded and the input has been read, so a
// failure in either leaves an existing output file as it was.
int localise(const QString &input, const QString &output, const QStringList &compiled)
{
    std::vector<Catalogue> catalogues;
    for (const QString &path : compiled) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(path)) {
            std::fprintf(stderr, "localise: %s is no catalogue\n", qPrintable(path));
            return 1;
        }
        // Takes everything after the first underscore, so quenchwick_pt_BR.qm gives "pt_BR".
        // English is the language of the source texts and adds no lines, though its catalogue
        // still has to load.
        const QString language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
        if (language != QStringLiteral("en"))
            catalogues.push_back({language, std::move(translator)});
    }
    const auto lines = readLines(input);
    if (!lines) {
        std::fprintf(stderr, "localise: %s cannot be read\n", qPrintable(input));
        return 1;
    }
    const bool metainfo = isMetainfo(input);
    const QStringList out = walk(*lines, metainfo, [&](const QString &indent, const QString &tag, const QString &text) {
        QStringList added;
        for (const Catalogue &catalogue : catalogues) {
            // Gives an empty text where the catalogue has no entry. A translation equal to the
            // source is skipped too, as the unmarked line already shows it.
            const QString translated = catalogue.translator->translate(context, text.toUtf8().constData());
            if (translated.isEmpty() || translated == text)
                continue;
            // Passing all values in one arg() call fills the places in a single pass, so a "%1"
            // inside a translation stays as it is. Only metainfo needs escaping; a desktop entry
            // takes the text as it stands.
            if (metainfo)
                added << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                             .arg(indent, tag, catalogue.language, escaped(translated));
            else
                added << QStringLiteral("%1[%2]=%3").arg(tag, catalogue.language, translated);
        }
        return added;
    });
    QFile file(output);
    // QFile buffers what it writes, so without the flush a full disk could show up only when the
    // file closes, after success had been reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write((out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "localise: %s cannot be written\n", qPrintable(output));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The word "texts" in first place picks the mode, so an input file of that name has to be
    // given as ./texts.
    if (arguments.size() >= 2 && arguments.first() == QStringLiteral("texts"))
        return printTexts(arguments.mid(1));
    // Catalogues may be left out; the input is then written out with nothing added.
    if (arguments.size() >= 2)
        return localise(arguments.at(0), arguments.at(1), arguments.mid(2));
    // Wrong usage ends with 2, a file that fails with 1.
    std::fputs("usage: localise texts FILE... | localise INPUT OUTPUT CATALOGUE...\n", stderr);
    return 2;
}
