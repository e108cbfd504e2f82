// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultsmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace ResultsModuleLoader {
namespace {

// Finds the chart module's library, loads it and keeps the outcome for the life of the program.
// module() and problem() both read the one result of loaded(), so whichever is called first does
// the loading, and a failure is remembered rather than tried again.
struct Loaded
{
    ResultsModule *module = nullptr;
    QString problem;
};

const Loaded &loaded()
{
    static const Loaded result = [] {
        const QStringList places = folders();
        QString path = QDir(places.constFirst()).filePath(QStringLiteral("zorbelinresults.so"));
        for (const QString &folder : places) {
            const QString candidate = QDir(folder).filePath(QStringLiteral("zorbelinresults.so"));
            if (QFileInfo::exists(candidate)) {
                path = candidate;
                break;
            }
        }
        // A module that is not there is tried all the same, for the reason it gives.
        QLibrary library(path);
        Loaded loaded;
        // resolve() loads the library first and gives null when either the loading or the lookup
        // fails; errorString() then tells which. The QLibrary object going out of scope does not
        // unload the library, so the module pointer stays valid.
        if (auto make = reinterpret_cast<ResultsModuleFunction>(library.resolve(ZORBELIN_RESULTS_MODULE))) {
            loaded.module = make();
        } else {
            loaded.problem = library.errorString();
        }
        return loaded;
    }();
    return result;
}

} // namespace

ResultsModule *module()
{
    return loaded().module;
}

QString problem()
{
    return loaded().problem;
}

QStringList folders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, QDir::cleanPath(programFolder + QStringLiteral("/" ZORBELIN_MODULE_DIR))};
}

} // namespace ResultsModuleLoader
