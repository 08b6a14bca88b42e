// The export output the document model's objects write into, found through the view that
// exports; here an output of the test's own, so nothing of the export writers takes part.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/ExportOutput.h"
#include "model/GroupObj.h"

namespace {

// Collects output in memory, so a test can compare everything written since the text was last
// cleared.
class RecordingOutput : public CExportOutput {
public:
    // An attached output can be looked up by its view, so it leaves the lookup before its text is
    // destroyed.
    ~RecordingOutput() override { Detach(); }
    void WriteBytes(const void* data, size_t count) override { text.append(static_cast<const char*>(data), count); }
    std::string text;
};

// Views are only keys here.
CObjectView* ViewAt(int& key) { return reinterpret_cast<CObjectView*>(&key); }

// The local lists only carry the pointers into the groups. They go out of scope here, while the
// objects live on as members of the returned group.
std::unique_ptr<CGroupObj> NestedGroup()
{
    CObList inner;
    inner.AddTail(new CTelvaObj(CRect(0, 0, 10, 10)));
    CObList outer;
    outer.AddTail(new CGroupObj(CRect(0, 0, 10, 10), &inner));
    outer.AddTail(new CTelvaObj(CRect(20, 20, 30, 30)));
    return std::make_unique<CGroupObj>(CRect(0, 0, 30, 30), &outer);
}

}  // namespace

TEST(ExportOutput, IsFoundThroughItsViewWhileAttached)
{
    int first = 0, second = 0;
    RecordingOutput output;
    EXPECT_EQ(CExportOutput::Find(ViewAt(first)), nullptr);
    output.Attach(ViewAt(first));
    EXPECT_EQ(CExportOutput::Find(ViewAt(first)), &output);
    EXPECT_EQ(CExportOutput::Find(ViewAt(second)), nullptr);
    // Attaching elsewhere leaves the first view.
    output.Attach(ViewAt(second));
    EXPECT_EQ(CExportOutput::Find(ViewAt(first)), nullptr);
    EXPECT_EQ(CExportOutput::Find(ViewAt(second)), &output);
    output.Detach();
    EXPECT_EQ(CExportOutput::Find(ViewAt(second)), nullptr);
}

TEST(ExportOutput, AnOutputThatWasReplacedDoesNotDetachItsSuccessor)
{
    int view = 0;
    RecordingOutput older, newer;
    older.Attach(ViewAt(view));
    newer.Attach(ViewAt(view));
    // The newer output took over the view's entry, so this call must remove an entry only if it
    // still names the older one.
    older.Detach();
    EXPECT_EQ(CExportOutput::Find(ViewAt(view)), &newer);
}

TEST(ExportOutput, PrintfHandsTheFormattedLineToTheOutput)
{
    RecordingOutput output;
    output.Printf("%d %.2f %s\n", -7, 3.14159, "Bb");
    // A second call without a newline shows that calls append and that no line end is added.
    output.Printf("%c", 'U');
    EXPECT_EQ(output.text, "-7 3.14 Bb\nU");
}

TEST(ExportOutput, AGroupBracketsItsMembersInIllustratorAndEps)
{
    int view = 0;
    auto group = NestedGroup();
    RecordingOutput output;
    output.Attach(ViewAt(view));
    group->WriteAI(ViewAt(view), nullptr);
    // The outer group writes the first u, the inner one the second u and the first U, and the
    // outer one the last U. The plain objects write nothing of their own.
    EXPECT_EQ(output.text, "u\nu\nU\nU\n");
    output.text.clear();
    group->WriteEPS(ViewAt(view), nullptr);
    EXPECT_EQ(output.text, "u\nu\nU\nU\n");
    // PDF has no groups.
    output.text.clear();
    group->WritePDF(ViewAt(view), nullptr);
    EXPECT_EQ(output.text, "");
}

TEST(ExportOutput, AGroupWritesOnlyToTheOutputOfItsView)
{
    int view = 0, other = 0;
    auto group = NestedGroup();
    RecordingOutput elsewhere;
    elsewhere.Attach(ViewAt(other));
    // No output is attached to this view, so the lookup gives null and the group has to skip its
    // writing instead of falling back on another view's output.
    group->WriteAI(ViewAt(view), nullptr);
    group->WriteEPS(ViewAt(view), nullptr);
    EXPECT_EQ(elsewhere.text, "");
}
