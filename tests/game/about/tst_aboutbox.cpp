// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/about/frmabout.h"
#include "game/about/licencetext.h"
#include "game/toolkit/formslot.h"
#include "game/toolkit/timer.h"
#include "game/toolkit/twips.h"
#include "tests/support/besideowner.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/nofiles.h"
#include "tests/support/testbench.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include <map>
#include <memory>

using tk::testing::fireTimer;

namespace {

const QString notFound = QStringLiteral("The licence text \"gnu.txt\" could not be found.");
const QString incomplete = QStringLiteral("The licence text \"gnu.txt\" is incomplete.");

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("licence line %1").arg(i);
    return lines;
}

void writeLicence(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    fixtures::writeBytes(QStringLiteral("gnu.txt"), bytes);
}

QStringList listed(const about::frmabout &box)
{
    QStringList lines;
    for (int i = 0; i < box.List1.listCount(); ++i)
        lines << box.List1.list(i);
    return lines;
}

QList<int> selectedLines(const about::frmabout &box)
{
    QList<int> lines;
    for (int i = 0; i < box.List1.listCount(); ++i) {
        if (box.List1.selected(i))
            lines << i;
    }
    return lines;
}

// The speed buttons by name, for tables of button presses.
tk::CommandButton &button(about::frmabout &box, const QString &name)
{
    using about::frmabout;
    static const std::map<QString, tk::CommandButton frmabout::*> buttons{
        {"bbb", &frmabout::bbb}, {"bb", &frmabout::bb}, {"b", &frmabout::b},    {"command1", &frmabout::command1},
        {"f", &frmabout::f},     {"ff", &frmabout::ff}, {"fff", &frmabout::fff}};
    return box.*buttons.at(name);
}

void press(tk::CommandButton &button)
{
    QTest::mouseClick(button.widget(), Qt::LeftButton);
}

void clickLine(about::frmabout &box, int line)
{
    auto *view = static_cast<QListWidget *>(box.List1.widget());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(line)).center());
}

} // namespace

class tst_AboutBox : public QObject {
    Q_OBJECT

    fixtures::TestBench harness;

private slots:
    void init() { harness.enterNewFolder(); }
    void cleanup() { harness.checkLeftClean(); }

    // Caption "About Quenchwick", a fixed client area of 7980 x 3105 twips, controls where the design puts them.
    void layout()
    {
        about::frmabout box;
        QCOMPARE(box.caption(), QStringLiteral("About Quenchwick"));
        QCOMPARE(box.widget()->size(), tk::toPixels(tk::Size{7980, 3105}));
        QCOMPARE(box.widget()->minimumSize(), box.widget()->maximumSize());

        const struct {
            const tk::Control *control;
            tk::Rect twips;
        } design[] = {
            {&box.label1, {120, 120, 5775, 255}},    {&box.List1, {120, 360, 7695, 2205}},
            {&box.Label2, {240, 2760, 975, 255}},    {&box.bbb, {1080, 2640, 495, 375}},
            {&box.bb, {1680, 2640, 495, 375}},       {&box.b, {2280, 2640, 495, 375}},
            {&box.command1, {2880, 2640, 495, 375}}, {&box.f, {3480, 2640, 495, 375}},
            {&box.ff, {4080, 2640, 495, 375}},       {&box.fff, {4680, 2640, 495, 375}},
            {&box.Ok, {6360, 2640, 1575, 375}},
        };
        for (const auto &row : design) {
            QCOMPARE(row.control->left(), row.twips.left);
            QCOMPARE(row.control->top(), row.twips.top);
            QCOMPARE(row.control->widget()->geometry(), tk::toPixels(row.twips));
        }
        QCOMPARE(box.label1.caption(), QString());
        QCOMPARE(box.Label2.caption(), QStringLiteral("Auto Scroll:"));
        QCOMPARE(box.Ok.caption(), QStringLiteral("Ok"));
    }

    // Each opening lists the lines of "gnu.txt", selects line 1 and scrolls forwards, one line a second.
    void opensScrollingForwards()
    {
        const QStringList lines = numberedLines(3);
        writeLicence(lines);
        about::frmabout box;
        box.show();
        QCOMPARE(listed(box), lines);
        QCOMPARE(selectedLines(box), QList<int>{1});
        QCOMPARE(box.Timer1.interval(), 1000);
        QVERIFY(box.Timer1.enabled());
        QVERIFY(box.Timer2.enabled());
        QCOMPARE(box.Timer2.interval(), 0);
        QVERIFY(!fireTimer(box.Timer2));
        box.Ok_Click();
    }

    // Forwards the selection runs over lines 1 to the last and wraps to line 1.
    void forwardSteps_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("three lines") << 3 << QList<int>{2, 1, 2, 1};
        QTest::newRow("two lines") << 2 << QList<int>{1, 1, 1};
        QTest::newRow("five lines") << 5 << QList<int>{2, 3, 4, 1, 2};
    }
    void forwardSteps()
    {
        QFETCH(int, lineCount);
        QFETCH(QList<int>, steps);
        writeLicence(numberedLines(lineCount));
        about::frmabout box;
        box.show();
        for (int expected : steps) {
            QVERIFY(fireTimer(box.Timer1));
            QCOMPARE(selectedLines(box), QList<int>{expected});
        }
        box.Ok_Click();
    }

    // Backwards the selection runs from line 1 to the last line and on down to line 1.
    void backwardSteps_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("three lines") << 3 << QList<int>{2, 1, 2};
        QTest::newRow("two lines") << 2 << QList<int>{1, 1, 1};
        QTest::newRow("five lines") << 5 << QList<int>{4, 3, 2, 1, 4};
    }
    void backwardSteps()
    {
        QFETCH(int, lineCount);
        QFETCH(QList<int>, steps);
        writeLicence(numberedLines(lineCount));
        about::frmabout box;
        box.show();
        box.bbb_Click();
        for (int expected : steps) {
            QVERIFY(fireTimer(box.Timer2));
            QCOMPARE(selectedLines(box), QList<int>{expected});
        }
        box.Ok_Click();
    }

    // After the player clicks a line, the next step starts from that line; from line 0 backwards it goes to the last.
    void clickMovesStartOfNextStep_data()
    {
        QTest::addColumn<bool>("forwards");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("next");
        QTest::newRow("forwards from line 3") << true << 3 << 4;
        QTest::newRow("forwards from the last line") << true << 4 << 1;
        QTest::newRow("forwards from line 0") << true << 0 << 1;
        QTest::newRow("backwards from line 3") << false << 3 << 2;
        QTest::newRow("backwards from line 0") << false << 0 << 4;
    }
    void clickMovesStartOfNextStep()
    {
        QFETCH(bool, forwards);
        QFETCH(int, clicked);
        QFETCH(int, next);
        writeLicence(numberedLines(5));
        about::frmabout box;
        box.show();
        if (!forwards)
            box.b_Click();
        clickLine(box, clicked);
        QCOMPARE(selectedLines(box), QList<int>{clicked});
        QVERIFY(fireTimer(forwards ? box.Timer1 : box.Timer2));
        QCOMPARE(selectedLines(box), QList<int>{next});
        box.Ok_Click();
    }

    // A backward button pressed while forward scrolling runs turns the direction at once, at its own speed.
    void directionTurnsAtOnce()
    {
        writeLicence(numberedLines(5));
        about::frmabout box;
        box.show();
        QVERIFY(fireTimer(box.Timer1));
        QCOMPARE(selectedLines(box), QList<int>{2});

        box.bb_Click();
        QVERIFY(!fireTimer(box.Timer1));
        QCOMPARE(box.Timer2.interval(), 1000);
        QVERIFY(fireTimer(box.Timer2));
        QCOMPARE(selectedLines(box), QList<int>{1});

        box.fff_Click();
        QVERIFY(!fireTimer(box.Timer2));
        QCOMPARE(box.Timer1.interval(), 500);
        QVERIFY(fireTimer(box.Timer1));
        QCOMPARE(selectedLines(box), QList<int>{2});
        box.Ok_Click();
    }

    // Each speed button sets its timer's interval and runs it, and stops the other; "[]" stops both.
    void speedButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("forwardOn");
        QTest::addColumn<int>("forwardInterval");
        QTest::addColumn<bool>("backwardOn");
        QTest::addColumn<int>("backwardInterval");
        QTest::newRow("<<<") << "bbb"
                             << "<<<" << false << 1000 << true << 500;
        QTest::newRow("<<") << "bb"
                            << "<<" << false << 1000 << true << 1000;
        QTest::newRow("<") << "b"
                           << "<" << false << 1000 << true << 2000;
        QTest::newRow("[]") << "command1"
                            << "[]" << false << 1000 << false << 0;
        QTest::newRow(">") << "f"
                           << ">" << true << 2000 << false << 0;
        QTest::newRow(">>") << "ff"
                            << ">>" << true << 1000 << false << 0;
        QTest::newRow(">>>") << "fff"
                             << ">>>" << true << 500 << false << 0;
    }
    void speedButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, forwardOn);
        QFETCH(int, forwardInterval);
        QFETCH(bool, backwardOn);
        QFETCH(int, backwardInterval);
        writeLicence(numberedLines(3));
        about::frmabout box;
        box.show();
        tk::CommandButton &pressed = button(box, name);
        QCOMPARE(pressed.caption(), caption);
        press(pressed);
        QCOMPARE(box.Timer1.enabled(), forwardOn);
        QCOMPARE(box.Timer1.interval(), forwardInterval);
        QCOMPARE(box.Timer2.enabled(), backwardOn);
        QCOMPARE(box.Timer2.interval(), backwardInterval);
        box.Ok_Click();
    }

    // "[]" stops scrolling and leaves the selection where it is; a later speed button resumes in its own direction.
    void stopKeepsSelection_data()
    {
        QTest::addColumn<QString>("resume");
        QTest::addColumn<int>("next");
        QTest::newRow("resumed backwards") << "b" << 1;
        QTest::newRow("resumed forwards") << "f" << 3;
    }
    void stopKeepsSelection()
    {
        QFETCH(QString, resume);
        QFETCH(int, next);
        writeLicence(numberedLines(5));
        about::frmabout box;
        box.show();
        QVERIFY(fireTimer(box.Timer1));
        press(box.command1);
        QVERIFY(!fireTimer(box.Timer1));
        QVERIFY(!fireTimer(box.Timer2));
        QCOMPARE(selectedLines(box), QList<int>{2});

        press(button(box, resume));
        QVERIFY(fireTimer(resume == QLatin1String("f") ? box.Timer1 : box.Timer2));
        QCOMPARE(selectedLines(box), QList<int>{next});
        box.Ok_Click();
    }

    // The game's box stops a running clock while it is open and starts it again on "Ok"; a stopped clock stays
    // stopped, and so does the clock of a level that was won while the box was open.
    void clockHold_data()
    {
        QTest::addColumn<bool>("clockOn");
        QTest::addColumn<int>("clockInterval");
        QTest::addColumn<bool>("inPlay");
        QTest::addColumn<bool>("wonWhileOpen");
        QTest::addColumn<int>("paused");
        QTest::addColumn<bool>("clockOnAfterOk");
        QTest::newRow("level running") << true << 1000 << true << false << 1 << true;
        QTest::newRow("before the first level") << true << 0 << false << false << 1 << true;
        QTest::newRow("no level running") << false << 1000 << false << false << 0 << false;
        QTest::newRow("level won while open") << true << 1000 << true << true << 1 << false;
    }
    void clockHold()
    {
        QFETCH(bool, clockOn);
        QFETCH(int, clockInterval);
        QFETCH(bool, inPlay);
        QFETCH(bool, wonWhileOpen);
        QFETCH(int, paused);
        QFETCH(bool, clockOnAfterOk);
        writeLicence(numberedLines(3));
        tk::Timer tmr;
        tmr.setInterval(clockInterval);
        tmr.setEnabled(clockOn);

        about::frmabout box(tk::ClockHold(tmr, [&inPlay] { return inPlay; }));
        box.show();
        QCOMPARE(int(box.paused), paused);
        QVERIFY(!tmr.enabled());
        QVERIFY(!fireTimer(tmr));

        if (wonWhileOpen)
            inPlay = false;
        press(box.Ok);
        QVERIFY(!box.isOpen());
        QCOMPARE(int(box.paused), 0);
        QCOMPARE(tmr.enabled(), clockOnAfterOk);
        QCOMPARE(tmr.interval(), clockInterval);
    }

    // The editor's box has no clock to hold and otherwise behaves as the game's.
    void editorBoxHasNoClock()
    {
        const QStringList lines = numberedLines(3);
        writeLicence(lines);
        about::frmabout box;
        box.show();
        QCOMPARE(int(box.paused), 0);
        QCOMPARE(listed(box), lines);
        QCOMPARE(selectedLines(box), QList<int>{1});
        QVERIFY(fireTimer(box.Timer1));
        QCOMPARE(selectedLines(box), QList<int>{2});
        press(box.Ok);
        QVERIFY(!box.isOpen());
        QCOMPARE(int(box.paused), 0);
    }

    // The box has no close box: "Ok" closes it, and a close request from the window
    // manager does what "Ok" does; once closed it steps no more.
    void okOrCloseRequestClosesTheBox_data()
    {
        QTest::addColumn<bool>("byCloseRequest");
        QTest::newRow("Ok") << false;
        QTest::newRow("close request") << true;
    }
    void okOrCloseRequestClosesTheBox()
    {
        QFETCH(bool, byCloseRequest);
        writeLicence(numberedLines(3));
        about::frmabout box;
        int closed = 0;
        box.onClosed = [&closed] { ++closed; };
        box.show();
        QVERIFY(!(box.widget()->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(box.widget()->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(box.widget()->windowFlags() & Qt::WindowMaximizeButtonHint));

        box.bbb_Click();
        if (byCloseRequest)
            box.widget()->close(); // as the window manager's close would
        else
            press(box.Ok);
        QCOMPARE(closed, 1);
        QVERIFY(!box.widget()->isVisible());
        QVERIFY(!fireTimer(box.Timer1));
        QVERIFY(!fireTimer(box.Timer2));
    }

    // A missing, empty or one-line "gnu.txt" is told in the list; steps stay in range and "Ok" still closes.
    void shortOrMissingLicence_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("missing") << false << QByteArray() << QStringList{notFound};
        QTest::newRow("empty") << true << QByteArray() << QStringList{incomplete};
        QTest::newRow("one line") << true << QByteArray("GNU GENERAL PUBLIC LICENSE\r\n")
                                  << QStringList{"GNU GENERAL PUBLIC LICENSE", incomplete};
        QTest::newRow("one line, no line end") << true << QByteArray("GNU GENERAL PUBLIC LICENSE")
                                               << QStringList{"GNU GENERAL PUBLIC LICENSE", incomplete};
    }
    void shortOrMissingLicence()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        if (present)
            fixtures::writeBytes(QStringLiteral("gnu.txt"), content);
        about::frmabout box;
        box.show();
        QCOMPARE(listed(box), lines);
        // Line 1, where there is one, stays the selected line whatever the steps; else the player's choice stays.
        const QList<int> steady = lines.size() > 1 ? QList<int>{1} : QList<int>{};
        const QList<int> fromLineZero = lines.size() > 1 ? QList<int>{1} : QList<int>{0};
        QCOMPARE(selectedLines(box), steady);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(fireTimer(box.Timer1));
            QCOMPARE(selectedLines(box), steady);
        }
        clickLine(box, 0);
        QVERIFY(fireTimer(box.Timer1));
        QCOMPARE(selectedLines(box), fromLineZero);

        box.bbb_Click();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(fireTimer(box.Timer2));
            QCOMPARE(selectedLines(box), fromLineZero);
        }
        clickLine(box, 0);
        QVERIFY(fireTimer(box.Timer2));
        QCOMPARE(selectedLines(box), fromLineZero);
        press(box.Ok);
        QVERIFY(!box.isOpen());
    }

    // A text longer than a licence is cut at a line's end, after a bounded number of lines
    // and bytes, and the list says so; the box opens at once and scrolls as ever.
    void longLicenceIsCut_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("cut");
        const int most = about::maxLicenceLines;
        QTest::newRow("at the line limit") << QByteArray("licence line\r\n") << most << most << false;
        QTest::newRow("one line more") << QByteArray("licence line\r\n") << most + 1 << most << true;
        QTest::newRow("a million lines") << QByteArray("x\r\n") << 1000000 << most << true;
        const QByteArray longLine = QByteArray(998, 'x') + "\r\n";
        QTest::newRow("past the byte limit")
            << longLine << 600 << int(about::maxLicenceBytes / longLine.size()) << true;
    }
    void longLicenceIsCut()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(bool, cut);
        fixtures::writeBytes(QStringLiteral("gnu.txt"), line.repeated(count));
        about::frmabout box;
        box.show();
        QStringList expected(shown, QString::fromUtf8(line.chopped(2)));
        if (cut)
            expected << QStringLiteral("The licence text \"gnu.txt\" is longer than this box shows, and is cut here.");
        QCOMPARE(listed(box), expected);
        QVERIFY(fireTimer(box.Timer1));
        QCOMPARE(selectedLines(box), QList<int>{2});
        box.Ok_Click();
    }

    // A folder, a pipe or a device named "gnu.txt", or a link to one, is no licence text: the
    // box never opens it, so it waits for no writer, and tells it as a missing file.
    void folderIsNoLicence_data()
    {
        QTest::addColumn<QString>("made");
        for (const QString &kind : fixtures::noFileKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void folderIsNoLicence()
    {
        QFETCH(QString, made);
        fixtures::makeNoFile(QStringLiteral("gnu.txt"), made);
        about::frmabout box;
        box.show();
        QCOMPARE(listed(box), QStringList{notFound});
        QVERIFY(fireTimer(box.Timer1));
        box.Ok_Click();
        QVERIFY(!box.isOpen());
    }

    // The board stays usable while the box is open, so the box opens beside the window that
    // opened it, leaving all of it in view.
    void opensBesideItsOwner_data() { fixtures::addOwnerSides(); }
    void opensBesideItsOwner()
    {
        QFETCH(int, side);
        writeLicence(numberedLines(3));
        tk::Window owner(QStringLiteral("owner"), {4275, 4290}, {});
        owner.show();
        fixtures::moveToSide(owner, side);
        tk::FormSlot<about::frmabout> box(owner, [] { return std::make_unique<about::frmabout>(); });
        fixtures::verifyBesideOwner(box.show(), owner);
        box.get()->Ok_Click();
        owner.close();
    }

    // "About" while the box is open only brings it to the front; the next opening after "Ok" starts afresh.
    void secondOpenOnlyRaises()
    {
        writeLicence(numberedLines(4));
        tk::Timer tmr;
        tmr.setInterval(1000);
        int built = 0;
        tk::Window owner(QStringLiteral("owner"), {4275, 4290}, {});
        tk::FormSlot<about::frmabout> about(owner, [&] {
            ++built;
            return std::make_unique<about::frmabout>(tk::ClockHold(tmr, [] { return true; }));
        });

        about::frmabout &first = about.show();
        QVERIFY(fireTimer(first.Timer1));
        first.bbb_Click();
        writeLicence(numberedLines(6));
        tk::Window other(QStringLiteral("other"), {4275, 4290}, {});
        other.show();
        QTRY_COMPARE(QApplication::activeWindow(), other.widget());

        QCOMPARE(&about.show(), &first);
        QCOMPARE(built, 1);
        QCOMPARE(first.List1.listCount(), 4);
        QCOMPARE(selectedLines(first), QList<int>{2});
        QCOMPARE(first.Timer2.interval(), 500);
        QCOMPARE(int(first.paused), 1);
        QTRY_COMPARE(QApplication::activeWindow(), first.widget());

        first.Ok_Click();
        QVERIFY(tmr.enabled());
        tk::testing::Harness::discardClosedWindows();
        QVERIFY(!about.get());

        about::frmabout &second = about.show();
        QCOMPARE(built, 2);
        QCOMPARE(second.List1.listCount(), 6);
        QCOMPARE(selectedLines(second), QList<int>{1});
        QVERIFY(second.Timer1.enabled());
        QCOMPARE(second.Timer1.interval(), 1000);
        QCOMPARE(second.Timer2.interval(), 0);
        QCOMPARE(int(second.paused), 1);
        second.Ok_Click();
        other.close();
    }

    // The licence text we ship is listed line by line, exactly as the file holds it.
    void shippedLicence()
    {
        const QString shipped = QFINDTESTDATA("../data/gnu.txt");
        QVERIFY(!shipped.isEmpty());
        QVERIFY(QFile::copy(shipped, QStringLiteral("gnu.txt")));
        QFile file(QStringLiteral("gnu.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (lines.last().isEmpty())
            lines.removeLast();
        for (QString &line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        }
        QVERIFY(lines.size() > 600);

        about::frmabout box;
        box.show();
        QCOMPARE(listed(box), lines);
        QCOMPARE(selectedLines(box), QList<int>{1});
        box.Ok_Click();
    }
};

QTEST_MAIN(tst_AboutBox)
#include "tst_aboutbox.moc"
