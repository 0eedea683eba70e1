#pragma once

// Where a user finds things in the program's windows: window names as the
// X server has them, and points inside controls in each window's own
// coordinates (the middle of a button, a spot inside a text field), taken
// from the windows' fixed designs.

#include <QPoint>
#include <QSize>
#include <QString>

namespace velarin::testing::layout {

using namespace Qt::StringLiterals;

// Window names. The main window and the message boxes carry the
// application title, the program's file name.
inline const QString kApplicationTitle = u"Velarin"_s;
inline const QString kTestWindow = u"TestWin"_s;
inline const QString kResultsWindow = u"LoveRes"_s;
inline const QString kAboutWindow = u"О программе"_s;
inline const QString kSponsorWindow = u"VelarinInfo"_s;

// Main window, 511 x 361, cut to a rounded rectangle 491 x 341.
inline constexpr QSize kMainSize{511, 361};
inline constexpr QPoint kInfoButton{132, 264};  // middle of the left disc
inline constexpr QPoint kStartButton{364, 264};  // middle of the right disc
inline constexpr QPoint kExitSwitch{441, 46};  // middle of the switch
// Inside the information button's square, outside its ellipse (7, 5)-(99, 92).
inline constexpr QPoint kInfoButtonCorner{80 + 3, 216 + 3};

// Test window, 708 x 539.
inline constexpr QSize kTestSize{708, 539};
inline constexpr QPoint kResultsButton{192, 404};
inline constexpr QPoint kAboutButton{348, 404};
inline constexpr QPoint kTestExitButton{501, 404};
inline constexpr QPoint kDetectorCard{444, 480};
inline constexpr QPoint kSiteCard{244, 480};
// The check list: its top-left corner in the window (the panel at 40, 64,
// its 2-px edge, the list at 24, 64 inside), its own 2-px edge, 20-px
// rows, a 15-px check column at the left of each.
inline constexpr QPoint kListOrigin{40 + 2 + 24 + 2, 64 + 2 + 64 + 2};
inline constexpr int kRowHeight = 20;
inline constexpr int kWholeRowsInView = 10;
inline constexpr int kCheckColumnMiddle = 7;
inline constexpr int kRowTextX = 15 + 2 + 40;  // a little way into the text

// Results window, 579 x 501; the panel's inside starts at (42, 58).
inline constexpr QSize kResultsSize{579, 501};
inline constexpr QPoint kCorrectField{42 + 272 + 88, 58 + 32 + 12};
inline constexpr QPoint kIncorrectField{42 + 272 + 88, 58 + 72 + 12};
inline constexpr QPoint kScoreField{42 + 272 + 88, 58 + 112 + 12};
inline constexpr QPoint kGradeField{42 + 272 + 88, 58 + 152 + 10};
inline constexpr QPoint kNameField{42 + 56 + 32, 58 + 224 + 10};
inline constexpr QPoint kAgeField{42 + 192 + 12, 58 + 224 + 10};
inline constexpr QPoint kSexField{42 + 256 + 16, 58 + 224 + 10};
inline constexpr QPoint kJobField{42 + 376 + 44, 58 + 224 + 10};
inline constexpr QPoint kConsultationButton{284, 436};
inline constexpr QPoint kSaveButton{148, 356};
inline constexpr QPoint kHelpButton{288, 356};
inline constexpr QPoint kResultsExitButton{424, 356};

// About window: client area 311 x 243, its outer frame's top-left corner
// at (245, 155).
inline constexpr QPoint kAboutPosition{245, 155};
inline constexpr QPoint kAboutOkButton{149, 220};
inline constexpr QPoint kDeveloperLabel{100, 160};

// Error box: its text starts beside the stop icon (the box's 12-px margin,
// the 32-px icon, 12 px between), the first line 18 px down.
inline constexpr QPoint kErrorTextStart{12 + 32 + 12 + 1, 18};

// Sponsor information window, client area 536 x 349.
inline constexpr QSize kSponsorSize{536, 349};
inline constexpr QPoint kShopButton{108, 312};
inline constexpr QPoint kLeaveButton{268, 312};
inline constexpr QPoint kEarnButton{428, 312};

// The point of a visible row (0 = the top one) in the window.
inline constexpr QPoint checkBoxOfRow(int row)
{
    return kListOrigin + QPoint(kCheckColumnMiddle, row * kRowHeight + kRowHeight / 2);
}
inline constexpr QPoint textOfRow(int row)
{
    return kListOrigin + QPoint(kRowTextX, row * kRowHeight + kRowHeight / 2);
}

}  // namespace velarin::testing::layout
