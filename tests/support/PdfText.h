// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTest>

// pdftotext is a Linux program, which a Windows test cannot start: there a test that reads a
// PDF back is skipped (the PDF is made by Qt's own code, which the Linux build checks).
#ifdef _WIN32
#define SKIP_WITHOUT_PDF_READER() QSKIP("reading the PDF back needs pdftotext, a Linux program")
#else
#define SKIP_WITHOUT_PDF_READER() static_cast<void>(0)
#endif

// The text of a PDF as pdftotext (poppler-utils) reads it, or of one page of it, without blanks:
// what a reader's search finds.
inline QString pdfText(const QString &path, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << path << QStringLiteral("-");
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0)
        qFatal("pdftotext failed on %s: run scripts/deps.sh for poppler-utils", qPrintable(path));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(blanks);
}
