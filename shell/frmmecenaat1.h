#pragma once
// The welcome window.
// It names the maker and leads to the game chooser.

#include "platform/forms/form.h"

namespace shell {

class frmmecenaat1 : public platform::Form {
    Q_OBJECT
public:
    frmmecenaat1();

    void Form_Load() override;
    void Form_Activate() override;
    void cmdkombinnen_Click();
};

}  // namespace shell
