// The measurement data exchange of a length field: what reading an edit stores (rounded to two
// decimals of the unit, the empty marker, a refusal), what filling it shows, and the range check
// with its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MeasurementExchange.h"
#include "app/TelvaApp.h"
#include "dialogs/PenSizeDlg.h"
#include "platform/mfc/UserException.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

namespace measurement_exchange_tests {

namespace {

// Runs the exchange on the edit control of a real pen size dialog. Message boxes are answered with
// OK and their texts collected, so a refusal neither blocks the test nor goes unnoticed.
class MeasurementExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        telva.LoadUnitNames();
        telva.SetCurrentUnit(0);
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        ASSERT_TRUE(dialog.Create(CPenSizeDlg::kTemplateId));
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        // The answer captures this fixture, so it must not outlive it.
        SetMessageBoxAnswer(nullptr);
    }
    // Reads the edit; FALSE when the exchange failed.
    BOOL Read(const char* text, int* twips, int minimum = -31680, int maximum = 31680)
    {
        dialog.SetDlgItemText(CPenSizeDlg::kPenSizeEdit, text);
        CDataExchange dx(&dialog, TRUE);
        try {
            // The value is stored before its range is checked, so a number out of range is refused
            // but still left in twips. The default limits are 22 inches either way: 22 x 1440 =
            // 31680.
            DDX_Measurement(&dx, CPenSizeDlg::kPenSizeEdit, twips);
            DDV_Measurement(&dx, *twips, minimum, maximum);
        } catch (CUserException*) {
            return FALSE;
        }
        return TRUE;
    }

    CTelvaApp telva;
    CPenSizeDlg dialog;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(MeasurementExchange, ReadingKeepsTheValueToTwoDecimalsOrRefusesIt)
{
    struct Case {
        const char* text;
        int unit;
        BOOL read;
        int twips;
        const char* message;
    };
    // 1.005 inches is 1447 twips, which rounds to 1.00 inch and is stored as 1440. The last case
    // stores 23 x 1440 = 33120 before the range check refuses it, and an empty field likewise
    // leaves its marker behind.
    const Case cases[] = {
        {"1.005", 0, TRUE, 1440, nullptr},     // 1447 twips, shown as 1 inch
        {"0.5", 0, TRUE, 720, nullptr},
        {"2.54 cm", 0, TRUE, 1440, nullptr},   // a unit name of its own
        {"-1", 0, TRUE, -1440, nullptr},
        {"abc", 0, FALSE, 0, "This is not a valid measurement."},
        {"", 0, FALSE, kEmptyMeasurement, "The measurement must be between -22in and 22in."},
        {"23", 0, FALSE, 33120, "The measurement must be between -22in and 22in."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        telva.SetCurrentUnit(c.unit);
        // Each case is compared with the full list of messages, so one left from the case before
        // would fail it.
        messages.clear();
        int twips = 0;
        EXPECT_EQ(Read(c.text, &twips), c.read);
        EXPECT_EQ(twips, c.twips);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(MeasurementExchange, FillingShowsTwoDecimalsAndLeavesAnEmptyFieldAlone)
{
    struct Case {
        int twips;
        const char* before;
        const char* shown;
    };
    // 1800 / 1440 = 1.25, and zeros at the end are not shown, so 1440 gives 1in. The text set
    // beforehand tells a field that was written from one left alone.
    const Case cases[] = {
        {1440, "x", "1in"},
        {1800, "x", "1.25in"},
        {kEmptyMeasurement, "kept", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twips);
        dialog.SetDlgItemText(CPenSizeDlg::kPenSizeEdit, c.before);
        CDataExchange dx(&dialog, FALSE);
        int twips = c.twips;
        DDX_Measurement(&dx, CPenSizeDlg::kPenSizeEdit, &twips);
        CString shown;
        dialog.GetDlgItemText(CPenSizeDlg::kPenSizeEdit, shown);
        EXPECT_STREQ(shown.GetString(), c.shown);
    }
}

}  // namespace measurement_exchange_tests
