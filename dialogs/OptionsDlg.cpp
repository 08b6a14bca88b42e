/*
 * Converts the program settings into the steps and units of the dialog's controls and back.
 * LoadSettings fills the fields and remembers what it set, the data exchange and the list handlers
 * change them, and ApplyTo compares the two and returns bits for the changes. LoadSettings
 * therefore has to run before the dialog opens and before ApplyTo. A grid index means a fraction
 * of the current unit, so a change of unit bounds the index and refills the list.
 */
#include "dialogs/OptionsDlg.h"

#include <cstdlib>

#include "dialogs/PickerServices.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"

namespace {

constexpr int kPrintGridCheck = 1398;
constexpr int kShadowEdit = 1399;
constexpr int kSmoothnessEdit = 1423;
constexpr int kNudgeEdit = 1424;
constexpr int kExtrudeEdit = 1425;
constexpr int kGridSizeList = 1426;
constexpr int kOutlineCheck = 1430;
constexpr int kFillCheck = 1431;
constexpr int kBitmapPadEdit = 1433;
constexpr int kGridLineList = 1440;
constexpr int kFrameOutlineCheck = 1456;
constexpr int kGridUnitLabel = 1495;
constexpr int kUnitsList = 1496;
constexpr int kUndoLevelsEdit = 1514;
constexpr UINT kGridLineTypes = 10;
constexpr UINT kUnitNames = 11;

struct GridEntry {
    const char* text;
    int divisor;
};
// The entries run from coarse to fine, and centimetres offer only the first four; bounding an
// index to the last one offered relies on this order.
const GridEntry kGridEntries[6] = {{"1", 1}, {"1/2", 2}, {"1/4", 4}, {"1/8", 8}, {"1/12", 12}, {"1/24", 24}};
constexpr int kInchTwips = 1440;
// Being divisible by 8, this gives whole twips for each centimetre entry: 568, 284, 142 and 71.
constexpr int kCentimetreTwips = 568;

// Any unit other than 0 counts as centimetres.
int UnitBase(int nUnit) { return nUnit == 0 ? kInchTwips : kCentimetreTwips; }

// The position of the table entry nearest the value, the last of equal ones.
template <int N>
int NearestPosition(const int (&values)[N], int count, int value)
{
    int best = 0;
    // Because equal distances replace the best so far, 30 lies as near to 20 as to 40 in the
    // smoothness table and gets the position of 40.
    for (int i = 0; i < count; ++i)
        if (std::abs(values[i] - value) <= std::abs(values[best] - value))
            best = i;
    return best;
}

}  // namespace

// The smoothness shown to the user is the position in this table; the 0 to 10 check in the data
// exchange keeps it inside.
const int COptionsDlg::kSmoothnessTable[kSmoothnessCount] = {0, 20, 40, 80, 160, 240, 288, 360, 480, 720, 1440};

BEGIN_MESSAGE_MAP(COptionsDlg, CDialog)
    ON_CBN_SELCHANGE(kGridSizeList, OnSelchangeGridSize)
    ON_CBN_SELCHANGE(kGridLineList, OnSelchangeGridLineType)
    ON_CBN_SELCHANGE(kUnitsList, OnSelchangeUnits)
END_MESSAGE_MAP()

COptionsDlg::COptionsDlg() : CDialog(kTemplateId, nullptr) {}

int COptionsDlg::GridSizeCount(int nUnit) { return nUnit == 0 ? 6 : 4; }

void COptionsDlg::SetGridIndexFromSize(int nGridSize)
{
    int sizes[6];
    const int count = GridSizeCount(m_nUnit);
    // Only the sizes the unit offers are filled in and searched. A size of 360 is index 2 in
    // inches (1440 / 4), but in centimetres the nearest is 284, index 1.
    for (int i = 0; i < count; ++i)
        sizes[i] = UnitBase(m_nUnit) / kGridEntries[i].divisor;
    m_nGridIndex = NearestPosition(sizes, count, nGridSize);
}

int COptionsDlg::GetGridSize() const
{
    // An inch entry the centimetre list lacks (1/12, 1/24) becomes its finest, 1/8.
    int index = m_nGridIndex < 0 ? 0 : m_nGridIndex;
    if (index >= GridSizeCount(m_nUnit))
        index = GridSizeCount(m_nUnit) - 1;
    return UnitBase(m_nUnit) / kGridEntries[index].divisor;
}

void COptionsDlg::LoadSettings(const OptionSettings& settings)
{
    m_loaded = settings;
    m_nSmoothness = NearestPosition(kSmoothnessTable, kSmoothnessCount, settings.fitError);
    m_nNudge = settings.nudge;
    // The unit has to be set before the grid index, which is worked out from it.
    m_nUnit = settings.unit;
    SetGridIndexFromSize(settings.gridSize);
    m_nGridLineType = settings.gridLineType;
    // Twips become whole points and the remainder is dropped: 75 opens as 3, which would go back
    // as 60. ApplyTo therefore writes only a changed field.
    m_nShadowOffset = settings.shadowOffset / 20;
    m_nBitmapPad = settings.bitmapPad / 20;
    m_nExtrudeStep = settings.extrudeStep;
    m_bUseCurrentOutline = settings.useCurrentOutline;
    m_bUseCurrentFill = settings.useCurrentFill;
    m_bFrameOutline = settings.showFrameOutline;
    m_nUndoLevels = settings.undoLevels;
    m_bPrintGrid = settings.printGrid;
    // These are the values after conversion, so ApplyTo compares like with like.
    m_nLoadedSmoothness = m_nSmoothness;
    m_nLoadedGridIndex = m_nGridIndex;
    m_nLoadedShadow = m_nShadowOffset;
    m_nLoadedPad = m_nBitmapPad;
}

int COptionsDlg::ApplyTo(OptionSettings& settings) const
{
    int changes = 0;
    // A stored 100 opens at position 3, the entry for 80; if the position is untouched, the 100
    // stays.
    if (m_nSmoothness != m_nLoadedSmoothness)
        settings.fitError = kSmoothnessTable[m_nSmoothness];
    settings.nudge = m_nNudge;
    // A new unit alone changes the size, as index 2 is 360 twips in inches and 142 in centimetres.
    // The grid bit is set only if the resulting size differs from the stored one.
    if (m_nGridIndex != m_nLoadedGridIndex || m_nUnit != m_loaded.unit) {
        const int size = GetGridSize();
        if (size != settings.gridSize)
            changes |= kGridChanged;
        settings.gridSize = size;
    }
    // A list that showed no entry for its stored value leaves that value alone.
    if (m_nGridLineType >= 0 && m_nGridLineType != settings.gridLineType) {
        changes |= kGridLineChanged;
        settings.gridLineType = m_nGridLineType;
    }
    settings.extrudeStep = m_nExtrudeStep;
    if (m_nShadowOffset != m_nLoadedShadow)
        settings.shadowOffset = m_nShadowOffset * 20;
    settings.useCurrentOutline = m_bUseCurrentOutline;
    settings.useCurrentFill = m_bUseCurrentFill;
    if (m_nBitmapPad != m_nLoadedPad)
        settings.bitmapPad = m_nBitmapPad * 20;
    // The comparison has to come before the assignment below, which makes the two equal.
    if (m_bFrameOutline != settings.showFrameOutline)
        changes |= kFrameOutlineChanged;
    settings.showFrameOutline = m_bFrameOutline;
    // A unit of -1, from a list without a selection, leaves the stored unit alone.
    if (m_nUnit >= 0 && m_nUnit != settings.unit) {
        changes |= kUnitChanged;
        settings.unit = m_nUnit;
    }
    // Zero or a negative count is stored as one level.
    settings.undoLevels = m_nUndoLevels < 1 ? 1 : m_nUndoLevels;
    settings.printGrid = m_bPrintGrid;
    return changes;
}

void COptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kUnitsList, m_units);
    DDX_Control(pDX, kFrameOutlineCheck, m_frameOutlineCheck);
    DDX_Control(pDX, kGridLineList, m_gridLineTypes);
    DDX_Control(pDX, kBitmapPadEdit, m_bitmapPadEdit);
    DDX_Control(pDX, kOutlineCheck, m_outlineCheck);
    DDX_Control(pDX, kFillCheck, m_fillCheck);
    DDX_Control(pDX, kExtrudeEdit, m_extrudeEdit);
    DDX_Control(pDX, kShadowEdit, m_shadowEdit);
    DDX_Control(pDX, kNudgeEdit, m_nudgeEdit);
    DDX_Control(pDX, kSmoothnessEdit, m_smoothnessEdit);
    DDX_Control(pDX, kUndoLevelsEdit, m_undoLevelsEdit);
    DDX_Text(pDX, kSmoothnessEdit, m_nSmoothness);
    // A DDV call reports on the control exchanged last, so each one has to follow directly after
    // the DDX call for its own field.
    DDV_MinMaxInt(pDX, m_nSmoothness, 0, 10);
    DDX_Text(pDX, kNudgeEdit, m_nNudge);
    DDV_MinMaxInt(pDX, m_nNudge, 1, 40);
    DDX_Text(pDX, kShadowEdit, m_nShadowOffset);
    DDV_MinMaxInt(pDX, m_nShadowOffset, 1, 72);
    DDX_Text(pDX, kExtrudeEdit, m_nExtrudeStep);
    DDV_MinMaxInt(pDX, m_nExtrudeStep, 1, 30);
    DDX_Check(pDX, kFillCheck, m_bUseCurrentFill);
    DDX_Check(pDX, kOutlineCheck, m_bUseCurrentOutline);
    DDX_Text(pDX, kBitmapPadEdit, m_nBitmapPad);
    DDV_MinMaxInt(pDX, m_nBitmapPad, 0, 72);
    DDX_CBIndex(pDX, kGridLineList, m_nGridLineType);
    DDX_Check(pDX, kFrameOutlineCheck, m_bFrameOutline);
    DDX_CBIndex(pDX, kUnitsList, m_nUnit);
    DDX_Control(pDX, kGridUnitLabel, m_gridUnitLabel);
    DDX_Check(pDX, kPrintGridCheck, m_bPrintGrid);
    DDX_Text(pDX, kUndoLevelsEdit, m_nUndoLevels);
}

BOOL COptionsDlg::OnInitDialog()
{
    // The data exchange in this call runs before the lists are filled below, so the grid line and
    // unit selections are set again afterwards.
    CDialog::OnInitDialog();
    FillGridSizes();
    CPickerServices& services = CPickerServices::Get();
    services.FillComboFromString(&m_gridLineTypes, kGridLineTypes);
    m_gridLineTypes.SetCurSel(m_nGridLineType);
    services.FillComboFromString(&m_units, kUnitNames);
    m_units.SetCurSel(m_nUnit);
    m_gridUnitLabel.SetWindowText(services.GetUnitName(m_nUnit).GetString());
    return TRUE;
}

void COptionsDlg::FillGridSizes()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(kGridSizeList));
    if (pList == nullptr)
        return;
    pList->ResetContent();
    for (int i = 0; i < GridSizeCount(m_nUnit); ++i)
        pList->AddString(kGridEntries[i].text);
    pList->SetCurSel(m_nGridIndex);
}

void COptionsDlg::OnSelchangeGridSize()
{
    // The grid size list has no part in the data exchange, so this handler is what carries the
    // user's choice into the index.
    auto* pList = static_cast<CComboBox*>(GetDlgItem(kGridSizeList));
    if (pList != nullptr)
        m_nGridIndex = pList->GetCurSel();
}

void COptionsDlg::OnSelchangeGridLineType() { m_nGridLineType = m_gridLineTypes.GetCurSel(); }

void COptionsDlg::OnSelchangeUnits()
{
    m_nUnit = m_units.GetCurSel();
    m_gridUnitLabel.SetWindowText(CPickerServices::Get().GetUnitName(m_nUnit).GetString());
    // Going from inches to centimetres turns index 5 (1/24) into 3 (1/8), and going back leaves it
    // at 3. The index has to be bounded before the refill selects it.
    if (m_nGridIndex >= GridSizeCount(m_nUnit))
        m_nGridIndex = GridSizeCount(m_nUnit) - 1;
    FillGridSizes();
}
