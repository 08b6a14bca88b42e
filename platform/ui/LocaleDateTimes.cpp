/*
 * Reads the clock once and writes that moment in the system locale's formats, converted from Qt's
 * text to the program's narrow strings.
 */
#include "platform/ui/LocaleDateTimes.h"

#include <QDateTime>
#include <QLocale>

#include "platform/ui/QtText.h"

namespace LocaleDateTimes {

std::vector<CString> TextsOfNow(Kind kind)
{
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<CString> texts;
    switch (kind) {
    case kShortDates:
        texts.push_back(QStringToAnsi(locale.toString(now.date(), QLocale::ShortFormat)));
        // Nothing removes duplicates: a locale that writes both formats alike gives the same text
        // twice.
        texts.push_back(QStringToAnsi(locale.toString(now.date(), QLocale::NarrowFormat)));
        break;
    case kLongDates:
        texts.push_back(QStringToAnsi(locale.toString(now.date(), QLocale::LongFormat)));
        break;
    case kTimes:
        texts.push_back(QStringToAnsi(locale.toString(now.time(), QLocale::ShortFormat)));
        texts.push_back(QStringToAnsi(locale.toString(now.time(), QLocale::LongFormat)));
        break;
    }
    return texts;
}

}  // namespace LocaleDateTimes
