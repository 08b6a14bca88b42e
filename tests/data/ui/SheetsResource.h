// Ids of the control and property-sheet tests' resource script.
#define IDD_OWNERDRAW_TEST 5100
#define IDC_OD_LIST 5101
#define IDC_OD_COMBO 5102
#define IDD_COMMON_CONTROLS 5110
#define IDC_SPIN_EDIT 5111
#define IDC_SPIN 5112
#define IDC_SLIDER 5113
#define IDC_PROGRESS 5114
#define IDC_TABS 5115
#define IDD_PAGE_GENERAL 5120
#define IDC_PAGE_COUNT 5121
#define IDD_PAGE_DETAILS 5130
#define IDC_PAGE_NAME 5131
