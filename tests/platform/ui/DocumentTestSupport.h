// What the document, template and view tests share: a scratch folder, a recorder that answers
// message boxes, and small documents that store a note.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Document.h"
#include "platform/ui/MessageBox.h"
#include "platform/res/WindowStyles.h"
#include "platform/storage/Storage.h"
#include "platform/ui/OleDocument.h"
#include "platform/ui/View.h"

// A folder of its own under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    std::string Path(const std::string& name) const { return m_path + "/" + name; }
    std::vector<std::string> Names() const;   // what the folder holds, hidden files included

private:
    std::string m_path;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Answers every message box with `answer` and keeps the texts shown.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(int answer = IDOK);
    ~MessageBoxRecorder();
    void Answer(int answer) { m_answer = answer; }
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    int m_answer;
    std::vector<std::string> m_texts;
};

// A note as a document stores it: a magic word, a text and a number.
struct NoteData {
    CString text;
    LONG number = 0;
    BOOL failWhileStoring = FALSE;   // raise a disk-full error after writing the text

    void Serialize(CArchive& ar);
    void Clear();
};

class NoteDoc : public CDocument {
    DECLARE_DYNCREATE(NoteDoc)
public:
    NoteDoc();
    ~NoteDoc() override;
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;

    NoteData note;
    int deleteContentsCalls = 0;
    static int liveCount;   // documents not yet destroyed
};

// A note saved by a document of that kind (either above) as name in the folder; its path.
template <typename Doc>
std::string SavedNote(const ScratchFolder& folder, const std::string& name, const char* text, LONG number = 0)
{
    Doc doc;
    doc.m_bAutoDelete = FALSE;
    doc.note.text = text;
    doc.note.number = number;
    const std::string path = folder.Path(name);
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    return path;
}

class OleNoteDoc : public COleDocument {
    DECLARE_DYNCREATE(OleNoteDoc)
public:
    OleNoteDoc();
    void Serialize(CArchive& ar) override;   // the note, then the items
    void DeleteContents() override;
    CStorage& Root() { return *m_lpRootStg; }

    NoteData note;
};

// A view that keeps the updates it was sent.
class RecordingView : public CView {
public:
    struct Update {
        CView* sender;
        LPARAM hint;
        CObject* object;
    };
    RecordingView() = default;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDraw(CDC*) override {}

    std::vector<Update> updates;
    std::vector<BOOL> activations;   // the bActivate of each OnActivateView
};

// The view class a template names: made through its run-time class.
class NoteView : public RecordingView {
    DECLARE_DYNCREATE(NoteView)
public:
    NoteView() = default;
};

// A top-level window whose children are the views under test; they go with it.
class ViewHost {
public:
    ViewHost(int width = 400, int height = 300);
    ~ViewHost();
    CWnd& Window() { return m_window; }
    // A new view of the document (NULL for none) made the way a frame makes it: through a
    // creation context. The view deletes itself when its window goes.
    template <typename View>
    View* CreateView(CDocument* doc, const RECT& rect = {0, 0, 200, 150}, DWORD style = WS_CHILD | WS_VISIBLE)
    {
        View* view = new View;
        return Attach(view, doc, rect, style) ? view : nullptr;
    }

private:
    BOOL Attach(CView* view, CDocument* doc, const RECT& rect, DWORD style);
    CWnd m_window;
};
