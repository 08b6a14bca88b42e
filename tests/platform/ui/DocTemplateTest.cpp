/*
 * Checks how a document template splits its resource string, creates and tracks documents, matches
 * paths to them and opens them in frames. The strings come from a table registered at namespace
 * scope, so a template finds its text through the id it is built with. The first tests pass no
 * frame or view class: they make bare documents through NewNote and delete them by hand unless the
 * template closes them. The later ones use FramedTemplate, where OpenDocumentFile builds document,
 * view and frame together and the template's destructor closes what is left. Message boxes are
 * answered and recorded by a MessageBoxRecorder, and NoteDoc::liveCount shows whether documents
 * were really deleted.
 */
#include "platform/ui/MultiDocTemplate.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/res/FrameworkIds.h"
#include "platform/res/ResourceRegistration.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/WindowApi.h"
#include "tests/data/ui/MenusResource.h"
#include "tests/platform/ui/DocumentTestSupport.h"

namespace doc_template_tests {

namespace {

// The next id, 311, must stay out of kStrings, because a test uses it as an id without a string.
const UINT IDR_TEST_SHORT = 310;

// Template strings for the menu and accelerator ids of the test script, and one cut short.
const char kNoteStrings[] = "\nNote\nNote file\nNote Files (*.qmk)\n.qmk\nTest.Note\nTest Note";
const char kAccelStrings[] = "Accelerated";
// The two newlines in a row leave the second part present but empty. The text ends with the third
// part, so the fourth and later ones are missing.
const char kShortStrings[] = "Short window\n\nFresh";
// The lengths leave out the terminating null: kAccelStrings is an array of 12 characters and is
// entered as 11. This needs arrays, since sizeof on a pointer would give the pointer's size.
const STRINGRESOURCE kStrings[] = {
    {IDR_TEST_MENU, kNoteStrings, static_cast<int>(sizeof kNoteStrings - 1)},
    {IDR_TEST_ACCEL, kAccelStrings, static_cast<int>(sizeof kAccelStrings - 1)},
    {IDR_TEST_SHORT, kShortStrings, static_cast<int>(sizeof kShortStrings - 1)},
};
// The 3 is the number of entries in kStrings and has to change with it.
const RESOURCEMODULE kTemplateStrings = {"DocTemplateTest", nullptr, 0, kStrings, 3};
CResourceRegistration g_templateStrings(&kTemplateStrings);

// Returns the text of one part and, if found is given, also passes on whether the template string
// has that part.
CString DocString(const CDocTemplate& docTemplate, CDocTemplate::DocStringIndex index, BOOL* found = nullptr)
{
    // Starts with text no template holds, so a lookup that left the string untouched for a missing
    // part would fail the comparison with "".
    CString text = "stale";
    BOOL result = docTemplate.GetDocString(text, index);
    if (found != nullptr)
        *found = result;
    return text;
}

// Makes a document without a view or frame and gives it a path if one is passed. The cast holds
// only for templates built with NoteDoc's runtime class. The result is null when creation fails.
// The caller has to delete the document or have the template close it.
NoteDoc* NewNote(CDocTemplate& docTemplate, const char* path = nullptr)
{
    NoteDoc* doc = static_cast<NoteDoc*>(docTemplate.CreateNewDocument());
    if (doc != nullptr && path != nullptr)
        doc->SetPathName(path, FALSE);
    return doc;
}

}  // namespace

// The parts are separated by newlines and taken by position. kNoteStrings begins with a newline,
// so its window title is empty and still counts as found.
TEST(DocTemplateTest, GetDocStringGivesEachPartOfTheTemplateString)
{
    CMultiDocTemplate docTemplate(IDR_TEST_MENU, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    struct Case {
        CDocTemplate::DocStringIndex index;
        const char* text;
    };
    const Case cases[] = {
        {CDocTemplate::windowTitle, ""},
        {CDocTemplate::docName, "Note"},
        {CDocTemplate::fileNewName, "Note file"},
        {CDocTemplate::filterName, "Note Files (*.qmk)"},
        {CDocTemplate::filterExt, ".qmk"},
        {CDocTemplate::regFileTypeId, "Test.Note"},
        {CDocTemplate::regFileTypeName, "Test Note"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        BOOL found = FALSE;
        EXPECT_EQ(c.text, std::string(DocString(docTemplate, c.index, &found)));
        EXPECT_TRUE(found);
    }
}

// Tells an empty part from a missing one: both give "", and only the returned flag differs.
TEST(DocTemplateTest, MissingPartsAreEmptyAndNotFound)
{
    CMultiDocTemplate shortTemplate(IDR_TEST_SHORT, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    BOOL found = FALSE;
    EXPECT_EQ("Short window", std::string(DocString(shortTemplate, CDocTemplate::windowTitle, &found)));
    EXPECT_EQ("", std::string(DocString(shortTemplate, CDocTemplate::docName, &found)));
    EXPECT_TRUE(found);   // present, but empty
    EXPECT_EQ("Fresh", std::string(DocString(shortTemplate, CDocTemplate::fileNewName, &found)));
    EXPECT_EQ("", std::string(DocString(shortTemplate, CDocTemplate::filterExt, &found)));
    EXPECT_FALSE(found);

    // No string is registered for this id, and the template can still be built and asked for its
    // parts.
    CMultiDocTemplate noString(IDR_TEST_SHORT + 1, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    EXPECT_EQ("", std::string(DocString(noString, CDocTemplate::windowTitle, &found)));
    EXPECT_TRUE(found);   // an empty string still has its first part
    EXPECT_EQ("", std::string(DocString(noString, CDocTemplate::docName, &found)));
    EXPECT_FALSE(found);
}

// The handles are filled in by the constructor. An id that lacks a menu or an accelerator table
// leaves that handle null, and construction goes on.
TEST(DocTemplateTest, LoadsTheSharedMenuAndAcceleratorsOfItsId)
{
    CMultiDocTemplate withMenu(IDR_TEST_MENU, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    ASSERT_TRUE(::IsMenu(withMenu.m_hMenuShared));
    EXPECT_EQ(3, ::GetMenuItemCount(withMenu.m_hMenuShared));   // File, View, Help!
    EXPECT_EQ(nullptr, withMenu.m_hAccelTable);

    CMultiDocTemplate withAccelerators(IDR_TEST_ACCEL, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    EXPECT_EQ(nullptr, withAccelerators.m_hMenuShared);
    EXPECT_NE(nullptr, withAccelerators.m_hAccelTable);

    // The in-place menu has its own id and handle, so a template without a shared menu can still
    // have one.
    withAccelerators.SetContainerInfo(IDR_TEST_MENU);
    EXPECT_TRUE(::IsMenu(withAccelerators.m_hMenuInPlace));
}

TEST(DocTemplateTest, NewDocumentsJoinTheTemplateAndAreNumberedByDocName)
{
    CMultiDocTemplate named(IDR_TEST_MENU, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    NoteDoc* first = NewNote(named);
    NoteDoc* second = NewNote(named);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(&named, first->GetDocTemplate());
    // The documents come back in the order of creation. GetNextDoc moves pos on and sets it to
    // null after the last one.
    POSITION pos = named.GetFirstDocPosition();
    EXPECT_EQ(first, named.GetNextDoc(pos));
    EXPECT_EQ(second, named.GetNextDoc(pos));
    EXPECT_EQ(nullptr, pos);
    // Two documents exist by now, yet this one gets number 1: the number is taken when a default
    // title is given, not when a document is created.
    named.SetDefaultTitle(first);
    EXPECT_EQ("Note1", std::string(first->GetTitle()));

    // Without a document name the title is the framework's, unnumbered.
    CMultiDocTemplate unnamed(IDR_TEST_SHORT, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    // This document belongs to the other template. The title depends on the template that is
    // asked, not on the one that owns the document.
    unnamed.SetDefaultTitle(second);
    EXPECT_EQ("Untitled", std::string(second->GetTitle()));

    // Deleting a document takes it out of its template's list, so the walk now starts at the
    // second one.
    delete first;
    pos = named.GetFirstDocPosition();
    EXPECT_EQ(second, named.GetNextDoc(pos));
    delete second;
    EXPECT_EQ(nullptr, named.GetFirstDocPosition());
}

// CWnd is not derived from CDocument, and CDocument itself cannot be created through its runtime
// class. In both cases the result is null, and the failed attempt adds nothing to the list checked
// at the end.
TEST(DocTemplateTest, ClassesThatAreNotDocumentsMakeNoDocument)
{
    CMultiDocTemplate wrongClass(IDR_TEST_MENU, RUNTIME_CLASS(CWnd), nullptr, nullptr);
    EXPECT_EQ(nullptr, wrongClass.CreateNewDocument());
    CMultiDocTemplate abstractClass(IDR_TEST_MENU, RUNTIME_CLASS(CDocument), nullptr, nullptr);
    EXPECT_EQ(nullptr, abstractClass.CreateNewDocument());
    EXPECT_EQ(nullptr, wrongClass.GetFirstDocPosition());
}

TEST(DocTemplateTest, MatchDocTypeKnowsOpenFilesAndItsExtension)
{
    ScratchFolder folder;
    CMultiDocTemplate docTemplate(IDR_TEST_MENU, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    const std::string open = folder.Path("open.qmk");
    // The path is only set on the document and nothing is written to disk, so the match rests on
    // the path text.
    NoteDoc* doc = NewNote(docTemplate, open.c_str());
    ASSERT_NE(nullptr, doc);

    struct Case {
        std::string path;
        CDocTemplate::Confidence confidence;
        bool matchesDoc;
    };
    // An open document is found even when the path takes a detour through "sub/..". Otherwise the
    // extension decides, in upper or lower case. A file called just "qmk" has no dot and so no
    // extension, which makes it foreign.
    const Case cases[] = {
        {open, CDocTemplate::yesAlreadyOpen, true},
        {folder.Path("sub/../open.qmk"), CDocTemplate::yesAlreadyOpen, true},
        {folder.Path("other.qmk"), CDocTemplate::yesAttemptNative, false},
        {folder.Path("OTHER.QMK"), CDocTemplate::yesAttemptNative, false},
        {folder.Path("other.txt"), CDocTemplate::yesAttemptForeign, false},
        {folder.Path("qmk"), CDocTemplate::yesAttemptForeign, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A value that is neither null nor a document shows that MatchDocType sets match in every
        // case here, also when it finds nothing. It is compared but not dereferenced.
        CDocument* match = reinterpret_cast<CDocument*>(1);
        EXPECT_EQ(c.confidence, docTemplate.MatchDocType(c.path.c_str(), match));
        EXPECT_EQ(c.matchesDoc ? doc : nullptr, match);
    }
    delete doc;
}

TEST(DocTemplateTest, SaveAllModifiedStopsAtTheFirstCancelAndCloseAllDocumentsDeletesThem)
{
    CMultiDocTemplate docTemplate(IDR_TEST_MENU, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    int before = NoteDoc::liveCount;
    NoteDoc* clean = NewNote(docTemplate);
    NoteDoc* dirty = NewNote(docTemplate);
    NoteDoc* alsoDirty = NewNote(docTemplate);
    // The title gives the expected prompt a known name, and being created before the other
    // modified document makes this one the first to be asked about.
    dirty->SetTitle("dirty");
    dirty->SetModifiedFlag();
    alsoDirty->SetModifiedFlag();
    (void)clean;
    {
        // Cancel ends the walk with FALSE after one prompt, although another modified document is
        // waiting.
        MessageBoxRecorder boxes(IDCANCEL);
        EXPECT_FALSE(docTemplate.SaveAllModified());
        ASSERT_EQ(1u, boxes.Texts().size());
        EXPECT_EQ("Save changes to dirty?", boxes.Texts()[0]);
    }
    {
        // No lets the walk go on, so both modified documents ask and the unmodified one does not.
        MessageBoxRecorder boxes(IDNO);
        EXPECT_TRUE(docTemplate.SaveAllModified());
        EXPECT_EQ(2u, boxes.Texts().size());
    }
    // This deletes the three documents, so none of them may be deleted or used afterwards.
    docTemplate.CloseAllDocuments(FALSE);
    EXPECT_EQ(before, NoteDoc::liveCount);
    EXPECT_EQ(nullptr, docTemplate.GetFirstDocPosition());
}

// The template's destructor clears the link in a document it still lists but does not delete the
// document, which stays the caller's to delete.
TEST(DocTemplateTest, DocumentsOutlivingTheirTemplateForgetIt)
{
    NoteDoc* doc = nullptr;
    {
        CMultiDocTemplate docTemplate(IDR_TEST_MENU, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
        doc = NewNote(docTemplate);
    }
    ASSERT_NE(nullptr, doc);
    EXPECT_EQ(nullptr, doc->GetDocTemplate());
    delete doc;
}

namespace {

// A template that opens note documents in frames of the test script's menu id.
class FramedTemplate : public CMultiDocTemplate {
public:
    // With a frame and a view class given, OpenDocumentFile can build the windows as well as the
    // document.
    FramedTemplate() : CMultiDocTemplate(IDR_TEST_MENU, RUNTIME_CLASS(NoteDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(NoteView)) {}
    // Runs before the base destructor, which would only detach the documents. Tests therefore need
    // no cleanup, even when an ASSERT leaves them early.
    ~FramedTemplate() override { CloseAllDocuments(FALSE); }
};

// Gives null for a document without views. The cast relies on NoteView being the template's view
// class.
NoteView* FirstView(CDocument* doc)
{
    POSITION pos = doc->GetFirstViewPosition();
    return pos != nullptr ? static_cast<NoteView*>(doc->GetNextView(pos)) : nullptr;
}

CString FrameText(CView* view)
{
    CString text;
    view->GetParentFrame()->GetWindowText(text);
    return text;
}

// Only the end is compared, as a caption may have other text before the document's title. The size
// check comes first because the unsigned subtraction would wrap around for a shorter text. With a
// caption of 12 characters and "Note1", the comparison starts at 7.
bool EndsWith(const CString& text, const std::string& end)
{
    const std::string& s = text.str();
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(DocTemplateTest, NewDocumentsOpenInTheirOwnFrameWithAnUpdatedActiveView)
{
    FramedTemplate docTemplate;
    // A null path asks for a new, untitled document, which takes the next number of the document
    // name.
    CDocument* first = docTemplate.OpenDocumentFile(nullptr);
    CDocument* second = docTemplate.OpenDocumentFile(nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ("Note1", std::string(first->GetTitle()));
    EXPECT_EQ("Note2", std::string(second->GetTitle()));
    EXPECT_FALSE(first->IsModified());

    NoteView* view = FirstView(first);
    ASSERT_NE(nullptr, view);
    CFrameWnd* frame = view->GetParentFrame();
    ASSERT_NE(nullptr, frame);
    EXPECT_NE(FirstView(second)->GetParentFrame(), frame);
    EXPECT_EQ(view, frame->GetActiveView());
    EXPECT_TRUE(frame->IsWindowVisible());
    ASSERT_FALSE(view->updates.empty());
    EXPECT_EQ(nullptr, view->updates[0].sender);   // the initial update
    EXPECT_TRUE(EndsWith(FrameText(view), "Note1"));
}

// The file is written before the template opens it. The title is the file name with its extension,
// and the path is kept so that a later match finds the document.
TEST(DocTemplateTest, OpeningAFileReadsItAndNamesTheDocumentAfterIt)
{
    ScratchFolder folder;
    const std::string path = SavedNote<NoteDoc>(folder, "opened.qmk", "from the file");
    FramedTemplate docTemplate;
    NoteDoc* doc = static_cast<NoteDoc*>(docTemplate.OpenDocumentFile(path.c_str()));
    ASSERT_NE(nullptr, doc);
    EXPECT_EQ("from the file", std::string(doc->note.text));
    EXPECT_EQ("opened.qmk", std::string(doc->GetTitle()));
    EXPECT_TRUE(EndsWith(FrameText(FirstView(doc)), "opened.qmk"));
    CDocument* match = nullptr;
    EXPECT_EQ(CDocTemplate::yesAlreadyOpen, docTemplate.MatchDocType(path.c_str(), match));
    EXPECT_EQ(doc, match);
}

TEST(DocTemplateTest, AFileThatCannotBeReadLeavesNoDocumentOrFrameBehind)
{
    ScratchFolder folder;
    const std::string path = folder.Path("bad.qmk");
    WriteBytes(path, "not a note");
    FramedTemplate docTemplate;
    // Counted before the failed open, which has to delete the document it had begun to fill.
    int before = NoteDoc::liveCount;
    MessageBoxRecorder boxes;
    EXPECT_EQ(nullptr, docTemplate.OpenDocumentFile(path.c_str()));
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_EQ("Unexpected file format.", boxes.Texts()[0]);
    EXPECT_EQ(before, NoteDoc::liveCount);
    EXPECT_EQ(nullptr, docTemplate.GetFirstDocPosition());
}

TEST(DocTemplateTest, FramesOfOneDocumentAreNumberedInTheirTitles)
{
    FramedTemplate docTemplate;
    CDocument* doc = docTemplate.OpenDocumentFile(nullptr);
    ASSERT_NE(nullptr, doc);
    CFrameWnd* firstFrame = FirstView(doc)->GetParentFrame();
    // Creating a further frame and updating it are separate steps: the new view gets its first
    // update, and the frame its place in the numbering, before the captions are read.
    CFrameWnd* secondFrame = docTemplate.CreateNewFrame(doc, firstFrame);
    ASSERT_NE(nullptr, secondFrame);
    docTemplate.InitialUpdateFrame(secondFrame, doc);
    CString first, second;
    firstFrame->GetWindowText(first);
    secondFrame->GetWindowText(second);
    EXPECT_TRUE(EndsWith(first, "Note1:1")) << first.GetString();
    EXPECT_TRUE(EndsWith(second, "Note1:2")) << second.GetString();

    // Closing one frame of two asks nothing and drops the numbers.
    MessageBoxRecorder boxes(IDCANCEL);
    doc->SetModifiedFlag();
    // With a second frame still showing the document, nothing would be lost by closing this one,
    // so even a modified document does not ask.
    EXPECT_TRUE(doc->CanCloseFrame(secondFrame));
    secondFrame->DestroyWindow();
    firstFrame->GetWindowText(first);
    EXPECT_TRUE(EndsWith(first, "Note1")) << first.GetString();
    EXPECT_FALSE(EndsWith(first, ":1"));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(doc->CanCloseFrame(firstFrame));   // now the last one: the prompt, cancelled
    EXPECT_EQ(1u, boxes.Texts().size());
    doc->SetModifiedFlag(FALSE);
}

TEST(DocTemplateTest, FileCloseAsksToSaveAndThenClosesTheDocumentWithItsFrames)
{
    FramedTemplate docTemplate;
    int before = NoteDoc::liveCount;
    CDocument* doc = docTemplate.OpenDocumentFile(nullptr);
    ASSERT_NE(nullptr, doc);
    // Keeps the handle instead of the frame pointer, because closing destroys the frame and
    // IsWindow can still be asked about the handle.
    HWND frame = FirstView(doc)->GetParentFrame()->m_hWnd;
    doc->SetModifiedFlag();
    {
        MessageBoxRecorder boxes(IDCANCEL);
        // TRUE means that the command was handled, not that the document closed: after Cancel the
        // frame is still there.
        EXPECT_TRUE(doc->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
        EXPECT_EQ(1u, boxes.Texts().size());
        EXPECT_TRUE(::IsWindow(frame));
    }
    MessageBoxRecorder boxes(IDNO);
    EXPECT_TRUE(doc->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(::IsWindow(frame));
    EXPECT_EQ(before, NoteDoc::liveCount);
    EXPECT_EQ(nullptr, docTemplate.GetFirstDocPosition());
}

}  // namespace doc_template_tests
