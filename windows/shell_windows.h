#pragma once
// Design values of the four shell windows: the main frame, the welcome
// screen, the game chooser and the info screen.

#include "platform/forms/formdef.h"

const platform::FormDef& MDIForm2Definition();
const platform::FormDef& frmmecenaat1Definition();
const platform::FormDef& frmSplashDefinition();
const platform::FormDef& frminfoDefinition();
