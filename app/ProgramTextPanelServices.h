// The program's main frame, as the text objects reach its text panels.
#pragma once

#include "model/TextPanelServices.h"

class CProgramTextPanelServices : public CTextPanelServices {
public:
    // Nothing while the main window is not the program's main frame.
    void UpdateTextPanels() override;
};
