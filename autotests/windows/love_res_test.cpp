// The results window: saving the record into the program folder (the
// confirmation, the file's bytes, the record growing over saves and after
// a failed save, a refused field), the help message, the consultation
// link, and the keyboard: first focus, tab order, Enter and Escape.

#include "results/love_res.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include "app/look/fonts.h"
#include "app/look/picture_button.h"
#include "app/shell/classic_look.h"
#include "app/shell/link_launcher.h"
#include "app/shell/links.h"
#include "app/shell/messages.h"
#include "autotests/support/controls.h"
#include "autotests/support/link_catcher.h"
#include "autotests/support/modal_support.h"
#include "results/cp1251.h"
#include "results/results_record.h"

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

// The order of the members matters: the tests fill them by position, as name, age, sex, job.
struct Person
{
    QString name, age, sex, job;
};
// Lets Person be the type of a test data column. The macro has to stand outside any namespace, so
// it comes before the unnamed one.
Q_DECLARE_METATYPE(Person)

namespace {

// What the test window writes for 14 correct answers.
const QString kCorrect = u"14"_s;
// Shown in the window but, like the grade, absent from block(): of the results, the file holds
// only the correct answers and the score.
const QString kIncorrect = u"6"_s;
const QString kScoreText = u"56 из 100 баллов"_s;
const QString kGrade = u"УДОВЛЕТВОРИТЕЛЬНО"_s;

// One block of the record file as the user would read it, in UTF-8.
QByteArray block(const Person &p)
{
    // Name and its blank take 5 bytes, which the raw byte check below relies on. The last line
    // ends in \r\n too, so blocks can be joined with a plain +.
    return (u"Name "_s + p.name + u"\r\nAge  "_s + p.age + u"\r\nSex  "_s + p.sex + u"\r\nJob  "_s + p.job
            + u"\r\n==========TEST RESULTS==========  \r\nTrue      "_s + kCorrect + u"\r\nTotal     "_s + kScoreText
            + u"\r\n"_s)
        .toUtf8();
}

}  // namespace

class LoveResTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void saveWritesTheRecordAndConfirms_data();
    void saveWritesTheRecordAndConfirms();
    void failedSaveKeepsItsBlockForTheNext();
    void refusedFieldAppendsNothing_data();
    void refusedFieldAppendsNothing();
    void typingReachesOnlyTheInputFields_data();
    void typingReachesOnlyTheInputFields();
    void helpExplainsTheScore();
    void consultationButtonOpensItsPage();
    void firstFocusOnEveryShowing();
    void tabOrder();
    void enterAndEscape_data();
    void enterAndEscape();

private:
    void fill(const Person &person);
    QString recordPath(const QString &name) const;
    // The record file, decoded from Windows-1251; empty when there is none.
    QByteArray readRecord(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_programFolder;
    std::unique_ptr<TLoveRes> m_window;
};

void LoveResTest::initTestCase()
{
    loadDesignFonts();
    installClassicLook();
}

// Runs before each test function and each data row, so none of them sees another's record or
// files.
void LoveResTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // A program folder with a Cyrillic name, as on a Russian desktop.
    m_programFolder = m_root->filePath(u"Велэрин"_s);
    QVERIFY(QDir().mkdir(m_programFolder));
    m_window = std::make_unique<TLoveRes>();
    // The path is handed over as bytes in the encoding of the file system, which matters for its
    // Cyrillic part.
    m_window->setProgramFolder(QFile::encodeName(m_programFolder).toStdString());
    // Stands in for the test window. setText() gets past a read-only field, which refuses only the
    // user's input.
    controlOf<QLineEdit>(m_window.get(), "Edit1")->setText(kCorrect);
    controlOf<QLineEdit>(m_window.get(), "Edit2")->setText(kIncorrect);
    controlOf<QLineEdit>(m_window.get(), "Edit3")->setText(kScoreText);
    controlOf<QLineEdit>(m_window.get(), "Edit4")->setText(kGrade);
}

void LoveResTest::cleanup()
{
    // The window goes before the folder it was told to save in; resetting m_root deletes that
    // folder with the files in it.
    m_window.reset();
    m_root.reset();
}

void LoveResTest::fill(const Person &person)
{
    controlOf<QLineEdit>(m_window.get(), "Edit5")->setText(person.name);
    controlOf<QLineEdit>(m_window.get(), "Edit6")->setText(person.age);
    controlOf<QLineEdit>(m_window.get(), "Edit7")->setText(person.sex);
    controlOf<QLineEdit>(m_window.get(), "Edit8")->setText(person.job);
}

QString LoveResTest::recordPath(const QString &name) const
{
    // The name goes in as it is: an empty one gives the file .lst, and a/b points into a folder a.
    return m_programFolder + u'/' + name + u".lst"_s;
}

QByteArray LoveResTest::readRecord(const QString &name) const
{
    QFile file(recordPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Opened without QIODevice::Text, so the line ends stay as they are on disk. The decoded text
    // is UTF-8, as block() makes it.
    const QByteArray bytes = file.readAll();
    return QByteArray::fromStdString(decodeCp1251(bytes.toStdString()));
}

void LoveResTest::saveWritesTheRecordAndConfirms_data()
{
    QTest::addColumn<Person>("person");

    QTest::newRow("Cyrillic name") << Person{u"Анна"_s, u"25"_s, u"ж"_s, u"врач"_s};
    QTest::newRow("all four fields empty: the file .lst") << Person{};
    QTest::newRow("blanks kept as typed") << Person{u" Иван "_s, u" 30"_s, u"м "_s, u"инженер-технолог"_s};
}

void LoveResTest::saveWritesTheRecordAndConfirms()
{
    QFETCH(Person, person);
    fill(person);
    const QString confirmation = u"Ваши результаты сохранены в файле "_s + person.name + u".lst в папке программы"_s;

    const auto first = clickAndReadBox(controlOf<PictureButton>(m_window.get(), "BitBtn2"));
    QVERIFY(first);
    QCOMPARE(first->name, QString(kInformationMessageName));
    QCOMPARE(first->text, confirmation);
    QCOMPARE(readRecord(person.name), block(person));

    // Windows-1251 on disk, not UTF-8: "Анна" is four bytes there.
    if (person.name == u"Анна"_s) {
        QFile raw(recordPath(person.name));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // Skips the 5 bytes of Name and its blank. The four letters are C0, ED, ED, E0 in
        // Windows-1251, while UTF-8 would need eight bytes.
        QCOMPARE(raw.readAll().mid(5, 4), QByteArray("\xC0\xED\xED\xE0"));
    }

    // The record only grows: a second save writes both blocks.
    const auto second = clickAndReadBox(controlOf<PictureButton>(m_window.get(), "BitBtn2"));
    QVERIFY(second);
    QCOMPARE(second->text, confirmation);
    // Two blocks, not three: a save that appended the whole record to the old file would leave the
    // first block there twice.
    QCOMPARE(readRecord(person.name), block(person) + block(person));
}

void LoveResTest::failedSaveKeepsItsBlockForTheNext()
{
    // The slash turns the file into b.lst in a folder a that does not exist, so it cannot be
    // created.
    const Person slashed{u"a/b"_s, u"25"_s, u"ж"_s, u"врач"_s};
    fill(slashed);
    const auto failed = clickAndReadBox(controlOf<PictureButton>(m_window.get(), "BitBtn2"));
    QVERIFY(failed);
    QCOMPARE(failed->name, QString(kErrorBoxName));
    QCOMPARE(failed->text, u"Cannot create file "_s + recordPath(slashed.name) + u'.');
    QVERIFY(!QFileInfo::exists(m_programFolder + u"/a"_s));

    const Person anna{u"Анна"_s, u"25"_s, u"ж"_s, u"врач"_s};
    fill(anna);
    const auto saved = clickAndReadBox(controlOf<PictureButton>(m_window.get(), "BitBtn2"));
    QVERIFY(saved);
    QCOMPARE(saved->name, QString(kInformationMessageName));
    // The block joined the record before the file failed, and a failure does not take it back. The
    // next save thus writes both, under the new name.
    QCOMPARE(readRecord(anna.name), block(slashed) + block(anna));
}

void LoveResTest::refusedFieldAppendsNothing_data()
{
    QTest::addColumn<Person>("person");

    QTest::newRow("profession longer than a record line") << Person{u"Анна"_s, u"25"_s, u"ж"_s, QString(5000, u'я')};
    QTest::newRow("a character Windows-1251 lacks") << Person{u"Анна ☺"_s, u"25"_s, u"ж"_s, u"врач"_s};
}

void LoveResTest::refusedFieldAppendsNothing()
{
    QFETCH(Person, person);
    fill(person);
    // The window shows the record's own refusal, word for word.
    const Outcome refusal =
        TResultsRecord().AppendBlock(person.name.toStdString(), person.age.toStdString(), person.sex.toStdString(),
                                     person.job.toStdString(), kCorrect.toStdString(), kScoreText.toStdString());
    // The refusal comes from a record of its own, so the window's stays untouched. If that record
    // took the fields, the row would prove nothing.
    QVERIFY(!refusal.ok());

    const auto refused = clickAndReadBox(controlOf<PictureButton>(m_window.get(), "BitBtn2"));
    QVERIFY(refused);
    QCOMPARE(refused->name, QString(kErrorBoxName));
    QCOMPARE(refused->text, errorBoxText(QString::fromStdString(refusal.message())));
    // Refusal is all or nothing. In the first row the name, age and sex come before the overlong
    // profession, yet not one line of them may stay.
    QVERIFY(m_window->record().lines().empty());
    QVERIFY(QDir(m_programFolder).isEmpty());

    // Put right, the next save writes one block only.
    const Person fixed{u"Анна"_s, u"25"_s, u"ж"_s, u"врач"_s};
    fill(fixed);
    const auto saved = clickAndReadBox(controlOf<PictureButton>(m_window.get(), "BitBtn2"));
    QVERIFY(saved);
    QCOMPARE(saved->name, QString(kInformationMessageName));
    QCOMPARE(readRecord(fixed.name), block(fixed));
}

void LoveResTest::typingReachesOnlyTheInputFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("correct answers, saved") << u"Edit1"_s << true;
    QTest::newRow("incorrect answers") << u"Edit2"_s << true;
    QTest::newRow("score, saved") << u"Edit3"_s << true;
    QTest::newRow("grade") << u"Edit4"_s << true;
    QTest::newRow("name") << u"Edit5"_s << false;
    QTest::newRow("age") << u"Edit6"_s << false;
    QTest::newRow("sex") << u"Edit7"_s << false;
    QTest::newRow("profession") << u"Edit8"_s << false;
}

// What the user can do to a field's text with the keyboard: type, delete
// and paste. The results keep what the test window wrote; the personal
// data takes all three.
void LoveResTest::typingReachesOnlyTheInputFields()
{
    QFETCH(QString, field);
    QFETCH(bool, readOnly);
    fill({u"Анна"_s, u"25"_s, u"ж"_s, u"врач"_s});
    auto *edit = controlOf<QLineEdit>(m_window.get(), qPrintable(field));
    const QString before = edit->text();
    QGuiApplication::clipboard()->setText(u"99"_s);

    runModally(m_window.get(), [&] {
        // Focus by Tab makes QLineEdit select its whole text. End drops that selection, or the 7
        // would replace the text and not follow it.
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, u"7"_s);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    });
    // With 25 in the age field: 7 at the end gives 257, Delete at the start 57, the paste of 99
    // there 9957. before.mid(1) is the 5 that is left of the old text.
    QCOMPARE(edit->text(), readOnly ? before : u"99"_s + before.mid(1) + u'7');
}

void LoveResTest::helpExplainsTheScore()
{
    const auto help = clickAndReadBox(controlOf<PictureButton>(m_window.get(), "BitBtn3"));
    QVERIFY(help);
    QCOMPARE(help->name, QString(kInformationMessageName));
    QCOMPARE(help->text,
             u"Каждый ответ имеет свою сложность, а потому Ваш итоговый балл зависит не только от "
             u"числа верных ответов, но и от их типа."_s);
}

void LoveResTest::consultationButtonOpensItsPage()
{
    LinkCatcher links;
    const QList<QUrl> &opened = links.opened;
    // The handler has run when mouseClick() returns, so the list can be read at once without an
    // event loop.
    QTest::mouseClick(controlOf<PictureButton>(m_window.get(), "BitBtn1"), Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{QUrl(links::consultation())});
}

void LoveResTest::firstFocusOnEveryShowing()
{
    // One window shown twice: focus kept from the first showing would be found on Edit6 in the
    // second.
    for (int showing = 1; showing <= 2; ++showing) {
        QWidget *focus = nullptr;
        runModally(m_window.get(), [&] {
            focus = QApplication::focusWidget();
            controlOf<QLineEdit>(m_window.get(), "Edit6")->setFocus();  // the user moves on before leaving
        });
        QVERIFY2(focus == controlOf<PictureButton>(m_window.get(), "BitBtn1"),
                 qPrintable(u"showing %1"_s.arg(showing)));
    }
}

void LoveResTest::tabOrder()
{
    QList<QWidget *> visited;
    runModally(m_window.get(), [&] {
        // Eight fields and four buttons make twelve stops. The showing starts on BitBtn1, so the
        // first Tab lands on Edit1 and the twelfth is back where it began. Read-only fields are
        // stops as well.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
    });
    TLoveRes *w = m_window.get();
    QCOMPARE(visited,
             (QList<QWidget *>{controlOf<QLineEdit>(w, "Edit1"), controlOf<QLineEdit>(w, "Edit2"),
                               controlOf<QLineEdit>(w, "Edit3"), controlOf<QLineEdit>(w, "Edit4"),
                               controlOf<QLineEdit>(w, "Edit5"), controlOf<QLineEdit>(w, "Edit6"),
                               controlOf<QLineEdit>(w, "Edit7"), controlOf<QLineEdit>(w, "Edit8"),
                               controlOf<PictureButton>(w, "BitBtn2"), controlOf<PictureButton>(w, "BitBtn3"),
                               controlOf<PictureButton>(w, "BitBtn4"), controlOf<PictureButton>(w, "BitBtn1")}));
}

void LoveResTest::enterAndEscape_data()
{
    // An empty name means that the focus stays where the window puts it on showing.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pagesOpened");  // consultation pages

    QTest::newRow("Enter at once opens the consultation") << QString() << int(Qt::Key_Return) << 1;
    QTest::newRow("space bar at once opens the consultation") << QString() << int(Qt::Key_Space) << 1;
    // In a QDialog, Enter in a line edit goes on to the default button if there is one. Here it
    // must open no page and save nothing.
    QTest::newRow("Enter in the name field") << u"Edit5"_s << int(Qt::Key_Return) << 0;
    QTest::newRow("Enter in a read-only field") << u"Edit3"_s << int(Qt::Key_Return) << 0;
    QTest::newRow("Escape on the consultation button") << QString() << int(Qt::Key_Escape) << 0;
    QTest::newRow("Escape in the name field") << u"Edit5"_s << int(Qt::Key_Escape) << 0;
    QTest::newRow("Escape on the save button") << u"BitBtn2"_s << int(Qt::Key_Escape) << 0;
}

void LoveResTest::enterAndEscape()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, pagesOpened);

    fill({u"Анна"_s, u"25"_s, u"ж"_s, u"врач"_s});
    LinkCatcher links;
    const QList<QUrl> &opened = links.opened;
    QString boxShown;
    bool stillOpen = false;
    const int result = runModally(m_window.get(), [&] {
        // The lookup has to wait for the callback: the window's first focus is set only once it is
        // up.
        QWidget *target = focus.isEmpty() ? QApplication::focusWidget() : m_window->findChild<QWidget *>(focus);
        target->setFocus();
        // Armed before the key, as a modal box could hold up the key click until it is closed. The
        // window is modal too, so its own presence must not count as a box.
        whenModal([&](QWidget *shown) { boxShown = modalName(shown, m_window.get()); }, m_window.get());
        QTest::keyClick(target, Qt::Key(key));
        QCoreApplication::processEvents();
        stillOpen = m_window->isVisible();
    });
    QCOMPARE(opened.size(), pagesOpened);
    // first() needs an entry; the size check above has left the test if there was none.
    if (pagesOpened)
        QCOMPARE(opened.first(), QUrl(links::consultation()));
    QCOMPARE(boxShown, QString());
    QVERIFY(stillOpen);
    // Escape does not reject this window as it would a plain QDialog; in every row it is still up
    // when the callback ends.
    QCOMPARE(result, kClosedByTest);
    // Shows that no key started a save: one would leave its block in the record even if the file
    // had failed.
    QVERIFY(m_window->record().lines().empty());
    QCOMPARE(controlOf<QLineEdit>(m_window.get(), "Edit5")->text(), u"Анна"_s);
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included because the
// class with Q_OBJECT is declared in a .cpp.
QTEST_MAIN(LoveResTest)
#include "love_res_test.moc"
