#pragma once
// The main window.
// The frame that holds the welcome window, the chooser and the info screen,
// with the menu "OPENEN " > "&Basis".

#include "platform/forms/form.h"

namespace shell {

class MDIForm2 : public platform::Form {
    Q_OBJECT
public:
    MDIForm2();

    void Form_Load() override { MDIForm_Load(); }
    void MDIForm_Load();
    void aftrek2_Click();
};

}  // namespace shell
