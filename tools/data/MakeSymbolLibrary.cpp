// Build-time maker of the program folder's symbol library: the glyphs of Debian's symbol and
// dingbat faces (fonts-urw-base35) made into symbol records by the same code the Art Font
// dialog uses, sorted into a few groups of a few dozen symbols by their character codes and
// written one group a file, as the Art Font dialog saves them.
//
//   quillomark-symbols <program folder>
//
// Writes <program folder>/SymbolGroups/<category>/<group>.sym. A face the machine lacks gives
// no groups; the program then says the symbol files are not installed.
#include <QApplication>

#include <cstdio>
#include <string>

#include "platform/mfc/PtrArray.h"
#include "platform/mfc/String.h"
#include "platform/win/FileSystem.h"
#include "platform/gdi/GdiTypes.h"
#include "text/artistic/FontSymbols.h"
#include "text/artistic/SymbolFile.h"
#include "text/artistic/SymbolRecord.h"

namespace {

struct SymbolGroupPlan {
    const char* category;
    const char* name;
    const char* face;
    int first;   // character codes, both included
    int last;
};

// The dingbats in their standard order: hands, pens and checks; stars, asterisks and flowers;
// snowflakes, circles, squares and triangles; hearts, suits and circled numbers; arrows.
const SymbolGroupPlan kSymbolGroups[] = {
    {"Dingbats", "Hands and Pens", "D050000L", 0x21, 0x3F},
    {"Dingbats", "Stars and Flowers", "D050000L", 0x40, 0x5F},
    {"Dingbats", "Shapes", "D050000L", 0x60, 0x7E},
    {"Dingbats", "Hearts and Numbers", "D050000L", 0xA1, 0xC9},
    {"Dingbats", "Arrows", "D050000L", 0xD4, 0xFE},
    {"Symbols", "Greek Capitals", "Standard Symbols PS", 0x41, 0x5A},
    {"Symbols", "Greek Letters", "Standard Symbols PS", 0x61, 0x7A},
    {"Symbols", "Mathematics", "Standard Symbols PS", 0xA1, 0xDF},
};

int SymbolPlanCode(const CSymbolRecord& record) { return record.GetChar(); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillomark-symbols <program folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const CString root = CString(argv[1]) + "/SymbolGroups";
    ::CreateDirectory(root, nullptr);
    int groups = 0;
    int symbols = 0;
    for (const SymbolGroupPlan& plan : kSymbolGroups) {
        CPtrArray made;
        CFontSymbols::BuildFontSymbols(nullptr, plan.face, SYMBOL_CHARSET, made);
        CPtrArray group;
        for (INT_PTR i = 0; i < made.GetSize(); ++i) {
            auto* pRecord = static_cast<CSymbolRecord*>(made[i]);
            const int code = SymbolPlanCode(*pRecord);
            if (code >= plan.first && code <= plan.last)
                group.Add(pRecord);
            else
                delete pRecord;
        }
        made.RemoveAll();
        if (group.GetSize() == 0) {
            std::fprintf(stderr, "quillomark-symbols: the face %s gives no symbols for \"%s\"\n", plan.face, plan.name);
            continue;
        }
        const CString folder = root + "/" + plan.category;
        ::CreateDirectory(folder, nullptr);
        CString error;
        if (!CSymbolFile::WriteGroup(folder + "/" + plan.name + ".sym", plan.name, group, error)) {
            std::fprintf(stderr, "quillomark-symbols: cannot write \"%s\" in %s: %s\n", plan.name, folder.GetString(),
                         error.GetString());
            CSymbolRecord::FreeRecords(group);
            return 1;
        }
        ++groups;
        symbols += static_cast<int>(group.GetSize());
        CSymbolRecord::FreeRecords(group);
    }
    std::printf("quillomark-symbols: %d symbol groups, %d symbols\n", groups, symbols);
    return 0;
}
