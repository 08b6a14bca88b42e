/*
 * Drives a document through small note documents: sending updates to views, closing, prompting for
 * unsaved changes, reading and writing files, and routing commands to a template. Prompts never
 * reach a user. Recorder objects install an answering callback when constructed and remove it when
 * destroyed, so a recorder has to exist before the call that would prompt. Documents on the stack
 * clear m_bAutoDelete first, because closing one would otherwise delete it. Documents made with
 * new are deleted by their last view, by OnCloseDocument or by the test itself.
 */
#include "platform/ui/Document.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/mfc/FilePaths.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WindowApi.h"
#include "tests/platform/ui/DocumentTestSupport.h"

namespace document_tests {

namespace {

// The routing test also sends this value plus one as a command nobody handles, so neither number
// may be one the document answers itself.
const UINT ID_TEMPLATE_ONLY = 0x8101;

// Answers the Save As prompt with a fixed name, keeping the name it proposed.
class SavePromptRecorder {
public:
    // An empty answer stands for Cancel. The callback holds this, so the recorder must stay where
    // it was built until its destructor removes the callback.
    explicit SavePromptRecorder(std::string answer) : m_answer(std::move(answer))
    {
        SetFilePromptAnswer([this](CString& fileName, BOOL openFileDialog) {
            // The proposal is recorded before the answer is looked at, so a cancelled prompt can
            // be checked too.
            proposed.push_back(fileName.GetString());
            // Saving must ask for a save prompt. An open prompt fails the test but is still
            // answered, so the run goes on.
            EXPECT_FALSE(openFileDialog);
            if (m_answer.empty())
                return FALSE;
            fileName = m_answer.c_str();
            return TRUE;
        });
    }
    ~SavePromptRecorder() { SetFilePromptAnswer(nullptr); }
    std::vector<std::string> proposed;

private:
    std::string m_answer;
};

// Has a command handler of its own, so a count in templateCommands shows that the document passed
// the command on. The null frame and view classes are enough because the tests only ask it for
// documents.
class CommandTemplate : public CMultiDocTemplate {
public:
    CommandTemplate() : CMultiDocTemplate(0, RUNTIME_CLASS(NoteDoc), nullptr, nullptr) {}
    int templateCommands = 0;

protected:
    void OnTemplateOnly() { ++templateCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandTemplate, CMultiDocTemplate)
    ON_COMMAND(ID_TEMPLATE_ONLY, OnTemplateOnly)
END_MESSAGE_MAP()

}  // namespace

TEST(DocumentTest, UpdateAllViewsReachesEveryViewButTheSender)
{
    ViewHost host;
    NoteDoc* doc = new NoteDoc;
    auto* first = host.CreateView<RecordingView>(doc);
    auto* second = host.CreateView<RecordingView>(doc);
    auto* third = host.CreateView<RecordingView>(doc);
    ASSERT_TRUE(first && second && third);
    // Views only get this pointer handed on, so any CObject will do, and the document is at hand.
    CObject* hint = doc;

    doc->UpdateAllViews(second, 7, hint);
    ASSERT_EQ(1u, first->updates.size());
    EXPECT_EQ(second, first->updates[0].sender);
    EXPECT_EQ(7, first->updates[0].hint);
    EXPECT_EQ(hint, first->updates[0].object);
    EXPECT_TRUE(second->updates.empty());
    EXPECT_EQ(1u, third->updates.size());

    // With no sender nobody is skipped: first goes from one update to two and second from none to
    // one. The hint left out arrives as 0.
    doc->UpdateAllViews(nullptr);
    EXPECT_EQ(2u, first->updates.size());
    EXPECT_EQ(1u, second->updates.size());
    EXPECT_EQ(0, second->updates[0].hint);
}

TEST(DocumentTest, ViewsJoinFromTheirCreationContextAndTheLastOneGoingClosesAnAutoDeleteDocument)
{
    ViewHost host;
    // The count is shared by all NoteDoc objects in the process, so the test compares with a
    // starting value instead of assuming zero.
    int before = NoteDoc::liveCount;
    NoteDoc* doc = new NoteDoc;
    auto* first = host.CreateView<RecordingView>(doc);
    auto* second = host.CreateView<RecordingView>(doc);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(doc, first->GetDocument());
    // GetNextView returns the view at pos and moves pos on. Views come in the order they were
    // created, and pos is null once the last one has been returned.
    POSITION pos = doc->GetFirstViewPosition();
    EXPECT_EQ(first, doc->GetNextView(pos));
    EXPECT_EQ(second, doc->GetNextView(pos));
    EXPECT_EQ(nullptr, pos);

    first->DestroyWindow();   // the view deletes itself and leaves the document
    EXPECT_EQ(before + 1, NoteDoc::liveCount);
    pos = doc->GetFirstViewPosition();
    EXPECT_EQ(second, doc->GetNextView(pos));
    // This empties the view list, and since m_bAutoDelete is still set the document deletes
    // itself. Neither doc nor second may be used afterwards.
    second->DestroyWindow();
    EXPECT_EQ(before, NoteDoc::liveCount);
}

TEST(DocumentTest, ADocumentThatIsNotAutoDeleteOutlivesItsViews)
{
    // Declared outside the inner block so that it is still alive when the host's destructor takes
    // the view away. With m_bAutoDelete set, the last view leaving would delete an object that
    // lives on the stack.
    NoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    {
        ViewHost host;
        ASSERT_NE(nullptr, host.CreateView<RecordingView>(&doc));
    }
    EXPECT_EQ(nullptr, doc.GetFirstViewPosition());
}

TEST(DocumentTest, CloseDocumentDestroysTheViewsAndDeletesTheDocument)
{
    ViewHost host;
    int before = NoteDoc::liveCount;
    NoteDoc* doc = new NoteDoc;
    CWnd* view = host.CreateView<RecordingView>(doc);
    ASSERT_NE(nullptr, view);
    // The handle is copied first because the view object deletes itself with its window, and
    // reading view->m_hWnd after the close would touch freed memory.
    HWND hWnd = view->m_hWnd;
    doc->OnCloseDocument();
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(before, NoteDoc::liveCount);
}

TEST(DocumentTest, SaveModifiedFollowsTheAnswerToItsPrompt)
{
    struct Case {
        int answer;
        BOOL result;
        bool saved;
    };
    // The result says whether the caller may go on closing. Yes writes the file and goes on, No
    // goes on without writing, and Cancel stops.
    const Case cases[] = {{IDYES, TRUE, true}, {IDNO, TRUE, false}, {IDCANCEL, FALSE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ScratchFolder folder;
        // The file holds "old" while the document in memory holds "new", so the text read back
        // shows whether a save took place.
        std::string path = SavedNote<NoteDoc>(folder, "note.qmk", "old", 1);
        NoteDoc doc;
        doc.m_bAutoDelete = FALSE;
        doc.SetPathName(path.c_str(), FALSE);
        doc.note.text = "new";
        doc.SetModifiedFlag();
        MessageBoxRecorder boxes(c.answer);

        EXPECT_EQ(c.result, doc.SaveModified());
        ASSERT_EQ(1u, boxes.Texts().size());
        EXPECT_EQ("Save changes to note.qmk?", boxes.Texts()[0]);
        // A second document reads the file, so the check sees what is on disk and not what doc
        // still has in memory.
        NoteDoc reread;
        reread.m_bAutoDelete = FALSE;
        ASSERT_TRUE(reread.OnOpenDocument(path.c_str()));
        EXPECT_EQ(c.saved ? "new" : "old", std::string(reread.note.text));
        // Answering No does not clear the modified flag. The comparison with FALSE turns the BOOL
        // into a bool that can be compared with !c.saved.
        EXPECT_EQ(!c.saved, doc.IsModified() != FALSE);
    }
}

TEST(DocumentTest, SaveModifiedAsksNothingOfAnUnmodifiedDocumentAndNamesAnUntitledOneByItsTitle)
{
    NoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    // IDCANCEL makes a needless prompt show twice: in the recorded texts and as a FALSE result
    // from the first SaveModified.
    MessageBoxRecorder boxes(IDCANCEL);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(boxes.Texts().empty());

    doc.SetTitle("Drawing3");
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.SaveModified());
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_EQ("Save changes to Drawing3?", boxes.Texts()[0]);
}

TEST(DocumentTest, SavedDocumentReadsBackWithItsNameAndUnmodified)
{
    ScratchFolder folder;
    // The byte E9 followed by a space is not valid UTF-8, so the text survives only if its bytes
    // are stored without conversion.
    std::string path = SavedNote<NoteDoc>(folder, "round.qmk", "caf\xe9 note", 4242);

    NoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    // Set beforehand so that the later IsModified check proves that opening clears the flag.
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    doc.SetPathName(path.c_str(), FALSE);
    EXPECT_EQ("caf\xe9 note", std::string(doc.note.text));
    EXPECT_EQ(4242, doc.note.number);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ("round.qmk", std::string(doc.GetTitle()));
    EXPECT_EQ(std::string(AfxFullPath(path.c_str())), std::string(doc.GetPathName()));
}

TEST(DocumentTest, DamagedOrMissingFileIsReportedAndLeavesTheDocumentEmpty)
{
    ScratchFolder folder;
    std::string whole = ReadBytes(SavedNote<NoteDoc>(folder, "whole.qmk", "a long enough text", 7));
    const std::string truncated = folder.Path("truncated.qmk");
    // NoteData stores its number last, so the cut falls inside it. The text has already been read
    // when the archive runs out, and finding it empty afterwards proves that the failed load was
    // cleaned up.
    WriteBytes(truncated, whole.substr(0, whole.size() - 2));
    const std::string foreign = folder.Path("foreign.qmk");
    // The first two bytes, 50 4B, differ from the magic word that NoteData stores, so reading
    // stops before the text.
    WriteBytes(foreign, "PK\x03\x04 not a note");
    const std::string missing = folder.Path("missing.qmk");

    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {truncated, "Unexpected file format."},
        {foreign, "Unexpected file format."},
        {missing, missing + " was not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // For the missing file ReadBytes gives an empty string both times, so the same comparison
        // serves all three cases.
        std::string bytesBefore = ReadBytes(c.path);
        NoteDoc doc;
        doc.m_bAutoDelete = FALSE;
        doc.note.text = "unsaved";
        MessageBoxRecorder boxes;
        EXPECT_FALSE(doc.OnOpenDocument(c.path.c_str()));
        ASSERT_EQ(1u, boxes.Texts().size());
        EXPECT_EQ(c.message, boxes.Texts()[0]);
        EXPECT_EQ(bytesBefore, ReadBytes(c.path));
        // The text is checked only for files that exist and fail while being read.
        if (c.path != missing) {
            EXPECT_TRUE(doc.note.text.IsEmpty());
        }
    }
}

TEST(DocumentTest, FailedSaveReportsTheErrorAndLeavesTheOldFileWhole)
{
    ScratchFolder folder;
    std::string path = SavedNote<NoteDoc>(folder, "keep.qmk", "the old note", 1);
    std::string old = ReadBytes(path);

    NoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    doc.note.text = "a new note that never arrives";
    // The error is thrown after the magic word and the text have gone to the archive, so the save
    // breaks off halfway and not at its start.
    doc.note.failWhileStoring = TRUE;
    doc.SetModifiedFlag();
    MessageBoxRecorder boxes;
    EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_EQ("Disk full while accessing " + path + ".", boxes.Texts()[0]);
    EXPECT_EQ(old, ReadBytes(path));
    // Names lists hidden files too, so a leftover under a dotted name would also show up here.
    EXPECT_EQ(std::vector<std::string>{"keep.qmk"}, folder.Names());   // no temporary left behind
    EXPECT_TRUE(doc.IsModified());

    // failWhileStoring is still set, yet the message is "was not found": this save fails before
    // the note is stored. The same recorder is in use, so the new text is the second one.
    const std::string nowhere = folder.Path("no-such-folder/note.qmk");
    EXPECT_FALSE(doc.OnSaveDocument(nowhere.c_str()));
    ASSERT_EQ(2u, boxes.Texts().size());
    EXPECT_EQ(nowhere + " was not found.", boxes.Texts()[1]);
}

TEST(DocumentTest, SaveAsProposesTheTitleWithTheTemplatesExtensionAndTakesTheChosenName)
{
    ScratchFolder folder;
    CMultiDocTemplate docTemplate(0, RUNTIME_CLASS(NoteDoc), nullptr, nullptr);
    // Fields are separated by newlines, and the last one, ".qmk", supplies the extension of the
    // proposed name. It is filled in before the template creates its document.
    docTemplate.m_strDocStrings = "\nNote\nNote\nNotes (*.qmk)\n.qmk";
    NoteDoc* doc = static_cast<NoteDoc*>(docTemplate.CreateNewDocument());
    ASSERT_NE(nullptr, doc);
    // The proposal keeps only the part before the space: "My note#2" becomes "My", and the
    // template's extension makes it "My.qmk".
    doc->SetTitle("My note#2");
    doc->note.text = "saved as";
    doc->SetModifiedFlag();
    const std::string chosen = folder.Path("chosen.qmk");
    {
        // Each recorder gets a block of its own, so its destructor has removed the callback before
        // the next recorder installs another.
        SavePromptRecorder prompt(chosen);
        EXPECT_TRUE(doc->DoSave(nullptr));
        ASSERT_EQ(1u, prompt.proposed.size());
        EXPECT_EQ("My.qmk", prompt.proposed[0]);
    }
    EXPECT_EQ("chosen.qmk", std::string(doc->GetTitle()));
    EXPECT_EQ(std::string(AfxFullPath(chosen.c_str())), std::string(doc->GetPathName()));
    EXPECT_FALSE(doc->IsModified());

    // Cancelling the prompt writes nothing and keeps the name.
    {
        SavePromptRecorder prompt("");
        doc->SetModifiedFlag();
        EXPECT_FALSE(doc->DoSave(nullptr));
        // A document that already has a file proposes its full path instead of its title. Using
        // at(0) throws if no prompt appeared, where an index would read past the end.
        EXPECT_EQ(std::string(doc->GetPathName()), prompt.proposed.at(0));
    }
    EXPECT_TRUE(doc->IsModified());
    // No view was ever attached, so nothing else will delete this document.
    delete doc;
}

TEST(DocumentTest, FileSaveCommandAsksForANameOnlyWhenThereIsNoWritableFile)
{
    ScratchFolder folder;
    std::string path = SavedNote<NoteDoc>(folder, "named.qmk", "first", 1);
    NoteDoc doc;
    doc.m_bAutoDelete = FALSE;
    doc.SetPathName(path.c_str(), FALSE);
    doc.note.text = "second";
    // Installed before the first save, so an empty list there means that no prompt was asked for.
    SavePromptRecorder prompt(folder.Path("elsewhere.qmk"));

    EXPECT_TRUE(doc.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(prompt.proposed.empty());
    // The text is stored as plain bytes, so a search of the raw file finds it.
    EXPECT_NE(std::string::npos, ReadBytes(path).find("second"));

    // A file that may not be written goes through Save As.
    ASSERT_EQ(0, chmod(path.c_str(), 0444));
    EXPECT_TRUE(doc.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(1u, prompt.proposed.size());
    // Save As gives the document the new name, so it no longer refers to the read-only file.
    EXPECT_EQ("elsewhere.qmk", std::string(doc.GetTitle()));
}

TEST(DocumentTest, CommandsTheDocumentLacksGoOnToItsTemplate)
{
    CommandTemplate docTemplate;
    CDocument* doc = docTemplate.CreateNewDocument();
    ASSERT_NE(nullptr, doc);
    EXPECT_TRUE(doc->OnCmdMsg(ID_TEMPLATE_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(1, docTemplate.templateCommands);
    // Neither the document nor the template has an entry for this number, so the routing ends with
    // FALSE.
    EXPECT_FALSE(doc->OnCmdMsg(ID_TEMPLATE_ONLY + 1, CN_COMMAND, nullptr, nullptr));
    delete doc;
    // Deleting a document takes it off its template's list. It has to go first, because
    // docTemplate is destroyed at the end of this test.
    EXPECT_EQ(nullptr, docTemplate.GetFirstDocPosition());
}

}  // namespace document_tests
