// A dialog asked for again while the modal loop of its last showing is
// still unwinding: as when it is destroyed from outside and a key pressed
// in the window beneath comes in the same batch of events.

#include "app/windowing/modal_loop.h"

#include <QTest>
#include <QTimer>

#include <functional>

using namespace velarin;

namespace {

// Counts its showings; `onShown` runs inside the loop of each.
class CountedDialog : public ModalLoop<QDialog>
{
public:
    int showings = 0;
    std::function<void(CountedDialog &)> onShown;

protected:
    void showEvent(QShowEvent *event) override
    {
        ++showings;
        ModalLoop<QDialog>::showEvent(event);
        QTimer::singleShot(0, this, [this] { onShown(*this); });
    }
};

}  // namespace

class ModalLoopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void askedAgainWhileItsLoopEndsOpensAgain()
    {
        CountedDialog dialog;
        dialog.onShown = [](CountedDialog &shown) {
            shown.close();
            // The first time, asked for again before its loop has ended.
            if (shown.showings == 1)
                shown.exec();
        };
        dialog.exec();
        QCOMPARE(dialog.showings, 2);
        QVERIFY(!dialog.isVisible());
    }

    void askedOnceOpensOnce()
    {
        CountedDialog dialog;
        dialog.onShown = [](CountedDialog &shown) { shown.accept(); };
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.showings, 1);
    }
};

QTEST_MAIN(ModalLoopTest)
#include "modal_loop_test.moc"
