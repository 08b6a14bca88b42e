// The framework's 8-bit string (code page 1252), with value semantics and the framework's members.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/win/WinTypes.h"

class CString {
public:
    CString() = default;
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString(LPCSTR text);                       // NULL gives the empty string; a value below
                                                // 0x10000 is a string id, as MAKEINTRESOURCE gives
    CString(LPCSTR text, int length);           // exactly length bytes
    CString(const unsigned char* text);
    CString(char ch, int repeat = 1);
    CString(LPCWSTR text);                      // converted with the ANSI code page
    explicit CString(const std::string& text) : m_data(text) {}
    ~CString() = default;

    // Attributes
    int GetLength() const { return m_bufferLength >= 0 ? m_bufferLength : static_cast<int>(m_data.size()); }
    BOOL IsEmpty() const { return GetLength() == 0; }
    void Empty() { m_data.clear(); m_bufferLength = -1; }
    char GetAt(int index) const;                // index 0..GetLength(); the last gives '\0'
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);
    operator LPCSTR() const { return m_data.c_str(); }
    LPCSTR GetString() const { return m_data.c_str(); }
    // The text; while a buffer from GetBuffer is out it is that whole buffer.
    const std::string& str() const { return m_data; }

    // Assignment and concatenation
    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(LPCSTR text);
    CString& operator=(const unsigned char* text);
    CString& operator=(char ch);
    CString& operator=(LPCWSTR text);
    CString& operator+=(const CString& text);
    CString& operator+=(LPCSTR text);
    CString& operator+=(char ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCSTR b);
    friend CString operator+(LPCSTR a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

    // Comparison: Compare is byte order, CompareNoCase folds case with the code page's rules,
    // Collate and CollateNoCase are the linguistic orders of lstrcmp and lstrcmpi.
    int Compare(LPCSTR text) const;
    int CompareNoCase(LPCSTR text) const;
    int Collate(LPCSTR text) const;
    int CollateNoCase(LPCSTR text) const;

    // Extraction
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCSTR charSet) const;
    CString SpanExcluding(LPCSTR charSet) const;

    // Conversion and editing
    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    int Replace(char oldCh, char newCh);
    int Replace(LPCSTR oldText, LPCSTR newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, LPCSTR text);
    int Delete(int index, int count = 1);
    void TrimLeft();                // white space
    void TrimLeft(char target);
    void TrimLeft(LPCSTR targets);
    void TrimRight();
    void TrimRight(char target);
    void TrimRight(LPCSTR targets);

    // Searching: -1 when not found.
    int Find(char ch) const;
    int Find(char ch, int start) const;
    int Find(LPCSTR sub) const;
    int Find(LPCSTR sub, int start) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR charSet) const;

    // Formatting: printf semantics, always in the C locale.
    void Format(LPCSTR format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCSTR format, va_list args) __attribute__((format(printf, 2, 0)));
    // %1 .. %99 insertions (each optionally "%1!d!" with a printf format between the '!'),
    // and the escapes %0 (end), %n (CR LF), %r, %t and %<any other character>.
    void FormatMessage(LPCSTR format, ...);
    BOOL LoadString(UINT id);

    // Raw buffer access. GetBuffer's buffer holds at least minBufferLength + 1 chars and the
    // text; GetLength keeps the old length until ReleaseBuffer. Negative lengths throw
    // std::invalid_argument, a release beyond the buffer std::out_of_range.
    LPSTR GetBuffer(int minBufferLength);
    void ReleaseBuffer(int newLength = -1);
    LPSTR GetBufferSetLength(int newLength);    // the text is newLength chars at once
    void FreeExtra();
    LPSTR LockBuffer();
    void UnlockBuffer();

    // Unicode edges
    std::u16string ToUtf16() const;                 // code page 1252 to UTF-16
    static CString FromUtf16(const std::u16string& text);
    std::string ToUtf8() const;
    static CString FromUtf8(const std::string& text);

private:
    // The text: the first GetLength() bytes of m_data, all of it unless a buffer is out.
    std::string_view View() const { return std::string_view(m_data.data(), GetLength()); }
    // Takes back a buffer left out: the text is its first GetLength() bytes.
    void EndBuffer();

    std::string m_data;
    int m_bufferLength = -1;    // while a buffer is out, the length of the text in it
};

BOOL operator==(const CString& a, const CString& b);
BOOL operator==(const CString& a, LPCSTR b);
BOOL operator==(LPCSTR a, const CString& b);
BOOL operator!=(const CString& a, const CString& b);
BOOL operator!=(const CString& a, LPCSTR b);
BOOL operator!=(LPCSTR a, const CString& b);
BOOL operator<(const CString& a, const CString& b);
BOOL operator<(const CString& a, LPCSTR b);
BOOL operator<(LPCSTR a, const CString& b);
BOOL operator>(const CString& a, const CString& b);
BOOL operator>(const CString& a, LPCSTR b);
BOOL operator>(LPCSTR a, const CString& b);
BOOL operator<=(const CString& a, const CString& b);
BOOL operator<=(const CString& a, LPCSTR b);
BOOL operator<=(LPCSTR a, const CString& b);
BOOL operator>=(const CString& a, const CString& b);
BOOL operator>=(const CString& a, LPCSTR b);
BOOL operator>=(LPCSTR a, const CString& b);

// Where LoadString finds its texts; the resource layer installs the string table.
typedef BOOL (*StringResourceLoader)(UINT id, CString& out);
void AfxSetStringResourceLoader(StringResourceLoader loader);
