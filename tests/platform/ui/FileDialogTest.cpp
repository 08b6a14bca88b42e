#include "platform/ui/FileDialog.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/res/DialogIds.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/QtText.h"

namespace file_dialog_tests {

namespace {

const char kExportFilter[] =
    "JPEG (*.jpg)|*.jpg|AI(*.ai)|*.ai|EPS(*.eps)|*.eps|PDF(*.PDF)|*.PDF|Pictures (*.png;*.gif)|*.png;*.gif|"
    "Any (*.*)|*.*|Backups (*.b?k)|*.b?k||";

class FileDialogTest : public ::testing::Test {
protected:
    void TearDown() override { SetCommonDialogAnswer(nullptr); }
    // The path the save dialog returns when the user picks the filter and types the name.
    CString Save(DWORD filterIndex, const char* typed, LPCSTR defaultExtension = "jpg")
    {
        CFileDialog dialog(FALSE, defaultExtension, "UNTITLED_1", OFN_HIDEREADONLY, kExportFilter);
        dialog.m_ofn.lpstrInitialDir = "/tmp";
        SetCommonDialogAnswer([&](CCommonDialog& common) {
            auto& file = static_cast<CFileDialog&>(common);
            file.m_ofn.nFilterIndex = filterIndex;
            std::strncpy(file.m_ofn.lpstrFile, typed, file.m_ofn.nMaxFile - 1);
            return INT_PTR(IDOK);
        });
        if (dialog.DoModal() != IDOK)
            return "(cancelled)";
        return dialog.GetPathName();
    }
};

TEST_F(FileDialogTest, ANameWithoutExtensionTakesTheChosenFiltersOne)
{
    struct Case {
        DWORD filter;
        const char* typed;
        const char* path;
    };
    const Case cases[] = {
        {1, "page", "/tmp/page.jpg"},
        {2, "page", "/tmp/page.ai"},
        {3, "page", "/tmp/page.eps"},
        {4, "page", "/tmp/page.PDF"},
        {5, "page", "/tmp/page.png"},      // the first of the filter's patterns
        {3, "page.ai", "/tmp/page.ai"},    // a typed extension stays
        {6, "page", "/tmp/page.jpg"},      // "*.*" names no extension: the default one
        {7, "page", "/tmp/page.jpg"},      // nor does a wildcard in the extension
        {9, "page", "/tmp/page.jpg"},      // past the list's end
        {0, "page", "/tmp/page.jpg"},
        {1, "dot.", "/tmp/dot.jpg"},       // the typed name's trailing dots end the name
        {4, "dots...", "/tmp/dots.PDF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(Save(c.filter, c.typed).GetString()), c.path) << c.filter << " " << c.typed;
}

TEST_F(FileDialogTest, NamesInAnyLanguageCrossToQtAndBackWhole)
{
    // What Qt's dialog returns becomes the file system's bytes, and a path the program holds
    // (a document's code page spelling too) is the same file for Qt.
    struct Case {
        const char* held;
        const char* utf8;
    };
    const Case cases[] = {
        {"/tmp/caf\xC3\xA9.png", "/tmp/caf\xC3\xA9.png"},
        {"/tmp/caf\xE9.png", "/tmp/caf\xC3\xA9.png"},
        {"/tmp/\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC\xCE\xB4\xCE\xB5\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1.pdf",
         "/tmp/\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC\xCE\xB4\xCE\xB5\xCE\xB9\xCE\xB3\xCE\xBC\xCE\xB1.pdf"},
        {"/tmp/\xE7\xA4\xBA\xE4\xBE\x8B.qmk", "/tmp/\xE7\xA4\xBA\xE4\xBE\x8B.qmk"},
    };
    for (const Case& c : cases) {
        const QString qt = PathToQString(c.held);
        EXPECT_EQ(qt, QString::fromUtf8(c.utf8)) << c.held;
        EXPECT_EQ(std::string(QStringToPath(qt).GetString()), c.utf8) << c.held;
    }
    // A typed name in a folder of the same kind keeps every byte, and its extension is added.
    CFileDialog dialog(FALSE, "png", "UNTITLED_1", OFN_HIDEREADONLY, kExportFilter);
    dialog.m_ofn.lpstrInitialDir = "/tmp/\xE7\xA4\xBA";
    SetCommonDialogAnswer([](CCommonDialog& common) {
        auto& file = static_cast<CFileDialog&>(common);
        file.m_ofn.nFilterIndex = 5;
        std::strncpy(file.m_ofn.lpstrFile, "\xCF\x80\xCE\xB1", file.m_ofn.nMaxFile - 1);
        return INT_PTR(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName().GetString()), "/tmp/\xE7\xA4\xBA/\xCF\x80\xCE\xB1.png");
}

TEST_F(FileDialogTest, WithoutADefaultExtensionNothingIsAdded)
{
    // As on Windows, the filter's extension is added only where a default one is asked for.
    EXPECT_EQ(std::string(Save(3, "page", nullptr).GetString()), "/tmp/page");
}

}  // namespace

}  // namespace file_dialog_tests
