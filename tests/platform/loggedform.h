#pragma once
// A window for the platform tests that writes its Load and Activate events
// into one shared log, so a test can check their order across windows.

#include "platform/forms/form.h"
#include "platform/forms/forms.h"
#include "windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

namespace testsupport {

inline QStringList& eventLog()
{
    static QStringList log;
    return log;
}

class LoggedForm : public platform::Form {
public:
    explicit LoggedForm(const platform::FormDef& def) : Form(def) {}
    void Form_Load() override { eventLog() << Name() + ".Load"; }
    void Form_Activate() override { eventLog() << Name() + ".Activate"; }
};

// Registers a window under its definition's name; the definition must
// outlive the registration (tests keep theirs in statics).
inline void registerLogged(const platform::FormDef& def)
{
    platform::Forms::instance().registerForm(QString::fromLatin1(def.name),
                                         [&def] { return new LoggedForm(def); });
}

// Unloads every window and lets Qt delete them, so the next test starts clean.
inline void unloadEverything()
{
    testsupport::unloadEveryWindow();
    eventLog().clear();
}

}  // namespace testsupport
