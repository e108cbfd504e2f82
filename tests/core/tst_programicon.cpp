// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/programicon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

// The windows' icon shows the program's own drawing: the pixels built into the program at the sizes
// a window manager asks for, the drawing at any other size.
class TestProgramIcon : public QObject
{
    Q_OBJECT

private slots:
    void builtSizesAreOffered();
    void everySizeShowsTheDrawing_data();
    void everySizeShowsTheDrawing();
};

void TestProgramIcon::builtSizesAreOffered()
{
    const QList<QSize> expected{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    QCOMPARE(ProgramIcon::icon().availableSizes(), expected);
}

void TestProgramIcon::everySizeShowsTheDrawing_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16, built in") << 16;
    QTest::newRow("32, built in") << 32;
    QTest::newRow("48, built in") << 48;
    QTest::newRow("64, built in") << 64;
    QTest::newRow("22, drawn") << 22;
    QTest::newRow("128, drawn") << 128;
}

void TestProgramIcon::everySizeShowsTheDrawing()
{
    QFETCH(int, size);
    const QImage shown = ProgramIcon::icon()
                             .pixmap(QSize(size, size))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = ProgramIcon::image(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), QSize(size, size));
    // A corner is clear and the middle of the card is not: the pixels are no blank picture, in
    // whatever order their bytes came.
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(shown.pixel(size / 2, size / 2)), 255);
    QCOMPARE(shown, drawn);
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
