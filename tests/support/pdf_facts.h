/*
 * Pulls the page count, page size and picture size out of a PDF by matching patterns in its raw
 * bytes, without parsing objects, so dictionaries inside compressed streams stay unseen.
 */
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace crayonix::testing {

/// What a PDF file says of its pages and its (first) picture.
struct PdfFacts {
    int pages = 0;
    QSizeF mediaBox; // in points
    QSize imageSize;
};

inline PdfFacts readPdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(file.readAll());
    PdfFacts facts;
    // The word boundary keeps /Type /Pages, the page tree node, from being counted as a page.
    facts.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
    const auto box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"))
            .match(text);
    // Without a match the size keeps its default, invalid state.
    if (box.hasMatch())
        facts.mediaBox = QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble());
    const auto image =
        QRegularExpression(QStringLiteral("/Width\\s+(\\d+)\\s*/Height\\s+(\\d+)")).match(text);
    if (image.hasMatch())
        facts.imageSize = QSize(image.captured(1).toInt(), image.captured(2).toInt());
    return facts;
}

} // namespace crayonix::testing
