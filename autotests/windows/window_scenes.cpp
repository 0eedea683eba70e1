#include "autotests/windows/window_scenes.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "app/look/check_list.h"
#include "app/look/picture_button.h"
#include "app/shell/messages.h"
#include "app/window_set.h"
#include "autotests/support/controls.h"
#include "info/about_velarin.h"
#include "info/velarin_info.h"
#include "results/love_res.h"
#include "test/test_win.h"

using namespace Qt::StringLiterals;

namespace velarin::testing {

bool onScreenAndActive(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window)) {
        qWarning("%s was never exposed", qPrintable(window->objectName()));
        return false;
    }
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) {
        qWarning("%s never became active", qPrintable(window->objectName()));
        return false;
    }
    return true;
}

namespace {

// Shows the window as its modal showing would (placed, first control
// focused), without the modal loop, ready for keys and clicks.
void showReady(QWidget *window)
{
    window->show();
    onScreenAndActive(window);
}

void showAndShoot(QWidget *window, const Shoot &shoot)
{
    showReady(window);
    shoot(window);
}

// The left button held down on the control, as in the middle of a click;
// released off it afterwards, so that nothing is clicked.
void shootHeld(QWidget *window, const char *name, const Shoot &shoot)
{
    showReady(window);
    QWidget *held = controlOf(window, name);
    QTest::mousePress(held, Qt::LeftButton, {}, held->rect().center());
    shoot(window);
    QTest::mouseRelease(held, Qt::LeftButton, {}, QPoint(held->width() + 40, held->height() + 40));
}

// Takes the next modal window or box once it is up, then closes it.
void shootWhenModal(const Shoot &shoot)
{
    QTimer::singleShot(0, qApp, [shoot] {
        QPointer<QWidget> shown = QApplication::activeModalWidget();
        if (!shown)
            return;
        shoot(shown);
        if (auto *dialog = qobject_cast<QDialog *>(shown.data()))
            dialog->done(0);
    });
}

void disable(QWidget *window, const QList<const char *> &names)
{
    for (const char *name : names)
        controlOf(window, name)->setEnabled(false);
}

// The five windows first as they open, then in the states a user brings
// about; the two boxes as the program shows them.
const Scene kScenes[] = {
    // The focused information button shows its dotted ring.
    {"main-first-shown", [](const Shoot &shoot) { showAndShoot(windows().Form1, shoot); }},
    {"main-start-pressed", [](const Shoot &shoot) { shootHeld(windows().Form1, "BitBtn2", shoot); }},
    // A picture without a disabled cell, greyed.
    {"main-start-disabled",
     [](const Shoot &shoot) {
         disable(windows().Form1, {"BitBtn2"});
         showAndShoot(windows().Form1, shoot);
     }},
    {"main-switch-held", [](const Shoot &shoot) { shootHeld(windows().Form1, "RxSwitch1", shoot); }},

    {"sponsor-first-shown", [](const Shoot &shoot) { showAndShoot(windows().VelarinInfo, shoot); }},
    {"sponsor-leave-pressed", [](const Shoot &shoot) { shootHeld(windows().VelarinInfo, "BitBtn3", shoot); }},
    // The standard pictures' disabled cells and embossed captions.
    {"sponsor-buttons-disabled",
     [](const Shoot &shoot) {
         disable(windows().VelarinInfo, {"BitBtn1", "BitBtn2", "BitBtn3"});
         showAndShoot(windows().VelarinInfo, shoot);
     }},

    {"test-first-shown", [](const Shoot &shoot) { showAndShoot(windows().TestWin, shoot); }},
    // Three boxes ticked with the mouse, then another row selected by its text.
    {"test-rows-ticked",
     [](const Shoot &shoot) {
         TTestWin *test = windows().TestWin;
         showReady(test);
         auto *list = controlOf<CheckList>(test, "CheckListBox1");
         for (int row : {0, 2, 5})
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->checkBoxRect(row).center());
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
         shoot(test);
     }},
    // The last row reached with the keyboard and ticked with the space bar.
    {"test-list-at-end",
     [](const Shoot &shoot) {
         TTestWin *test = windows().TestWin;
         showReady(test);
         auto *list = controlOf<CheckList>(test, "CheckListBox1");
         QTest::keyClick(list, Qt::Key_End);
         QTest::keyClick(list, Qt::Key_Space);
         shoot(test);
     }},
    // A focused text button: only it keeps the default frame.
    {"test-about-focused",
     [](const Shoot &shoot) {
         TTestWin *test = windows().TestWin;
         showReady(test);
         controlOf(test, "BitBtn2")->setFocus();
         shoot(test);
     }},
    {"test-results-pressed", [](const Shoot &shoot) { shootHeld(windows().TestWin, "BitBtn1", shoot); }},

    {"results-first-shown", [](const Shoot &shoot) { showAndShoot(windows().LoveRes, shoot); }},
    // Every statement ticked and the results asked for, the personal data typed.
    {"results-filled",
     [](const Shoot &shoot) {
         auto *list = controlOf<CheckList>(windows().TestWin, "CheckListBox1");
         for (int row = 0; row < list->count(); ++row)
             list->setChecked(row, true);
         TLoveRes *results = windows().LoveRes;
         controlOf<QLineEdit>(results, "Edit5")->setText(u"Анна"_s);
         controlOf<QLineEdit>(results, "Edit6")->setText(u"25"_s);
         controlOf<QLineEdit>(results, "Edit7")->setText(u"ж"_s);
         controlOf<QLineEdit>(results, "Edit8")->setText(u"врач"_s);
         shootWhenModal(shoot);
         controlOf<PictureButton>(windows().TestWin, "BitBtn1")->click();
     }},
    {"results-save-pressed", [](const Shoot &shoot) { shootHeld(windows().LoveRes, "BitBtn2", shoot); }},
    {"results-buttons-disabled",
     [](const Shoot &shoot) {
         disable(windows().LoveRes, {"BitBtn2", "BitBtn3", "BitBtn4"});
         showAndShoot(windows().LoveRes, shoot);
     }},

    {"about-first-shown", [](const Shoot &shoot) { showAndShoot(windows().AboutVelarin, shoot); }},
    {"about-ok-pressed", [](const Shoot &shoot) { shootHeld(windows().AboutVelarin, "BitBtn1", shoot); }},

    // The results window's help, a message long enough to wrap.
    {"information-message",
     [](const Shoot &shoot) {
         shootWhenModal(shoot);
         controlOf<PictureButton>(windows().LoveRes, "BitBtn3")->click();
     }},
    {"error-box",
     [](const Shoot &shoot) {
         shootWhenModal(shoot);
         showError(u"Cannot create file /opt/velarin/Анна.lst"_s);
     }},
};

// the dark scheme's selection
// colour is the default one's, and the main window shows no other colour
// of the scheme until a button of it is disabled.
const SchemeScenes kSchemeScenes[] = {
    {"dark", {"main-first-shown", "main-start-pressed", "main-switch-held"}},
    {"high-contrast", {}},
};

}  // namespace

std::span<const Scene> windowScenes()
{
    return kScenes;
}

std::span<const SchemeScenes> schemeScenes()
{
    return kSchemeScenes;
}

}  // namespace velarin::testing
