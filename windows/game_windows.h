#pragma once
// The design of the three game windows: coins and banknotes together
// (frmMemory), coins (frmmunten) and banknotes (frmbiljet).

#include "platform/forms/formdef.h"

const platform::FormDef& frmMemoryDefinition();
const platform::FormDef& frmmuntenDefinition();
const platform::FormDef& frmbiljetDefinition();
