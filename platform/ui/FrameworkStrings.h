// The framework's own prompts and names (document and file messages), and the string helpers the
// framework formats them with. A program's string table may replace any of them by id.
#pragma once

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

// Names.
#define AFX_IDS_OPENFILE 0xF000
#define AFX_IDS_SAVEFILE 0xF001
#define AFX_IDS_ALLFILTER 0xF002
#define AFX_IDS_UNTITLED 0xF003
#define AFX_IDS_SAVEFILECOPY 0xF004
#define AFX_IDS_UNNAMED_FILE 0xF006

// Document prompts and failures.
#define AFX_IDP_INVALID_FILENAME 0xF100
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF102
#define AFX_IDP_ASK_TO_SAVE 0xF103
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF104
#define AFX_IDP_FILE_TOO_LARGE 0xF105
#define AFX_IDP_FAILED_MAPI_SEND 0xF106

// Printing and the common dialogs.
#define AFX_IDS_PREVIEWPAGEDESC 0xF010
#define AFX_IDS_PRINTTOFILE 0xF011
#define AFX_IDS_PRINTFILTER 0xF012
#define AFX_IDS_PRINTDEFAULTEXT 0xF013
#define AFX_IDP_FAILED_TO_START_PRINT 0xF110
#define AFX_IDP_FILE_MUST_EXIST 0xF111
#define AFX_IDP_FILE_REPLACE 0xF112

// File and archive failures as the user sees them.
#define AFX_IDP_FAILED_INVALID_FORMAT 0xF120
#define AFX_IDP_FAILED_INVALID_PATH 0xF121
#define AFX_IDP_FAILED_DISK_FULL 0xF122
#define AFX_IDP_FAILED_ACCESS_READ 0xF123
#define AFX_IDP_FAILED_ACCESS_WRITE 0xF124
#define AFX_IDP_FAILED_IO_ERROR_READ 0xF125
#define AFX_IDP_FAILED_IO_ERROR_WRITE 0xF126

// The program's string nID when it has one, else the framework's text; empty for an unknown id.
CString AfxFrameworkString(UINT nID);

// The string nIDS with every %1 (and %2) replaced by the argument.
void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2);
// The same on a text held by the caller; %1 to %9 name the arguments in order.
void AfxFormatStrings(CString& rString, LPCSTR lpszFormat, LPCSTR const* rglpsz, int nString);

// Part iSubString (from 0) of a text whose parts are separated by chSep; FALSE, with rString
// empty, when the text has fewer parts.
BOOL AfxExtractSubString(CString& rString, LPCSTR lpszFullString, int iSubString, char chSep = '\n');
