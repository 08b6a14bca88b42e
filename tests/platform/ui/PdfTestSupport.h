// Reading printed PDF files back: the pages as poppler's pdftoppm renders them, and a colour
// comparison loose enough for its antialiasing.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <QImage>
#include <QProcess>
#include <QString>

// The pages of a PDF file rendered at 10 dots per inch into files named after prefix.
inline std::vector<QImage> RenderPdfPages(const std::string& pdf, const QString& prefix)
{
    QProcess process;
    process.start("pdftoppm", {"-r", "10", QString::fromStdString(pdf), prefix});
    process.waitForFinished(30000);
    std::vector<QImage> pages;
    for (int i = 1;; ++i) {
        QImage page(prefix + "-" + QString::number(i) + ".ppm");
        if (page.isNull())
            break;
        pages.push_back(page);
    }
    return pages;
}

inline bool NearColour(QRgb pixel, QRgb expected)
{
    return std::abs(qRed(pixel) - qRed(expected)) < 40 && std::abs(qGreen(pixel) - qGreen(expected)) < 40 &&
           std::abs(qBlue(pixel) - qBlue(expected)) < 40;
}
