// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour picker on its own: sliders, edit boxes, the colour square, the sixteen swatches and
// the modal results.

#include "controls.h"
#include "ui/colourpicker.h"
#include "ui/colourswatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

// Samples the four corners and the middle instead of reading the whole picture. A picture of
// another size, or one whose samples differ, gives an invalid QColor. That is unequal to the valid
// colours the tests expect, so a single comparison covers size, evenness and colour.
QColor squareColour(const ColourPicker &dialog)
{
    const ColourPickerControls pickerUi(&dialog);
    const QImage image = pickerUi.im->pixmap().toImage();
    if (image.size() != QSize(105, 105)) {
        return QColor();
    }
    // The whole square has the one colour.
    const QColor colour = image.pixelColor(0, 0);
    // In a picture 105 pixels wide and high the last index is 104, and 52 is the middle.
    for (const QPoint corner : {QPoint(104, 0), QPoint(0, 104), QPoint(104, 104), QPoint(52, 52)}) {
        if (image.pixelColor(corner) != colour) {
            return QColor();
        }
    }
    return colour;
}

// The texts come back in the order red, green, blue. They are compared as texts, not as numbers,
// so that something typed which no slider holds is seen as it stands.
QStringList editTexts(const ColourPicker &dialog)
{
    const ColourPickerControls pickerUi(&dialog);
    return {pickerUi.Edit1->text(), pickerUi.Edit2->text(), pickerUi.Edit3->text()};
}

} // namespace

// Each test makes a picker of its own, so no colour, typed text or focus carries over to the next.
// ColourPickerControls gives access to the dialog's child widgets, which the tests work directly.
class TestColourPicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsTheColour();
    void swatchColours();
    void swatchAnyButton_data();
    void swatchAnyButton();
    void releaseOffTheSwatchChoosesNothing();
    void modalResult_data();
    void modalResult();
    void typedValuesAreNeverRead();
    void keyboardOrder();
};

// The dialog is not shown here: the boxes and the square must follow the colour while it is still
// hidden.
void TestColourPicker::showsTheColour()
{
    ColourPicker dialog(nullptr);
    const ColourPickerControls pickerUi(&dialog);
    dialog.setColour(QColor(192, 192, 192));
    QCOMPARE(editTexts(dialog), QStringList({"192", "192", "192"}));
    QCOMPARE(squareColour(dialog), QColor(192, 192, 192));

    // Moving one slider shows at once, in the edit box and in the square.
    pickerUi.tbGreen->setValue(10);
    QCOMPARE(editTexts(dialog), QStringList({"192", "10", "192"}));
    QCOMPARE(squareColour(dialog), QColor(192, 10, 192));
    QCOMPARE(dialog.colour(), QColor(192, 10, 192));

    // The alpha plays no part; the sliders keep their range.
    dialog.setColour(QColor(0x56, 0x34, 0x12, 0));
    // QColor compares the alpha too. Equality with an opaque colour therefore shows that the alpha
    // of 0 passed in was dropped.
    QCOMPARE(dialog.colour(), QColor(0x56, 0x34, 0x12));
    // A slider brings a value outside its range to the nearest end, so 300 becomes 255 and the box
    // shows that end.
    pickerUi.tbRed->setValue(300);
    QCOMPARE(pickerUi.Edit1->text(), QStringLiteral("255"));
}

void TestColourPicker::swatchColours()
{
    // Red, green, blue of each swatch, first row then second row.
    const int expected[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                                 {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                 {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    ColourPicker dialog(nullptr);
    const ColourPickerControls pickerUi(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int n = 0; n < 16; ++n) {
        ColourSwatch *shape = pickerUi.Shapes[std::size_t(n)];
        // Two rows of eight, 26 pixels apart: swatch 9 stands at x = 8 + 26 * 1 = 34 and y = 178.
        // With a side of 20 this leaves a gap of 6 pixels.
        QCOMPARE(shape->geometry(), QRect(8 + 26 * (n % 8), n < 8 ? 152 : 178, 20, 20));
        const QColor colour(expected[n][0], expected[n][1], expected[n][2]);
        // What the swatch shows, inside its outline, is what it chooses.
        QCOMPARE(shape->grab().toImage().pixelColor(10, 10), colour);
        QTest::mouseClick(shape, Qt::LeftButton);
        QCOMPARE(squareColour(dialog), colour);
        QCOMPARE(editTexts(dialog),
                 QStringList({QString::number(expected[n][0]), QString::number(expected[n][1]),
                              QString::number(expected[n][2])}));
    }
}

void TestColourPicker::swatchAnyButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addRow("left") << Qt::LeftButton;
    QTest::addRow("right") << Qt::RightButton;
    QTest::addRow("middle") << Qt::MiddleButton;
}

// Clicks the same swatch twice, because the second click takes another path: the sliders already
// hold its colour.
void TestColourPicker::swatchAnyButton()
{
    QFETCH(Qt::MouseButton, button);
    ColourPicker dialog(nullptr);
    const ColourPickerControls pickerUi(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(pickerUi.Shapes[9], button); // red
    QCOMPARE(dialog.colour(), QColor(255, 0, 0));
    QCOMPARE(editTexts(dialog), QStringList({"255", "0", "0"}));

    // The swatch of the colour already shown redraws, with nothing moved.
    pickerUi.Edit2->setText("77");
    // A slider set to the value it already has sends no valueChanged. The "77" goes away only when
    // the swatch has the boxes written itself, without waiting for a slider to move.
    QTest::mouseClick(pickerUi.Shapes[9], button);
    QCOMPARE(dialog.colour(), QColor(255, 0, 0));
    QCOMPARE(editTexts(dialog), QStringList({"255", "0", "0"}));
}

// The swatch is 20 pixels wide, so x = 30 lies outside it. The release is still sent to the
// swatch, as happens when the mouse is dragged off with the button down, and the swatch has to
// check the position. Black is set first so that a wrongly chosen white would show.
void TestColourPicker::releaseOffTheSwatchChoosesNothing()
{
    ColourPicker dialog(nullptr);
    const ColourPickerControls pickerUi(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.setColour(QColor(0, 0, 0));
    ColourSwatch *white = pickerUi.Shapes[15];
    QTest::mousePress(white, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(white, Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(dialog.colour(), QColor(0, 0, 0));
}

// Result 1 equals QDialog::Accepted, but 2 is not QDialog::Rejected, which is 0. Cancel, Esc and
// the close box therefore have to give 2 by the picker's own doing; QDialog's default reject()
// would fail those rows.
void TestColourPicker::modalResult_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addRow("OK") << "ok" << 1;
    QTest::addRow("Enter") << "enter" << 1;
    // As on this desktop: Enter presses the button that has the focus, and OK from anywhere else.
    QTest::addRow("Enter on Cancel") << "enter on cancel" << 2;
    QTest::addRow("Enter on OK") << "enter on ok" << 1;
    QTest::addRow("Enter on a slider") << "enter on slider" << 1;
    QTest::addRow("Enter in a number box") << "enter on edit" << 1;
    QTest::addRow("Space on Cancel") << "space on cancel" << 2;
    QTest::addRow("Cancel") << "cancel" << 2;
    QTest::addRow("Esc") << "escape" << 2;
    QTest::addRow("Esc on OK") << "escape on ok" << 2;
    QTest::addRow("close box") << "close" << 2;
}

// exec() does not return until the dialog closes, so the action is queued beforehand and runs
// inside the dialog's own event loop. The box texts are noted there too, before the action can
// change anything.
void TestColourPicker::modalResult()
{
    QFETCH(QString, how);
    ColourPicker dialog(nullptr);
    const ColourPickerControls pickerUi(&dialog);
    dialog.setColour(QColor(192, 192, 192));
    QStringList shown;
    QTimer::singleShot(0, &dialog, [&] {
        shown = editTexts(dialog);
        if (how == "ok") {
            QTest::mouseClick(pickerUi.BitBtn1, Qt::LeftButton);
        } else if (how == "enter") {
            QTest::keyClick(&dialog, Qt::Key_Return);
        } else if (how == "cancel") {
            QTest::mouseClick(pickerUi.BitBtn2, Qt::LeftButton);
        } else if (how == "escape") {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else if (how.contains(" on ")) {
            // The end of the row's word names the widget that gets the focus, with the slider as
            // what remains; its beginning names the key, with Esc as what remains.
            QWidget *target = how.endsWith("cancel") ? static_cast<QWidget *>(pickerUi.BitBtn2)
                              : how.endsWith("ok")   ? static_cast<QWidget *>(pickerUi.BitBtn1)
                              : how.endsWith("edit") ? static_cast<QWidget *>(pickerUi.Edit2)
                                                     : static_cast<QWidget *>(pickerUi.tbGreen);
            target->setFocus();
            const Qt::Key key = how.startsWith("enter")   ? Qt::Key_Return
                                : how.startsWith("space") ? Qt::Key_Space
                                                          : Qt::Key_Escape;
            QTest::keyClick(target, key);
        } else {
            dialog.close();
        }
    });
    QTEST(dialog.exec(), "result");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(shown, QStringList({"192", "192", "192"}));
}

// The boxes only show the colour. A typed 300 stays visible in the box, yet OK returns the
// sliders' colour, whose red is still 0x30, or 48.
void TestColourPicker::typedValuesAreNeverRead()
{
    ColourPicker dialog(nullptr);
    const ColourPickerControls pickerUi(&dialog);
    dialog.setColour(QColor(0x30, 0x20, 0x10));
    QTimer::singleShot(0, &dialog, [&] {
        pickerUi.Edit1->selectAll();
        // With the old text selected, the typed digits replace "48" instead of being added to it.
        QTest::keyClicks(pickerUi.Edit1, "300");
        QCOMPARE(pickerUi.Edit1->text(), QStringLiteral("300"));
        QTest::mouseClick(pickerUi.BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(dialog.colour(), QColor(0x30, 0x20, 0x10));
    // The next showing of the colour writes the boxes anew.
    dialog.setColour(dialog.colour());
    QCOMPARE(pickerUi.Edit1->text(), QStringLiteral("48"));
}

// The focus chain also holds widgets that take no focus, such as labels, so these are stepped
// over. Each search moves on at least once before it tests, or it would find the widget it started
// from.
void TestColourPicker::keyboardOrder()
{
    ColourPicker dialog(nullptr);
    const ColourPickerControls pickerUi(&dialog);
    const QList<QWidget *> expected = {pickerUi.tbRed,   pickerUi.tbGreen, pickerUi.tbBlue, pickerUi.BitBtn1,
                                       pickerUi.BitBtn2, pickerUi.Edit1,   pickerUi.Edit2,  pickerUi.Edit3};
    QWidget *widget = pickerUi.tbRed;
    for (QWidget *next : expected.mid(1)) {
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus);
        QCOMPARE(widget, next);
    }
}

QTEST_MAIN(TestColourPicker)
#include "tst_colourpicker.moc"
