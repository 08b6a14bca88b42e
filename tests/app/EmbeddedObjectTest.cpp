// Files embedded in a page: inserted, saved and reopened with their pictures, opened with the
// desktop's program (a stand-in "xdg-open" first on PATH) and taken back when it saves them,
// refused when they are programs, dropped from a file manager, undone, and their properties.
#include <sys/stat.h>

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/res/resource.h"
#include "model/EmbeddedPackage.h"
#include "model/PackageThumbnail.h"
#include "model/TelvaItem.h"
#include "model/TelvaOleObj.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/PrivateFolder.h"
#include "platform/ui/WindowMessages.h"
#include "tests/app/DrawingView.h"
#include "undo/UndoPasteItem.h"

namespace embedded_object_tests {

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file. A test can
// therefore compare the opener's log with "" when the opener has not run and no log was made.
std::string FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

std::vector<BYTE> FileBytes(const CString& path)
{
    std::vector<BYTE> bytes;
    CPrivateFolder::ReadFile(path, bytes, 1u << 24);
    return bytes;
}

// The colour at (x, y) from the top of a bottom-up 24-bit packed DIB.
COLORREF DibPixel(const std::vector<BYTE>& dib, int x, int y)
{
    // The header is copied out because the vector is plain bytes, with no promise of the header's
    // alignment. The caller must pass a picture that is not empty and a point that lies inside it.
    BITMAPINFOHEADER header = {};
    std::memcpy(&header, dib.data(), sizeof header);
    // Each row is padded to a multiple of four bytes: 40 pixels take 120 bytes and need no
    // padding, 41 take 123 and are rounded up to 124.
    const size_t stride = (static_cast<size_t>(header.biWidth) * 3 + 3) & ~size_t(3);
    // The rows are stored from the bottom up, so the row is counted from the end: in a picture 20
    // high, y = 0 is row 19 in memory. The pixels are taken to follow the header directly, with no
    // colour table between.
    const BYTE* row = dib.data() + header.biSize + stride * static_cast<size_t>(header.biHeight - 1 - y);
    // A 24-bit pixel is stored as blue, green, red, the reverse of the order RGB takes.
    return RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
}

// Each channel may be off by up to 23, which leaves room for rendering and scaling: 232 passes for
// 255, 231 does not. The channels are bytes widened to int before the subtraction, so a negative
// difference is handled by abs.
bool IsNear(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) < 24 && std::abs(GetGValue(a) - GetGValue(b)) < 24 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 24;
}

// Pumps the event loop until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int ms = 10000)
{
    // The condition is tested before the clock, so one that already holds returns at once without
    // handling events, and one that comes true in the last round is still seen before giving up.
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        // Events must be handled here, since what the tests wait for is done by this same thread;
        // a plain sleep would hold it up. The short sleep after it keeps the loop from spinning
        // while another process works.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

}  // namespace

class EmbeddedFiles : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The value is copied into a string before PATH is set, because the pointer from getenv
        // need not stay valid after setenv.
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The stand-in opener logs its arguments and, when told, saves a new file over the one
        // it was given by renaming, as editors do.
        const QString opener = dir.filePath("bin/xdg-open");
        // The folder has to be made first: opening a QFile for writing does not create missing
        // folders.
        QDir().mkpath(dir.filePath("bin"));
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // printf repeats its format for each value, so a run logs two lines, the number of
        // arguments and then the first of them. The replacement is copied beside the target and
        // moved over it if the copy worked, so the path comes to name a new file and the old one
        // is not written into.
        script.write("#!/bin/sh\n"
                     "printf '%s\\n' \"$#\" \"$1\" >> \"$OPENER_LOG\"\n"
                     "if [ -n \"$OPENER_REPLACEMENT\" ]; then\n"
                     "  cp \"$OPENER_REPLACEMENT\" \"$1.part\" && mv \"$1.part\" \"$1\"\n"
                     "fi\n");
        script.close();
        ::chmod(opener.toUtf8().constData(), 0755);
        setenv("PATH", (dir.filePath("bin") + ":" + QString::fromStdString(savedPath)).toUtf8().constData(), 1);
        setenv("OPENER_LOG", Path("opener.log").GetString(), 1);
        // A value inherited from outside would make the opener replace files in tests that expect
        // it just to log.
        unsetenv("OPENER_REPLACEMENT");
        // A message box is answered with OK at once, so no test waits for a user, and its text is
        // kept for the test to examine.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The hooks are cleared before anything else is taken down: they capture this fixture or
        // locals of the test body, which must not be reached once the test is over.
        SetMessageBoxAnswer({});
        SetFilePromptAnswer({});
        ModalLoop::SetTestHook({});
        setenv("PATH", savedPath.c_str(), 1);
        unsetenv("OPENER_LOG");
        unsetenv("OPENER_REPLACEMENT");
        DrawingView::TearDown();
    }

    // The file need not exist yet: the log and the saved documents are named this way before they
    // are written.
    CString Path(const char* name) const { return CString(dir.filePath(name).toUtf8().constData()); }
    // Tests count on the default size. 40 by 20 pixels become 600 by 300 twips, and a replacement
    // of 80 by 20 must come out twice as wide and just as high.
    CString WritePng(const char* name, QColor colour, int width = 40, int height = 20)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        image.save(dir.filePath(name), "PNG");
        return Path(name);
    }
    CString WritePdf(const char* name, QColor colour)
    {
        QPdfWriter pdf(dir.filePath(name));
        // Page size and margins are set before the painter starts and before width and height are
        // read. With no margins the fill reaches the page's edges, so a sample near a corner shows
        // the colour as well as one in the middle.
        pdf.setPageSize(QPageSize(QPageSize::A6));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        painter.fillRect(QRect(QPoint(0, 0), QSize(pdf.width(), pdf.height())), colour);
        // Ending the painter completes the PDF, so the file can be read as soon as the path is
        // returned.
        painter.end();
        return Path(name);
    }
    // The length comes from the string's size, so content with zero bytes is written whole. The
    // mode is set with chmod afterwards, which makes it exact whatever the process's umask is.
    CString WriteFile(const char* name, const std::string& text, mode_t mode = 0644)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        ::chmod(file.fileName().toUtf8().constData(), mode);
        return Path(name);
    }
    // Runs the insert command with the file prompt answered by this path. The result is null
    // unless the page gained exactly one object and the last one is an embedded object, so a
    // refused insertion shows as null.
    CTelvaOleObj* InsertWithDialog(const CString& path)
    {
        SetFilePromptAnswer([path](CString& name, BOOL) {
            name = path;
            return TRUE;
        });
        const INT_PTR before = Objects().GetCount();
        view.OnInsertObject();
        // The answer is taken away again so that a later prompt in the same test cannot pick up
        // this path.
        SetFilePromptAnswer({});
        if (Objects().GetCount() != before + 1)
            return nullptr;
        return dynamic_cast<CTelvaOleObj*>(Last());
    }
    std::string OpenerLog() const { return FileText(dir.filePath("opener.log")); }
    // What the page shows just inside the object's top-left corner (its border aside).
    COLORREF ShownInside(CTelvaObj* pObj)
    {
        // Pixel reads what is on the window, so the page is repainted first. The point 30 twips in
        // from the corner is also 30 pixels in, as long as the zoom of SetTwipsPerPixel is in
        // force.
        view.Invalidate(TRUE);
        view.UpdateWindow();
        return Pixel(Client(pObj->m_rcBounds.TopLeft() + CSize(30, 30)));
    }

    QTemporaryDir dir;
    std::string savedPath;
    std::vector<std::string> messages;
};

// The cases share one document: each later file is inserted into the document the case before it
// saved and reopened. That is why the object is looked up as the last on the page and not as the
// sole one.
TEST_F(EmbeddedFiles, InsertedFilesShowTheirPicturesAfterSaveAndReopen)
{
    struct Case {
        const char* name;
        CPackageThumbnail::Kind kind;
        COLORREF centre;   // of the cached picture
    };
    // The PDF case depends on a program that may not be installed; without it that case is passed
    // over and the other two still run.
    const bool havePdfRenderer = !QStandardPaths::findExecutable("pdftoppm").isEmpty();
    WritePng("red.png", QColor(255, 0, 0));
    WritePdf("blue.pdf", QColor(0, 0, 255));
    WriteFile("notes.txt", "Some notes\n");
    const Case cases[] = {
        {"red.png", CPackageThumbnail::kPicture, RGB(255, 0, 0)},
        {"blue.pdf", CPackageThumbnail::kPdfPage, RGB(0, 0, 255)},
        {"notes.txt", CPackageThumbnail::kLabel, RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == CPackageThumbnail::kPdfPage && !havePdfRenderer)
            continue;
        CTelvaOleObj* pObj = InsertWithDialog(Path(c.name));
        ASSERT_NE(pObj, nullptr);
        // An insertion is recorded with the same undo action as a paste.
        EXPECT_EQ(LastUndoCode(), CUndoPasteItem::kAction);
        EXPECT_EQ(view.GetSelection().GetCount(), 1);
        ASSERT_FALSE(pObj->m_pItem->GetPicture().empty());
        if (c.kind == CPackageThumbnail::kPicture) {
            // 40 x 20 pixels at 96 dpi: 600 x 300 twips.
            EXPECT_EQ(pObj->m_rcBounds.Size(), CSize(600, 300));
        }
        // The extent is in hundredths of a millimetre, so 105 mm is 10500, and the margin of 50
        // allows half a millimetre for rounding.
        if (c.kind == CPackageThumbnail::kPdfPage) {
            // An A6 page, 105 x 148 mm, whatever size its picture was rendered at.
            EXPECT_NEAR(pObj->m_sizeExtent.cx, 10500, 50);
            EXPECT_NEAR(pObj->m_sizeExtent.cy, 14800, 50);
        }
        if (c.kind == CPackageThumbnail::kLabel) {
            EXPECT_TRUE(IsDark(DibPixel(pObj->m_pItem->GetPicture(), 2, 60)));   // the frame
        }
        // The source file's bytes are read here to be compared with what comes back from the saved
        // document.
        const std::vector<BYTE> bytes = FileBytes(Path(c.name));
        const CString saved = Path("saved.qmk");
        ASSERT_TRUE(doc.OnSaveDocument(saved));

        // The selection refers to objects of the document that is about to be replaced, so it is
        // emptied first. pObj is not used past this point; the object that was read is fetched
        // anew.
        view.ClearSelectionList();
        ASSERT_TRUE(doc.OnOpenDocument(saved));
        // Zoom and scroll position are set again after opening, because ShownInside relies on a
        // pixel being a twip and on the page's corner being in view.
        SetTwipsPerPixel();
        auto* pRead = dynamic_cast<CTelvaOleObj*>(Last());
        ASSERT_NE(pRead, nullptr);
        ASSERT_NE(pRead->m_pItem, nullptr);
        CEmbeddedPackage package;
        ASSERT_TRUE(pRead->m_pItem->GetPackage(package));
        // The package keeps the bare file name, although the file was inserted by its full path.
        EXPECT_STREQ(package.m_strName, c.name);
        EXPECT_EQ(package.m_content, bytes);
        const std::vector<BYTE>& picture = pRead->m_pItem->GetPicture();
        ASSERT_FALSE(picture.empty());
        BITMAPINFOHEADER header = {};
        std::memcpy(&header, picture.data(), sizeof header);
        // A picture or PDF page is sampled in its middle. A label is sampled in row 8, near the
        // top, where its white ground is expected and not its writing.
        EXPECT_TRUE(IsNear(DibPixel(picture, header.biWidth / 2, c.kind == CPackageThumbnail::kLabel ? 8 : header.biHeight / 2),
                           c.centre));
        if (c.kind != CPackageThumbnail::kLabel) {
            EXPECT_TRUE(IsNear(ShownInside(pRead), c.centre));   // the page shows it
        }
    }
}

TEST_F(EmbeddedFiles, TheDesktopProgramsSaveUpdatesBytesAndPicture)
{
    CTelvaOleObj* pObj = InsertWithDialog(WritePng("shape.png", QColor(255, 0, 0)));
    ASSERT_NE(pObj, nullptr);
    // Twice the width at the same height, so that a change of extent can be told apart from a
    // change of colour.
    const CString green = WritePng("green.png", QColor(0, 160, 0), 80, 20);
    setenv("OPENER_REPLACEMENT", green.GetString(), 1);
    // Inserting the object changed the document. With the flag cleared, the later check speaks for
    // the save that was taken back.
    doc.SetModifiedFlag(FALSE);
    const INT_PTR undoCount = UndoCount();

    // A double-click is the primary verb.
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, Client(pObj->m_rcBounds.CenterPoint()));
    // The streamed text is evaluated when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(messages.empty()) << messages.front();
    const CString edited = pObj->m_pItem->GetEditedPath();
    ASSERT_FALSE(edited.IsEmpty());
    EXPECT_EQ(pObj->m_pItem->GetItemState(), COleClientItem::openState);
    // The opener runs as a process of its own, so its save arrives some time later. The picture
    // turning from red to green is the sign waited for; its size is tested first because DibPixel
    // needs a header to read.
    ASSERT_TRUE(WaitFor([&] { return pObj->m_pItem->GetPicture().size() > 0 && IsNear(DibPixel(pObj->m_pItem->GetPicture(), 1, 1), RGB(0, 160, 0)); }));

    // One argument, the written-out copy's absolute path.
    EXPECT_EQ(OpenerLog(), "1\n" + std::string(edited.GetString()) + "\n");
    CEmbeddedPackage package;
    ASSERT_TRUE(pObj->m_pItem->GetPackage(package));
    EXPECT_EQ(package.m_content, FileBytes(green));
    EXPECT_TRUE(doc.IsModified());
    // The new extent is twice as wide: the rectangle follows.
    EXPECT_NEAR(pObj->m_rcBounds.Width(), 1200, 1);
    EXPECT_EQ(pObj->m_rcBounds.Height(), 300);
    // Taking back the program's save adds no undo record, although it marks the document as
    // changed.
    EXPECT_EQ(UndoCount(), undoCount);
    EXPECT_TRUE(IsNear(ShownInside(pObj), RGB(0, 160, 0)));
}

TEST_F(EmbeddedFiles, UnsafeNamesAreWrittenOutAsSafeNamesInAPrivateFolder)
{
    struct Case {
        const char* stored;
        const char* written;
    };
    // The folder part is dropped, a leading dash goes so that the name cannot be read as an
    // option, a name starting with a dot gets "object" before it, and a line break is removed.
    const Case cases[] = {{"../../x", "x"}, {"-rf", "rf"}, {".hidden", "object.hidden"}, {"two\nlines.txt", "twolines.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CEmbeddedPackage package;
        package.m_strName = c.stored;
        package.m_content = {'d', 'a', 't', 'a'};
        CTelvaOleObj* pObj = view.AddPackageObject(package, nullptr);
        ASSERT_NE(pObj, nullptr);
        doc.SetModifiedFlag(FALSE);
        ASSERT_TRUE(pObj->m_pItem->DoVerb(CTelvaItem::kVerbPrimary, &view));
        EXPECT_FALSE(doc.IsModified());   // opened, not changed
        const CString edited = pObj->m_pItem->GetEditedPath();
        const int slash = edited.ReverseFind('/');
        EXPECT_STREQ(edited.Mid(slash + 1), c.written);
        struct stat folder = {};
        ASSERT_EQ(::stat(edited.Left(slash), &folder), 0);
        // The mask leaves out the file-type bits of st_mode; what remains must be access for the
        // owner alone.
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_EQ(FileBytes(edited), package.m_content);
        // Closing the edit takes the copy away with its folder.
        pObj->m_pItem->CloseEdit();
        // stat failing is the expected result: the folder itself is gone, not just the file in it.
        EXPECT_NE(::stat(edited.Left(slash), &folder), 0);
    }
}

TEST_F(EmbeddedFiles, ProgramsAndDesktopEntriesAreNeverOpened)
{
    struct Case {
        const char* name;
        std::string content;
        mode_t mode;
    };
    // Each case has one reason to be refused: the "#!" start, the ELF start, the execute
    // permission, or the .desktop ending in either letter case. "\x7f" and "ELF" are separate
    // literals because E is a hex digit and would be taken into the escape.
    const Case cases[] = {
        {"script.sh", "#!/bin/sh\necho hi\n", 0644},
        {"tool", std::string("\x7f" "ELF\x02\x01\x01", 7), 0644},
        {"plain.dat", "just data", 0755},
        {"launcher.desktop", "[Desktop Entry]\nExec=rm -rf ~\n", 0644},
        {"LAUNCHER.DESKTOP", "nothing", 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the count of one below belongs to this file alone.
        messages.clear();
        CTelvaOleObj* pObj = view.EmbedFile(WriteFile(c.name, c.content, c.mode), FALSE, nullptr);
        // Such a file may be embedded; it is the opening that is refused, before a copy is written
        // out.
        ASSERT_NE(pObj, nullptr);
        pObj->OnEditProperties(&view);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("is a program or a desktop entry"), std::string::npos);
        EXPECT_TRUE(pObj->m_pItem->GetEditedPath().IsEmpty());
    }
    EXPECT_EQ(OpenerLog(), "");
}

TEST_F(EmbeddedFiles, ADroppedFileIsEmbeddedAtTheDropPointAndUndoTakesItAway)
{
    const CString path = WriteFile("letter.odt", "not really a document");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dir.filePath("letter.odt"))});
    COleDataObject data;
    data.Attach(&mime, FALSE);
    const CPoint drop(120, 90);
    // A file is copied in, never moved: a move would have the file manager delete it.
    EXPECT_EQ(view.OnDragEnter(&data, 0, drop), DROPEFFECT_COPY);
    // Ctrl and Shift held together ask for a link, where the plain drag above offers a copy.
    EXPECT_EQ(view.OnDragOver(&data, MK_CONTROL | MK_SHIFT, drop), DROPEFFECT_LINK);
    view.OnDragLeave();
    ASSERT_TRUE(view.OnDrop(&data, DROPEFFECT_COPY, drop));
    auto* pObj = dynamic_cast<CTelvaOleObj*>(Last());
    ASSERT_NE(pObj, nullptr);
    // The drop point is in client coordinates, the object's rectangle in the document's, hence the
    // conversion.
    EXPECT_EQ(pObj->m_rcBounds.TopLeft(), Doc(drop));
    EXPECT_EQ(pObj->m_pItem->GetType(), OT_EMBEDDED);
    ASSERT_EQ(LastUndoCode(), CUndoPasteItem::kAction);

    doc.GetUndoStack().Undo(&doc, &view);
    // The pointer is just compared here, not followed. The object lives on after the undo, since
    // redo puts back the same one.
    EXPECT_EQ(Objects().Find(pObj), nullptr);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    doc.GetUndoStack().Redo(&doc, &view);
    EXPECT_NE(Objects().Find(pObj), nullptr);   // the very same object
    // Redo returns the object to the page without selecting it.
    EXPECT_TRUE(view.GetSelection().IsEmpty());

    // With the link effect the file is linked; Change Source chooses another file.
    ASSERT_TRUE(view.OnDrop(&data, DROPEFFECT_LINK, drop));
    auto* pLinked = dynamic_cast<CTelvaOleObj*>(Last());
    ASSERT_NE(pLinked, nullptr);
    EXPECT_EQ(pLinked->m_pItem->GetType(), OT_LINK);
    const CString other = WritePng("other.png", QColor(0, 0, 255));
    SetFilePromptAnswer([other](CString& name, BOOL) {
        name = other;
        return TRUE;
    });
    // The command takes no object: it works on the link just dropped. Both the stored path and the
    // picture must follow the new choice.
    view.OnEditChangeSource();
    CEmbeddedPackage package;
    ASSERT_TRUE(pLinked->m_pItem->GetPackage(package));
    EXPECT_STREQ(package.m_strLinkPath, other);
    EXPECT_TRUE(IsNear(DibPixel(pLinked->m_pItem->GetPicture(), 1, 1), RGB(0, 0, 255)));
}

TEST_F(EmbeddedFiles, ThePropertiesDialogRenamesAndShowsAsIcon)
{
    CTelvaOleObj* pObj = view.EmbedFile(WriteFile("draft.txt", "words"), FALSE, nullptr);
    ASSERT_NE(pObj, nullptr);
    doc.SetModifiedFlag(FALSE);
    // The hook acts as the user while the dialog is open. "words" has five characters, hence "5
    // bytes". It has to end with a command that closes the dialog, or OnObjectProperties would not
    // return.
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dlg = static_cast<CDialog*>(wnd);
        CString size;
        dlg->GetDlgItemText(IDC_OBJECT_SIZE, size);
        EXPECT_STREQ(size, "5 bytes");
        dlg->SetDlgItemText(IDC_OBJECT_NAME, "final.txt");
        dlg->CheckDlgButton(IDC_OBJECT_DISPLAY_AS_ICON, BST_CHECKED);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    view.OnObjectProperties();
    CEmbeddedPackage package;
    ASSERT_TRUE(pObj->m_pItem->GetPackage(package));
    EXPECT_STREQ(package.m_strName, "final.txt");
    EXPECT_EQ(pObj->m_pItem->GetDrawAspect(), DVASPECT_ICON);
    EXPECT_TRUE(doc.IsModified());

    // Cancel changes nothing.
    doc.SetModifiedFlag(FALSE);
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dlg = static_cast<CDialog*>(wnd);
        dlg->SetDlgItemText(IDC_OBJECT_NAME, "other.txt");
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    view.OnObjectProperties();
    // The package is read from the item again, so the name compared is the one stored after Cancel
    // and not the copy from before.
    ASSERT_TRUE(pObj->m_pItem->GetPackage(package));
    EXPECT_STREQ(package.m_strName, "final.txt");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(EmbeddedFiles, PasteLinkAndPasteSpecialTakeTheClipboardsFilesAndText)
{
    WriteFile("a.dat", "first");
    // The clipboard takes ownership of the data, so it is allocated with new and not deleted here.
    // It holds both a file and text, which gives Paste Special two entries to list.
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(dir.filePath("a.dat"))});
    mime->setText("clipboard words");
    QGuiApplication::clipboard()->setMimeData(mime);

    // Paste Link twice: the second object moves on past the first one's place.
    view.OnEditPasteLink();
    view.OnEditPasteLink();
    ASSERT_EQ(Objects().GetCount(), 2);
    auto* pFirst = dynamic_cast<CTelvaOleObj*>(Objects().GetHead());
    auto* pSecond = dynamic_cast<CTelvaOleObj*>(Objects().GetTail());
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst->m_pItem->GetType(), OT_LINK);
    EXPECT_EQ(pFirst->m_rcBounds.TopLeft(), CPoint(144, 144));
    // The second object is moved by 140 twips on both axes: 144 + 140 = 284.
    EXPECT_EQ(pSecond->m_rcBounds.TopLeft(), CPoint(284, 284));
    EXPECT_TRUE(messages.empty());

    // Paste Special lists what the clipboard holds; the text is chosen.
    std::vector<CString> listed;
    ModalLoop::SetTestHook([&listed](CWnd* wnd) {
        auto* dlg = static_cast<CDialog*>(wnd);
        const int count = static_cast<int>(dlg->SendDlgItemMessage(IDC_PASTE_SPECIAL_LIST, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[128] = {};
            dlg->SendDlgItemMessage(IDC_PASTE_SPECIAL_LIST, LB_GETTEXT, static_cast<WPARAM>(i),
                                    reinterpret_cast<LPARAM>(text));
            listed.push_back(text);
        }
        // Picks the last entry, the text; with two entries that is index 1.
        dlg->SendDlgItemMessage(IDC_PASTE_SPECIAL_LIST, LB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    view.OnEditPasteSpecial();
    // This check ends the test on failure, because the two lines after it index into the list.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_STREQ(listed[0], "Files as embedded objects");
    EXPECT_STREQ(listed[1], "Text as an embedded text file");
    auto* pText = dynamic_cast<CTelvaOleObj*>(Last());
    ASSERT_NE(pText, nullptr);
    CEmbeddedPackage package;
    ASSERT_TRUE(pText->m_pItem->GetPackage(package));
    EXPECT_STREQ(package.m_strName, "text.txt");
    EXPECT_EQ(std::string(package.m_content.begin(), package.m_content.end()), "clipboard words");
    // The clipboard outlives the test, so its contents are removed for the tests that follow.
    QGuiApplication::clipboard()->clear();
}

TEST_F(EmbeddedFiles, CopyOffersTheEmbeddedFileToFileManagers)
{
    CTelvaOleObj* pObj = view.EmbedFile(WriteFile("-minutes.txt", "agenda"), FALSE, nullptr);
    ASSERT_NE(pObj, nullptr);
    view.OnEditCopy();
    // The data belongs to the clipboard and is good until the contents change, so clearing waits
    // until the last check.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    ASSERT_EQ(mime->urls().size(), 1);
    const QString copy = mime->urls()[0].toLocalFile();
    // The copy offered loses its leading dash, just as a copy written out for opening does.
    EXPECT_TRUE(copy.endsWith("/minutes.txt"));
    EXPECT_NE(copy, dir.filePath("-minutes.txt"));   // a copy of the stored bytes
    EXPECT_EQ(FileText(copy), "agenda");
    // This format names the operation on its first line and the files after it; "copy" tells the
    // file manager to leave the source in place.
    EXPECT_TRUE(mime->data("x-special/gnome-copied-files").startsWith("copy\nfile://"));
    QGuiApplication::clipboard()->clear();
}

TEST_F(EmbeddedFiles, ResetSizeAndDisplayAsIcon)
{
    CTelvaOleObj* pObj = view.EmbedFile(WritePng("pic.png", QColor(255, 0, 0)), FALSE, nullptr);
    ASSERT_NE(pObj, nullptr);
    const CSize natural = pObj->m_rcBounds.Size();
    // The two sides grow by different amounts, so the reset has to restore the proportions as well
    // as the size.
    pObj->m_rcBounds.right += 700;
    pObj->m_rcBounds.bottom += 50;
    view.OnItemResetSize();
    EXPECT_EQ(pObj->m_rcBounds.Size(), natural);

    // Red must be seen before the switch; otherwise its absence afterwards would prove nothing.
    ASSERT_TRUE(IsNear(ShownInside(pObj), RGB(255, 0, 0)));
    view.OnDisplayAsIcon();
    EXPECT_EQ(pObj->m_pItem->GetDrawAspect(), DVASPECT_ICON);
    EXPECT_FALSE(IsNear(ShownInside(pObj), RGB(255, 0, 0)));   // the labelled frame instead
    view.OnDisplayAsIcon();   // an icon stays an icon
    EXPECT_EQ(pObj->m_pItem->GetDrawAspect(), DVASPECT_ICON);
}

}  // namespace embedded_object_tests
