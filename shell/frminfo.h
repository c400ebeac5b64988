#pragma once
// The info screen: credits the maker, fills a progress bar in its status line
// while the slogan scrolls past, and ends the program 151 ticks after it
// opened.

#include "platform/form.h"

namespace shell {

class frminfo : public platform::Form {
    Q_OBJECT
public:
    // Ticks of 75 ms before the program ends; the next tick ends it.
    static constexpr int kTicks = 150;

    frminfo();

    void Form_Load() override;
    void Form_Activate() override;
    void Timer1_Timer();

    int TickCount() const { return tickCount; }

private:
    void EmbedProgressBar(bool embed);

    int tickCount = 0;
};

}  // namespace shell
