/*
 * Checks the clipboard and drag-and-drop calls against Qt's own clipboard and drag events. Data
 * goes in as global memory blocks and is checked as Qt carries it, or comes from Qt and is read
 * back as blocks, so the conversion is seen from both sides. The clipboard tests share the one
 * system clipboard and set its contents before they read it. The drag tests register a view as a
 * drop target, send it Qt events and then look at what the view recorded.
 */
#include "platform/ui/Clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include "platform/mfc/Archive.h"
#include "platform/mfc/SharedFile.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/OleDropTarget.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"
#include "tests/platform/ui/DocumentTestSupport.h"

namespace clipboard_tests {

namespace {

// The MIME type checked below spells this name out again, so both have to change together.
const char kObjectFormat[] = "Quillomark Test Object";

// A movable block has no fixed address, so it is locked for the copy and unlocked again. The
// caller owns the result until it hands the block on.
HGLOBAL BlockOf(const void* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

// Takes the whole block, zeros included, and leaves it to its owner to free. The exact comparisons
// below need GlobalSize to return the size that was asked for.
std::string BytesOf(HGLOBAL block)
{
    std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
    return bytes;
}

// Another program's view of the clipboard: only what QClipboard carries, nothing of ours.
QMimeData* ForeignCopyOfClipboard()
{
    // The clipboard owns the data it returns and drops it when new data is set, so each format is
    // copied as bytes into a new object first. setMimeData then takes ownership of that object.
    auto* copy = new QMimeData;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    for (const QString& mime : data->formats())
        copy->setData(mime, data->data(mime));
    return copy;
}

TEST(ClipboardTest, RegisteredFormatTravelsAsItsBytes)
{
    UINT format = RegisterClipboardFormat(kObjectFormat);
    // Twelve bytes with the closing zero. The zero inside and the bytes above 0x7f would not
    // survive if the data were treated as text.
    const char payload[] = "\x01\x00\xff\x80payload";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));   // one opener at a time
    ASSERT_TRUE(EmptyClipboard());
    // The clipboard takes over the block, so the test does not free it.
    EXPECT_NE(nullptr, SetClipboardData(format, BlockOf(payload, sizeof payload)));
    EXPECT_TRUE(CloseClipboard());

    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(
        "application/x-qt-windows-mime;value=\"Quillomark Test Object\""));
    // Read back from what QClipboard holds, as a second instance of the layer would.
    QGuiApplication::clipboard()->setMimeData(ForeignCopyOfClipboard());
    // Asking whether a format is present works on a closed clipboard; fetching its data does not.
    EXPECT_TRUE(IsClipboardFormatAvailable(format));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(nullptr, GetClipboardData(format));   // not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The handle still belongs to the clipboard, so it is read but not freed.
    HANDLE data = GetClipboardData(format);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(std::string(payload, sizeof payload), BytesOf(data));
    // Passing 0 starts the enumeration, so this is the first format on offer.
    EXPECT_EQ(format, EnumClipboardFormats(0));
    CloseClipboard();
}

struct TextCase {
    UINT format;
    std::string block;       // as the program hands it over (code page 1252 or UTF-16LE)
    QString plain;           // text/plain as other programs see it
};

TEST(ClipboardTest, TextToAndFromPlainText)
{
    // Lengths are given because the UTF-16 text contains zeros: its 10 bytes are five units,
    // namely a, CR, LF, the euro sign (bytes AC 20, low byte first) and the terminator. In CF_TEXT
    // the byte E9 is an accented e. Both cases lose their CR and terminator on the way to plain
    // text.
    const TextCase cases[] = {
        {CF_TEXT, std::string("caf\xe9\r\nline", 10) + '\0', QString::fromUtf8("caf\xc3\xa9\nline")},
        {CF_UNICODETEXT, std::string("a\0\r\0\n\0\xac\x20\0\0", 10), QString::fromUtf8("a\n\xe2\x82\xac")},
    };
    for (const TextCase& c : cases) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(c.format, BlockOf(c.block.data(), c.block.size()));
        CloseClipboard();
        EXPECT_EQ(c.plain, QGuiApplication::clipboard()->text()) << c.format;
    }

    // Another program's UTF-8 text with LF line ends, read in both forms.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("x\xe2\x82\xac\ny"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    // LF becomes CR LF and a terminator is added. The euro sign is the single byte 80 in code page
    // 1252, which makes 6 bytes here; the same six characters take 12 bytes as UTF-16.
    EXPECT_EQ(std::string("x\x80\r\ny\0", 6), BytesOf(GetClipboardData(CF_TEXT)));
    EXPECT_EQ(std::string("x\0\xac\x20\r\0\n\0y\0\0\0", 12), BytesOf(GetClipboardData(CF_UNICODETEXT)));
    CloseClipboard();
}

TEST(ClipboardTest, DataSourceToDataObjectAndFile)
{
    UINT format = RegisterClipboardFormat(kObjectFormat);
    CSharedFile file;
    const char payload[] = "archived objects";
    file.Write(payload, sizeof payload);
    // Made with new because the clipboard releases it later; a local object would not outlive this
    // function.
    auto* source = new COleDataSource;
    // Detach takes the memory block out of the file, so the file no longer frees it and the source
    // can keep it.
    source->CacheGlobalData(static_cast<CLIPFORMAT>(format), file.Detach());
    source->SetClipboard();   // the clipboard owns the source

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(static_cast<CLIPFORMAT>(format)));
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
    // The caller has to delete the file that is returned, hence the unique_ptr.
    std::unique_ptr<CFile> read(data.GetFileData(static_cast<CLIPFORMAT>(format)));
    ASSERT_NE(nullptr, read);
    char back[sizeof payload] = {};
    EXPECT_EQ(sizeof payload, read->Read(back, sizeof back));
    // The terminator was written and read with the text, so the buffer can be compared as a C
    // string.
    EXPECT_STREQ(payload, back);
    EXPECT_EQ(nullptr, data.GetGlobalData(CF_TEXT));
}

// A view that takes the registered format, copies with Ctrl, moves otherwise, and records.
class DropView : public RecordingView {
public:
    std::vector<std::string> calls;
    std::string dropped;
    CPoint dropPoint;
    DROPEFFECT dropEffect = DROPEFFECT_NONE;
    // Key state of the latest enter or over call.
    DWORD keys = 0;

    DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) override
    {
        calls.push_back("enter");
        // Entering gives the same answer as moving over the view. Over calls are not recorded, so
        // their number does not affect the expected lists.
        return OnDragOver(data, keyState, point);
    }
    DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint) override
    {
        keys = keyState;
        // Registering the same name again returns the same format id, so the id need not be kept.
        if (!data->IsDataAvailable(static_cast<CLIPFORMAT>(RegisterClipboardFormat(kObjectFormat))))
            return DROPEFFECT_NONE;
        return (keyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
    void OnDragLeave() override { calls.push_back("leave"); }
    BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) override
    {
        calls.push_back("drop");
        HGLOBAL block = data->GetGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormat(kObjectFormat)));
        dropped = BytesOf(block);
        // The data object hands out a block that the receiver must free, once its bytes have been
        // copied.
        GlobalFree(block);
        dropPoint = point;
        dropEffect = effect;
        return TRUE;
    }
};

class DragDropTest : public ::testing::Test {
protected:
    ViewHost host;
    DropView* view = nullptr;
    // Declared after host, so it is destroyed before it.
    COleDropTarget target;

    void SetUp() override
    {
        view = host.CreateView<DropView>(nullptr, {10, 20, 210, 170});
        ASSERT_NE(nullptr, view);
        ASSERT_TRUE(target.Register(view));
    }
    QWidget* Widget() { return view->m_hWnd->widget; }
    // Sends Qt's drag events as a drag from another program would deliver them.
    Qt::DropAction Drag(const QMimeData& data, QPoint client, Qt::KeyboardModifiers modifiers)
    {
        // Qt wants widget coordinates, so the origin of the client area is added. The view should
        // get the client point back unchanged.
        QPoint at = client + CWindowSystem::ClientRectInWidget(view->m_hWnd).topLeft();
        Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, allowed, &data, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(Widget(), &enter);
        // A refused enter ends the drag: the view is sent a leave in place of the drop.
        if (!enter.isAccepted()) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(Widget(), &leave);
            return Qt::IgnoreAction;
        }
        QDropEvent drop(at, allowed, &data, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(Widget(), &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
};

TEST_F(DragDropTest, RegisteredFormatDropsOntoTheView)
{
    COleDataSource source;
    const char payload[] = "dragged object";
    source.CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormat(kObjectFormat)),
                           BlockOf(payload, sizeof payload));
    // The caller owns the MIME data, and both drags below use the same object.
    std::unique_ptr<QMimeData> data(source.CreateMimeData());

    EXPECT_EQ(Qt::CopyAction, Drag(*data, QPoint(30, 40), Qt::ControlModifier));
    EXPECT_EQ((std::vector<std::string>{"enter", "drop"}), view->calls);
    EXPECT_EQ(std::string(payload, sizeof payload), view->dropped);
    EXPECT_EQ(CPoint(30, 40), view->dropPoint);
    EXPECT_EQ(DROPEFFECT_COPY, view->dropEffect);
    // The view sees Windows key flags, made from Qt's left button and Ctrl modifier.
    EXPECT_EQ(DWORD(MK_LBUTTON | MK_CONTROL), view->keys);

    EXPECT_EQ(Qt::MoveAction, Drag(*data, QPoint(5, 5), Qt::NoModifier));
    EXPECT_EQ(DROPEFFECT_MOVE, view->dropEffect);
}

TEST_F(DragDropTest, DataWithoutTheFormatIsRefused)
{
    QMimeData text;
    text.setText("plain words");
    EXPECT_EQ(Qt::IgnoreAction, Drag(text, QPoint(30, 40), Qt::NoModifier));
    // The view answers the enter with no effect because the format is missing, so the drop never
    // happens.
    EXPECT_EQ((std::vector<std::string>{"enter", "leave"}), view->calls);
    EXPECT_TRUE(view->dropped.empty());
}

TEST_F(DragDropTest, DoDragDropIsAnsweredByTheHook)
{
    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, BlockOf("hi", 3));
    // The answer function stands in for the user's drag and returns the effect directly. It picks
    // a link if that is allowed and a copy otherwise.
    SetDragDropAnswer([](COleDataSource& dragged, DWORD allowed) {
        EXPECT_TRUE(dragged.HasFormat(CF_TEXT));
        return allowed & DROPEFFECT_LINK ? DROPEFFECT_LINK : DROPEFFECT_COPY;
    });
    // The effect chosen is limited to those the source allows.
    EXPECT_EQ(DROPEFFECT_COPY, source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE));
    // Without an argument the allowed effects include a link, so the same function now answers
    // differently.
    EXPECT_EQ(DROPEFFECT_LINK, source.DoDragDrop());
    // The answer function stays set beyond this test, so it is cleared to keep later drags from
    // using it.
    SetDragDropAnswer(nullptr);
}

}  // namespace

}  // namespace clipboard_tests
