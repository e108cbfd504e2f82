// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's last guard: an exception that leaves an event handler, which nothing the user does
// is meant to throw, is told as an error in the texts in force, and the program goes on.

#include "core/failure.h"
#include "core/texts.h"
#include "testsupport.h"
#include "ui/application.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <new>
#include <stdexcept>

class TestApplication : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exceptionFromAnEventIsToldAndTheProgramGoesOn_data();
    void exceptionFromAnEventIsToldAndTheProgramGoesOn();
};

void TestApplication::exceptionFromAnEventIsToldAndTheProgramGoesOn_data()
{
    QTest::addColumn<std::function<void()>>("handler");
    QTest::addColumn<QString>("told");
    QTest::addRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); })
                                   << "Out of memory.";
    QTest::addRow("a standard exception")
        << std::function<void()>([] { throw std::runtime_error("broken invariant"); }) << "broken invariant";
    QTest::addRow("a failure") << std::function<void()>([] {
        throw Failure(Wording(Text::NoWordFile, {QStringLiteral("woorden.xml")}));
    }) << "No word file is loaded (woorden.xml).";
    QTest::addRow("anything else") << std::function<void()>([] { throw 42; }) << "Something went wrong.";
}

void TestApplication::exceptionFromAnEventIsToldAndTheProgramGoesOn()
{
    QFETCH(std::function<void()>, handler);
    QFETCH(QString, told);
    auto *app = qobject_cast<Application *>(QCoreApplication::instance());
    QVERIFY(app);
    Texts english;
    TextTable::setDefaults(english);
    english.setText(Text::OutOfMemory, QStringLiteral("Out of memory."));
    english.setText(Text::UnknownFailure, QStringLiteral("Something went wrong."));
    english.setText(Text::NoWordFile, QStringLiteral("No word file is loaded (%1)."));
    app->setTexts([&english]() -> const Texts & { return english; });
    MessageLog messages;

    // A timer's slot runs as a button's does: from an event the event loop delivers.
    bool after = false;
    QTimer::singleShot(0, app, handler);
    QTimer::singleShot(0, app, [&after] { after = true; });
    QTRY_VERIFY(after);
    QCOMPARE(messages.texts(Messages::Kind::Error), QStringList{told});
    QCOMPARE(messages.entries.size(), 1);
    app->setTexts({});
}

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
