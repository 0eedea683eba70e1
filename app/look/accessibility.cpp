#include "app/look/accessibility.h"

#include "app/look/check_list.h"
#include "app/look/check_list_accessible.h"
#include "app/look/exit_switch.h"
#include "app/look/framed_panel.h"
#include "app/look/gradient_background.h"
#include "app/look/picture_button.h"
#include "app/look/separator.h"
#include "app/look/shadow_label.h"
#include "app/look/text_label.h"
#include "app/shell/messages.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace velarin {

namespace {

// A name given to the control itself (what a picture says, say) wins over
// its caption.
QString nameOf(const QWidget *control, const QString &caption)
{
    const QString given = control->accessibleName();
    return given.isEmpty() ? accessibleCaption(caption) : given;
}

// A control that a reader can press: named after its caption (unless the
// control was given a name of its own), pressing it does what a click does.
template<typename Control>
class PressableAccessible : public QAccessibleWidget
{
public:
    PressableAccessible(Control *control, QAccessible::Role role) : QAccessibleWidget(control, role) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return nameOf(control(), control()->caption());
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        if (!pressable())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction() || !pressable())
            return QAccessibleWidget::doAction(action);
        if (control()->isEnabled())
            control()->click();
    }

protected:
    Control *control() const { return static_cast<Control *>(widget()); }
    virtual bool pressable() const { return true; }
};

// A push button that may be the window's default.
class PictureButtonAccessible : public PressableAccessible<PictureButton>
{
public:
    explicit PictureButtonAccessible(PictureButton *button) : PressableAccessible(button, QAccessible::Button) { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = control()->isDown();
        state.defaultButton = control()->isDefault();
        return state;
    }
};

// A check box, checked while the switch is on: the role is what tells a
// reader that the control has a position (Qt's bridge to AT-SPI passes no
// "checkable" state), and the role Qt gives its own checkable buttons.
class ExitSwitchAccessible : public PressableAccessible<ExitSwitch>
{
public:
    explicit ExitSwitchAccessible(ExitSwitch *exitSwitch) : PressableAccessible(exitSwitch, QAccessible::CheckBox) { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = control()->isOn();
        return state;
    }
};

// A plain label reads as its text; one that answers clicks (the About
// window's mail address) is a link that the reader can press.
class TextLabelAccessible : public PressableAccessible<TextLabel>
{
public:
    explicit TextLabelAccessible(TextLabel *label) : PressableAccessible(label, QAccessible::StaticText) { }

    QAccessible::Role role() const override { return pressable() ? QAccessible::Link : QAccessible::StaticText; }

protected:
    bool pressable() const override { return control()->answersClicks(); }
};

class ShadowLabelAccessible : public QAccessibleWidget
{
public:
    explicit ShadowLabelAccessible(ShadowLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return nameOf(label(), label()->caption());
        return QAccessibleWidget::text(kind);
    }

private:
    ShadowLabel *label() const { return static_cast<ShadowLabel *>(widget()); }
};

// An alert whose value is its message, as Qt describes its own message
// boxes; the text in it reads as static text.
class MessageBoxAccessible : public QAccessibleWidget
{
public:
    explicit MessageBoxAccessible(MessageBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

private:
    MessageBox *box() const { return static_cast<MessageBox *>(widget()); }
};

// Asked once per class of an object's ancestry, most derived first, until
// some factory answers; the casts answer on the first ask.
QAccessibleInterface *lookKitAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *button = qobject_cast<PictureButton *>(widget))
        return new PictureButtonAccessible(button);
    if (auto *exitSwitch = qobject_cast<ExitSwitch *>(widget))
        return new ExitSwitchAccessible(exitSwitch);
    if (auto *list = qobject_cast<CheckList *>(widget))
        return checkListAccessible(list);
    if (auto *label = qobject_cast<ShadowLabel *>(widget))
        return new ShadowLabelAccessible(label);
    if (auto *label = qobject_cast<TextLabel *>(widget))
        return new TextLabelAccessible(label);
    if (auto *box = qobject_cast<MessageBox *>(widget))
        return new MessageBoxAccessible(box);
    if (auto *text = qobject_cast<MessageText *>(widget))
        return new QAccessibleWidget(text, QAccessible::StaticText, text->toPlainText());
    // Decoration: the background and the separators read as filler and as
    // separators, which readers pass over; the panel groups its controls.
    if (qobject_cast<GradientBackground *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Whitespace);
    if (qobject_cast<Separator *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (qobject_cast<FramedPanel *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(lookKitAccessible);
}

QString accessibleCaption(const QString &caption)
{
    return caption.simplified();
}

void nameAfterTitle(QWidget *window, const QString &title)
{
    window->setAccessibleName(accessibleCaption(title));
}

void nameAfterLabel(QWidget *control, QLabel *label)
{
    label->setBuddy(control);
    control->setAccessibleName(accessibleCaption(label->text()));
}

}  // namespace velarin
