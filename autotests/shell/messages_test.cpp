// The information message and the standard error box, driven while they
// wait modally. The executable is named "MESSAGE-BOXES.messages-test", so
// both boxes must be captioned with its application title,
// "Message-boxes".

#include "app/shell/messages.h"

#include "app/shell/classic_look.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>

using namespace velarin;
using namespace Qt::StringLiterals;

namespace {

// The part of the executable's name before the dot, in lower case but for its first letter.
const QString kTitle = u"Message-boxes"_s;

// What became of one modal call. The timer callback in runModal() fills it in while the call is
// blocked; both flags stay false when no box came up.
struct ModalRun
{
    bool appeared = false;  // a modal box was up while the call waited
    bool dismissed = false;  // what the test did to it closed it
};

// Calls `show`, which must wait on a modal box; once the box is up, hands
// it to `act`. A box that `act` leaves open is rejected so the run goes on.
ModalRun runModal(const std::function<void()> &show, const std::function<void(QWidget *)> &act)
{
    ModalRun run;
    // The timer is queued before show() because show() does not return until the box closes; the
    // box's own event loop is what fires it. The callback refers to locals of this function, which
    // is why `show` has to wait.
    QTimer::singleShot(0, qApp, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        run.appeared = true;
        // Closing may delete the box, and the guarded pointer then turns null instead of dangling.
        QPointer<QWidget> alive(box);
        act(box);
        // A box that was deleted and one that was merely hidden both count as dismissed.
        run.dismissed = !alive || !alive->isVisible();
        // The cast of a null pointer gives null, so a deleted box is skipped. Rejecting a box left
        // open ends its event loop, and the test fails on its flags instead of hanging.
        if (auto *dialog = qobject_cast<QDialog *>(alive.data()); dialog && !run.dismissed)
            dialog->reject();
    });
    show();
    return run;
}

// Where a key typed into the box goes: its focused control.
QWidget *keyTarget(QWidget *box)
{
    // focusWidget() is null while no child of the box has taken the focus; the key then goes to
    // the box itself.
    QWidget *focus = box->focusWidget();
    return focus ? focus : box;
}

void pressEnter(QWidget *box)
{
    QTest::keyClick(keyTarget(box), Qt::Key_Return);
}

int halfScreenWidth()
{
    // Half of the full screen width, panels included, unlike the available geometry used for
    // checking where a box stands.
    return QGuiApplication::primaryScreen()->geometry().width() / 2;
}

// Null when the box has no such child, so callers test the result before using it.
MessageText *shownText(QWidget *box)
{
    return box->findChild<MessageText *>(kMessageTextName);
}

}  // namespace

class MessagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Style and fonts must be set before the first box is built, since the tests measure both.
    void initTestCase() { installClassicLook(); }
    void informationIsDismissed_data();
    void informationIsDismissed();
    void informationLooks();
    void messageTakesNoTyping();
    void informationWraps_data();
    void informationWraps();
    void errorBoxText_data();
    void errorBoxText();
    void errorBox_data();
    void errorBox();
    void longTextsStayOnScreen_data();
    void longTextsStayOnScreen();
};

void MessagesTest::informationIsDismissed_data()
{
    QTest::addColumn<int>("key");  // 0: the close box

    // Return and the keypad's Enter are different key codes in Qt, so each needs its own row. No
    // key has the code 0, which leaves it free to mean the close box.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("close box") << 0;
}

void MessagesTest::informationIsDismissed()
{
    QFETCH(int, key);
    const ModalRun run = runModal([] { showInformation(u"Результаты сохранены."_s); },
                                  [&](QWidget *box) {
                                      // close() sends the same close event as the button in the
                                      // title bar.
                                      if (key)
                                          QTest::keyClick(keyTarget(box), Qt::Key(key));
                                      else
                                          box->close();
                                  });
    QVERIFY(run.appeared);
    QVERIFY(run.dismissed);
}

void MessagesTest::informationLooks()
{
    // The box may be gone once the call returns, so its properties are copied out while it is up.
    // The comparisons wait until afterwards because a failing QCOMPARE returns just from the
    // function it stands in, here the lambda.
    QString title;
    QString name;
    Qt::WindowModality modality = Qt::NonModal;
    QStringList buttons;
    int buttonCentre = -1;
    int boxCentre = -2;
    QPoint centre;
    QFont textFont;
    bool anyIcon = false;

    const ModalRun run = runModal([] { showInformation(u"Результаты сохранены."_s); },
                                  [&](QWidget *box) {
                                      title = box->windowTitle();
                                      name = box->objectName();
                                      modality = box->windowModality();
                                      for (auto *button : box->findChildren<QPushButton *>()) {
                                          buttons << button->text();
                                          // geometry() is in the parent's coordinates, so it can
                                          // be compared with the box's centre only while the
                                          // button's parent is the box or starts at its left edge.
                                          buttonCentre = button->geometry().center().x();
                                      }
                                      boxCentre = box->rect().center().x();
                                      centre = box->geometry().center();
                                      if (QWidget *text = shownText(box))
                                          textFont = text->font();
                                      // A label without a picture returns a null pixmap, so one
                                      // real pixmap is enough to count as an icon.
                                      for (auto *label : box->findChildren<QLabel *>())
                                          anyIcon = anyIcon || !label->pixmap().isNull();
                                      // Enter comes last because it closes the box, after which
                                      // nothing more can be read from it.
                                      pressEnter(box);
                                  });
    QVERIFY(run.appeared);
    QVERIFY(run.dismissed);
    QCOMPARE(name, QString(kInformationMessageName));
    QCOMPARE(title, kTitle);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(buttons, QStringList{u"OK"_s});
    // Centres are whole pixels, so one pixel of difference is rounding. In a box 100 wide, centre
    // 49, a button 75 wide may start at 12 or 13, with its centre at 49 or 50.
    QVERIFY2(std::abs(buttonCentre - boxCentre) <= 1,
             qPrintable(u"OK at %1, box centre %2"_s.arg(buttonCentre).arg(boxCentre)));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The Manhattan length adds both distances, so 2 allows one pixel of rounding on each axis.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2, "the box is not centred on the screen");
    // Qt keeps a separate font for message box texts, and this box must use it like a standard
    // one.
    QCOMPARE(textFont, QApplication::font("QMessageBoxLabel"));
    QVERIFY(!anyIcon);
}

// The text can be selected and copied, not changed: typing, deleting and
// pasting into it leave it as it was.
void MessagesTest::messageTakesNoTyping()
{
    QString shown;
    // Gives the paste below something to insert; with an empty clipboard it would prove nothing.
    QGuiApplication::clipboard()->setText(u"99"_s);
    const ModalRun run = runModal([] { showInformation(u"Результаты сохранены."_s); },
                                  [&](QWidget *box) {
                                      MessageText *text = shownText(box);
                                      if (!text)
                                          return;
                                      text->setFocus(Qt::MouseFocusReason);
                                      // At the end an accepted "7" would show as a suffix; from
                                      // the start, Delete would take the first letter and the
                                      // paste would put "99" in front.
                                      QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
                                      QTest::keyClicks(text, u"7"_s);
                                      QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
                                      QTest::keyClick(text, Qt::Key_Delete);
                                      QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
                                      // The box is left open here and runModal() rejects it, so
                                      // `dismissed` is not checked. Had the text view not been
                                      // found, `shown` would still be empty and the comparison
                                      // would fail.
                                      shown = text->toPlainText();
                                  });
    QVERIFY(run.appeared);
    QCOMPARE(shown, u"Результаты сохранены."_s);
}

void MessagesTest::informationWraps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minLines");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<bool>("fillsHalfScreen");  // uses nearly all of the width

    // Nine letters and a blank, 120 times, make 1200 characters, too many for one or two lines in
    // half a screen.
    QString manyWords;
    for (int i = 0; i < 120; ++i)
        manyWords += u"отношения "_s;
    QTest::newRow("short text, one line") << u"Файл сохранён."_s << 1 << 1 << false;
    // The limit of 1000 lines is there just to fill the column; what matters is at least 3.
    QTest::newRow("long text wraps") << manyWords.trimmed() << 3 << 1000 << true;
    // Exactly two lines: a CR LF counted as two breaks would give three.
    QTest::newRow("Windows line breaks") << u"Первая строка\r\nВторая строка"_s << 2 << 2 << false;
    // A word without a blank offers no place to wrap, so the box has to break inside it.
    QTest::newRow("one overlong word") << QString(400, QLatin1Char('W')) << 2 << 1000 << true;
}

void MessagesTest::informationWraps()
{
    QFETCH(QString, text);
    QFETCH(int, minLines);
    QFETCH(int, maxLines);
    QFETCH(bool, fillsHalfScreen);

    QSize textSize;
    QFont font;
    const ModalRun run = runModal([&] { showInformation(text); },
                                  [&](QWidget *box) {
                                      if (QWidget *shown = shownText(box)) {
                                          textSize = shown->size();
                                          font = shown->font();
                                      }
                                      pressEnter(box);
                                  });
    QVERIFY(run.appeared);
    QVERIFY(textSize.isValid());

    const QFontMetrics metrics(font);
    // Rounding absorbs a small margin around the text: 34 pixels at a spacing of 16 is 2.1 and
    // counts as 2 lines.
    const int lines = qRound(double(textSize.height()) / metrics.lineSpacing());
    QVERIFY2(lines >= minLines && lines <= maxLines, qPrintable(u"%1 lines"_s.arg(lines)));
    QVERIFY2(textSize.width() <= halfScreenWidth(),
             qPrintable(u"%1 px wide, half the screen is %2"_s.arg(textSize.width()).arg(halfScreenWidth())));
    // A line wraps when the next word no longer fits, so what stays unused is less than about one
    // word. With half the screen at 640 and the measure at 80, the text must be wider than 560.
    if (fillsHalfScreen)
        QVERIFY2(textSize.width() > halfScreenWidth() - metrics.horizontalAdvance(u"отношения W"_s),
                 qPrintable(u"%1 px wide"_s.arg(textSize.width())));
}

// The rows follow the code of the last character: above that of '.', 0x2E, a full stop is added,
// otherwise the text stays as it is. So '/' at 0x2F gets one, while '-' at 0x2D and the line feed
// at 0x0A do not.
void MessagesTest::errorBoxText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Latin letter") << u"Cannot create file /x/Анна.lst"_s << u"Cannot create file /x/Анна.lst."_s;
    QTest::newRow("Cyrillic letter") << u"Не удалось создать файл"_s << u"Не удалось создать файл."_s;
    QTest::newRow("digit") << u"Error 5"_s << u"Error 5."_s;
    QTest::newRow("slash, the first code after '.'") << u"/x/"_s << u"/x/."_s;
    QTest::newRow("full stop") << u"Done."_s << u"Done."_s;
    QTest::newRow("exclamation mark") << u"Failed!"_s << u"Failed!"_s;
    QTest::newRow("trailing blank") << u"Failed "_s << u"Failed "_s;
    QTest::newRow("comma") << u"a,"_s << u"a,"_s;
    QTest::newRow("hyphen, just before '.'") << u"a-"_s << u"a-"_s;
    QTest::newRow("closing parenthesis") << u"(a)"_s << u"(a)"_s;
    QTest::newRow("line break") << u"a\r\n"_s << u"a\r\n"_s;
    // There is no last character to judge, so an empty text must stay empty.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("Ё, 0xA8") << u"ЁЁ"_s << u"ЁЁ."_s;
    QTest::newRow("no-break space, 0xA0") << u"a\u00A0"_s << u"a\u00A0."_s;
    // The ellipsis gets a full stop although it already ends a sentence, because 0x85 lies above
    // 0x2E.
    QTest::newRow("ellipsis, 0x85") << u"a…"_s << u"a…."_s;
    QTest::newRow("not in the code page") << u"文"_s << u"文."_s;
    // This character takes two UTF-16 units; the stop goes after the pair and is added once.
    QTest::newRow("not in the code page, outside the BMP") << u"a😀"_s << u"a😀."_s;
}

void MessagesTest::errorBoxText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The qualification is needed: inside the class the plain name means this test function, which
    // hides the function under test.
    QCOMPARE(velarin::errorBoxText(text), shown);
}

void MessagesTest::errorBox_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void MessagesTest::errorBox()
{
    QFETCH(int, key);

    QString name;
    QString title;
    QString text;
    QString shown;
    bool stopIcon = false;
    QStringList buttons;
    bool selectable = false;
    int okCentre = -1;
    int boxCentre = -2;
    Qt::WindowModality modality = Qt::NonModal;

    // The text ends in a letter and holds a name in angle brackets, so the box must both add the
    // full stop and show the brackets literally.
    const ModalRun run =
        runModal([] { showError(u"Cannot create file /x/<Анна>.lst"_s); },
                 [&](QWidget *widget) {
                     // For a box of another type the callback returns without pressing a key;
                     // runModal() then rejects it and the check of `dismissed` fails.
                     auto *box = qobject_cast<MessageBox *>(widget);
                     if (!box)
                         return;
                     name = box->objectName();
                     title = box->windowTitle();
                     text = box->text();
                     if (MessageText *view = shownText(box)) {
                         shown = view->toPlainText();
                         selectable = view->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
                     }
                     // Pixmaps have no comparison by content, so both sides are turned into
                     // images. The size must match the one the box draws its icon at.
                     const QImage stop =
                         box->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32).toImage();
                     for (auto *label : box->findChildren<QLabel *>())
                         stopIcon = stopIcon || label->pixmap().toImage() == stop;
                     for (auto *button : box->findChildren<QPushButton *>()) {
                         buttons << button->text();
                         // Unlike geometry(), mapTo() converts through whatever layers of parents
                         // lie between, so the button may sit inside a button row of its own.
                         okCentre = button->mapTo(box, button->rect().center()).x();
                     }
                     boxCentre = box->rect().center().x();
                     modality = box->windowModality();
                     QTest::keyClick(keyTarget(box), Qt::Key(key));
                 });
    QVERIFY(run.appeared);
    QVERIFY(run.dismissed);
    QCOMPARE(name, QString(kErrorBoxName));
    QCOMPARE(title, kTitle);
    QVERIFY(stopIcon);
    QCOMPARE(buttons, QStringList{u"OK"_s});
    // Plain text: a file name like "<x>" is not markup.
    QCOMPARE(text, u"Cannot create file /x/<Анна>.lst."_s);
    QCOMPARE(shown, text);
    // The classic box: its one button centred under the text.
    QVERIFY2(std::abs(okCentre - boxCentre) <= 1,
             qPrintable(u"OK at %1, box centre %2"_s.arg(okCentre).arg(boxCentre)));
    QVERIFY2(selectable, "the failure's text cannot be selected and copied");
    QCOMPARE(modality, Qt::ApplicationModal);
}

// The long names contain no blank, so they fit on the screen only if the text is broken inside the
// name.
void MessagesTest::longTextsStayOnScreen_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");

    const QString folder = u"Cannot create file /home/user/Velarin-1.0-Linux/"_s;
    QTest::newRow("error, 300-letter name") << true << folder + QString(300, u'a') + u".lst"_s;
    QTest::newRow("error, 126 Cyrillic letters") << true << folder + QString(126, u'ж') + u".lst"_s;
    QTest::newRow("information, 126 Cyrillic letters")
        << false << u"Ваши результаты сохранены в файле "_s + QString(126, u'ж') + u".lst в папке программы"_s;
}

// A long path wraps inside half the screen: the whole text is laid out in
// the box and the box stands inside the screen.
void MessagesTest::longTextsStayOnScreen()
{
    QFETCH(bool, error);
    QFETCH(QString, text);

    QRect box;
    QSize view;
    qreal laidOutWidth = 0;
    QString shown;
    const ModalRun run = runModal([&] { error ? showError(text) : showInformation(text); },
                                  [&](QWidget *widget) {
                                      // The frame geometry includes the title bar and borders
                                      // where the window system has them, so these must lie on the
                                      // screen too.
                                      box = widget->frameGeometry();
                                      // Within this block `text` is the view and hides the fetched
                                      // string of the same name.
                                      if (MessageText *text = shownText(widget)) {
                                          view = text->size();
                                          // The width that the laid out lines really take up; if
                                          // it exceeds the view's, a line runs past the edge.
                                          laidOutWidth = text->document()->idealWidth();
                                          shown = text->toPlainText();
                                      }
                                      pressEnter(widget);
                                  });
    QVERIFY(run.appeared);
    // The error box adds a full stop after ".lst", while the information box shows its text
    // unchanged.
    QCOMPARE(shown, error ? velarin::errorBoxText(text) : text);
    QVERIFY2(view.width() <= halfScreenWidth(), qPrintable(u"%1 px wide"_s.arg(view.width())));
    QVERIFY2(laidOutWidth <= view.width(), "the text is cut off at the side");
    // The available geometry leaves out panels and task bars, so the box may not reach under them.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(box),
             qPrintable(u"box at %1,%2 %3 x %4"_s.arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
}

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
