#include "shell/frminfo.h"

#include "platform/accessibility/announcer.h"
#include "platform/forms/forms.h"
#include "platform/forms/programend.h"
#include "platform/controls/label.h"
#include "platform/controls/progressbar.h"
#include "platform/desktop/screen.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/timer.h"
#include "shell/centring.h"
#include "windows/shell_windows.h"

#include <cmath>

namespace shell {

using platform::Forms;
using platform::ProgressBar;
using platform::roundHalfEven;
using platform::Screen;
using platform::StatusBar;
using platform::Timer;

namespace {
constexpr int kSloganPanel = 1;
constexpr int kProgressPart = 1;  // the second panel, counted from 0
}  // namespace

frminfo::frminfo()
    : Form(frminfoDefinition()),
      lblgeld_(control<platform::Label>("lblgeld")),
      ProgressBar1_(control<ProgressBar>("ProgressBar1")),
      StatusBar1_(control<StatusBar>("StatusBar1")),
      Timer1_(control<Timer>("Timer1")),
      announcer_(new platform::Announcer(this))
{
    Timer1_.setTickHandler([this] { Timer1_Timer(); });
}

void frminfo::Form_Load()
{
    lblgeld_.setCaption(
        QStringLiteral(" Sinds mijn 60ste verjaardag is de software gratis\r\n via leerportaal.example "));
    auto& bar = ProgressBar1_;
    bar.setMinimum(0);
    bar.setMaximum(kTicks);
    EmbedProgressBar(true);
    Timer1_.setEnabled(true);
    auto& status = StatusBar1_;
    status.setPanelText(kSloganPanel, QStringLiteral("Lindeboom,educatieve software voor de basisschool"));
    // Empty, so that the first tick pads the slogan afresh.
    status.setPanelTag(kSloganPanel, QString());
    centreInFrame(*this);
    // The countdown shows only as a bar; a listener is told what it means.
    const int seconds = int(std::lround((kTicks + 1) * Timer1_.interval() / 1000.0));
    announcer_->announce(QStringLiteral("Het programma stopt over %1 seconden.").arg(seconds));
}

// Leaves tickCount_ alone: coming back to the window never restarts the
// countdown.
void frminfo::Form_Activate()
{
    auto& bar = ProgressBar1_;
    bar.setMinimum(0);
    bar.setMaximum(kTicks);
    EmbedProgressBar(true);
    Timer1_.setEnabled(true);
}

void frminfo::EmbedProgressBar(bool embed)
{
    auto& bar = ProgressBar1_;
    if (!embed) {
        bar.setParentWidget(this);
        bar.setVisible(false);
        return;
    }
    auto& status = StatusBar1_;
    // Edges as the status bar reports them, right and bottom exclusive; all
    // zero when it has no second panel.
    double left = 0, top = 0, right = 0, bottom = 0;
    if (const std::optional<QRect> panel = status.panelRect(kProgressPart)) {
        left = panel->x();
        top = panel->y();
        right = panel->x() + panel->width();
        bottom = panel->y() + panel->height();
    }
    top = roundHalfEven(top * Screen::TwipsPerPixelY());
    left = roundHalfEven(left * Screen::TwipsPerPixelX());
    const double height = roundHalfEven(bottom * Screen::TwipsPerPixelY() - top);
    const double width = roundHalfEven(right * Screen::TwipsPerPixelX() - left);
    bar.setParentWidget(&status);
    bar.setTwipsGeometry(left, top, width, height);
    bar.setVisible(true);
    bar.setClampedValue(0);
}

void frminfo::Timer1_Timer()
{
    auto& status = StatusBar1_;
    if (status.panel(kSloganPanel).tag.isEmpty()) {
        // The slogan starts just beyond the panel's right edge. The blank is
        // measured in the window's font, not the status bar's.
        const auto blanks = qsizetype(
            roundHalfEven(status.panel(kSloganPanel).width / textWidth(QStringLiteral(" "))));
        const QString padded = QString(blanks, QLatin1Char(' ')) + status.panel(kSloganPanel).text;
        status.setPanelTag(kSloganPanel, padded);
        status.setPanelText(kSloganPanel, padded);
    }
    const QString text = status.panel(kSloganPanel).text;
    status.setPanelText(kSloganPanel, text.isEmpty() ? status.panel(kSloganPanel).tag : text.mid(1));

    ++tickCount_;
    if (tickCount_ == kGoodbyeTick)
        announcer_->announce(QStringLiteral("Tot ziens! Het programma stopt nu."));
    if (tickCount_ > kTicks) {
        Timer1_.setEnabled(false);
        EmbedProgressBar(false);
        tickCount_ = 0;
        Forms::instance().hide(Name());
        platform::ProgramEnd::end();
        return;
    }
    ProgressBar1_.setClampedValue(tickCount_);
}

}  // namespace shell
