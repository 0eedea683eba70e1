// Every text the windows and message boxes draw on a colour of the scheme,
// measured in the pixels drawn: under the dark and the black high-contrast
// scheme each reads at least 4.5:1 against what it stands on, or, where it
// reads less under the default scheme, at least as well as there.
//
// The text's pixels are told from its ground by counting: within the
// text's part of the control the commonest colour is the ground, and the
// ink the commonest of the rest (the desktop fonts' bitmap strikes draw in
// nothing else; an embossed caption's shadow outnumbers its highlight). In
// the smoothed message-box font the ink is the colour that stands out
// most, the full ink of its stems.

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "app/form1.h"
#include "app/look/fonts.h"
#include "app/shell/classic_look.h"
#include "app/shell/messages.h"
#include "app/window_set.h"
#include "autotests/support/colour_schemes.h"
#include "autotests/support/controls.h"
#include "info/about_velarin.h"
#include "info/velarin_info.h"
#include "results/love_res.h"
#include "test/test_win.h"

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr double kReadable = 4.5;
// Fewer pixels than this apart from the ground, and no text was drawn.
constexpr int kFewestInkPixels = 12;
// A colour on fewer pixels is a smoothed edge, not the ink.
constexpr int kFewestOfTheInk = 3;
// Inside a control's 3-D frame, its default frame and its focus rectangle.
constexpr int kFrameInset = 5;

// Relative luminance and contrast ratio as WCAG defines them.
double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

enum class Shown { Main, Sponsor, Test, Results, About, Message };

// A text, where it is drawn and the state that shows it.
struct Text
{
    const char *name;
    Shown window;
    const char *control;  // by object name; the OK button of a message box by none
    QRect part = {};  // in the control's coordinates; empty: inside its frame
    void (*prepare)(QWidget *control) = nullptr;
    // Smoothed, its ink is the colour that stands out most from the
    // ground; else the commonest one (an embossed caption's shadow, not its
    // highlight).
    bool smoothed = false;
};

void disable(QWidget *control)
{
    control->setEnabled(false);
}

void fill(QWidget *control)
{
    static_cast<QLineEdit *>(control)->setText(u"56 из 100 баллов"_s);
}

void selectSecondRow(QWidget *control)
{
    static_cast<QListWidget *>(control)->setCurrentRow(1);
}

// Rows of the check list: 2-pixel edge, 15-pixel check column, 20 pixels a row.
constexpr QRect kFirstRowText{20, 4, 300, 16};
constexpr QRect kSecondRowText{20, 24, 300, 16};
// Right of the pictures of the buttons that have one.
constexpr QRect kSmallButtonCaption{40, 5, 50, 15};
constexpr QRect kSponsorButtonCaption{48, 8, 125, 33};
constexpr QRect kLeaveButtonCaption{54, 8, 70, 33};
// Inside the start disc's face, across its word.
constexpr QRect kStartDiscWord{28, 43, 42, 14};

const Text kTexts[] = {
    {"main: exit switch caption", Shown::Main, "RxSwitch1", {0, 0, 50, 12}},
    {"main: start disc disabled", Shown::Main, "BitBtn2", kStartDiscWord, disable},

    {"sponsor: shop button", Shown::Sponsor, "BitBtn1", kSponsorButtonCaption},
    {"sponsor: leave button", Shown::Sponsor, "BitBtn3", kLeaveButtonCaption},
    {"sponsor: earn button", Shown::Sponsor, "BitBtn2", kSponsorButtonCaption},
    {"sponsor: shop button disabled", Shown::Sponsor, "BitBtn1", kSponsorButtonCaption, disable},

    {"test: instruction", Shown::Test, "Label1"},
    {"test: statement", Shown::Test, "CheckListBox1", kFirstRowText},
    {"test: statement selected", Shown::Test, "CheckListBox1", kSecondRowText, selectSecondRow},
    {"test: results button", Shown::Test, "BitBtn1"},
    {"test: about button", Shown::Test, "BitBtn2"},
    {"test: exit button", Shown::Test, "BitBtn3"},

    {"results: consultation button", Shown::Results, "BitBtn1"},
    {"results: correct answers caption", Shown::Results, "Label1"},
    {"results: question caption", Shown::Results, "Label4"},
    {"results: correct answers field", Shown::Results, "Edit1", {}, fill},
    {"results: incorrect answers field", Shown::Results, "Edit2", {}, fill},
    {"results: score field", Shown::Results, "Edit3", {}, fill},
    {"results: grade field", Shown::Results, "Edit4", {}, fill},
    {"results: name field", Shown::Results, "Edit5", {}, fill},
    {"results: save button", Shown::Results, "BitBtn2", kSmallButtonCaption},
    {"results: help button", Shown::Results, "BitBtn3", kSmallButtonCaption},
    {"results: exit button", Shown::Results, "BitBtn4", kSmallButtonCaption},
    {"results: save button disabled", Shown::Results, "BitBtn2", kSmallButtonCaption, disable},

    {"about: OK button", Shown::About, "BitBtn1", {41, 5, 20, 15}},

    // In the desktop's smoothed message-box font.
    {"message: text", Shown::Message, "MessageText", {}, nullptr, true},
    {"message: OK button", Shown::Message, nullptr, {}, nullptr, true},
};

QWidget *topLevel(Shown window)
{
    switch (window) {
    case Shown::Main:
        return windows().Form1;
    case Shown::Sponsor:
        return windows().VelarinInfo;
    case Shown::Test:
        return windows().TestWin;
    case Shown::Results:
        return windows().LoveRes;
    case Shown::About:
        return windows().AboutVelarin;
    case Shown::Message:
        break;
    }
    return new MessageBox(u"Каждый ответ имеет свою сложность."_s, MessageBox::Icon::None);
}

struct Measured
{
    QRgb ink = 0;
    QRgb ground = 0;
    int inkPixels = 0;
    double contrast = 1;
};

// Shows the window the text is in under the application's palette, brings
// the text about, and measures it in the window's pixels.
Measured measure(const Text &text)
{
    createWindowSet();
    QWidget *window = topLevel(text.window);
    QWidget *control = text.control ? controlOf(window, text.control) : window->findChild<QPushButton *>();
    if (text.prepare)
        text.prepare(control);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was never exposed", qPrintable(window->objectName()));
    const QRect part = text.part.isEmpty()
        ? control->rect().adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset)
        : text.part;
    const QImage shot = window->grab(QRect(control->mapTo(window, part.topLeft()), part.size())).toImage();
    window->hide();
    if (text.window == Shown::Message)
        delete window;
    destroyWindowSet();

    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    }
    Measured measured;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(measured.ground))
            measured.ground = it.key();
    }
    int inkCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() == measured.ground)
            continue;
        measured.inkPixels += it.value();
        const double against = contrast(it.key(), measured.ground);
        const bool inkier =
            text.smoothed ? it.value() >= kFewestOfTheInk && against > measured.contrast : it.value() > inkCount;
        if (inkier) {
            measured.ink = it.key();
            measured.contrast = against;
            inkCount = it.value();
        }
    }
    return measured;
}

QString described(const Measured &measured)
{
    return u"%1:1 (%2 on %3)"_s.arg(measured.contrast, 0, 'f', 2)
        .arg(QColor(measured.ink).name(), QColor(measured.ground).name());
}

}  // namespace

class TextContrastTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void readableUnderTheScheme_data();
    void readableUnderTheScheme();

private:
    QPalette m_defaultScheme;
};

void TextContrastTest::initTestCase()
{
    loadDesignFonts();
    installClassicLook();
    m_defaultScheme = QApplication::palette();
}

void TextContrastTest::cleanup()
{
    QApplication::setPalette(m_defaultScheme);
}

void TextContrastTest::readableUnderTheScheme_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("scheme");
    for (const char *scheme : {"dark", "high-contrast"}) {
        for (int i = 0; i < int(std::size(kTexts)); ++i)
            QTest::addRow("%s, %s", scheme, kTexts[i].name) << i << QString::fromLatin1(scheme);
    }
}

void TextContrastTest::readableUnderTheScheme()
{
    QFETCH(int, text);
    QFETCH(QString, scheme);
    const Measured asDesigned = measure(kTexts[text]);
    QVERIFY2(asDesigned.inkPixels >= kFewestInkPixels, "no text under the default scheme");
    QApplication::setPalette(schemeNamed(qPrintable(scheme)).palette);
    const Measured underScheme = measure(kTexts[text]);
    qInfo("default %s, %s %s", qPrintable(described(asDesigned)), qPrintable(scheme),
          qPrintable(described(underScheme)));
    QVERIFY2(underScheme.inkPixels >= kFewestInkPixels, "no text under the scheme");
    const double needed = std::min(kReadable, asDesigned.contrast);
    QVERIFY2(underScheme.contrast >= needed - 1e-9,
             qPrintable(u"%1 where it needs %2:1"_s.arg(described(underScheme)).arg(needed, 0, 'f', 2)));
}

QTEST_MAIN(TextContrastTest)
#include "text_contrast_test.moc"
