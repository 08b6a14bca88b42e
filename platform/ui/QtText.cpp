/*
 * Converts text one character at a time through the code page functions, so the result does not
 * hang on the locale Qt runs under. Paths take a separate route, as bytes through NativePath and
 * QFile. Menu and button text is decoded first and has its '&' marks sorted out afterwards.
 */
#include "platform/ui/QtText.h"

#include <cstring>

#include <QFile>

#include "platform/win/CodePage.h"
#include "platform/win/NativePath.h"

QString AnsiToQString(const char* text, int length)
{
    if (text == nullptr)
        return QString();
    // A negative length means null-terminated text; any other length is taken as given, embedded
    // nulls included.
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

QString PathToQString(const char* path)
{
    const std::string native = NativePath(path);
    return QFile::decodeName(QByteArray(native.data(), static_cast<qsizetype>(native.size())));
}

CString QStringToPath(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return CString(std::string(bytes.constData(), static_cast<size_t>(bytes.size())).c_str());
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
        // A null QChar stands for the end of the text, so "Save &" comes out as "Save ".
        const QChar next = i + 1 < shown.size() ? shown[i + 1] : QChar();
        if (next == QLatin1Char('&')) {
            result += QLatin1String("&&");
            // The second '&' is used up here and cannot start a mnemonic: "&&&x" gives "&&" and
            // then "&x".
            ++i;
        } else if (!next.isNull() && !next.isSpace()) {
            result += QLatin1Char('&');
        }
    }
    return result;
}
