/*
 * Plays the user's part against a running program: input goes in through the desktop helpers, and
 * the outcome is read back from the windows on the screen or from the clipboard. Most steps build
 * on two others, waitFor() for a window to appear and press() for keys, and leave the reason for a
 * failure through fail(). The functions at the end work on record files instead, building the
 * expected bytes and reading the actual ones so that the two can be compared.
 */
#include "autotests/windows/e2e/user.h"

#include <QFile>

#include "autotests/windows/e2e/clipboard.h"
#include "autotests/windows/e2e/program_layout.h"
#include "results/cp1251.h"

namespace velarin::testing {

namespace {

using namespace Qt::StringLiterals;

}  // namespace

// Answers false so that a bool step can return it directly; steps that answer an optional call it
// for the message alone. A later success does not clear the message, so it means something only
// right after a failed step.
bool User::fail(const QString &problem)
{
    m_problem = problem;
    return false;
}

std::optional<XWindow> User::waitFor(const QString &name)
{
    std::optional<XWindow> window = waitForWindow(m_run.pid(), name, {m_run.mainWindow().id});
    if (!window)
        fail(u"no window \""_s + name + u"\" came up; "_s + whatIsShown());
    return window;
}

QString User::whatIsShown() const
{
    QStringList shown;
    const std::optional<quint64> focus = focusedWindow();
    // With no focused window the optional is empty and equals no id, so no window is marked.
    for (const XWindow &window : visibleWindows(m_run.pid()))
        shown << u"\""_s + window.name + (focus == window.id ? u"\" (with the keyboard)"_s : u"\""_s);
    return u"the program shows "_s + (shown.isEmpty() ? u"no window"_s : shown.join(u", "_s));
}

std::optional<XWindow> User::clickFor(const XWindow &window, QPoint point, const QString &name)
{
    if (!click(asItStands(window).at(point))) {
        fail(u"xdotool could not click"_s);
        return std::nullopt;
    }
    return waitFor(name);
}

bool User::press(const XWindow &window, const QStringList &keys)
{
    // The window in front has the keyboard, under a window manager or
    // without one (the program gives it then).
    if (!waitForFocus(window.id))
        return fail(u"the window \""_s + window.name + u"\" does not have the keyboard focus"_s);
    // sendKeys() takes no window: the keys go wherever the focus is, so the wait above must come
    // first.
    if (!sendKeys(keys))
        return fail(u"xdotool could not press "_s + keys.join(u' '));
    return true;
}

std::optional<XWindow> User::pressFor(const XWindow &window, const QStringList &keys, const QString &name)
{
    if (!press(window, keys))
        return std::nullopt;
    return waitFor(name);
}

bool User::waitUntilGone(const XWindow &window)
{
    if (waitUntilHidden(m_run.pid(), window.id))
        return true;
    return fail(u"the window \""_s + window.name + u"\" stayed on the screen"_s);
}

bool User::waitUntilPlaced(const XWindow &window, const Placed &placed)
{
    XWindow now = window;
    // Qualified, because the member waitFor() hides the free one. Each poll refreshes `now`, so
    // the failure message reports the last position seen.
    if (testing::waitFor([&] {
            now = asItStands(window);
            return placed(now);
        }))
        return true;
    const QRect f = now.frame;
    const QRect g = now.geometry;
    return fail(u"the window \"%1\" stayed with its frame at %2,%3 %4x%5, its client at %6,%7 %8x%9"_s.arg(now.name)
                    .arg(f.x())
                    .arg(f.y())
                    .arg(f.width())
                    .arg(f.height())
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height()));
}

std::optional<XWindow> User::openTestWindow()
{
    return clickFor(m_run.mainWindow(), layout::kStartButton, layout::kTestWindow);
}

bool User::flipRow(const XWindow &testWindow, int row)
{
    if (row < 0 || row >= layout::kWholeRowsInView)
        return fail(u"row %1 is not in view"_s.arg(row));
    // True means only that the click was sent; whether the tick changed is left to the caller.
    // Rows count from 0, and the point depends on the row number alone, not on any scrolling.
    if (!click(asItStands(testWindow).at(layout::checkBoxOfRow(row))))
        return fail(u"xdotool could not click"_s);
    return true;
}

std::optional<XWindow> User::openResults(const XWindow &testWindow)
{
    return clickFor(testWindow, layout::kResultsButton, layout::kResultsWindow);
}

std::optional<QString> User::fieldText(const XWindow &window, QPoint field)
{
    std::optional<QString> text = copiedText(m_run.mainWindow().id, [&] {
        return click(asItStands(window).at(field)) && press(window, {u"ctrl+a"_s, u"ctrl+c"_s});
    });
    if (!text)
        fail(u"nothing was copied from the field at %1, %2"_s.arg(field.x()).arg(field.y()));
    return text;
}

bool User::typeInto(const XWindow &window, QPoint field, const QString &text)
{
    // Select all first, so the typing replaces what the field held.
    if (!click(asItStands(window).at(field)) || !press(window, {u"ctrl+a"_s, u"BackSpace"_s}))
        return false;
    // For an empty text the BackSpace above has already done the work.
    if (!text.isEmpty() && !typeText(text))
        return fail(u"xdotool could not type "_s + text);
    return true;
}

std::optional<XWindow> User::waitForMessage()
{
    return waitFor(layout::kApplicationTitle);
}

std::optional<QString> User::errorBoxText(const XWindow &box)
{
    // The box's text can be selected with the mouse: dragged from before
    // its first letter to below and right of its end, which takes every
    // line; Ctrl+C copies it. A drag means the same however slowly its
    // events come, where a triple click is one only if they come fast.
    const XWindow standing = asItStands(box);
    const QPoint from = standing.at(layout::kErrorTextStart);
    // Just inside the bottom right corner: a 300 x 120 client area gives (298, 118), its last
    // pixel being (299, 119).
    const QPoint to = standing.at(standing.geometry.width() - 2, standing.geometry.height() - 2);
    // testing::press() holds the mouse button down at a point, while the plain press() is the
    // member that sends keys.
    std::optional<QString> copied = copiedText(
        m_run.mainWindow().id, [&] { return testing::press(from) && release(to) && press(box, {u"ctrl+c"_s}); });
    if (!copied)
        fail(u"nothing could be copied from the box \""_s + box.name + u"\""_s);
    return copied;
}

bool User::dismiss(const XWindow &box)
{
    return press(box, {u"Return"_s}) && waitUntilGone(box);
}

std::vector<std::string> recordBlock(const std::string &name, const std::string &age, const std::string &sex,
                                     const std::string &job, const std::string &correct, const std::string &scoreText)
{
    // No line ends here; recordFileBytes() adds them.
    return {"Name " + name,
            "Age  " + age,
            "Sex  " + sex,
            "Job  " + job,
            "==========TEST RESULTS==========  ",
            "True      " + correct,
            "Total     " + scoreText};
}

// One line that cannot be encoded empties the whole result, so no partial file is ever compared.
// "Name Анна" is 13 bytes in UTF-8, 9 once encoded and 11 with its CR LF.
QByteArray recordFileBytes(const std::vector<std::string> &lines)
{
    QByteArray bytes;
    for (const std::string &line : lines) {
        const std::optional<std::string> encoded = encodeCp1251(line);
        if (!encoded)
            return {};
        bytes += QByteArray::fromStdString(*encoded);
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // Opened without QIODevice::Text, so CR LF pairs stay as they are on disk.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace velarin::testing
