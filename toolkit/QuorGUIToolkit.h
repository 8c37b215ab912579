#pragma once

// Stand-ins for the host toolkit's widget classes. The skin's sheets select
// them by class name ("QuorGUIToolkit--CPushButton") and reach their parts
// through the Qt class each one stands on, so every stand-in derives from the
// Qt widget whose sub-controls and states its rules use; each class's
// declaration in its family's header is the one record of that choice. The
// classes add only what the sheets test or set and the children the rules
// reach by object name, spelled as the host spells them.
//
// Each widget family's stand-ins live in a header of their own,
// toolkit/<Family>.h, with toolkit/<Family>.cpp where they have code; this
// header includes them all, and the gallery and the tests include only this
// one.

#include "BaseWidgets.h"
#include "Buttons.h"
#include "HostPictures.h"
#include "TextEntry.h"
#include "ComboSpinBoxes.h"
#include "Calendars.h"
#include "CheckBoxes.h"
#include "ItemViews.h"
#include "Menus.h"
#include "Dialogs.h"
#include "Bars.h"
#include "Tabs.h"
#include "ToolBoxes.h"
#include "Sliders.h"
#include "TimeSlider.h"
#include "Schedule.h"
#include "MultiPageTableView.h"
