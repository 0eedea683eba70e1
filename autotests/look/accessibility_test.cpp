// What assistive technologies learn of the look kit's controls through
// Qt's accessibility: roles, names from captions, states, and pressing a
// control the way a screen reader does.

#include "app/look/accessibility.h"
#include "app/look/check_list.h"
#include "app/look/exit_switch.h"
#include "app/look/fonts.h"
#include "app/look/framed_panel.h"
#include "app/look/gradient_background.h"
#include "app/look/picture_button.h"
#include "app/look/separator.h"
#include "app/look/shadow_label.h"
#include "app/look/text_label.h"
#include "app/shell/messages.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace velarin;
using namespace Qt::StringLiterals;

namespace {

// Looks at widgets as a screen reader would: each test builds a control, asks Qt for its
// accessible interface through this helper and compares role, name and state, or triggers an
// action and watches the control's signals. The set-up slot must run first, since Qt keeps the
// interface it has once made for an object. Interfaces are often held while the widget changes,
// which checks that they answer from its present state. The last two tests turn to message boxes,
// one of them read while it is open.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The interface of the first child of `parent` whose name is `name`.
QAccessibleInterface *childNamed(QAccessibleInterface *parent, const QString &name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        // Qt may return null for a child, hence the check before its name is read. The search
        // covers direct children and needs the exact name; if two share it, the first wins.
        if (QAccessibleInterface *child = parent->child(i); child && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

}  // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void captionsBecomeOneLineNames_data();
    void captionsBecomeOneLineNames();
    void pictureButtonIsAPushButton();
    void pressingAPictureButtonClicksIt();
    void exitSwitchIsACheckBox();
    void pressingTheExitSwitchFlipsAndClicks();
    void checkListRowsAreCheckBoxes();
    void decorationAndLabels();
    void clickableLabelIsALink();
    void fieldsAndListsTakeTheirLabelsName();
    void informationMessageReadsItsText();
    void errorBoxReadsItsText();
};

// QTest calls a slot of this name once, before the other tests. Fonts and accessibility are set up
// here, ahead of the first widget.
void AccessibilityTest::initTestCase()
{
    loadDesignFonts();
    installAccessibility();
    installAccessibility();  // a second call changes nothing
}

// Each run of line breaks and blanks around them must become one space, and at the end of the
// caption nothing. In the third row "\r\n " is three characters and leaves one space; in the row
// with an empty line four characters do.
void AccessibilityTest::captionsBecomeOneLineNames_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("one line") << u"РЕЗУЛЬТАТЫ"_s << u"РЕЗУЛЬТАТЫ"_s;
    QTest::newRow("trailing blank") << u"ОЦЕНКА ВАШИХ ЗНАНИЙ "_s << u"ОЦЕНКА ВАШИХ ЗНАНИЙ"_s;
    QTest::newRow("line break then blank") << u"ПОКИНУТЬ\r\n МОДУЛЬ"_s << u"ПОКИНУТЬ МОДУЛЬ"_s;
    QTest::newRow("blank then line break") << u"Как Вы знаете психологию \r\nромантических отношений?"_s
                                           << u"Как Вы знаете психологию романтических отношений?"_s;
    QTest::newRow("break at the end") << u"УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ Velarin v1.0 !\r\n"_s
                                      << u"УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ Velarin v1.0 !"_s;
    QTest::newRow("empty line between") << u"a\r\n\r\nb"_s << u"a b"_s;
    QTest::newRow("empty") << QString() << QString();
}

void AccessibilityTest::captionsBecomeOneLineNames()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(accessibleCaption(caption), name);
}

void AccessibilityTest::pictureButtonIsAPushButton()
{
    // The window owns the buttons made with it as parent and deletes them when it goes out of
    // scope.
    QWidget window;
    auto *captioned = new PictureButton(&window);
    captioned->setCaption(u"ПРОДАЖА ПОРТАТИВНОЙ\r\nТЕХНИКИ НА САЙТЕ"_s);
    captioned->setDefault(true);
    auto *pictureOnly = new PictureButton(&window);
    // A button showing just a picture has no caption to take a name from, so it relies on the name
    // set explicitly.
    pictureOnly->setAccessibleName(u"Запуск"_s);
    auto *unnamed = new PictureButton(&window);

    QAccessibleInterface *button = accessible(captioned);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), u"ПРОДАЖА ПОРТАТИВНОЙ ТЕХНИКИ НА САЙТЕ"_s);
    QVERIFY(button->state().focusable);
    QVERIFY(button->state().defaultButton);
    QVERIFY(!button->state().pressed);
    QCOMPARE(accessible(pictureOnly)->text(QAccessible::Name), u"Запуск"_s);
    QVERIFY(!accessible(pictureOnly)->state().defaultButton);
    // Nothing to go by: the name stays empty rather than made up.
    QCOMPARE(accessible(unnamed)->text(QAccessible::Name), QString());

    // The interface fetched earlier is asked again without a new query, so its state has to follow
    // the widget.
    captioned->setDown(true);
    QVERIFY(button->state().pressed);
    captioned->setDown(false);
    captioned->setEnabled(false);
    QVERIFY(button->state().disabled);
}

void AccessibilityTest::pressingAPictureButtonClicksIt()
{
    PictureButton button;
    button.setCaption(u"ВЫХОД"_s);
    QSignalSpy clicks(&button, &PictureButton::clicked);
    QAccessibleActionInterface *actions = accessible(&button)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.size(), 1);
    // The action may still be called on a disabled button, but it must not click: the count stays
    // at 1.
    button.setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.size(), 1);
}

// A check box: over AT-SPI only the role tells that it has a position.
void AccessibilityTest::exitSwitchIsACheckBox()
{
    ExitSwitch exitSwitch;
    exitSwitch.setCaption(u"ВЫХОД"_s);
    QAccessibleInterface *control = accessible(&exitSwitch);
    QVERIFY(control);
    QCOMPARE(control->role(), QAccessible::CheckBox);
    QCOMPARE(control->text(QAccessible::Name), u"ВЫХОД"_s);
    QVERIFY(control->state().checkable);
    QVERIFY(control->state().focusable);
    QVERIFY(!control->state().checked);

    // Setting the position from code must show in the state in both directions.
    exitSwitch.setOn(true);
    QVERIFY(control->state().checked);
    exitSwitch.setOn(false);
    QVERIFY(!control->state().checked);
}

// As a left click: the switch flips, then clicks.
void AccessibilityTest::pressingTheExitSwitchFlipsAndClicks()
{
    ExitSwitch exitSwitch;
    bool onWhenClicked = false;
    QSignalSpy clicks(&exitSwitch, &ExitSwitch::clicked);
    // The position is noted inside the signal, because a check after the action could not tell
    // whether the flip came before the click or after it.
    connect(&exitSwitch, &ExitSwitch::clicked, this, [&] { onWhenClicked = exitSwitch.isOn(); });
    QAccessibleActionInterface *actions = accessible(&exitSwitch)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.size(), 1);
    QVERIFY(onWhenClicked);
    QVERIFY(exitSwitch.isOn());
}

void AccessibilityTest::checkListRowsAreCheckBoxes()
{
    QWidget window;
    auto *list = new CheckList(&window);
    list->setItems({u"Первое утверждение  "_s, u"Второе"_s, u"Третье"_s});
    // Ticks the middle row alone, so a mix-up of row numbers would show against the table of
    // expected ticks below.
    list->setChecked(1, true);
    QAccessibleInterface *control = accessible(list);
    QVERIFY(control);
    QCOMPARE(control->role(), QAccessible::List);
    QCOMPARE(control->childCount(), 3);
    const bool ticked[] = {false, true, false};
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface *item = control->child(row);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::CheckBox);
        // Compared with the row's own text instead of a literal, so the name has to match what the
        // list really holds.
        QCOMPARE(item->text(QAccessible::Name), list->item(row)->text());
        QVERIFY(item->state().checkable);
        // The state is a bit-field, which QCOMPARE cannot take by reference; the cast also gives
        // both sides the same type.
        QCOMPARE(bool(item->state().checked), ticked[row]);
        QCOMPARE(item->parent()->object(), list);
        // Going from the row to its interface and back must end at the same number.
        QCOMPARE(control->indexOfChild(item), row);
        // The same row keeps the same interface, so its identity on the bus.
        QCOMPARE(control->child(row), item);
    }
    // Rows 0 to 2 exist, so 3 is the first index past the end and must give null.
    QVERIFY(!control->child(3));

    // A reader's toggle flips the row as the space bar does.
    QSignalSpy flipped(list, &CheckList::checkFlipped);
    QAccessibleActionInterface *actions = control->child(2)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    // Row 2 began unticked, so one toggle leaves it ticked, with one signal.
    QVERIFY(list->isChecked(2));
    QCOMPARE(flipped.size(), 1);

    // Fewer rows: the interfaces of the ones gone answer as gone.
    QAccessibleInterface *third = control->child(2);
    list->setItems({u"Одно"_s});
    QCOMPARE(control->childCount(), 1);
    // The pointer is used after its row is gone, so the interface has to outlive the row and
    // report itself invalid.
    QVERIFY(!third->isValid());
    QCOMPARE(control->child(0)->text(QAccessible::Name), u"Одно"_s);
}

void AccessibilityTest::decorationAndLabels()
{
    QWidget window;
    // The order of creation matters: children are numbered in it, which makes the panel number 2
    // of the four further down.
    auto *background = new GradientBackground(&window);
    auto *separator = new Separator(&window);
    auto *panel = new FramedPanel(&window);
    auto *title = new ShadowLabel(u"УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ\r\nVelarin v1.0 !\r\n"_s, &window);

    QCOMPARE(accessible(background)->role(), QAccessible::Whitespace);
    QCOMPARE(accessible(separator)->role(), QAccessible::Separator);
    QCOMPARE(accessible(panel)->role(), QAccessible::Grouping);
    QCOMPARE(accessible(title)->role(), QAccessible::StaticText);
    QCOMPARE(accessible(title)->text(QAccessible::Name), u"УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ Velarin v1.0 !"_s);
    // The casts give the list one element type; without them the two widget classes would not fit
    // the loop.
    for (QWidget *decoration : {static_cast<QWidget *>(background), static_cast<QWidget *>(separator)})
        QVERIFY(!accessible(decoration)->state().focusable);

    // All of them hang in the window's tree, the panel's controls under it.
    auto *inPanel = new PictureButton(panel->client());
    // This button hangs under the panel's client area, not the window, so the window still counts
    // four children.
    inPanel->setCaption(u"OK"_s);
    QAccessibleInterface *root = accessible(&window);
    QCOMPARE(root->childCount(), 4);
    QCOMPARE(root->indexOfChild(accessible(panel)), 2);
    // The client area is itself a child of the panel, so the button is found two levels below the
    // window's child.
    QAccessibleInterface *client = accessible(panel)->child(0);
    QVERIFY(client);
    QVERIFY(childNamed(client, u"OK"_s));
}

void AccessibilityTest::clickableLabelIsALink()
{
    TextLabel plain;
    plain.setCaption(u"Программа для определения знаний \r\nв области"_s);
    QCOMPARE(accessible(&plain)->role(), QAccessible::StaticText);
    QCOMPARE(accessible(&plain)->text(QAccessible::Name), u"Программа для определения знаний в области"_s);

    TextLabel link;
    link.setCaption(u"Разработчик - Drumwell Russia."_s);
    QAccessibleInterface *control = accessible(&link);
    // Nothing is connected to the label's click yet, so it reads as plain text. The role is worked
    // out at each query: the same interface answers differently once the spy below is connected.
    QCOMPARE(control->role(), QAccessible::StaticText);
    QSignalSpy clicks(&link, &TextLabel::clicked);  // now something answers its clicks
    QCOMPARE(control->role(), QAccessible::Link);
    QAccessibleActionInterface *actions = control->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.size(), 1);
}

void AccessibilityTest::fieldsAndListsTakeTheirLabelsName()
{
    QWidget window;
    auto *caption = new QLabel(u"Как Вы знаете психологию \nромантических отношений?"_s, &window);
    auto *field = new QLineEdit(&window);
    field->setReadOnly(true);
    field->setText(u"ПЛОХО"_s);
    // One call has to do two things: make the field the label's buddy and give it the label's text
    // as a one-line name.
    nameAfterLabel(field, caption);
    QCOMPARE(caption->buddy(), field);
    QAccessibleInterface *control = accessible(field);
    // The role stays that of an editable field even when it is read-only; the state checked below
    // carries that difference.
    QCOMPARE(control->role(), QAccessible::EditableText);
    QCOMPARE(control->text(QAccessible::Name), u"Как Вы знаете психологию романтических отношений?"_s);
    QCOMPARE(control->text(QAccessible::Value), u"ПЛОХО"_s);
    QVERIFY(control->state().readOnly);
    // Readers learn which label belongs to the field.
    const auto labels = control->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    // Each relation is a pair whose first half is the related interface, here the label itself.
    QCOMPARE(labels.first().first->object(), caption);
}

void AccessibilityTest::informationMessageReadsItsText()
{
    const QString text = u"Если Вы уже вошли в сеть Интернет, то нажмите OК."_s;
    // The box is never shown; its interface can be read all the same.
    MessageBox box(text, MessageBox::Icon::None);
    QAccessibleInterface *alert = accessible(&box);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    // The text is offered as value and as description, and once more as a static text child, so it
    // can be reached in each of these ways.
    QCOMPARE(alert->text(QAccessible::Value), text);
    QCOMPARE(alert->text(QAccessible::Description), text);
    QVERIFY(childNamed(alert, text));
    QCOMPARE(childNamed(alert, text)->role(), QAccessible::StaticText);
    QAccessibleInterface *ok = childNamed(alert, u"OK"_s);
    QVERIFY(ok);
    QCOMPARE(ok->role(), QAccessible::Button);
}

// The box as showError shows it.
void AccessibilityTest::errorBoxReadsItsText()
{
    const QString text = u"Cannot create file /home/анна/Velarin/a/b.lst"_s;
    auto read = std::make_shared<QString>();
    // Starts as no role: if the timer finds no message box, the comparison at the end fails
    // instead of reading through a null pointer.
    auto role = std::make_shared<QAccessible::Role>(QAccessible::NoRole);
    // Has to be queued before showError, which does not return while the box is open; the timer
    // then fires inside the box's own event loop. The lambda holds shared copies of the results,
    // so they live as long as it does.
    QTimer::singleShot(0, this, [read, role] {
        auto *box = qobject_cast<MessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *role = accessible(box)->role();
        *read = accessible(box)->text(QAccessible::Value);
        // Closes the box from inside, which lets showError return and the checks run.
        box->done(0);
    });
    showError(text);
    QCOMPARE(*role, QAccessible::AlertMessage);
    // The expected value is what errorBoxText makes of the message, not the bare message.
    QCOMPARE(*read, errorBoxText(text));
}

// Widgets need a full application object, which this macro makes before it runs the slots.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
