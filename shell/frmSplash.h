#pragma once
// The game chooser.
// One button per game and the STOP sign that leads to the info screen. It
// stays open behind whatever it shows.

#include "platform/forms/form.h"

namespace platform {
class Label;
}

namespace shell {

class frmSplash : public platform::Form {
    Q_OBJECT
public:
    frmSplash();

    void Form_Load() override;
    void cmdplus_Click();
    void cmdmin_Click();
    void Command2_Click();
    void Command1_Click();

private:
    platform::Label& lblhulp_;
};

}  // namespace shell
