// Archives opened for a document, as the document's loader and saver open them.
#pragma once

#include "model/TelvaDoc.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

#include <string>
#include <vector>

#include "platform/ui/MessageBox.h"

inline Bytes StoreForDocument(CTelvaDoc& doc, const std::function<void(CArchive&)>& write)
{
    return StoreBytes([&](CArchive& ar) {
        doc.AttachToArchive(ar);
        write(ar);
    });
}

inline void LoadForDocument(CTelvaDoc& doc, const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    LoadBytes(bytes, [&](CArchive& ar) {
        doc.AttachToArchive(ar);
        read(ar);
    });
}

// The archive error a load raises, or -1 when it succeeds.
inline int LoadErrorCause(CTelvaDoc& doc, const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    try {
        LoadForDocument(doc, bytes, read);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

// The answer of a box no test answers itself: OK, No, or Cancel.
inline int SafeMessageBoxAnswer(LPCSTR, LPCSTR, UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDNO;
    default: return IDCANCEL;
    }
}

// Records the message boxes shown while it lives, answering each with OK.
class MessageBoxRecorder {
public:
    MessageBoxRecorder()
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            texts.push_back(text);
            return IDOK;
        });
    }
    ~MessageBoxRecorder()
    {
        SetMessageBoxAnswer(SafeMessageBoxAnswer);
    }
    std::vector<std::string> texts;
};
