// What the text objects ask of the program's main frame: the refresh of its text format bar and
// paragraph styles panel after the format at the caret changed. The application registers it
// when it starts; without it (tests, tools) there are no panels to refresh.
#pragma once

class CTextPanelServices {
public:
    virtual ~CTextPanelServices() = default;

    static void Register(CTextPanelServices* pServices);
    // The registered services, else null.
    static CTextPanelServices* Find();

    virtual void UpdateTextPanels() = 0;
};
