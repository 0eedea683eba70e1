/*
 * Sends keys to a small dialog and checks which of its picture buttons they press. Each test
 * builds its own KeyDialog, whose buttons add their names to `pressed` when clicked; the tests
 * compare that list, in order, with what they expect. The table-driven test covers single keys for
 * different focus, disabled and cancel settings, and the others cover the text field's own Enter,
 * two open windows and a dialog run with exec(). Those that set the focus on a dialog they have
 * not run with exec() first wait until its window is active.
 */
#include "app/look/check_list.h"
#include "app/look/dialog_keys.h"
#include "app/look/picture_button.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using velarin::PictureButton;

namespace {

// A dialog with a list, a text field and picture buttons created in the
// order plain, first, second (both default), then cancel; the tab order
// puts second before first, so only the creation order can pick first.
struct KeyDialog
{
    // Declared first, because the initialisers below pass its address as the parent. It owns the
    // list, the field and the buttons, so the raw pointers need no deleting.
    QDialog dialog;
    velarin::CheckList *list = new velarin::CheckList(&dialog);
    QLineEdit *field = new QLineEdit(&dialog);
    QList<PictureButton *> buttons;
    // Object names of the clicked buttons, in the order of the clicks.
    QStringList pressed;

    // With a flag off the buttons still exist under the same names; only their default or cancel
    // role is missing.
    explicit KeyDialog(bool withDefaults = true, bool withCancel = true)
    {
        auto *layout = new QVBoxLayout(&dialog);
        list->setItems({u"один"_s, u"два"_s});
        layout->addWidget(list);
        layout->addWidget(field);
        for (const QString &name : {u"plain"_s, u"first"_s, u"second"_s, u"cancel"_s}) {
            auto *button = new PictureButton(&dialog);
            button->setObjectName(name);
            button->setCaption(name);
            button->setDefault(withDefaults && (name == u"first"_s || name == u"second"_s));
            button->setCancel(withCancel && name == u"cancel"_s);
            // `name` is captured by value, since the loop's reference is gone by the time a button
            // is clicked.
            QObject::connect(button, &PictureButton::clicked, &dialog, [this, name] { pressed.append(name); });
            layout->addWidget(button);
            buttons.append(button);
        }
        // Each call puts its second widget right after its first, so the calls have to follow the
        // chain: list, field, second, first.
        QWidget::setTabOrder(list, field);
        QWidget::setTabOrder(field, button(u"second"_s));
        QWidget::setTabOrder(button(u"second"_s), button(u"first"_s));
        // Called once, while the roles may still change: escapeEndsExecOnlyThroughCancelButton()
        // makes a button the cancel button after this and expects Escape to find it.
        velarin::installDialogKeys(&dialog);
        dialog.show();
        dialog.activateWindow();
    }

    // Looks the button up by object name, so it works only after the constructor's loop has named
    // the buttons; an unknown name gives null.
    PictureButton *button(const QString &name) const { return dialog.findChild<PictureButton *>(name); }
    // The list and the field have no object names and are matched here; any other name is taken
    // for a button's.
    QWidget *widget(const QString &name) const
    {
        if (name == u"list"_s)
            return list;
        if (name == u"field"_s)
            return field;
        return button(name);
    }
};

}  // namespace

class DialogKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void enterWithoutDefaultReachesTheField();
    void onlyTheKeysOfItsOwnWindow();
    void escapeEndsExecOnlyThroughCancelButton();
};

void DialogKeysTest::keys_data()
{
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("withCancel");
    // Name of the button to disable before the key is sent; empty leaves all of them enabled.
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QStringList>("pressed");

    const QStringList none;
    QTest::newRow("Enter in the list: first default by creation")
        << u"list"_s << int(Qt::Key_Return) << true << QString() << QStringList{u"first"_s};
    QTest::newRow("keypad Enter in a text field")
        << u"field"_s << int(Qt::Key_Enter) << true << QString() << QStringList{u"first"_s};
    QTest::newRow("Enter on a plain button presses it")
        << u"plain"_s << int(Qt::Key_Return) << true << QString() << QStringList{u"plain"_s};
    QTest::newRow("Enter on the second default presses it")
        << u"second"_s << int(Qt::Key_Return) << true << QString() << QStringList{u"second"_s};
    QTest::newRow("Enter skips a disabled default")
        << u"list"_s << int(Qt::Key_Return) << true << u"first"_s << QStringList{u"second"_s};
    QTest::newRow("Escape presses the cancel button")
        << u"list"_s << int(Qt::Key_Escape) << true << QString() << QStringList{u"cancel"_s};
    QTest::newRow("Escape on another button too")
        << u"plain"_s << int(Qt::Key_Escape) << true << QString() << QStringList{u"cancel"_s};
    QTest::newRow("Escape without cancel button does nothing")
        << u"field"_s << int(Qt::Key_Escape) << false << QString() << none;
    // A disabled cancel button must not let Escape fall through to QDialog's own reject(), which
    // would close the dialog; keys() checks that as well.
    QTest::newRow("Escape with the cancel button disabled")
        << u"list"_s << int(Qt::Key_Escape) << true << u"cancel"_s << none;
    QTest::newRow("space on a focused button presses it")
        << u"plain"_s << int(Qt::Key_Space) << true << QString() << QStringList{u"plain"_s};
    QTest::newRow("space in the list presses nothing") << u"list"_s << int(Qt::Key_Space) << true << QString() << none;
}

void DialogKeysTest::keys()
{
    QFETCH(QString, focusOn);
    QFETCH(int, key);
    QFETCH(bool, withCancel);
    QFETCH(QString, disabled);
    QFETCH(QStringList, pressed);

    KeyDialog d(true, withCancel);
    QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
    if (!disabled.isEmpty())
        d.button(disabled)->setEnabled(false);
    QWidget *target = d.widget(focusOn);
    target->setFocus();
    // Fails early if the widget did not take the focus, as a key sent then would test another
    // case.
    QVERIFY(target->hasFocus());
    QSignalSpy finished(&d.dialog, &QDialog::finished);

    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(d.pressed, pressed);
    // The dialog's own Enter and Escape handling never ends it.
    QCOMPARE(finished.count(), 0);
    QVERIFY(d.dialog.isVisible());
}

void DialogKeysTest::enterWithoutDefaultReachesTheField()
{
    // No button has a role here, so Enter has to reach the line edit, which emits returnPressed
    // exactly once.
    KeyDialog d(false, false);
    QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
    d.field->setFocus();
    QSignalSpy returnPressed(d.field, &QLineEdit::returnPressed);
    QTest::keyClick(d.field, Qt::Key_Return);
    QVERIFY(d.pressed.isEmpty());
    QCOMPARE(returnPressed.count(), 1);
    QVERIFY(d.dialog.isVisible());
}

void DialogKeysTest::onlyTheKeysOfItsOwnWindow()
{
    // Both dialogs have the key handling installed and are visible at once. A handler that took
    // keys from any window would also add names to back.pressed.
    KeyDialog back;
    KeyDialog front;
    QVERIFY(QTest::qWaitForWindowActive(&front.dialog));
    front.list->setFocus();
    QTest::keyClick(front.list, Qt::Key_Return);
    QTest::keyClick(front.list, Qt::Key_Escape);
    QCOMPARE(front.pressed, (QStringList{u"first"_s, u"cancel"_s}));
    QVERIFY(back.pressed.isEmpty());
}

// Shown with exec(), Escape ends the dialog only through its cancel
// button, with that button's modal result; before the cancel button
// exists, it does nothing.
void DialogKeysTest::escapeEndsExecOnlyThroughCancelButton()
{
    KeyDialog d(true, false);
    PictureButton *leave = d.button(u"cancel"_s);
    leave->setModalResult(PictureButton::mrOk);
    // The constructor has already shown the dialog; hidden first, it is shown afresh, as a modal
    // one, by exec().
    d.dialog.hide();

    bool stillOpenAfterFirstEscape = false;
    // exec() blocks, so the keys are sent from a timer that fires inside its event loop. Capturing
    // locals by reference works because this function is still waiting in exec() then.
    QTimer::singleShot(0, &d.dialog, [&] {
        d.list->setFocus();
        QTest::keyClick(d.list, Qt::Key_Escape);
        stillOpenAfterFirstEscape = d.dialog.isVisible();
        leave->setCancel(true);
        QTest::keyClick(d.list, Qt::Key_Escape);
        if (d.dialog.isVisible())
            d.dialog.done(-1);  // no hanging on a fault
    });
    // If the second Escape failed, done(-1) would make exec() return -1 and this comparison fail.
    // The single "cancel" in `pressed` shows that the first Escape pressed nothing.
    QCOMPARE(d.dialog.exec(), int(PictureButton::mrOk));
    QVERIFY(stillOpenAfterFirstEscape);
    QCOMPARE(d.pressed, QStringList{u"cancel"_s});
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the declaration.
QTEST_MAIN(DialogKeysTest)
#include "dialog_keys_test.moc"
