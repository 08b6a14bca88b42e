// Ids of the dialog tests' resource script.
#define IDD_DDX_TEST 5000
#define IDC_DDX_INT 5001
#define IDC_DDX_DOUBLE 5002
#define IDC_DDX_NAME 5003
#define IDC_DDX_CHECK 5004
#define IDC_DDX_RADIO1 5005
#define IDC_DDX_RADIO2 5006
#define IDC_DDX_COMBO 5007
#define IDC_DDX_LIST 5008
