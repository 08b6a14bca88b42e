// Text conversions and comparisons under the ANSI code page (1252), as Windows performs them.
#pragma once

#include "platform/win/WinTypes.h"

// The Unicode code point of each byte of code page 1252 (Windows' best-fit table for the
// five undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D maps each to the same C1 control).
char16_t AnsiToUnicode(unsigned char ch);
// The code page 1252 byte of a UTF-16 unit; FALSE when the character has no byte.
BOOL UnicodeToAnsi(char16_t ch, unsigned char* out);

// CP_ACP (1252) and CP_UTF8 are supported; any other code page fails with
// ERROR_INVALID_PARAMETER. Lengths of -1 include the terminator, as on Windows.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLength, LPWSTR dst, int dstLength);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcLength, LPSTR dst, int dstLength,
                        LPCSTR defaultChar, LPBOOL usedDefaultChar);

// Case mapping of code page 1252 characters. CharUpperA and CharLowerA take a single
// character in place of the pointer when its high word is zero, as on Windows.
char CharUpperChar(char ch);
char CharLowerChar(char ch);
LPSTR CharUpperA(LPSTR text);
LPSTR CharLowerA(LPSTR text);
DWORD CharUpperBuffA(LPSTR text, DWORD length);
DWORD CharLowerBuffA(LPSTR text, DWORD length);
BOOL IsCharAlphaA(char ch);
BOOL IsCharAlphaNumericA(char ch);
BOOL IsCharUpperA(char ch);
BOOL IsCharLowerA(char ch);
LPSTR CharNextA(LPCSTR text);
LPSTR CharPrevA(LPCSTR start, LPCSTR current);

// Linguistic comparisons as CompareString does them for the user locale: <0, 0 or >0.
int lstrcmpA(LPCSTR a, LPCSTR b);
int lstrcmpiA(LPCSTR a, LPCSTR b);
#define lstrcmp lstrcmpA
#define lstrcmpi lstrcmpiA
int lstrlenA(LPCSTR text);
#define lstrlen lstrlenA
LPSTR lstrcpyA(LPSTR dst, LPCSTR src);
LPSTR lstrcpynA(LPSTR dst, LPCSTR src, int maxLength);
LPSTR lstrcatA(LPSTR dst, LPCSTR src);
#define lstrcpy lstrcpyA
#define lstrcpyn lstrcpynA
#define lstrcat lstrcatA

// What the comparisons of the C run time return for a NULL argument.
#define _NLSCMPERROR 2147483647

// The C run time's multibyte helpers; code page 1252 is single-byte, so they work per byte,
// with the case rules of the code page.
int _mbscmp(const unsigned char* a, const unsigned char* b);
int _mbsicmp(const unsigned char* a, const unsigned char* b);
int _mbsncmp(const unsigned char* a, const unsigned char* b, size_t count);
int _mbsnicmp(const unsigned char* a, const unsigned char* b, size_t count);
unsigned char* _mbslwr(unsigned char* text);
unsigned char* _mbsupr(unsigned char* text);
size_t _mbslen(const unsigned char* text);
unsigned char* _mbschr(const unsigned char* text, unsigned int ch);
unsigned char* _mbsrchr(const unsigned char* text, unsigned int ch);
unsigned char* _mbsstr(const unsigned char* text, const unsigned char* sub);
unsigned char* _mbsinc(const unsigned char* text);
unsigned char* _mbsdec(const unsigned char* start, const unsigned char* current);
int _ismbblead(unsigned int ch);
