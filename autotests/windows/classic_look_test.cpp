// The standard controls inside the real windows wear the same classic look
// as the look kit's own controls, and Qt's own texts speak Russian: the
// results fields' sunken edge, the check list's scroll bar, the command
// captions' navy, the fields' context menu and the action names screen
// readers hear, and English where Qt's translation is missing.

#include "app/shell/classic_look.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/look/check_list.h"
#include "app/look/colours.h"
#include "app/look/fonts.h"
#include "app/look/picture_button.h"
#include "autotests/support/controls.h"
#include "results/love_res.h"
#include "test/test_win.h"

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

namespace {

QString colourName(const QColor &colour)
{
    return colour.name();
}

// The visible texts of a menu's actions, without their mnemonic marks.
QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    return texts;
}

}  // namespace

class ClassicLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void screenReaderHearsActionNamesInRussian();
    void resultsFieldsHaveTheSunkenEdge();
    void checkListScrollBarIsClassic();
    void commandCaptionsInNavy();
    void contextMenuInRussian();
};

// Without Qt's translation the program still starts, classic, with Qt's
// English texts. Checked here, before the translation is installed.
void ClassicLookTest::initTestCase()
{
    loadDesignFonts();
    const QTemporaryDir empty;
    QVERIFY(!installClassicLook(empty.path()));
    QCOMPARE(QApplication::style()->name(), u"windows"_s);
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QVERIFY2(actionTexts(*menu).contains(u"Select All"_s), qPrintable(actionTexts(*menu).join(u", "_s)));

    QVERIFY2(installClassicLook(), "qtbase_ru.qm (qt6-translations-l10n) was not found");
}

// A screen reader that connects hears Qt's names of the controls' actions
// in Russian, before any text field has put Qt's texts in.
void ClassicLookTest::screenReaderHearsActionNamesInRussian()
{
    QAccessible::setActive(true);
    const QString press = QCoreApplication::translate("QAccessibleActionInterface", "Press");
    QAccessible::setActive(false);
    QCOMPARE(press, u"Нажать"_s);
}

// The classic sunken edge: shadow over dark shadow along the top and left,
// highlight outside the button face along the bottom and right; nothing of
// a 1-pixel rounded frame.
void ClassicLookTest::resultsFieldsHaveTheSunkenEdge()
{
    TLoveRes results;
    for (const char *name : {"Edit1", "Edit4", "Edit5"}) {
        auto *field = controlOf<QLineEdit>(&results, name);
        const QImage shot = field->grab().toImage();
        const QPalette &colours = field->palette();
        const int midX = shot.width() / 2;
        const int midY = shot.height() / 2;
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        QCOMPARE(colourName(shot.pixelColor(midX, 0)), colourName(colours.color(QPalette::Dark)));
        QCOMPARE(colourName(shot.pixelColor(0, midY)), colourName(colours.color(QPalette::Dark)));
        QCOMPARE(colourName(shot.pixelColor(midX, 1)), colourName(colours.color(QPalette::Shadow)));
        QCOMPARE(colourName(shot.pixelColor(1, midY)), colourName(colours.color(QPalette::Shadow)));
        QCOMPARE(colourName(shot.pixelColor(midX, bottom)), colourName(colours.color(QPalette::Light)));
        QCOMPARE(colourName(shot.pixelColor(right, midY)), colourName(colours.color(QPalette::Light)));
        QCOMPARE(colourName(shot.pixelColor(midX, bottom - 1)), colourName(colours.color(QPalette::Button)));
        QCOMPARE(colourName(shot.pixelColor(right - 1, midY)), colourName(colours.color(QPalette::Button)));
        // Square corners: the edge reaches the very corner pixel.
        QCOMPARE(colourName(shot.pixelColor(0, 0)), colourName(colours.color(QPalette::Dark)));
    }
}

// The arrow buttons at the ends of the bar are classic raised buttons:
// face then highlight along the top and left, dark shadow then shadow
// along the bottom and right.
void ClassicLookTest::checkListScrollBarIsClassic()
{
    TTestWin test;
    QScrollBar *bar = controlOf<CheckList>(&test, "CheckListBox1")->verticalScrollBar();
    QCOMPARE(bar->width(), QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const QImage shot = bar->grab().toImage();
    const QPalette &colours = bar->palette();
    const int side = bar->width();
    const int middle = side / 2;
    for (const int top : {0, int(shot.height()) - side}) {
        QCOMPARE(colourName(shot.pixelColor(middle, top)), colourName(colours.color(QPalette::Button)));
        QCOMPARE(colourName(shot.pixelColor(middle, top + 1)), colourName(colours.color(QPalette::Light)));
        QCOMPARE(colourName(shot.pixelColor(1, top + middle)), colourName(colours.color(QPalette::Light)));
        QCOMPARE(colourName(shot.pixelColor(middle, top + side - 1)), colourName(colours.color(QPalette::Shadow)));
        QCOMPARE(colourName(shot.pixelColor(side - 1, top + middle)), colourName(colours.color(QPalette::Shadow)));
        QCOMPARE(colourName(shot.pixelColor(middle, top + side - 2)), colourName(colours.color(QPalette::Dark)));
        QCOMPARE(colourName(shot.pixelColor(side - 2, top + middle)), colourName(colours.color(QPalette::Dark)));
    }
}

// The test window's three commands are captioned in the active caption's
// navy, whatever the selection colour is.
void ClassicLookTest::commandCaptionsInNavy()
{
    const QColor navy(0, 0, 128);
    TTestWin test;
    QPalette colours = test.palette();
    colours.setColor(QPalette::Highlight, QColor(255, 0, 255));
    test.setPalette(colours);
    for (const char *name : {"BitBtn1", "BitBtn2", "BitBtn3"}) {
        const QImage shot = controlOf<PictureButton>(&test, name)->grab().toImage();
        int navyInk = 0;
        int highlightInk = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                navyInk += shot.pixelColor(x, y) == navy;
                highlightInk += shot.pixelColor(x, y) == QColor(255, 0, 255);
            }
        }
        QVERIFY2(navyInk > 20, name);
        QCOMPARE(highlightInk, 0);
    }
}

// Qt's own menu for the text fields, in Russian, as in the rest of the
// program.
void ClassicLookTest::contextMenuInRussian()
{
    TLoveRes results;
    auto *field = controlOf<QLineEdit>(&results, "Edit5");
    field->setText(u"Анна"_s);
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QCOMPARE(actionTexts(*menu),
             (QStringList{u"Отменить действие"_s, u"Повторить действие"_s, u"Вырезать"_s, u"Копировать"_s,
                          u"Вставить"_s, u"Удалить"_s, u"Выделить всё"_s}));
}

QTEST_MAIN(ClassicLookTest)
#include "classic_look_test.moc"
