#pragma once
// The numbers of the program's resources and of the window's controls, shared by Menzar.rc and the
// window (and by the window test, which finds the controls by them).

#define IDI_MENZAR 1
#define IDI_HELPIMAGE 2

#define IDC_TOOLBAR1 100
#define IDC_TOOLBUTTON1 101
#define IDC_CONVFAMILIES 102
#define IDC_CONVVALUE 103
#define IDC_CONVVALUEINCDEC 104
#define IDC_CONVTYPES 105
#define IDC_CONVRESULTS 106
#define IDC_STATUSBAR1 107
#define IDC_GOTORESULTS 108 // Alt+R: Tab skips the results; this key reaches them
#define IDC_TOOLBUTTON2 109

// Ctrl+F opens the find line over the window: its query box and the units it lists.
#define IDC_FIND 120
#define IDC_FINDQUERY 121
#define IDC_FINDMATCHES 122
