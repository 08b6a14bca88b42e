#include "platform/ui/CmdUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CmdTarget.h"

namespace cmd_ui_tests {

namespace {

const UINT ID_PLAIN = 200;        // command handler only
const UINT ID_DISABLED = 201;     // update handler disables, command handler too
const UINT ID_CHECK_ONLY = 202;   // update handler only checks; no command handler
const UINT ID_ROUTED = 203;       // update handler passes the item on
const UINT ID_NOTHING = 204;      // no handler of either kind
const UINT ID_TOOL_FIRST = 210;
const UINT ID_TOOL_LAST = 214;

// Records what an update handler asked of the item.
class RecordingCmdUI : public CCmdUI {
public:
    std::vector<std::string> calls;

    explicit RecordingCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        calls.push_back(bOn ? "enable" : "disable");
    }
    void SetCheck(int nCheck) override { calls.push_back("check " + std::to_string(nCheck)); }
    void SetText(LPCSTR text) override { calls.push_back(std::string("text ") + text); }
};

class UpdateTarget : public CCmdTarget {
public:
    UINT currentTool = ID_TOOL_FIRST + 2;
    int commands = 0;

protected:
    void OnPlain() { ++commands; }
    void OnDisabled() { ++commands; }
    void OnUpdateDisabled(CCmdUI* ui)
    {
        ui->Enable(FALSE);
        ui->SetText("Nothing to undo");
    }
    void OnUpdateCheckOnly(CCmdUI* ui) { ui->SetCheck(1); }
    void OnUpdateRouted(CCmdUI* ui) { ui->ContinueRouting(); }
    void OnTool(UINT id) { currentTool = id; }
    void OnUpdateTool(CCmdUI* ui) { ui->SetRadio(ui->m_nID == currentTool); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UpdateTarget, CCmdTarget)
    ON_COMMAND(ID_PLAIN, OnPlain)
    ON_COMMAND(ID_DISABLED, OnDisabled)
    ON_UPDATE_COMMAND_UI(ID_DISABLED, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(ID_CHECK_ONLY, OnUpdateCheckOnly)
    ON_UPDATE_COMMAND_UI(ID_ROUTED, OnUpdateRouted)
    ON_COMMAND_RANGE(ID_TOOL_FIRST, ID_TOOL_LAST, OnTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_FIRST, ID_TOOL_LAST, OnUpdateTool)
END_MESSAGE_MAP()

std::vector<std::string> Update(UpdateTarget& target, UINT id, BOOL disableIfNoHandler, BOOL* handled = nullptr)
{
    RecordingCmdUI ui(id);
    BOOL result = ui.DoUpdate(&target, disableIfNoHandler);
    if (handled != nullptr)
        *handled = result;
    return ui.calls;
}

typedef std::vector<std::string> Calls;

}  // namespace

TEST(CmdUITest, UpdateHandlerSetsTheItemAndNoCommandRuns)
{
    UpdateTarget target;
    BOOL handled = FALSE;
    EXPECT_EQ(Update(target, ID_DISABLED, TRUE, &handled), (Calls{"disable", "text Nothing to undo"}));
    EXPECT_TRUE(handled);
    EXPECT_EQ(target.commands, 0);
}

TEST(CmdUITest, WithoutUpdateHandlerItemFollowsTheCommandHandler)
{
    UpdateTarget target;
    BOOL handled = TRUE;
    EXPECT_EQ(Update(target, ID_PLAIN, TRUE, &handled), (Calls{"enable"}));
    EXPECT_FALSE(handled);
    EXPECT_EQ(Update(target, ID_NOTHING, TRUE), (Calls{"disable"}));
    // Without the rule the item is left as it is.
    EXPECT_EQ(Update(target, ID_NOTHING, FALSE), (Calls{}));
    EXPECT_EQ(Update(target, ID_PLAIN, FALSE), (Calls{}));
    EXPECT_EQ(target.commands, 0);
}

TEST(CmdUITest, HandlerThatLeavesEnableAloneStillGetsTheNoHandlerRule)
{
    UpdateTarget target;
    BOOL handled = FALSE;
    // Checked by its handler but with no command to run: disabled as well.
    EXPECT_EQ(Update(target, ID_CHECK_ONLY, TRUE, &handled), (Calls{"check 1", "disable"}));
    EXPECT_TRUE(handled);
    EXPECT_EQ(Update(target, ID_CHECK_ONLY, FALSE), (Calls{"check 1"}));
}

TEST(CmdUITest, RangesUpdateEachItemWithItsOwnId)
{
    UpdateTarget target;
    // The range's command handler keeps the items enabled; SetRadio checks through SetCheck.
    EXPECT_EQ(Update(target, ID_TOOL_FIRST, TRUE), (Calls{"check 0", "enable"}));
    EXPECT_EQ(Update(target, ID_TOOL_FIRST + 2, TRUE), (Calls{"check 1", "enable"}));
    EXPECT_EQ(Update(target, ID_TOOL_LAST + 1, TRUE), (Calls{"disable"}));

    target.OnCmdMsg(ID_TOOL_LAST, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Update(target, ID_TOOL_LAST, TRUE), (Calls{"check 1", "enable"}));
    EXPECT_EQ(Update(target, ID_TOOL_FIRST + 2, TRUE), (Calls{"check 0", "enable"}));
}

TEST(CmdUITest, ContinueRoutingLeavesTheItemUnhandled)
{
    UpdateTarget target;
    RecordingCmdUI ui(ID_ROUTED);
    EXPECT_FALSE(target.OnCmdMsg(ID_ROUTED, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_FALSE(ui.m_bContinueRouting);
    // The next target then sees the item fresh, and a handler that does not ask is handled.
    ui.m_nID = ID_DISABLED;
    EXPECT_TRUE(target.OnCmdMsg(ID_DISABLED, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    // An update request without its CCmdUI is not handled rather than a crash.
    EXPECT_FALSE(target.OnCmdMsg(ID_DISABLED, CN_UPDATE_COMMAND_UI, nullptr, nullptr));
}

TEST(CmdUITest, UpdateAndCommandEntriesAreKeptApart)
{
    UpdateTarget target;
    RecordingCmdUI ui(ID_CHECK_ONLY);
    // An update-only id has no command, and a command-only id has no update handler.
    EXPECT_FALSE(target.OnCmdMsg(ID_CHECK_ONLY, CN_COMMAND, nullptr, nullptr));
    ui.m_nID = ID_PLAIN;
    EXPECT_FALSE(target.OnCmdMsg(ID_PLAIN, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_TRUE(ui.calls.empty());
    EXPECT_EQ(target.commands, 0);
}

TEST(CmdUITest, SeparatorsAndInvalidIdsAreNotUpdated)
{
    UpdateTarget target;
    EXPECT_EQ(Update(target, 0, TRUE), (Calls{}));
    EXPECT_EQ(Update(target, 0xFFFF, TRUE), (Calls{}));
    RecordingCmdUI ui(ID_PLAIN);
    EXPECT_FALSE(ui.DoUpdate(nullptr, TRUE));
    EXPECT_TRUE(ui.calls.empty());
}

TEST(CmdUITest, BaseEnableRecordsTheChange)
{
    CCmdUI ui;
    EXPECT_FALSE(ui.m_bEnableChanged);
    ui.Enable(FALSE);
    EXPECT_TRUE(ui.m_bEnableChanged);
}

}  // namespace cmd_ui_tests
