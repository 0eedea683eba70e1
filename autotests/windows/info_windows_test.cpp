// The About and sponsor information windows, each shown modally as the
// program shows them: how they close, the keys, where they open across
// showings, and the addresses their links pass on.

#include "info/about_velarin.h"
#include "info/velarin_info.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "app/look/colours.h"
#include "app/look/fonts.h"
#include "app/look/picture_button.h"
#include "app/look/text_label.h"
#include "app/shell/classic_look.h"
#include "app/shell/link_launcher.h"
#include "app/shell/links.h"
#include "autotests/support/controls.h"
#include "autotests/support/link_catcher.h"
#include "autotests/support/modal_support.h"

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

namespace {

// The message the sponsor buttons show first; its "К" is Cyrillic.
const QString kConnectFirstMessage = u"Если Вы уже вошли в сеть Интернет, то нажмите OК."_s;

QWidget *focus()
{
    return QApplication::focusWidget();
}

// Moves a shown window the way the user's drag does: through the window
// system, not by the program placing it.
void dragTo(QWidget *window, const QPoint &place)
{
    // windowHandle() is null until the native window exists, so the window must have been shown
    // first. QWidget::move() would also mark the place as set by the program (WA_Moved), which
    // QDialog heeds at its next showing.
    window->windowHandle()->setFramePosition(place);
    QCoreApplication::processEvents();
    // A failed QCOMPARE leaves only this helper: the test is marked as failed, but the calling
    // callback runs on.
    QCOMPARE(window->pos(), place);
}

}  // namespace

class InfoWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void aboutClosesWithOk_data();
    void aboutClosesWithOk();
    void aboutIgnoresEscape();
    void aboutDeveloperLabelStartsMailAndStays();
    void aboutAlwaysOpensAtItsPlace();
    void aboutTextsYellowOverTheGradient();

    void sponsorCentredFirstThenWhereLeft();
    void sponsorFocusAndTabOrder();
    void sponsorButtonsShowMessageThenPartnerPage_data();
    void sponsorButtonsShowMessageThenPartnerPage();
    void sponsorCloses_data();
    void sponsorCloses();
    void sponsorCaptionsClearTheFocusRectangle();
};

void InfoWindowsTest::initTestCase()
{
    loadDesignFonts();
    installClassicLook();
}

void InfoWindowsTest::aboutClosesWithOk_data()
{
    QTest::addColumn<int>("key");  // 0: a mouse click on OK

    QTest::newRow("click on OK") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// The window blocks in its modal loop, so the input is sent from the callback. The focus is noted
// before that input, because afterwards the window has closed.
void InfoWindowsTest::aboutClosesWithOk()
{
    QFETCH(int, key);

    TAboutVelarin about;
    QWidget *firstFocus = nullptr;
    const int result = runModally(&about, [&] {
        firstFocus = focus();
        // A key goes to whatever has the focus, not to a named button, so the two Enter rows work
        // only if the window gave OK the focus by itself.
        if (key)
            QTest::keyClick(focus(), Qt::Key(key));
        else
            QTest::mouseClick(controlOf<PictureButton>(&about, "BitBtn1"), Qt::LeftButton);
    });
    // Checked after the loop: QCOMPARE returns from the function it stands in, which inside the
    // callback would be the lambda and not the test.
    QCOMPARE(firstFocus, controlOf<PictureButton>(&about, "BitBtn1"));
    QCOMPARE(result, int(QDialog::Accepted));
}

// A plain QDialog answers Escape with reject(). Two things show that this one does not: it is
// still visible after the key, and the result is kClosedByTest and not Rejected.
void InfoWindowsTest::aboutIgnoresEscape()
{
    TAboutVelarin about;
    bool stillOpen = false;
    const int result = runModally(&about, [&] {
        QTest::keyClick(focus(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        stillOpen = about.isVisible();
    });
    QVERIFY(stillOpen);
    QCOMPARE(result, kClosedByTest);
}

void InfoWindowsTest::aboutDeveloperLabelStartsMailAndStays()
{
    TAboutVelarin about;
    LinkCatcher links;
    const QList<QUrl> &opened = links.opened;
    bool stillOpen = false;
    const int result = runModally(&about, [&] {
        QTest::mouseClick(controlOf<TextLabel>(&about, "Label2"), Qt::LeftButton, {}, QPoint(20, 8));
        QCoreApplication::processEvents();
        stillOpen = about.isVisible();
    });
    // Comparing the whole list also proves that one click opens one address. It guards first()
    // below as well, which needs a non-empty list.
    QCOMPARE(opened, QList<QUrl>{QUrl(links::makersMailbox())});
    QVERIFY(opened.first().scheme() == u"mailto"_s);
    QVERIFY(stillOpen);
    QCOMPARE(result, kClosedByTest);
}

void InfoWindowsTest::aboutAlwaysOpensAtItsPlace()
{
    TAboutVelarin about;
    QList<QPoint> places;
    // The same object is shown twice. The first showing ends with the window at (400, 300), so a
    // window that kept its place would report that in the second entry and not (245, 155).
    for (int showing = 0; showing < 2; ++showing) {
        runModally(&about, [&] {
            places << about.pos();
            dragTo(&about, QPoint(400, 300));
        });
    }
    QCOMPARE(places, (QList<QPoint>{QPoint(245, 155), QPoint(245, 155)}));
}

void InfoWindowsTest::aboutTextsYellowOverTheGradient()
{
    TAboutVelarin about;
    about.show();
    const QImage shown = about.grab().toImage();
    about.hide();
    const QColor yellow(255, 255, 0);
    for (const QLabel *label : {controlOf<TextLabel>(&about, "Label1"), controlOf<TextLabel>(&about, "Label2")}) {
        int yellowPixels = 0;
        int otherInk = 0;  // pixels that are neither text nor gradient blue-to-white
        const QRect area = label->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                // The gradient from blue to white has equal red and green and full blue: (0, 0,
                // 255), (128, 128, 255) and (255, 255, 255) all pass as background. A softened
                // text edge such as (255, 255, 128) has less blue and counts as other ink, so the
                // letters must have hard edges.
                if (pixel == yellow)
                    ++yellowPixels;
                else if (pixel.red() != pixel.green() || pixel.blue() != 255)
                    ++otherInk;
            }
        }
        QVERIFY2(yellowPixels > 100, qPrintable(label->objectName()));
        QCOMPARE(otherInk, 0);
    }
}

void InfoWindowsTest::sponsorCentredFirstThenWhereLeft()
{
    TVelarinInfo sponsor;
    QRect first;
    QPoint second;
    runModally(&sponsor, [&] {
        first = sponsor.frameGeometry();
        dragTo(&sponsor, QPoint(30, 40));
    });
    runModally(&sponsor, [&] { second = sponsor.pos(); });

    const QPoint screenCentre = sponsor.screen()->availableGeometry().center();
    // One pixel of slack for halving whole numbers. A frame 301 wide on a screen 1024 wide leaves
    // 723, or 361.5 a side; placed at 362 it has its centre at 512, while the screen's is 511.
    QVERIFY2((first.center() - screenCentre).manhattanLength() <= 1,
             qPrintable(u"centre %1,%2; screen centre %3,%4"_s.arg(first.center().x())
                            .arg(first.center().y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
    QCOMPARE(second, QPoint(30, 40));
}

void InfoWindowsTest::sponsorFocusAndTabOrder()
{
    TVelarinInfo sponsor;
    QList<QWidget *> visited;
    runModally(&sponsor, [&] {
        visited << focus();
        // Three buttons, three Tabs: the last must come back to the first button, which proves
        // that nothing else takes the focus on the way.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(focus(), Qt::Key_Tab);
            visited << focus();
        }
        // Leaves the focus off the first button, so the second showing can tell a reset from a
        // remembered focus.
        controlOf<PictureButton>(&sponsor, "BitBtn2")->setFocus();
    });
    QWidget *focusShownAgain = nullptr;
    runModally(&sponsor, [&] { focusShownAgain = focus(); });

    QCOMPARE(visited,
             (QList<QWidget *>{
                 controlOf<PictureButton>(&sponsor, "BitBtn1"), controlOf<PictureButton>(&sponsor, "BitBtn3"),
                 controlOf<PictureButton>(&sponsor, "BitBtn2"), controlOf<PictureButton>(&sponsor, "BitBtn1")}));
    QCOMPARE(focusShownAgain, controlOf<PictureButton>(&sponsor, "BitBtn1"));
}

void InfoWindowsTest::sponsorButtonsShowMessageThenPartnerPage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byEnter");  // else a mouse click

    QTest::newRow("shop button, click") << u"BitBtn1"_s << false;
    QTest::newRow("earning button, click") << u"BitBtn2"_s << false;
    QTest::newRow("earning button, Enter on it") << u"BitBtn2"_s << true;
    QTest::newRow("shop button, Enter on it") << u"BitBtn1"_s << true;
}

void InfoWindowsTest::sponsorButtonsShowMessageThenPartnerPage()
{
    QFETCH(QString, button);
    QFETCH(bool, byEnter);

    TVelarinInfo sponsor;
    LinkCatcher links;
    const QList<QUrl> &opened = links.opened;
    QString boxName;
    QString boxText;
    // -1 means the callback never ran, which differs from 0, a box seen with nothing opened yet.
    qsizetype openedWhileBoxUp = -1;
    bool stillOpen = false;
    runModally(&sponsor, [&] {
        auto *pressed = sponsor.findChild<PictureButton *>(button);
        // Set up before the press, because a modal box can hold up the press below until it is
        // closed.
        whenModal([&](QWidget *box) {
            boxName = box ? box->objectName() : QString();
            boxText = messageText(box).value_or(QString());
            // The count taken here is what proves the order: the page may not open before the
            // message or while it is up.
            openedWhileBoxUp = opened.size();
        });
        if (byEnter) {
            pressed->setFocus();
            QTest::keyClick(pressed, Qt::Key_Return);
        } else {
            QTest::mouseClick(pressed, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        stillOpen = sponsor.isVisible();
    });

    QCOMPARE(boxName, QString(kInformationMessageName));
    QCOMPARE(boxText, kConnectFirstMessage);
    QCOMPARE(openedWhileBoxUp, 0);
    QCOMPARE(opened, QList<QUrl>{QUrl(links::sponsorPartnerPage())});
    QVERIFY(stillOpen);
}

void InfoWindowsTest::sponsorCloses_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");  // 0: a mouse click on the leave button

    QTest::newRow("leave button clicked") << u"BitBtn3"_s << 0;
    QTest::newRow("Enter on the leave button") << u"BitBtn3"_s << int(Qt::Key_Return);
    QTest::newRow("Escape on a sponsor button") << u"BitBtn1"_s << int(Qt::Key_Escape);
    QTest::newRow("Escape on the leave button") << u"BitBtn3"_s << int(Qt::Key_Escape);
}

void InfoWindowsTest::sponsorCloses()
{
    // QFETCH declares a local named after the column, which hides the helper focus() in this
    // function.
    QFETCH(QString, focus);
    QFETCH(int, key);

    TVelarinInfo sponsor;
    LinkCatcher links;
    const QList<QUrl> &opened = links.opened;
    QWidget *modalBox = nullptr;
    const int result = runModally(&sponsor, [&] {
        auto *target = sponsor.findChild<QWidget *>(focus);
        target->setFocus();
        // The sponsor window is modal itself, so being handed that one counts as no box. The
        // pointer is only compared afterwards, never followed.
        whenModal([&](QWidget *shown) { modalBox = shown == &sponsor ? nullptr : shown; }, &sponsor);
        if (key)
            QTest::keyClick(target, Qt::Key(key));
        else
            QTest::mouseClick(target, Qt::LeftButton);
        QCoreApplication::processEvents();
    });
    // Escape counts as leaving here: its rows expect Accepted too, where a plain QDialog would
    // give Rejected.
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(modalBox, nullptr);  // no message on the way out
    QVERIFY(opened.isEmpty());
}

// With the default sponsor site name, every button's picture and caption
// stay inside its dotted focus rectangle (inset 4 pixels) with a clear
// pixel between them and it: nothing touches or crosses it.
void InfoWindowsTest::sponsorCaptionsClearTheFocusRectangle()
{
    constexpr int kFocusInset = 4;
    // 4 + 2 = 6: the dotted line takes column 4, column 5 stays clear, and column 6 is open to the
    // content.
    const int clear = kFocusInset + 2;  // first column or row the content may use
    TVelarinInfo sponsor;
    for (const char *name : {"BitBtn1", "BitBtn3", "BitBtn2"}) {
        auto *button = controlOf<PictureButton>(&sponsor, name);
        // The window is never shown, so the button has no focus and the shot holds no dotted line
        // that could be taken for content.
        const QImage shot = button->grab().toImage();
        const QColor face = clBtnFace.resolve(button->palette());
        // Inside the frame and the default frame, whatever is not face is
        // picture or caption.
        QRect content;
        for (int y = 3; y < shot.height() - 3; ++y) {
            for (int x = 3; x < shot.width() - 3; ++x) {
                if (shot.pixelColor(x, y) != face)
                    content |= QRect(x, y, 1, 1);
            }
        }
        // For a button 100 wide this spans columns 6 to 93. The dotted line on the right is at 100
        // - 1 - 4 = 95, which leaves column 94 clear.
        const QRect allowed(clear, clear, shot.width() - 2 * clear, shot.height() - 2 * clear);
        QVERIFY2(!content.isEmpty(), name);
        QVERIFY2(allowed.contains(content),
                 qPrintable(u"%1: content %2,%3 to %4,%5 reaches the focus rectangle %6,%7 to %8,%9"_s.arg(
                     QString::fromLatin1(name), QString::number(content.left()), QString::number(content.top()),
                     QString::number(content.right()), QString::number(content.bottom()), QString::number(kFocusInset),
                     QString::number(kFocusInset), QString::number(shot.width() - 1 - kFocusInset),
                     QString::number(shot.height() - 1 - kFocusInset))));
    }
}

QTEST_MAIN(InfoWindowsTest)
#include "info_windows_test.moc"
