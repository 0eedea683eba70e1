#pragma once

// A small X11 window manager for the windowing layer's tests. It runs on
// a thread of the test process with a connection of its own and behaves
// as a case asks: it frames windows or not, tells the frame in advance or
// not, announces it or not, draws it only after mapping, puts the frame
// where the client area asked to be, and destroys a window when told.
// What it has done is read back through window().

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <memory>
#include <optional>

namespace velarin::testing {

struct WindowManagerBehaviour
{
    // What it does with _NET_REQUEST_FRAME_EXTENTS.
    enum class Advance { NotOffered, Ignored, Told, ToldZeros };

    // Puts decorated windows into a frame window of its own.
    bool reparents = true;
    Advance advance = Advance::Told;
    // Announces the frame it drew (_NET_FRAME_EXTENTS).
    bool announces = true;
    // Maps a window without a frame, and draws the frame only when told
    // to (metacity and mutter, after telling 0, 0, 0, 0).
    bool framesLate = false;
    // Puts the frame's corner where the client area asked to be, framed
    // or not, and the client area below it (i3).
    bool frameWhereAsked = false;
};

// A window it manages, as it has it.
struct ManagedWindow
{
    bool mapped = false;
    // The frame's outer edge on the screen, and the client area; the same
    // without a frame.
    QRect outer;
    QRect client;
    // Where the outer edge stood when the window was last mapped, and the
    // states (_NET_WM_STATE_...) the window asked for then.
    QPoint outerWhenMapped;
    QStringList statesWhenMapped;
};

class TestWindowManager
{
public:
    // The frame it draws around a decorated window.
    static constexpr QMargins kFrame{3, 21, 4, 5};

    explicit TestWindowManager(WindowManagerBehaviour behaviour);
    ~TestWindowManager();
    TestWindowManager(const TestWindowManager &) = delete;
    TestWindowManager &operator=(const TestWindowManager &) = delete;

    // Whether it has taken over the display's root window.
    bool isRunning() const;

    // The window with this client id, while it manages it.
    std::optional<ManagedWindow> window(quint32 client) const;
    // Whether it has answered a frame request for the window.
    bool answered(quint32 client) const;

    // Moves the window's outer edge there, as a user's drag does.
    void move(quint32 client, QPoint outerTopLeft);
    // Draws the frame of a window mapped without it (framesLate).
    void drawFrame(quint32 client);
    // Leaves the moves a client asks for unanswered from now on (a busy
    // window manager still to get to them), or answers them again; held
    // moves are dropped.
    void holdMoves(bool hold);
    // How many moves it holds.
    int heldMoves() const;
    // Destroys the window, as another client may (XDestroyWindow).
    void destroy(quint32 client);

    // Returns once it has handled every event that the test's own Qt
    // connection caused so far; false when it stopped answering.
    bool sync();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace velarin::testing
