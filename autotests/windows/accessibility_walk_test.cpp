// The five windows as a screen reader meets them: walking each window's
// accessible tree reaches every control a user can act on, each with a
// role that says what it is and a name to announce it by; and the names
// and states of the controls whose captions are pictures or line-broken.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "app/form1.h"
#include "app/look/accessibility.h"
#include "app/look/check_list.h"
#include "app/look/exit_switch.h"
#include "app/look/fonts.h"
#include "app/look/picture_button.h"
#include "app/look/shadow_label.h"
#include "app/shell/classic_look.h"
#include "app/window_set.h"
#include "autotests/support/controls.h"
#include "autotests/support/modal_support.h"
#include "info/about_velarin.h"
#include "info/velarin_info.h"
#include "results/love_res.h"
#include "test/statement_bank.h"
#include "test/test_win.h"

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

namespace {

// Builds the five windows once, then reads them through Qt's accessibility interfaces, the layer a
// screen reader talks to. The data-driven test checks from two sides: Walk goes down a window's
// accessible tree and gathers nodes without a name, then the widget tree is searched for controls
// that the walk never met. The tests after it pin exact names, roles and states for particular
// controls. Because the windows are shared by the whole run, a test that toggles a control or
// fills a field puts it back before it ends. Nearly all lookups go through accessible().
QAccessibleInterface *accessible(QObject *object)
{
    // Qt creates the interface on the first request and keeps it in its own cache, so callers must
    // not delete the pointer.
    return QAccessible::queryAccessibleInterface(object);
}

// Roles of things a user acts on: each needs a name to be announced by.
bool isInteractive(QAccessible::Role role)
{
    // Roles not listed fall to the default and may go unnamed, so a new kind of control has to be
    // added here before visit() demands a name for it.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Link:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// Roles that say nothing about a control a user could act on.
bool saysNothing(QAccessible::Role role)
{
    // Client is the role Qt's stock widget interface falls back on, so a custom control reporting
    // it has not been given a role of its own.
    return role == QAccessible::NoRole || role == QAccessible::Client || role == QAccessible::Whitespace;
}

// Gathers the results of one descent through an accessible tree. Faults are collected instead of
// asserted on the spot, so a single run reports all the nameless nodes of a window.
struct Walk
{
    QSet<QObject *> reached;
    QStringList faults;

    // Goes depth first, handling a node before its children. The path grows with each level, so a
    // fault shows the way down from the window.
    void visit(QAccessibleInterface *node, const QString &path)
    {
        // Nothing more may be asked of a null or dead interface, so the branch ends here and the
        // fault carries the parent's path.
        if (!node || !node->isValid()) {
            faults << path + u": an invalid interface"_s;
            return;
        }
        // A node without a QObject adds nothing to the set, but its name is still checked and its
        // children are still visited.
        if (QObject *object = node->object())
            reached.insert(object);
        // The role is written as a decimal number: a button called BitBtn1 adds "/BitBtn1(43)",
        // since QAccessible::Button is 0x2B.
        const QString here = path + u'/' + (node->object() ? node->object()->objectName() : QString()) + u'('
            + QString::number(node->role()) + u')';
        // Trimming makes a name of nothing but spaces count as missing.
        if (isInteractive(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
            faults << here + u": no name"_s;
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i), here);
    }
};

// What a user can act on: whatever takes the focus by Tab, and buttons.
bool actsOnIt(const QWidget *widget)
{
    // The mask picks out the Tab bit: StrongFocus (11) has it, ClickFocus (2) does not. Buttons
    // and the exit switch count whatever their focus policy, so one that Tab passes over still has
    // to meet the checks on role, name and focus.
    return (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const ExitSwitch *>(widget);
}

QString name(QObject *object)
{
    // The interface is used without a null check, so the object must exist and have one.
    return accessible(object)->text(QAccessible::Name);
}

}  // namespace

class AccessibilityWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyControlHasARoleAndAName_data();
    void everyControlHasARoleAndAName();
    void mainWindow();
    void testWindow();
    void resultsWindow();
    void informationWindows();
    void informationMessageInTheWindow();
    void windowsByWhatTheyShow_data();
    void windowsByWhatTheyShow();
};

void AccessibilityWalkTest::initTestCase()
{
    // Fonts, style and accessibility support are set up before the windows are created, so the
    // windows are built with all three in place.
    loadDesignFonts();
    installClassicLook();
    installAccessibility();
    createWindowSet();
}

void AccessibilityWalkTest::cleanupTestCase()
{
    // Runs inside the test's main function, while the QApplication that widgets depend on still
    // exists.
    destroyWindowSet();
}

void AccessibilityWalkTest::everyControlHasARoleAndAName_data()
{
    // Qt Test matches a row's values to the column by exact type, so the rows below cast their
    // window classes to QWidget * first.
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<int>("controls");  // what a user acts on, at least
    const WindowSet &w = windows();
    QTest::newRow("main") << static_cast<QWidget *>(w.Form1) << 3;
    QTest::newRow("sponsor information") << static_cast<QWidget *>(w.VelarinInfo) << 3;
    QTest::newRow("test") << static_cast<QWidget *>(w.TestWin) << 6;
    // The minimum matches the controls that resultsWindow() names: eight fields and four buttons
    // make 12. In the same way the test window's 6 is five buttons and the list.
    QTest::newRow("results") << static_cast<QWidget *>(w.LoveRes) << 12;
    QTest::newRow("About") << static_cast<QWidget *>(w.AboutVelarin) << 1;
}

void AccessibilityWalkTest::everyControlHasARoleAndAName()
{
    QFETCH(QWidget *, window);
    QFETCH(int, controls);
    ensureControls(window);
    Walk walk;
    walk.visit(accessible(window), QString());
    // All faults are joined into one message, one to a line.
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(u'\n')));

    int checked = 0;
    // The search is recursive and starts from the widgets, not the tree, which is how a control
    // left out of the accessible tree comes to light.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // The main window is the parent of the other four.
        if (widget->window() != window || !actsOnIt(widget))
            continue;
        ++checked;
        // Holds the object name and the real class name, because the checks below run in a loop
        // and would not otherwise say which control failed.
        const QString what =
            widget->objectName() + u" ("_s + QString::fromLatin1(widget->metaObject()->className()) + u')';
        QVERIFY2(walk.reached.contains(widget), qPrintable(what + u" is not in the window's tree"_s));
        QAccessibleInterface *control = accessible(widget);
        QVERIFY2(!saysNothing(control->role()), qPrintable(what + u" has no role"_s));
        QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what + u" has no name"_s));
        QVERIFY2(control->state().focusable, qPrintable(what + u" is not focusable"_s));
    }
    // Guards against an empty pass: if the filter above matched no widgets, the loop would have
    // asserted nothing.
    QVERIFY(checked >= controls);
}

void AccessibilityWalkTest::mainWindow()
{
    TForm1 *form = windows().Form1;
    QCOMPARE(name(controlOf<PictureButton>(form, "BitBtn1")), u"Информация"_s);
    QCOMPARE(name(controlOf<PictureButton>(form, "BitBtn2")), u"Запуск"_s);
    QCOMPARE(accessible(controlOf<PictureButton>(form, "BitBtn1"))->role(), QAccessible::Button);
    QCOMPARE(name(controlOf<QLabel>(form, "Image1")),
             u"Velarin Version 1.0 Насколько Вы понимаете психологию романтических отношений?"_s);

    // The same interface serves for the whole test. Its state is asked for anew after each
    // setOn(), so it has to follow the switch as it changes.
    QAccessibleInterface *exitSwitch = accessible(controlOf<ExitSwitch>(form, "RxSwitch1"));
    QCOMPARE(exitSwitch->role(), QAccessible::CheckBox);
    QCOMPARE(exitSwitch->text(QAccessible::Name), u"ВЫХОД"_s);
    QVERIFY(exitSwitch->state().checkable);
    QVERIFY(!exitSwitch->state().checked);
    controlOf<ExitSwitch>(form, "RxSwitch1")->setOn(true);
    QVERIFY(exitSwitch->state().checked);
    // Checks the way back and also leaves the shared window's switch off, as it was found.
    controlOf<ExitSwitch>(form, "RxSwitch1")->setOn(false);
    QVERIFY(!exitSwitch->state().checked);
}

void AccessibilityWalkTest::testWindow()
{
    TTestWin *test = windows().TestWin;
    QCOMPARE(name(controlOf<PictureButton>(test, "BitBtn1")), u"РЕЗУЛЬТАТЫ"_s);
    QCOMPARE(name(controlOf<PictureButton>(test, "BitBtn2")), u"О ПРОГРАММЕ"_s);
    QCOMPARE(name(controlOf<PictureButton>(test, "BitBtn3")), u"ВЫХОД"_s);
    QCOMPARE(name(controlOf<PictureButton>(test, "BitBtn4")), u"Приобретите настоящий детектор лжи!"_s);
    QCOMPARE(name(controlOf<PictureButton>(test, "BitBtn5")), u"Узнайте всё о любви и красоте на нашем сайте"_s);
    QVERIFY(accessible(controlOf<PictureButton>(test, "BitBtn1"))->state().defaultButton);
    QCOMPARE(name(controlOf<ShadowLabel>(test, "vg2Label1")), u"ОКНО ТЕСТИРОВАНИЯ Velarin 1.0"_s);

    // The list, named by the instruction above it, and its twenty rows.
    QAccessibleInterface *list = accessible(controlOf<CheckList>(test, "CheckListBox1"));
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name),
             u"ИНСТРУКЦИЯ: внимательно читайте каждое из приведённых здесь утверждений и отмечайте галочкой "
             u"слева те из них, с которыми Вы в целом СОГЛАСНЫ"_s);
    // The cast gives both sides the type int, which QCOMPARE needs in order to compare them.
    QCOMPARE(list->childCount(), int(statementBank().size()));
    for (int row = 0; row < list->childCount(); ++row) {
        QAccessibleInterface *item = list->child(row);
        // The rows report themselves as check boxes, not list items, so a reader can tell their
        // checked state.
        QCOMPARE(item->role(), QAccessible::CheckBox);
        // Row numbers and statement numbers run in step, so this also pins the order of the list.
        QCOMPARE(item->text(QAccessible::Name), QString::fromStdString(statementBank()[std::size_t(row)].Text));
        QVERIFY(item->state().checkable);
        QVERIFY(!item->state().checked);
    }
    // Row 4 is checked along with row 3 to catch a state that is off by one row or applied to the
    // whole list.
    controlOf<CheckList>(test, "CheckListBox1")->setChecked(3, true);
    QVERIFY(list->child(3)->state().checked);
    QVERIFY(!list->child(4)->state().checked);
    controlOf<CheckList>(test, "CheckListBox1")->setChecked(3, false);
    QVERIFY(!list->child(3)->state().checked);
}

void AccessibilityWalkTest::resultsWindow()
{
    TLoveRes *results = windows().LoveRes;
    // The expected name is one line with single spaces, whatever line breaks the button shows.
    QCOMPARE(name(controlOf<PictureButton>(results, "BitBtn1")),
             u"ВЫ МОЖЕТЕ ПОЛУЧИТЬ БЕСПЛАТНУЮ ON-LINE КОНСУЛЬТАЦИЮ ПО ВОПРОСАМ ЛЮБВИ, "
             u"КРАСОТЫ И СЕКСУАЛЬНЫХ ОТНОШЕНИЙ НА НАШЕМ САЙТЕ"_s);
    QCOMPARE(name(controlOf<PictureButton>(results, "BitBtn2")), u"СОХРАНИТЬ"_s);
    QCOMPARE(name(controlOf<PictureButton>(results, "BitBtn3")), u"СПРАВКА"_s);
    QCOMPARE(name(controlOf<PictureButton>(results, "BitBtn4")), u"ВЫХОД"_s);

    // The four results are read-only; the personal data is typed.
    struct Field
    {
        const char *control;
        QString name;
        bool readOnly;
    };
    // The last value is the expected read-only state. Each field's name is what a reader
    // announces, while its content is read separately as the value.
    const Field fields[] = {
        {"Edit1", u"ПРАВИЛЬНЫХ ОТВЕТОВ"_s, true},
        {"Edit2", u"НЕПРАВИЛЬНЫХ ОТВЕТОВ"_s, true},
        {"Edit3", u"ОЦЕНКА ВАШИХ ЗНАНИЙ"_s, true},
        {"Edit4", u"Как Вы знаете психологию романтических отношений?"_s, true},
        {"Edit5", u"Имя"_s, false},
        {"Edit6", u"возраст"_s, false},
        {"Edit7", u"пол"_s, false},
        {"Edit8", u"профессия"_s, false},
    };
    for (const Field &field : fields) {
        QAccessibleInterface *control = accessible(controlOf<QLineEdit>(results, field.control));
        QCOMPARE(control->role(), QAccessible::EditableText);
        QCOMPARE(control->text(QAccessible::Name), field.name);
        // The state flag is a one-bit field, so it is turned into a plain bool before the
        // comparison.
        QVERIFY2(bool(control->state().readOnly) == field.readOnly,
                 qPrintable(QLatin1StringView(field.control) + u" tells readers the wrong state"_s));
    }

    // The read-only results read out their values.
    controlOf<QLineEdit>(results, "Edit1")->setText(u"14"_s);
    controlOf<QLineEdit>(results, "Edit3")->setText(u"56 из 100 баллов"_s);
    QCOMPARE(accessible(controlOf<QLineEdit>(results, "Edit1"))->text(QAccessible::Value), u"14"_s);
    QCOMPARE(accessible(controlOf<QLineEdit>(results, "Edit3"))->text(QAccessible::Value), u"56 из 100 баллов"_s);
    // Empties the fields again, since the results window is shared with the other tests.
    controlOf<QLineEdit>(results, "Edit1")->clear();
    controlOf<QLineEdit>(results, "Edit3")->clear();
}

void AccessibilityWalkTest::informationWindows()
{
    TVelarinInfo *sponsor = windows().VelarinInfo;
    // Only the opening words are compared, so a change to the rest of this caption does not fail
    // the test.
    QVERIFY(name(controlOf<PictureButton>(sponsor, "BitBtn1")).startsWith(u"ПРОДАЖА ПОРТАТИВНОЙ ТЕХНИКИ НА "_s));
    QCOMPARE(name(controlOf<PictureButton>(sponsor, "BitBtn3")), u"ПОКИНУТЬ МОДУЛЬ"_s);
    QVERIFY(name(controlOf<PictureButton>(sponsor, "BitBtn2")).startsWith(u"НАЧАТЬ ЗАРАБОТОК ДЕНЕГ С "_s));
    QCOMPARE(name(controlOf<ShadowLabel>(sponsor, "vg2Label1")), u"УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ Velarin v1.0 !"_s);
    QVERIFY(name(controlOf<ShadowLabel>(sponsor, "vg2Label2"))
                .endsWith(u"Наши программы постоянно совершенствуются, поэтому мы убедительно "
                          u"просим Вас высылать свои результаты на наш e-mail (файл ваше_имя.lst)."_s));

    TAboutVelarin *about = windows().AboutVelarin;
    QCOMPARE(name(controlOf<PictureButton>(about, "BitBtn1")), u"OK"_s);
    QVERIFY(accessible(controlOf<PictureButton>(about, "BitBtn1"))->state().defaultButton);
    QCOMPARE(name(controlOf<ShadowLabel>(about, "vg2Label1")), u"Velarin v. 1.0"_s);
}

// The help button's message, as a reader gets it while the box is up.
void AccessibilityWalkTest::informationMessageInTheWindow()
{
    // Both strings start empty, so if the callback never runs, the comparisons at the end fail
    // instead of passing by accident.
    QString role;
    QString value;
    // Set up before the click, because click() runs the button's handler at once and code placed
    // after it would be too late to see the open box.
    whenModal([&](QWidget *shown) {
        // A failure here leaves only the lambda, not the test function; the empty strings then
        // fail the comparisons below.
        QVERIFY(shown);
        QAccessibleInterface *box = accessible(shown);
        role = QString::number(box->role());
        value = box->text(QAccessible::Value);
    });
    controlOf<PictureButton>(windows().LoveRes, "BitBtn3")->click();
    QCOMPARE(role, QString::number(QAccessible::AlertMessage));
    QCOMPARE(value,
             u"Каждый ответ имеет свою сложность, а потому Ваш итоговый балл зависит не только от числа "
             u"верных ответов, но и от их типа."_s);
}

// A reader announces a window by its name. The borderless windows show
// no caption, so they go by the title painted across them; the framed
// ones by the caption in their title bars. The captions stay as they are.
void AccessibilityWalkTest::windowsByWhatTheyShow_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    const WindowSet &w = windows();
    // The expected text is asked of the application at run time, so this row follows the display
    // name and does not fix its wording.
    QTest::newRow("main") << static_cast<QWidget *>(w.Form1) << QApplication::applicationDisplayName()
                          << QApplication::applicationDisplayName();
    // Caption and name differ here: the name is the same text testWindow() expects of the label
    // vg2Label1.
    QTest::newRow("test") << static_cast<QWidget *>(w.TestWin) << u"TestWin"_s << u"ОКНО ТЕСТИРОВАНИЯ Velarin 1.0"_s;
    QTest::newRow("results") << static_cast<QWidget *>(w.LoveRes) << u"LoveRes"_s << u"РЕЗУЛЬТАТЫ ТЕСТИРОВАНИЯ"_s;
    QTest::newRow("About") << static_cast<QWidget *>(w.AboutVelarin) << u"О программе"_s << u"О программе"_s;
    QTest::newRow("sponsor information") << static_cast<QWidget *>(w.VelarinInfo) << u"VelarinInfo"_s
                                         << u"VelarinInfo"_s;
}

void AccessibilityWalkTest::windowsByWhatTheyShow()
{
    QFETCH(QWidget *, window);
    QFETCH(QString, caption);
    // This local variable hides the helper function name(), which is why the last line asks the
    // interface directly.
    QFETCH(QString, name);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(accessible(window)->text(QAccessible::Name), name);
}

// Creates the QApplication and runs the private slots in the order they are declared. The include
// after it brings in the moc output, needed because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(AccessibilityWalkTest)
#include "accessibility_walk_test.moc"
