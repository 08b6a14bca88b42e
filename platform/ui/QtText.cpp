#include "platform/ui/QtText.h"

#include <cstring>

#include "platform/win/CodePage.h"

QString AnsiToQString(const char* text, int length)
{
    if (text == nullptr)
        return QString();
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    QString result;
    result.reserve(length);
    for (int i = 0; i < length; ++i)
        result.append(QChar(AnsiToUnicode(static_cast<unsigned char>(text[i]))));
    return result;
}

QString AnsiToQString(const CString& text) { return AnsiToQString(text.GetString(), text.GetLength()); }

CString QStringToAnsi(const QString& text)
{
    CString result;
    for (QChar ch : text) {
        unsigned char byte = '?';
        if (!UnicodeToAnsi(ch.unicode(), &byte))
            byte = '?';
        result += static_cast<char>(byte);
    }
    return result;
}

QString MnemonicTextToQt(const CString& text)
{
    const QString shown = AnsiToQString(text);
    QString result;
    result.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] != QLatin1Char('&')) {
            result += shown[i];
            continue;
        }
        const QChar next = i + 1 < shown.size() ? shown[i + 1] : QChar();
        if (next == QLatin1Char('&')) {
            result += QLatin1String("&&");
            ++i;
        } else if (!next.isNull() && !next.isSpace()) {
            result += QLatin1Char('&');
        }
    }
    return result;
}
