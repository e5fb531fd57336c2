// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmcolor.h"
#include "editor/frmtilewright.h"
#include "tests/support/besideowner.h"
#include "tests/support/testbench.h"
#include "tests/support/editorwindow.h"

#include <QSet>
#include <QTest>

using editor::frmcolor;
using editor::frmtilewright;
using namespace fixtures;

namespace {

QColor centreColour(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QStringList codesOf(const files::levelrecord &level)
{
    return {level.litestr, level.darkstr, level.backstr};
}

} // namespace

class tst_ColourChooser : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("Quenchwick Editor")};

private slots:
    void init() { harness.enterNewFolder(); }

    void cleanup() { harness.checkLeftClean(); }

    // The chooser is "Choose Color", 4110 × 4110 twips, resizable, and has no close box.
    void windowFrame()
    {
        frmtilewright editor;
        editor.show();
        frmcolor &chooser = openChooser(editor, &frmtilewright::colourlite_Click);
        QCOMPARE(chooser.caption(), QStringLiteral("Choose Color"));
        QCOMPARE(chooser.widget()->size(), QSize(274, 274));
        QVERIFY(chooser.widget()->minimumSize() != chooser.widget()->maximumSize());
        QVERIFY(!(chooser.widget()->windowFlags() & Qt::WindowCloseButtonHint));
        chooser.Ok_Click();
    }

    // The palette is 8 columns of colour families by 6 rows of shades, palest at the top,
    // each button 495 twips square and named by its code; the swatch and OK lie below.
    void layout_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("wl0, top left") << "wl0" << 120 << 120;
        QTest::newRow("wl5, bottom left") << "wl5" << 120 << 2520;
        QTest::newRow("ol1") << "ol1" << 1080 << 600;
        QTest::newRow("gl4") << "gl4" << 2040 << 2040;
        QTest::newRow("lbl3") << "lbl3" << 2520 << 1560;
        QTest::newRow("vl0, top right") << "vl0" << 3480 << 120;
        QTest::newRow("vl5, bottom right") << "vl5" << 3480 << 2520;
    }
    void layout()
    {
        QFETCH(QString, code);
        QFETCH(int, left);
        QFETCH(int, top);
        frmtilewright editor;
        frmcolor chooser(editor);
        const tk::CommandButton *button = paletteButton(chooser, code);
        QVERIFY(button);
        QCOMPARE(button->rect().left, left);
        QCOMPARE(button->rect().top, top);
        QCOMPARE(button->rect().width, 495);
        QCOMPARE(button->rect().height, 495);
        QCOMPARE(button->caption(), QString());
        QCOMPARE(button->widget()->geometry(), tk::toPixels(tk::Rect{left, top, 495, 495}));
    }

    // The swatch c stands at 120, 3120 and the "OK" button beside it.
    void swatchAndOk()
    {
        frmtilewright editor;
        frmcolor chooser(editor);
        QCOMPARE(chooser.c.widget()->geometry(), tk::toPixels(tk::Rect{120, 3120, 1095, 855}));
        QCOMPARE(chooser.ok.widget()->geometry(), tk::toPixels(tk::Rect{1320, 3120, 2655, 855}));
        QCOMPARE(chooser.ok.caption(), QStringLiteral("OK"));
        QVERIFY(!paletteButton(chooser, u"GL0"));
    }

    // Each palette button's face shows its own colour.
    void paletteFaces_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QColor>("face");
        QTest::newRow("wl0 white") << "wl0" << QColor(255, 255, 255);
        QTest::newRow("wl5 black") << "wl5" << QColor(0, 0, 0);
        QTest::newRow("rl2 red") << "rl2" << QColor(255, 0, 0);
        QTest::newRow("ol5") << "ol5" << QColor(128, 64, 64);
        QTest::newRow("yl3") << "yl3" << QColor(192, 192, 0);
        QTest::newRow("gl1") << "gl1" << QColor(128, 255, 128);
        QTest::newRow("lbl4") << "lbl4" << QColor(0, 128, 128);
        QTest::newRow("bl2 blue") << "bl2" << QColor(0, 0, 255);
        QTest::newRow("vl0") << "vl0" << QColor(255, 192, 255);
    }
    void paletteFaces()
    {
        QFETCH(QString, code);
        QFETCH(QColor, face);
        frmtilewright editor;
        frmcolor chooser(editor);
        QCOMPARE(centreColour(paletteButton(chooser, code)->widget()), face);
    }

    // No two of the 48 palette buttons look alike.
    void paletteFacesAllDiffer()
    {
        frmtilewright editor;
        frmcolor chooser(editor);
        QSet<QRgb> faces;
        for (const tk::CommandButton *button : tk::buttonsOf(chooser, frmcolor::paletteTable))
            faces.insert(centreColour(button->widget()).rgb());
        QCOMPARE(faces.size(), 48);
    }

    // Every palette button, pressed, picks its own code and shows its own colour.
    void everyButtonPicksItsCode()
    {
        frmtilewright editor;
        frmcolor chooser(editor);
        const auto buttons = tk::buttonsOf(chooser, frmcolor::paletteTable);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            QTest::mouseClick(buttons[i]->widget(), Qt::LeftButton);
            QCOMPARE(editor.module1.colorpick, QString::fromUtf16(colours::codeTable[i].code));
            QCOMPARE(chooser.c.backColor(), colours::codeTable[i].value);
        }
    }

    // Each button and its handler carry the code's name, as the board's cells carry theirs.
    void buttonsAndHandlersAreNamedByCode()
    {
        frmtilewright editor;
        frmcolor chooser(editor);
        QTest::mouseClick(chooser.wl0.widget(), Qt::LeftButton);
        QCOMPARE(editor.module1.colorpick, QStringLiteral("wl0"));
        QTest::mouseClick(chooser.lbl3.widget(), Qt::LeftButton);
        QCOMPARE(editor.module1.colorpick, QStringLiteral("lbl3"));
        chooser.vl5_Click();
        QCOMPARE(editor.module1.colorpick, QStringLiteral("vl5"));
        chooser.gl2_Click();
        QCOMPARE(editor.module1.colorpick, QStringLiteral("gl2"));
        QCOMPARE(chooser.c.backColor(), tk::ColorValue(0x00FF00));
        QCOMPARE(paletteButton(chooser, u"ol4"), &chooser.ol4);
    }

    // A palette press shows the button's colour in the swatch and makes its code the pick;
    // nothing reaches the editor yet.
    void palettePressPicks()
    {
        frmtilewright editor;
        editor.show();
        frmcolor &chooser = openChooser(editor, &frmtilewright::colordark_Click);
        QTest::mouseClick(paletteButton(chooser, u"rl2")->widget(), Qt::LeftButton);
        QCOMPARE(chooser.c.backColor(), tk::ColorValue(0x0000FF));
        QCOMPARE(centreColour(chooser.c.widget()), QColor(255, 0, 0));
        QCOMPARE(editor.module1.colorpick, QStringLiteral("rl2"));
        QCOMPARE(editor.testdark.backColor(), tk::buttonFace);
        chooser.Ok_Click();
    }

    // Of several palette presses only the last counts; OK gives it to the slot, whose cells,
    // swatch and code follow, leaves the other slots alone and closes the chooser.
    void okAppliesLastPressed()
    {
        frmtilewright editor;
        editor.show();
        editor.a1_Click();
        frmcolor &chooser = openChooser(editor, &frmtilewright::colordark_Click);
        for (const char16_t *code : {u"gl2", u"vl3", u"rl2"})
            QTest::mouseClick(paletteButton(chooser, code)->widget(), Qt::LeftButton);
        QTest::mouseClick(chooser.ok.widget(), Qt::LeftButton);

        QVERIFY(!editor.module1.chooser.get());
        QCOMPARE(editor.a1.backColor(), tk::ColorValue(0x0000FF));
        QCOMPARE(editor.testdark.backColor(), tk::ColorValue(0x0000FF));
        QCOMPARE(editor.a2.backColor(), tk::buttonFace);
        QCOMPARE(editor.testlite.backColor(), tk::buttonFace);
        QCOMPARE(editor.Picture1.backColor(), tk::buttonFace);
        const auto level = saveAndRead(editor, QStringLiteral("dark"));
        QVERIFY(level);
        QCOMPARE(codesOf(*level), (QStringList{"wl1", "rl2", "wl1"}));
    }

    // A colour button pressed while the chooser is open keeps that chooser as it is, and
    // OK serves the slot of the colour button pressed last.
    void okServesColourButtonPressedLast()
    {
        frmtilewright editor;
        editor.show();
        frmcolor &chooser = openChooser(editor, &frmtilewright::colordark_Click);
        clickPalette(chooser, u"yl2");
        QTest::mouseClick(editor.bgc.widget(), Qt::LeftButton);
        QCOMPARE(editor.module1.chooser.get(), &chooser);
        QCOMPARE(chooser.c.backColor(), tk::ColorValue(0x00FFFF));
        chooser.Ok_Click();

        QCOMPARE(editor.Picture1.backColor(), tk::ColorValue(0x00FFFF));
        QCOMPARE(editor.testdark.backColor(), tk::buttonFace);
        const auto level = saveAndRead(editor, QStringLiteral("back"));
        QVERIFY(level);
        QCOMPARE(codesOf(*level), (QStringList{"wl1", "wl1", "yl2"}));
    }

    // OK before any palette press in this run gives the slot an empty code and keeps its colour.
    void okBeforeAnyPalettePress()
    {
        frmtilewright editor;
        editor.show();
        choose(editor, &frmtilewright::colourlite_Click, u"gl3");
        editor.module1.colorpick.clear(); // as in a run where no palette button was pressed yet
        openChooser(editor, &frmtilewright::colourlite_Click).Ok_Click();
        QCOMPARE(editor.testlite.backColor(), tk::ColorValue(0x00C000));
        QCOMPARE(editor.a1.backColor(), tk::ColorValue(0x00C000));
        const auto level = saveAndRead(editor, QStringLiteral("empty"));
        QVERIFY(level);
        QCOMPARE(codesOf(*level), (QStringList{"", "wl1", "wl1"}));
    }

    // A fresh run has picked nothing: OK at once writes an empty code.
    void freshRunHasNoPick()
    {
        frmtilewright editor;
        editor.show();
        QCOMPARE(editor.module1.colorpick, QString());
        openChooser(editor, &frmtilewright::bgc_Click).Ok_Click();
        QCOMPARE(editor.Picture1.backColor(), tk::buttonFace);
        const auto level = saveAndRead(editor, QStringLiteral("fresh"));
        QVERIFY(level);
        QCOMPARE(codesOf(*level), (QStringList{"wl1", "wl1", ""}));
    }

    // The pick outlives the chooser: a later opening for another slot, with OK at once,
    // applies the code chosen before; the reopened chooser's swatch starts afresh.
    void pickOutlivesChooser()
    {
        frmtilewright editor;
        editor.show();
        choose(editor, &frmtilewright::colourlite_Click, u"bl3");
        tk::testing::Harness::discardClosedWindows();
        frmcolor &again = openChooser(editor, &frmtilewright::bgc_Click);
        QCOMPARE(again.c.backColor(), tk::buttonFace);
        again.Ok_Click();

        QCOMPARE(editor.Picture1.backColor(), tk::ColorValue(0xC00000));
        QCOMPARE(editor.testlite.backColor(), tk::ColorValue(0xC00000));
        const auto level = saveAndRead(editor, QStringLiteral("kept"));
        QVERIFY(level);
        QCOMPARE(codesOf(*level), (QStringList{"bl3", "wl1", "bl3"}));
    }

    // While the chooser is open the editor stays usable: cells toggle as before.
    void editorUsableWhileChooserOpen()
    {
        frmtilewright editor;
        editor.show();
        frmcolor &chooser = openChooser(editor, &frmtilewright::colourlite_Click);
        QVERIFY(editor.enabled());
        QTest::mouseClick(editor.e5.widget(), Qt::LeftButton);
        QCOMPARE(editor.e5.caption(), QStringLiteral("OFF"));
        chooser.Ok_Click();
    }

    // The editor's cells, resets and Save keep working while the chooser is open, so it opens
    // beside the editor window, leaving all of it in view.
    void opensBesideTheEditor_data() { addOwnerSides(); }
    void opensBesideTheEditor()
    {
        QFETCH(int, side);
        frmtilewright editor;
        editor.show();
        moveToSide(editor, side);
        frmcolor &chooser = openChooser(editor, &frmtilewright::colordark_Click);
        verifyBesideOwner(chooser, editor);
        chooser.Ok_Click();
    }

    // Choosing one colour for lit and dark makes the cells look alike; their captions still differ.
    void sameColourForLitAndDark()
    {
        frmtilewright editor;
        editor.show();
        editor.b1_Click();
        choose(editor, &frmtilewright::colourlite_Click, u"ol2");
        choose(editor, &frmtilewright::colordark_Click, u"ol2");
        QCOMPARE(editor.b1.backColor(), editor.b2.backColor());
        QCOMPARE(editor.b1.caption(), QStringLiteral("OFF"));
        QCOMPARE(editor.b2.caption(), QStringLiteral("ON"));
    }
};

QTEST_MAIN(tst_ColourChooser)
#include "tst_colourchooser.moc"
