// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds saved inputs to a fuzz target's entry point, without fuzzing: the seeds of its corpus and
// the inputs that once made it fail. Built with the program's own compiler, so the test suite runs
// every target over them; a target that no longer agrees with the program aborts here, in the suite,
// not in a later fuzzing run.
//
//   replay_<target> PATH...
//
// A PATH is a file, a folder (every file in it), or a folder and a name's beginning followed by "*"
// (the files of that folder whose names begin so). A path that is not there is passed over: a fresh
// clone has no inputs saved by an earlier fuzzing run.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

QStringList inputsOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile()) {
        return {path};
    }
    QString folder = path;
    QStringList filters;
    if (path.endsWith(QLatin1Char('*'))) {
        folder = info.path();
        filters.append(info.fileName());
    }
    QStringList inputs;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(filters, QDir::Files | QDir::Hidden, QDir::Name)) {
        inputs.append(dir.filePath(name));
    }
    return inputs;
}

} // namespace

int main(int argc, char **argv)
{
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        for (const QString &input : inputsOf(QString::fromLocal8Bit(argv[i]))) {
            QFile file(input);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(input), qPrintable(file.errorString()));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            std::printf("%s\n", qPrintable(input));
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                   size_t(bytes.size()));
            ++count;
        }
    }
    std::printf("%d inputs\n", count);
    // No input at all means the seeds were not found: that is a broken test, not a pass.
    return count > 0 ? 0 : 1;
}
