/*
 * Implements the shared test helpers: a temporary folder, byte-exact file access, a message box
 * recorder, note documents and a window that hosts views. Both document kinds hand their note to
 * NoteData::Serialize, which stores and loads in one fixed field order and can fail on request
 * partway through a save. ViewHost gives a new view its document through a creation context, and
 * destroying the host window takes the views with it.
 */
#include "tests/platform/ui/DocumentTestSupport.h"

#include <dirent.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/CreateContext.h"

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillomark-doc-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer that ends in a
    // null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) != nullptr)
        m_path = name.data();
    EXPECT_FALSE(m_path.empty());
}

ScratchFolder::~ScratchFolder()
{
    // The overload with an error code does not throw on a failed removal, which matters inside a
    // destructor.
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> ScratchFolder::Names() const
{
    std::vector<std::string> names;
    // The order of entries is unspecified, so a caller expecting several names has to sort them.
    // The entries "." and ".." are not listed.
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string ReadBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

MessageBoxRecorder::MessageBoxRecorder(int answer) : m_answer(answer)
{
    // m_answer is read at each message box, so a later call to Answer affects the boxes that
    // follow. The callback holds this, so the recorder must not move while installed.
    SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
        m_texts.push_back(text);
        return m_answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxAnswer(nullptr); }

void NoteData::Serialize(CArchive& ar)
{
    const WORD magic = 0x4E54;
    if (ar.IsStoring()) {
        ar << magic << text;
        // Thrown between the text and the number, so part of the note has already been written.
        if (failWhileStoring)
            AfxThrowFileException(CFileException::diskFull, ENOSPC, ar.m_strFileName);
        ar << number;
        return;
    }
    WORD stored = 0;
    ar >> stored;
    // Checked before anything is assigned, so a foreign file leaves text and number as they were.
    if (stored != magic)
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    ar >> text >> number;
}

// Leaves failWhileStoring alone, so emptying a document does not cancel a failure that a test has
// set up.
void NoteData::Clear()
{
    text.Empty();
    number = 0;
}

IMPLEMENT_DYNCREATE(NoteDoc, CDocument)

int NoteDoc::liveCount = 0;

NoteDoc::NoteDoc() { ++liveCount; }

NoteDoc::~NoteDoc() { --liveCount; }

void NoteDoc::Serialize(CArchive& ar) { note.Serialize(ar); }

void NoteDoc::DeleteContents()
{
    ++deleteContentsCalls;
    note.Clear();
}

IMPLEMENT_DYNCREATE(OleNoteDoc, COleDocument)

OleNoteDoc::OleNoteDoc() { EnableCompoundFile(); }

void OleNoteDoc::Serialize(CArchive& ar)
{
    // The same order serves storing and loading, so the note must stay ahead of the base class
    // data in both directions.
    note.Serialize(ar);
    COleDocument::Serialize(ar);
}

void OleNoteDoc::DeleteContents() { note.Clear(); }

void RecordingView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    updates.push_back({pSender, lHint, pHint});
    CView::OnUpdate(pSender, lHint, pHint);
}

void RecordingView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    activations.push_back(bActivate);
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

IMPLEMENT_DYNCREATE(NoteView, CView)   // RecordingView has no run-time class of its own

ViewHost::ViewHost(int width, int height)
{
    EXPECT_TRUE(m_window.CreateEx(0, nullptr, "views", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, width, height,
                                  nullptr, nullptr));
}

// The child views go with the window and delete themselves. A document that still has
// m_bAutoDelete set goes with its last view.
ViewHost::~ViewHost() { m_window.DestroyWindow(); }

BOOL ViewHost::Attach(CView* view, CDocument* doc, const RECT& rect, DWORD style)
{
    // The view finds its document through this context while it is being created, so Create must
    // be given its address.
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    // A view that fails to be made has deleted itself.
    return view->Create(nullptr, nullptr, style, rect, &m_window, AFX_IDW_PANE_FIRST, &context);
}
