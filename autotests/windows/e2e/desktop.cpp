#include "autotests/windows/e2e/desktop.h"

#include <QGuiApplication>
#include <QMargins>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace velarin::testing {

namespace {

using namespace Qt::StringLiterals;

// Bounds of the polling waits. Generous: they only cap how long a broken
// program can keep the suite waiting.
constexpr int kPollInterval = 40;  // ms
constexpr int kPollRounds = 500;  // 20 s in all
constexpr int kToolTimeout = 20000;

// The spare keycodes the Russian letters go to: multimedia keys of the
// server's default keymap that no test presses.
constexpr int kFirstSpareKeycode = 208;

bool runTool(const QString &program, const QStringList &arguments, QString *output, const QByteArray &input = {},
             QString *errors = nullptr)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForStarted(kToolTimeout))
        return false;
    if (!input.isEmpty())
        tool.write(input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(kToolTimeout)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromUtf8(tool.readAllStandardOutput());
    if (errors)
        *errors = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QString coordinate(int value)
{
    return QString::number(value);
}

// "xdotool getwindowgeometry --shell" prints KEY=value lines.
int shellValue(const QString &text, QLatin1StringView key)
{
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(key) && line.mid(key.size()).startsWith(u'='))
            return line.mid(key.size() + 1).toInt();
    }
    return 0;
}

// The numbers of a property as xprop prints it ("NAME(CARDINAL) = 1, 2"),
// from the lines of one xprop call.
std::optional<QStringList> propertyValues(const QString &xpropOutput, QLatin1StringView name)
{
    for (const QString &line : xpropOutput.split(u'\n')) {
        if (!line.startsWith(name) || !line.mid(name.size()).startsWith(u'('))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return QStringList();
        QStringList values = line.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
        for (QString &value : values)
            value = value.trimmed();
        return values;
    }
    return std::nullopt;
}

// The frame's left, right, top and bottom widths, as the window manager
// announces them once it has framed the window; nothing before that, and
// nothing without a window manager.
std::optional<QMargins> frameExtents(const QString &xpropOutput)
{
    const std::optional<QStringList> values = propertyValues(xpropOutput, "_NET_FRAME_EXTENTS"_L1);
    if (!values || values->size() != 4)
        return std::nullopt;
    return QMargins(values->at(0).toInt(), values->at(2).toInt(), values->at(1).toInt(), values->at(3).toInt());
}

// "xwininfo" prints the window's place on the screen as "  Absolute
// upper-left X:  245" lines. (xdotool's getwindowgeometry counts a window
// manager's frame twice.)
int infoValue(const QString &text, QLatin1StringView key)
{
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(key) && trimmed.mid(key.size()).startsWith(u':'))
            return trimmed.mid(key.size() + 1).trimmed().toInt();
    }
    return 0;
}

// The id after "LABEL window id:" in "xwininfo -tree" output.
std::optional<quint64> treeId(const QString &text, QLatin1StringView label)
{
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(label) && trimmed.mid(label.size()).startsWith(" window id: "_L1)) {
            bool ok = false;
            const quint64 id = trimmed.mid(label.size() + 12).section(u' ', 0, 0).toULongLong(&ok, 16);
            return ok ? std::optional(id) : std::nullopt;
        }
    }
    return std::nullopt;
}

// The outer edge of the window a window manager reparented the window
// into (its ancestor just below the root), its border included; nothing
// where none did.
std::optional<QRect> frameWindowOf(quint64 id)
{
    QString info;
    const quint64 window = id;
    while (true) {
        if (!runTool(u"xwininfo"_s, {u"-tree"_s, u"-id"_s, QString::number(id)}, &info))
            return std::nullopt;
        const std::optional<quint64> root = treeId(info, "Root"_L1);
        const std::optional<quint64> parent = treeId(info, "Parent"_L1);
        if (!root || !parent || *parent == *root || *parent == 0)
            break;
        id = *parent;
    }
    if (id == window || !runTool(u"xwininfo"_s, {u"-id"_s, QString::number(id)}, &info))
        return std::nullopt;
    // xwininfo gives the corner outside the border, the size inside it.
    const int border = infoValue(info, "Border width"_L1);
    return QRect(infoValue(info, "Absolute upper-left X"_L1), infoValue(info, "Absolute upper-left Y"_L1),
                 infoValue(info, "Width"_L1) + 2 * border, infoValue(info, "Height"_L1) + 2 * border);
}

QList<quint64> visibleIds(const QStringList &criteria)
{
    const QStringList arguments = QStringList{u"search"_s, u"--onlyvisible"_s} + criteria;
    QString output;
    QString errors;
    // xdotool search ends with status 1 when nothing matches, and also when
    // a window goes away while it walks the tree (an X error, which it
    // reports on its standard error and which ends the walk), as windows
    // do while a window manager takes down the frame of one just closed.
    // Only a walk that met no error is an answer.
    for (int round = 0; round < kPollRounds; ++round) {
        if (runTool(u"xdotool"_s, arguments, &output, {}, &errors)) {
            QList<quint64> ids;
            for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts))
                ids << line.trimmed().toULongLong();
            return ids;
        }
        if (errors.trimmed().isEmpty())
            return {};
    }
    qWarning("xdotool search never finished its walk: %s", qPrintable(errors));
    return {};
}

QString russianKeymap()
{
    // The server's default keymap, plus one key per Russian letter: the
    // small letter alone, the capital with Shift.
    QString keys;
    const auto bind = [&keys](int keycode, char32_t small, char32_t capital) {
        keys += u"    replace key <I%1> { type[Group1]=\"ALPHABETIC\", "
                "symbols[Group1]=[ U%2, U%3 ] };\n"_s.arg(keycode)
                    .arg(static_cast<uint>(small), 4, 16, QChar(u'0'))
                    .arg(static_cast<uint>(capital), 4, 16, QChar(u'0'));
    };
    int keycode = kFirstSpareKeycode;
    for (char32_t small = U'а'; small <= U'я'; ++small)
        bind(keycode++, small, small - (U'а' - U'А'));
    bind(keycode, U'ё', U'Ё');
    return u"xkb_keymap {\n"
           "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
           "  xkb_types { include \"complete\" };\n"
           "  xkb_compat { include \"complete\" };\n"
           "  xkb_symbols { include \"pc+us+inet(evdev)\"\n%1  };\n"
           "  xkb_geometry { include \"pc(pc105)\" };\n"
           "};\n"_s.arg(keys);
}

}  // namespace

std::optional<XWindow> describeWindow(quint64 id)
{
    QString name;
    QString info;
    QString properties;
    const QString window = QString::number(id);
    if (!xdotool({u"getwindowname"_s, window}, &name))
        return std::nullopt;
    if (!runTool(u"xwininfo"_s, {u"-id"_s, window}, &info))
        return std::nullopt;
    if (!runTool(u"xprop"_s, {u"-id"_s, window, u"_NET_FRAME_EXTENTS"_s, u"_NET_WM_STATE"_s, u"WM_STATE"_s},
                 &properties))
        return std::nullopt;
    XWindow described;
    described.id = id;
    described.name = name.chopped(name.endsWith(u'\n') ? 1 : 0);
    described.geometry = QRect(infoValue(info, "Absolute upper-left X"_L1), infoValue(info, "Absolute upper-left Y"_L1),
                               infoValue(info, "Width"_L1), infoValue(info, "Height"_L1));
    // The frame as the window manager announces it, else as it drew it (i3
    // announces none).
    if (const std::optional<QMargins> extents = frameExtents(properties))
        described.frame = described.geometry.marginsAdded(*extents);
    else
        described.frame = frameWindowOf(id).value_or(described.geometry);
    described.managed = propertyValues(properties, "WM_STATE"_L1).has_value();
    described.minimised = properties.contains(u"window state: Iconic"_s);
    described.states = propertyValues(properties, "_NET_WM_STATE"_L1).value_or(QStringList());
    return described;
}

XWindow asItStands(const XWindow &window)
{
    return describeWindow(window.id).value_or(window);
}

bool xdotool(const QStringList &arguments, QString *output)
{
    return runTool(u"xdotool"_s, arguments, output);
}

QList<XWindow> visibleWindows(qint64 pid)
{
    QList<XWindow> windows;
    for (quint64 id : visibleIds({u"--pid"_s, QString::number(pid)})) {
        // A window may go away between the search and the look at it.
        if (const std::optional<XWindow> window = describeWindow(id))
            windows << *window;
    }
    return windows;
}

bool waitFor(const std::function<bool()> &condition)
{
    for (int round = 0; round < kPollRounds; ++round) {
        if (condition())
            return true;
        QTest::qWait(kPollInterval);
    }
    return condition();
}

std::optional<XWindow> waitForWindow(qint64 pid, const QString &name, const QList<quint64> &besides)
{
    // Under a window manager the window is found once the manager has
    // taken it on and it stands still: the manager may place it after
    // mapping it, and the program put it right once it is framed.
    const bool managed = underWindowManager();
    std::optional<XWindow> found;
    std::optional<XWindow> seenBefore;
    waitFor([&] {
        for (const XWindow &window : visibleWindows(pid)) {
            if (window.name != name || besides.contains(window.id))
                continue;
            const bool settled = !managed
                || (window.managed && seenBefore && seenBefore->id == window.id && seenBefore->frame == window.frame
                    && seenBefore->geometry == window.geometry);
            seenBefore = window;
            if (settled)
                found = window;
            return settled;
        }
        return false;
    });
    return found;
}

bool underWindowManager()
{
    QString output;
    return runTool(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s}, &output) && output.contains(u"window id"_s);
}

bool windowManagerOffers(const QString &hint)
{
    QString output;
    return runTool(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTED"_s}, &output)
        && propertyValues(output, "_NET_SUPPORTED"_L1).value_or(QStringList()).contains(hint);
}

QRect availableArea()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QString output;
    if (!runTool(u"xprop"_s, {u"-root"_s, u"_NET_WORKAREA"_s}, &output))
        return screen;
    // One x, y, width, height for each desktop; the first is the one shown.
    const std::optional<QStringList> values = propertyValues(output, "_NET_WORKAREA"_L1);
    if (!values || values->size() < 4)
        return screen;
    return QRect(values->at(0).toInt(), values->at(1).toInt(), values->at(2).toInt(), values->at(3).toInt());
}

bool centredOnScreen(const XWindow &window)
{
    const QRect area = availableArea();
    const QPoint offset = window.frame.center() - area.center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1 && area.contains(window.frame);
}

Placed frameAt(QPoint topLeft)
{
    return [topLeft](const XWindow &window) { return window.frame.topLeft() == topLeft; };
}

bool offTaskbars(const XWindow &window)
{
    return window.states.contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s)
        && window.states.contains(u"_NET_WM_STATE_SKIP_PAGER"_s);
}

bool isShown(qint64 pid, quint64 id)
{
    return visibleIds({u"--pid"_s, QString::number(pid)}).contains(id);
}

bool waitUntilHidden(qint64 pid, quint64 id)
{
    return waitFor([&] { return !isShown(pid, id); });
}

std::optional<quint64> focusedWindow()
{
    QString focused;
    // getwindowfocus fails while the focus is "pointer root" (no window).
    if (!xdotool({u"getwindowfocus"_s, u"-f"_s}, &focused))
        return std::nullopt;
    return focused.trimmed().toULongLong();
}

bool waitForFocus(quint64 id)
{
    return waitFor([id] { return focusedWindow() == id; });
}

bool minimise(quint64 id)
{
    return xdotool({u"windowminimize"_s, QString::number(id)});
}

bool restore(quint64 id)
{
    return xdotool({u"windowactivate"_s, QString::number(id)});
}

bool destroyFromOutside(quint64 id)
{
    return xdotool({u"windowclose"_s, QString::number(id)});
}

bool click(QPoint screen)
{
    return xdotool({u"mousemove"_s, coordinate(screen.x()), coordinate(screen.y()), u"click"_s, u"1"_s});
}

bool press(QPoint screen)
{
    return xdotool({u"mousemove"_s, coordinate(screen.x()), coordinate(screen.y()), u"mousedown"_s, u"1"_s});
}

bool release(QPoint screen)
{
    return xdotool({u"mousemove"_s, coordinate(screen.x()), coordinate(screen.y()), u"mouseup"_s, u"1"_s});
}

bool sendKeys(const QStringList &keys)
{
    return xdotool(QStringList{u"key"_s} + keys);
}

bool typeText(const QString &text)
{
    return xdotool({u"type"_s, u"--"_s, text});
}

bool installRussianLetters()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    return runTool(u"xkbcomp"_s, {u"-w"_s, u"0"_s, u"-"_s, display}, nullptr, russianKeymap().toUtf8());
}

std::optional<quint64> windowAt(QPoint screen)
{
    QString output;
    if (!xdotool({u"mousemove"_s, coordinate(screen.x()), coordinate(screen.y()), u"getmouselocation"_s, u"--shell"_s},
                 &output))
        return std::nullopt;
    return static_cast<quint64>(shellValue(output, "WINDOW"_L1));
}

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QStringList namedTopLevelWindows()
{
    QStringList names;
    for (quint64 id : visibleIds({u"--maxdepth"_s, u"1"_s, u"--name"_s, u"."_s})) {
        if (const std::optional<XWindow> window = describeWindow(id))
            names << window->name;
    }
    return names;
}

}  // namespace velarin::testing
