#pragma once
// The info screen: credits the maker and ends the program.
// It fills a progress bar in its status line while the slogan scrolls past,
// and ends the program 151 ticks after it opened.

#include "platform/forms/form.h"

namespace platform {
class Announcer;
class Label;
class ProgressBar;
class StatusBar;
class Timer;
}  // namespace platform

namespace shell {

class frminfo : public platform::Form {
    Q_OBJECT
public:
    // Ticks of 75 ms before the program ends; the next tick ends it.
    static constexpr int kTicks = 150;
    // The tick on which a listener is told goodbye: long enough before the
    // end for a screen reader to read it from the program.
    static constexpr int kGoodbyeTick = kTicks - 20;

    frminfo();

    void Form_Load() override;
    void Form_Activate() override;
    void Timer1_Timer();

    int tickCount() const { return tickCount_; }

private:
    void EmbedProgressBar(bool embed);

    int tickCount_ = 0;
    platform::Label& lblgeld_;
    platform::ProgressBar& ProgressBar1_;
    platform::StatusBar& StatusBar1_;
    platform::Timer& Timer1_;
    platform::Announcer* announcer_;  // owned by the window
};

}  // namespace shell
